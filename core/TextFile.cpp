/*
 * Reads a file into memory in bounded steps and prepares its text for use by line and in messages.
 * readTextFile() checks the kind of file by path, opens it, checks the opened descriptor again and
 * only then reads. A failure comes back as a TextFile with a problem and no text, so partial
 * content is not handed out.
 */
#include "core/TextFile.h"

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

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // Unsigned, so bytes from 0x80 up pass unchanged and UTF-8 text survives; as signed char
        // they would be negative and count as below 0x20.
        const auto c = static_cast<unsigned char>(ch);
        if (ch == '\r') out += "\\r";
        else if (ch == '\n') out += "\\n";
        else if (ch == '\t') out += "\\t";
        else if (c < 0x20 || c == 0x7F) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", unsigned(c));
            out += hex;
        } else {
            out += ch;
        }
    }
    return out;
}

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
