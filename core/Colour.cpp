/*
 * Writes a colour as text and reads it back, trying the two system colour names before the
 * hexadecimal digits.
 */
#include "core/Colour.h"

#include <cstdio>

namespace pump {

std::string Colour::str() const {
    if (*this == colours::windowText) return "windowtext";
    if (*this == colours::windowBack) return "window";
    char buf[16];
    if (isSystem()) {
        std::snprintf(buf, sizeof buf, "&H%08X&", unsigned(value_));
    } else {
        std::snprintf(buf, sizeof buf, "#%02X%02X%02X", red(), green(), blue());
    }
    return buf;
}

bool Colour::parse(const std::string& text, Colour& out) {
    if (text == "window") { out = colours::windowBack; return true; }
    if (text == "windowtext") { out = colours::windowText; return true; }
    if (text.size() != 7 || text[0] != '#') return false;
    unsigned v = 0;
    for (std::size_t i = 1; i < 7; ++i) {
        char c = text[i];
        unsigned d;
        if (c >= '0' && c <= '9') d = unsigned(c - '0');
        else if (c >= 'a' && c <= 'f') d = unsigned(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F') d = unsigned(c - 'A' + 10);
        else return false;
        // Each digit moves the earlier ones up four bits, so "#FF8000" ends as v = 0xFF8000 with
        // red on top; rgb() then stores red in the lowest byte, as 0x0080FF.
        v = v << 4 | d;
    }
    out = Colour::rgb(std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v));
    return true;
}

}  // namespace pump
