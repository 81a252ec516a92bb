#include "core/PasswordSetting.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/TextFile.h"

namespace pump {

namespace {

// A settings file holds one short line; anything far longer is not one.
constexpr std::size_t kMaxFileBytes = 64 * 1024;

std::string trimmed(std::string_view s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(" \t");
    return std::string(s.substr(b, e - b + 1));
}

// The first symbolic link on the way to `path` (the file itself or a folder above it)
// that points to nothing, or "". stat says "no such file" through such a link just as
// where nothing was ever made, but here a setting was meant to be somewhere.
std::string linkToNothingOn(const std::string& path) {
    for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
        const std::string prefix = path.substr(0, end);
        struct stat st{};
        if (::lstat(prefix.c_str(), &st) != 0) return {};  // nothing here, nor below
        if (S_ISLNK(st.st_mode) && ::stat(prefix.c_str(), &st) != 0 && errno == ENOENT) return prefix;
        if (end == std::string::npos) return {};
    }
}

// Why a file cannot be a settings file, or "" when its text can be read.
std::string whyUnreadable(const TextFile& f) {
    switch (f.problem) {
    case TextFile::Problem::None: return {};
    case TextFile::Problem::CannotRead: return "it cannot be read (" + std::string(std::strerror(f.error)) + ")";
    case TextFile::Problem::Directory: return "it is a directory";
    case TextFile::Problem::Device:
    case TextFile::Problem::NotAFile: return "it is not a regular file";
    case TextFile::Problem::TooLarge: return "it is larger than 64 KiB, too large for a settings file";
    }
    return "it cannot be read";
}

// A value as a settings writer stores it: in double quotes, or bare up to a ';' comment.
std::string valueOf(std::string_view raw) {
    std::string v = trimmed(raw);
    if (!v.empty() && v[0] == '"') {
        const auto close = v.find('"', 1);
        if (close == std::string::npos) return v;  // unbalanced: left as it is, so it fails the check
        const std::string after = trimmed(std::string_view(v).substr(close + 1));
        return after.empty() || after[0] == ';' ? v.substr(1, close - 1) : v;
    }
    return trimmed(std::string_view(v).substr(0, v.find(';')));
}

}  // namespace

PasswordSetting lockedSetting(std::string why) {
    PasswordSetting s;
    s.password.clear();
    s.problem = std::move(why);
    return s;
}

std::string passwordValueProblem(std::string_view value) {
    if (value.empty()) return "the password is empty";
    bool digits = value.size() == 8;
    for (char c : value) digits = digits && c >= '0' && c <= '9';
    return digits ? std::string() : "the password is not eight decimal digits";
}

PasswordSetting passwordFromValue(std::string_view value) {
    std::string why = passwordValueProblem(value);
    if (!why.empty()) return lockedSetting(std::move(why));
    PasswordSetting s;
    s.password = std::string(value);
    return s;
}

PasswordSetting readPasswordSetting(const std::string& path) {
    const TextFile file = readTextFile(path, kMaxFileBytes, false);
    if (file.problem == TextFile::Problem::CannotRead && file.error == ENOENT) {
        const std::string link = linkToNothingOn(path);
        if (link.empty()) return {};
        return lockedSetting("the symbolic link " + printable(link) + " points to nothing");
    }
    if (const std::string why = whyUnreadable(file); !why.empty()) return lockedSetting(why);
    const std::string& text = file.text;
    if (text.find('\0') != std::string::npos) return lockedSetting("it is not UTF-8 text (saved as UTF-16?)");
    if (!isUtf8(text)) return lockedSetting("it is not UTF-8 text");

    std::string value;
    int keyLine = 0;
    const auto lines = splitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string line = trimmed(lines[i]);
        const std::string at = "line " + std::to_string(i + 1) + " ";
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        // [General] is where a settings writer puts keys that belong to no section.
        if (line == "[General]") continue;
        // Nothing from the file is quoted: a section or a key may hold the password.
        if (line[0] == '[') return lockedSetting(at + "opens a section other than [General]");
        const auto eq = line.find('=');
        if (eq == std::string::npos) return lockedSetting(at + "is not KEY=VALUE");
        const std::string key = trimmed(std::string_view(line).substr(0, eq));
        if (key != "password") return lockedSetting(at + "has a key other than password");
        if (keyLine) return lockedSetting(at + "has a second password key (the first is on line " + std::to_string(keyLine) + ")");
        keyLine = int(i + 1);
        value = valueOf(std::string_view(line).substr(eq + 1));
    }
    if (!keyLine) return {};  // nothing set: the default stands
    PasswordSetting s = passwordFromValue(value);
    if (s.locked()) s.problem = "on line " + std::to_string(keyLine) + " " + s.problem;
    return s;
}

SettingLocation passwordSettingLocation(const char* xdgConfigHome, const char* home,
                                        const std::function<std::string()>& accountHome) {
    // Trailing slashes dropped, so that the path named in messages has no "//".
    const auto folder = [](std::string f) {
        while (!f.empty() && f.back() == '/') f.pop_back();
        return f;
    };
    constexpr const char* kFile = "/pump-display/pump-display.conf";
    if (xdgConfigHome && xdgConfigHome[0] == '/') return {folder(xdgConfigHome) + kFile, {}};
    std::string base = home ? home : "";
    if (base.empty()) base = accountHome();
    if (base.empty())
        return {{}, "HOME is unset or empty, and the password database gives this account no home folder"};
    return {folder(base) + "/.config" + kFile, {}};
}

SettingLocation passwordSettingLocation() {
    return passwordSettingLocation(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"), [] {
        const long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
        std::vector<char> buf(size > 0 ? std::size_t(size) : 16384);
        struct passwd entry{};
        struct passwd* found = nullptr;
        while (::getpwuid_r(::getuid(), &entry, buf.data(), buf.size(), &found) == ERANGE && buf.size() < (1u << 20))
            buf.resize(buf.size() * 2);
        return found && found->pw_dir ? std::string(found->pw_dir) : std::string();
    });
}

}  // namespace pump
