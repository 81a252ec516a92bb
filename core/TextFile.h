#pragma once
// Reading a whole text file that someone else wrote: never blocking on opening it,
// bounded in size, split into lines whatever line ends its editor used, and shown
// back in messages without its control bytes.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pump {

struct TextFile {
    enum class Problem { None, CannotRead, Directory, Device, NotAFile, TooLarge };
    Problem problem = Problem::None;
    int error = 0;     // errno, for CannotRead
    std::string text;  // the content, when there is no problem
};

// The whole of a regular file, or, where `pipes`, of a FIFO or pipe (opened without
// waiting for a writer, then read until its writer closes it). More than `maxBytes`
// is TooLarge.
TextFile readTextFile(const std::string& path, std::size_t maxBytes, bool pipes);

// Lines end at LF, CRLF or a lone CR; a leading UTF-8 BOM is no part of the first line,
// and a final line end starts no empty line.
std::vector<std::string_view> splitLines(std::string_view text);

// The length of the UTF-8 sequence that `text` starts with (1 to 4), or 0 where its
// first byte starts none. UTF-8 as RFC 3629 has it: shortest forms only, no UTF-16
// surrogates, nothing past U+10FFFF.
std::size_t utf8Length(std::string_view text);

// Whether the whole text is UTF-8 as utf8Length() reads it.
bool isUtf8(std::string_view text);

// The text with its control characters escaped (\r \n \t; the other C0 ones and DEL as
// \xNN, the C1 ones U+0080 to U+009F as their two bytes \xC2\xNN), every byte that is not
// part of UTF-8 as \xNN, and a backslash as \\, so that it fits on one line of a terminal,
// cannot drive it, and reads back as one text only.
std::string printable(std::string_view text);

// How much of a text from outside a message quotes: a line stays readable, however long
// the text was.
inline constexpr std::size_t kExcerptChars = 60;

// Outside text as every message quotes it: printable, and cut after kExcerptChars
// characters (a byte that is not UTF-8 counts as one), with "..." where it was cut. The
// cut is made in the text, before escaping, so it never splits an escape.
std::string excerpt(std::string_view text);

// The excerpt in double quotes, a double quote inside it as \", as a message names what
// it refuses.
std::string quotedExcerpt(std::string_view text);

}  // namespace pump
