#include "core/PasswordSetting.h"

#include <cerrno>
#include <cstring>

#include "core/TextFile.h"

namespace pump {

namespace {

// A settings file holds one short line; anything far longer is not one.
constexpr std::size_t kMaxFileBytes = 64 * 1024;

PasswordSetting locked(std::string why) {
    PasswordSetting s;
    s.password.clear();
    s.problem = std::move(why);
    return s;
}

std::string trimmed(std::string_view s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(" \t");
    return std::string(s.substr(b, e - b + 1));
}

bool validUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t extra;
        if (c < 0x80) extra = 0;
        else if ((c & 0xE0) == 0xC0) extra = 1;
        else if ((c & 0xF0) == 0xE0) extra = 2;
        else if ((c & 0xF8) == 0xF0) extra = 3;
        else return false;
        if (i + extra >= s.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += extra + 1;
    }
    return true;
}

// A key as it may be shown: printable, short. Keys are names, never the password.
std::string shownKey(const std::string& key) {
    return printable(key.substr(0, 40)) + (key.size() > 40 ? "..." : "");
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

std::string passwordValueProblem(std::string_view value) {
    if (value.empty()) return "the password is empty";
    bool digits = value.size() == 8;
    for (char c : value) digits = digits && c >= '0' && c <= '9';
    return digits ? std::string() : "the password is not eight decimal digits";
}

PasswordSetting passwordFromValue(std::string_view value) {
    std::string why = passwordValueProblem(value);
    if (!why.empty()) return locked(std::move(why));
    PasswordSetting s;
    s.password = std::string(value);
    return s;
}

PasswordSetting readPasswordSetting(const std::string& path) {
    const TextFile file = readTextFile(path, kMaxFileBytes, false);
    if (file.problem == TextFile::Problem::CannotRead && file.error == ENOENT) return {};
    if (const std::string why = whyUnreadable(file); !why.empty()) return locked(why);
    const std::string& text = file.text;
    if (text.find('\0') != std::string::npos) return locked("it is not UTF-8 text (saved as UTF-16?)");
    if (!validUtf8(text)) return locked("it is not UTF-8 text");

    std::string value;
    int keyLine = 0;
    const auto lines = splitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string line = trimmed(lines[i]);
        const std::string at = "line " + std::to_string(i + 1) + " ";
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        // [General] is where a settings writer puts keys that belong to no section.
        if (line == "[General]") continue;
        if (line[0] == '[')
            return locked(at + "opens the section " + shownKey(line) + ", but the password key belongs outside any section");
        const auto eq = line.find('=');
        if (eq == std::string::npos) return locked(at + "is not KEY=VALUE");
        const std::string key = trimmed(std::string_view(line).substr(0, eq));
        if (key != "password") return locked(at + "has the key \"" + shownKey(key) + "\" where only \"password\" is read");
        if (keyLine) return locked(at + "has a second password key (the first is on line " + std::to_string(keyLine) + ")");
        keyLine = int(i + 1);
        value = valueOf(std::string_view(line).substr(eq + 1));
    }
    if (!keyLine) return {};  // nothing set: the default stands
    PasswordSetting s = passwordFromValue(value);
    if (s.locked()) s.problem = "on line " + std::to_string(keyLine) + " " + s.problem;
    return s;
}

}  // namespace pump
