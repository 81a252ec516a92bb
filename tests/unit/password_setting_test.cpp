// The password settings file: what gives the default, what gives its value, and that
// everything else locks the parameter pages with a reason that never shows the value.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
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

enum class Kind { Missing, File, Directory, Fifo, Unreadable, UnderAFile, Oversized };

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
    {"empty file", Kind::File, "", kDefaultPassword, ""},
    {"only blanks and comments", Kind::File, "\n  \n; password=11111111\n# note\n", kDefaultPassword, ""},
    {"the key alone", Kind::File, "password=12345678\n", "12345678", ""},
    {"as a settings writer stores it", Kind::File, "[General]\r\npassword = \"12345678\" ; set by hand\r\n", "12345678",
     ""},
    {"byte order mark, no final line end", Kind::File, "\xEF\xBB\xBFpassword=00000000", "00000000", ""},
    {"key in capitals", Kind::File, "PASSWORD=12345678\n", "", "line 1 has the key \"PASSWORD\""},
    {"no equals sign", Kind::File, "password 12345678\n", "", "line 1 is not KEY=VALUE"},
    {"under a section", Kind::File, "[pump]\npassword=12345678\n", "", "line 1 opens the section [pump]"},
    {"another key beside it", Kind::File, "password=12345678\nuser=me\n", "", "line 2 has the key \"user\""},
    {"lone CR line ends", Kind::File, "; c\rpassword=1234\r", "", "on line 2 the password is not eight decimal digits"},
    {"two password keys", Kind::File, "password=12345678\npassword=87654321\n", "", "line 2 has a second password key"},
    {"empty value", Kind::File, "password=\n", "", "on line 1 the password is empty"},
    {"fullwidth digits", Kind::File, "password=１２３４５６７８\n", "", "not eight decimal digits"},
    {"blank inside", Kind::File, "password=1234 5678\n", "", "not eight decimal digits"},
    {"UTF-16", Kind::File, kUtf16, "", "it is not UTF-8 text (saved as UTF-16?)"},
    {"not UTF-8", Kind::File, "password=1234567\xE9\n", "", "it is not UTF-8 text"},
    {"a directory", Kind::Directory, "", "", "it is a directory"},
    {"a FIFO", Kind::Fifo, "", "", "it is not a regular file"},
    {"no read permission", Kind::Unreadable, "password=12345678\n", "", "it cannot be read (Permission denied)"},
    {"folder is a file", Kind::UnderAFile, "", "", "it cannot be read (Not a directory)"},
    {"far too large", Kind::Oversized, "", "", "larger than 64 KiB"},
};

TEST(PasswordSetting, FileGivesTheDefaultItsValueOrALockWithTheReason) {
    const bool root = ::geteuid() == 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        if (c.kind == Kind::Unreadable && root) continue;  // root reads every file
        // Built inside the loop, so each row starts with an empty directory.
        TempFolder dir;
        fs::path path = dir.path() / "pump-display.conf";
        switch (c.kind) {
        case Kind::Missing: break;
        case Kind::File: dir.file("pump-display.conf", c.content); break;
        case Kind::Directory: fs::create_directory(path); break;
        // Nothing ever opens the writing end, so a reader that opened this path in blocking mode
        // would hang the test.
        case Kind::Fifo: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); break;
        case Kind::Unreadable:
            // The content goes in first, since without permissions the file could no longer be
            // opened for writing.
            dir.file("pump-display.conf", c.content);
            fs::permissions(path, fs::perms::none);
            break;
        // The parent in this path is a regular file, so the lookup itself fails with "Not a
        // directory" and not with a missing file.
        case Kind::UnderAFile: path = dir.file("pump-display", "") / "pump-display.conf"; break;
        // 18 bytes of valid setting plus 70000 line ends make 70018, above the limit of 65536, so
        // size alone causes the lock.
        case Kind::Oversized: dir.file("pump-display.conf", "password=12345678\n" + std::string(70000, '\n')); break;
        }
        const PasswordSetting s = readPasswordSetting(path.string());
        EXPECT_EQ(s.password, c.password);
        EXPECT_EQ(s.locked(), *c.problem != '\0');
        EXPECT_NE(s.problem.find(c.problem), std::string::npos) << s.problem;
        // The shorter "1234" also catches a reason that quotes only part of the value.
        for (const char* secret : {"12345678", "1234", "１２３４"})
            EXPECT_EQ(s.problem.find(secret), std::string::npos) << s.problem;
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
