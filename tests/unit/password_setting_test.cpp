// The password settings file: what gives the default, what gives its value, and that
// everything else locks the parameter pages with a reason that never shows the value.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/PasswordSetting.h"

namespace pump {
namespace {

namespace fs = std::filesystem;

// Owns a fresh directory under the system's temporary folder for as long as the object lives. The
// destructor deletes it with everything a case put there, so no case sees another's file.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the six X's in place with a unique suffix, so the pattern has to be a
        // writable string and not a literal.
        std::string pattern = (fs::temp_directory_path() / "pump-settings-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ec;
        // Permissions come back before the removal, because a case may have stripped them from its
        // file. The overloads taking ec report a failure there instead of throwing out of the
        // destructor.
        fs::permissions(path_, fs::perms::owner_all, ec);
        for (const auto& e : fs::directory_iterator(path_, ec)) fs::permissions(e.path(), fs::perms::owner_all, ec);
        fs::remove_all(path_, ec);
    }
    fs::path file(const std::string& name, const std::string& content) const {
        // Binary mode keeps CR and NUL bytes exactly as given. The unnamed stream is closed at the
        // end of this statement, so the content is on disk before the path is returned.
        std::ofstream(path_ / name, std::ios::binary) << content;
        return path_ / name;
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

enum class Kind {
    Missing,
    MissingFolder,
    File,
    Directory,
    Fifo,
    Unreadable,
    UnderAFile,
    Oversized,
    Link,            // a symbolic link to a file with the content
    LinkToNothing,   // a symbolic link whose target is missing
    FolderToNothing, // the folder above is a symbolic link whose target is missing
    LinkLoop,
};

struct Case {
    const char* what;
    Kind kind;
    std::string content;
    const char* password;  // "" while locked
    const char* problem;   // part of the reason, "" when usable
};

// The literal is split after "=\0" because "\0" followed directly by the digit 1 would be read as
// the single octal escape \01.
const char kUtf16Bytes[] = "\xFF\xFEp\0a\0s\0s\0w\0o\0r\0d\0=\0" "1\0" "2\0";
// The length is passed because construction from a plain pointer would stop at the first NUL,
// after 3 bytes. The array has 25 bytes, and subtracting the terminator leaves the 24 of the text.
const std::string kUtf16(kUtf16Bytes, sizeof kUtf16Bytes - 1);

const Case kCases[] = {
    {"no file", Kind::Missing, "", kDefaultPassword, ""},
    {"no folder either", Kind::MissingFolder, "", kDefaultPassword, ""},
    {"empty file", Kind::File, "", kDefaultPassword, ""},
    {"only blanks and comments", Kind::File, "\n  \n; password=11111111\n# note\n", kDefaultPassword, ""},
    {"the key alone", Kind::File, "password=12345678\n", "12345678", ""},
    {"as a settings writer stores it", Kind::File, "[General]\r\npassword = \"12345678\" ; set by hand\r\n", "12345678",
     ""},
    {"byte order mark, no final line end", Kind::File, "\xEF\xBB\xBFpassword=00000000", "00000000", ""},
    {"only [General]", Kind::File, "[General]\n", kDefaultPassword, ""},
    {"non-ASCII in a comment", Kind::File, "# \xE5\xAF\x86\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF\xEF\xBF\xBF\npassword=12345678\n",
     "12345678", ""},
    {"through a symbolic link", Kind::Link, "password=12345678\n", "12345678", ""},
    {"key in capitals", Kind::File, "PASSWORD=12345678\n", "", "line 1 has a key other than password"},
    {"value as the key", Kind::File, "12345678=password\n", "", "line 1 has a key other than password"},
    {"value in a section line", Kind::File, "[General] password=12345678\n", "",
     "line 1 opens a section other than [General]"},
    {"value as a section", Kind::File, "\n[12345678]\n", "", "line 2 opens a section other than [General]"},
    {"one digit too many", Kind::File, "password=123456789\n", "", "on line 1 the password is not eight decimal digits"},
    {"a letter after it", Kind::File, "password=12345678x\n", "", "not eight decimal digits"},
    {"unclosed quote", Kind::File, "password=\"12345678\n", "", "not eight decimal digits"},
    {"text after the closing quote", Kind::File, "password=\"12345678\"x\n", "", "not eight decimal digits"},
    {"no equals sign", Kind::File, "password 12345678\n", "", "line 1 is not KEY=VALUE"},
    {"under a section", Kind::File, "[pump]\npassword=12345678\n", "", "line 1 opens a section other than [General]"},
    {"another key beside it", Kind::File, "password=12345678\nuser=me\n", "", "line 2 has a key other than password"},
    {"lone CR line ends", Kind::File, "; c\rpassword=1234\r", "", "on line 2 the password is not eight decimal digits"},
    {"two password keys", Kind::File, "password=12345678\npassword=87654321\n", "", "line 2 has a second password key"},
    {"empty value", Kind::File, "password=\n", "", "on line 1 the password is empty"},
    {"fullwidth digits", Kind::File, "password=１２３４５６７８\n", "", "not eight decimal digits"},
    {"blank inside", Kind::File, "password=1234 5678\n", "", "not eight decimal digits"},
    {"UTF-16", Kind::File, kUtf16, "", "it is not UTF-8 text (saved as UTF-16?)"},
    {"not UTF-8", Kind::File, "password=1234567\xE9\n", "", "it is not UTF-8 text"},
    {"overlong two bytes", Kind::File, "# \xC0\xAF\npassword=12345678\n", "", "it is not UTF-8 text"},
    {"overlong three bytes", Kind::File, "# \xE0\x80\xAF\npassword=12345678\n", "", "it is not UTF-8 text"},
    {"overlong four bytes", Kind::File, "# \xF0\x80\x80\xAF\npassword=12345678\n", "", "it is not UTF-8 text"},
    {"UTF-16 surrogate", Kind::File, "# \xED\xA0\x80\npassword=12345678\n", "", "it is not UTF-8 text"},
    {"past U+10FFFF", Kind::File, "# \xF4\x90\x80\x80\npassword=12345678\n", "", "it is not UTF-8 text"},
    {"lead byte F5", Kind::File, "# \xF5\x80\x80\x80\npassword=12345678\n", "", "it is not UTF-8 text"},
    {"lone continuation byte", Kind::File, "# \x80\npassword=12345678\n", "", "it is not UTF-8 text"},
    {"cut off at the end", Kind::File, "password=12345678\n# \xE5\xAF", "", "it is not UTF-8 text"},
    {"a directory", Kind::Directory, "", "", "it is a directory"},
    {"a FIFO", Kind::Fifo, "", "", "it is not a regular file"},
    {"no read permission", Kind::Unreadable, "password=12345678\n", "", "it cannot be read (Permission denied)"},
    {"folder is a file", Kind::UnderAFile, "", "", "it cannot be read (Not a directory)"},
    {"far too large", Kind::Oversized, "", "", "larger than 64 KiB"},
    {"link to nothing", Kind::LinkToNothing, "", "", "pump-display.conf points to nothing"},
    {"folder linked to nothing", Kind::FolderToNothing, "", "", "pump-display points to nothing"},
    {"links in a loop", Kind::LinkLoop, "", "", "it cannot be read (Too many levels of symbolic links)"},
};

// Root reads every file, so a file without read permission is read by a child process
// that has given up root for an account that owns nothing here.
PasswordSetting readWithoutRoot(const fs::path& path) {
    int fds[2];
    if (::pipe(fds) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        constexpr uid_t kNobody = 65534;
        if (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
            ::setresuid(kNobody, kNobody, kNobody) != 0)
            ::_exit(2);
        const PasswordSetting s = readPasswordSetting(path.string());
        const std::string reply = s.password + '\n' + s.problem;
        ::_exit(::write(fds[1], reply.data(), reply.size()) == ssize_t(reply.size()) ? 0 : 3);
    }
    ::close(fds[1]);
    std::string reply;
    char buf[512];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) reply.append(buf, std::size_t(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child could not read as another account";
    PasswordSetting s;
    const auto newline = reply.find('\n');
    s.password = reply.substr(0, newline);
    s.problem = newline == std::string::npos ? "" : reply.substr(newline + 1);
    return s;
}

TEST(PasswordSetting, FileGivesTheDefaultItsValueOrALockWithTheReason) {
    const bool root = ::geteuid() == 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        fs::path path = dir.path() / "pump-display.conf";
        switch (c.kind) {
        case Kind::Missing: break;
        case Kind::MissingFolder: path = dir.path() / "pump-display" / "pump-display.conf"; break;
        case Kind::File: dir.file("pump-display.conf", c.content); break;
        case Kind::Directory: fs::create_directory(path); break;
        case Kind::Fifo: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); break;
        case Kind::Unreadable:
            dir.file("pump-display.conf", c.content);
            fs::permissions(path, fs::perms::none);
            // Only the file may stop the reader, not the folder it is in.
            fs::permissions(dir.path(), fs::perms::others_exec, fs::perm_options::add);
            break;
        case Kind::UnderAFile: path = dir.file("pump-display", "") / "pump-display.conf"; break;
        case Kind::Oversized: dir.file("pump-display.conf", "password=12345678\n" + std::string(70000, '\n')); break;
        case Kind::Link: fs::create_symlink(dir.file("elsewhere.conf", c.content), path); break;
        case Kind::LinkToNothing: fs::create_symlink(dir.path() / "moved.conf", path); break;
        case Kind::FolderToNothing:
            fs::create_symlink(dir.path() / "moved", dir.path() / "pump-display");
            path = dir.path() / "pump-display" / "pump-display.conf";
            break;
        case Kind::LinkLoop: fs::create_symlink(path, path); break;
        }
        const PasswordSetting s =
            c.kind == Kind::Unreadable && root ? readWithoutRoot(path) : readPasswordSetting(path.string());
        EXPECT_EQ(s.password, c.password);
        EXPECT_EQ(s.locked(), *c.problem != '\0');
        EXPECT_NE(s.problem.find(c.problem), std::string::npos) << s.problem;
        for (const char* secret : {"12345678", "1234", "１２３４"})
            EXPECT_EQ(s.problem.find(secret), std::string::npos) << s.problem;
    }
}

TEST(PasswordSetting, FileIsFoundUnderAnAbsoluteConfigFolderOrTheHomeFolder) {
    const std::string file = "/pump-display/pump-display.conf";
    struct Row {
        const char *what, *xdg, *home, *account, *path;
    } rows[] = {
        {"XDG_CONFIG_HOME", "/x/cfg", "/h", "/acct", "/x/cfg"},
        {"XDG_CONFIG_HOME with a final slash", "/x/cfg/", "/h", "/acct", "/x/cfg"},
        {"XDG_CONFIG_HOME needs no home", "/x/cfg", nullptr, "", "/x/cfg"},
        {"relative XDG_CONFIG_HOME is ignored", "cfg", "/h", "/acct", "/h/.config"},
        {"empty XDG_CONFIG_HOME is ignored", "", "/h/", "/acct", "/h/.config"},
        {"HOME unset: the account's home", nullptr, nullptr, "/acct", "/acct/.config"},
        {"HOME empty: the account's home", nullptr, "", "/acct", "/acct/.config"},
        {"home at the root", nullptr, "/", "/acct", "/.config"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const SettingLocation where = passwordSettingLocation(r.xdg, r.home, [&] { return std::string(r.account); });
        EXPECT_EQ(where.path, r.path + file);
        EXPECT_EQ(where.problem, "");
    }
    for (const char* home : {static_cast<const char*>(nullptr), ""}) {
        const SettingLocation where = passwordSettingLocation("relative", home, [] { return std::string(); });
        EXPECT_EQ(where.path, "");
        EXPECT_NE(where.problem.find("no home folder"), std::string::npos) << where.problem;
    }
}

TEST(PasswordSetting, AValueIsEightAsciiDigitsOrLocks) {
    EXPECT_EQ(passwordFromValue("90000001").password, "90000001");
    EXPECT_FALSE(passwordFromValue("90000001").locked());
    // Seven digits, nine digits, a letter, a leading blank that is not trimmed, and a fullwidth
    // nine. The last is eight characters but ten bytes in UTF-8.
    for (const char* bad : {"", "9000000", "900000011", "9000000a", " 90000001", "９0000001"}) {
        SCOPED_TRACE(bad);
        const PasswordSetting s = passwordFromValue(bad);
        EXPECT_TRUE(s.locked());
        EXPECT_EQ(s.password, "");
    }
}

}  // namespace
}  // namespace pump
