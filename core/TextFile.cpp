#include "core/TextFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pump {

namespace {

using Problem = TextFile::Problem;

Problem kindOf(const struct stat& st, bool pipes) {
    if (S_ISREG(st.st_mode) || (pipes && S_ISFIFO(st.st_mode))) return Problem::None;
    if (S_ISDIR(st.st_mode)) return Problem::Directory;
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return Problem::Device;
    return Problem::NotAFile;
}

// U+0080 to U+009F: some terminals take U+009B as the start of an escape sequence.
bool isC1Control(std::string_view s) {
    return s.size() >= 2 && static_cast<unsigned char>(s[0]) == 0xC2 && static_cast<unsigned char>(s[1]) <= 0x9F;
}

TextFile failed(Problem p, int error = 0) {
    TextFile f;
    f.problem = p;
    f.error = error;
    return f;
}

}  // namespace

TextFile readTextFile(const std::string& path, std::size_t maxBytes, bool pipes) {
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0) return failed(Problem::CannotRead, errno);
    // Tested before the open, since merely opening a device can have an effect.
    if (Problem p = kindOf(st, pipes); p != Problem::None) return failed(p);
    // Non-blocking, so that a FIFO without a writer, or whatever replaced the file just
    // looked at, cannot hold the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return failed(Problem::CannotRead, errno);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    // The path may have come to name something else since stat(), so the descriptor itself is
    // tested.
    if (::fstat(fd, &st) != 0) return failed(Problem::CannotRead, errno);
    if (Problem p = kindOf(st, pipes); p != Problem::None) return failed(p);
    const int flags = ::fcntl(fd, F_GETFL);
    // Reads must wait for a FIFO's writer; left non-blocking, they would fail with EAGAIN while a
    // writer holds an empty pipe open.
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return failed(Problem::CannotRead, errno);
    TextFile f;
    char buf[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return failed(Problem::CannotRead, errno);
        if (n == 0) break;
        // Tested before appending, so exactly maxBytes passes and one byte more is refused.
        if (f.text.size() + std::size_t(n) > maxBytes) return failed(Problem::TooLarge);
        f.text.append(buf, std::size_t(n));
    }
    return f;
}

std::size_t utf8Length(std::string_view s) {
    if (s.empty()) return 0;
    const auto c = static_cast<unsigned char>(s[0]);
    if (c < 0x80) return 1;
    std::size_t extra;
    unsigned lo = 0x80, hi = 0xBF;  // only the second byte has narrower bounds
    if (c >= 0xC2 && c <= 0xDF) extra = 1;
    else if (c == 0xE0) extra = 2, lo = 0xA0;  // below: overlong
    else if (c == 0xED) extra = 2, hi = 0x9F;  // above: surrogates
    else if (c >= 0xE1 && c <= 0xEF) extra = 2;
    else if (c == 0xF0) extra = 3, lo = 0x90;  // below: overlong
    else if (c >= 0xF1 && c <= 0xF3) extra = 3;
    else if (c == 0xF4) extra = 3, hi = 0x8F;  // above: past U+10FFFF
    else return 0;                              // C0, C1, F5..FF, or a lone continuation
    if (s.size() <= extra) return 0;
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[k]);
        if (b < (k == 1 ? lo : 0x80u) || b > (k == 1 ? hi : 0xBFu)) return 0;
    }
    return extra + 1;
}

bool isUtf8(std::string_view s) {
    while (!s.empty()) {
        const std::size_t n = utf8Length(s);
        if (n == 0) return false;
        s.remove_prefix(n);
    }
    return true;
}

namespace {

// printable(), and where `quotes`, a double quote as \" too, for text shown in quotes.
std::string escaped(std::string_view text, bool quotes) {
    std::string out;
    out.reserve(text.size());
    const auto hex = [&out](unsigned char c) {
        char code[5];
        std::snprintf(code, sizeof code, "\\x%02X", unsigned(c));
        out += code;
    };
    while (!text.empty()) {
        const char ch = text[0];
        const auto c = static_cast<unsigned char>(ch);
        const std::size_t n = utf8Length(text);
        if (ch == '\\') out += "\\\\";  // so that the text \x01 and the byte 01 read apart
        else if (ch == '"' && quotes) out += "\\\"";
        else if (ch == '\r') out += "\\r";
        else if (ch == '\n') out += "\\n";
        else if (ch == '\t') out += "\\t";
        else if (n == 0 || c < 0x20 || c == 0x7F) hex(c);
        else if (isC1Control(text)) hex(c), hex(static_cast<unsigned char>(text[1]));
        else out.append(text.substr(0, n));
        text.remove_prefix(n ? n : 1);
    }
    return out;
}

// The text cut after kExcerptChars characters, escaped; the cut is made before escaping,
// so that it never splits an escape.
std::string cutAndEscaped(std::string_view text, bool quotes) {
    std::size_t end = 0;
    for (std::size_t chars = 0; end < text.size() && chars < kExcerptChars; ++chars)
        end += std::max<std::size_t>(1, utf8Length(text.substr(end)));
    if (end >= text.size()) return escaped(text, quotes);
    return escaped(text.substr(0, end), quotes) + "...";
}

}  // namespace

std::string printable(std::string_view text) { return escaped(text, false); }

std::string excerpt(std::string_view text) { return cutAndEscaped(text, false); }

std::string quotedExcerpt(std::string_view text) { return "\"" + cutAndEscaped(text, true) + "\""; }

// The views point into the caller's text, which must outlive them. "a\r\n\rb" gives "a", "" and
// "b".
std::vector<std::string_view> splitLines(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + (text.substr(end, 2) == "\r\n" ? 2 : 1));
    }
    return lines;
}

}  // namespace pump
