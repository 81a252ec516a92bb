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

// The text with its control bytes escaped (\r \n \t, others as \xNN), to fit on one line.
std::string printable(std::string_view text);

}  // namespace pump
