#pragma once
// A colour as the panel's controls hold it: either an RGB value or one of the two
// system colours. System colours are values of their own: no RGB value equals them,
// so a label still in its design colour never reads as red, green or white.

#include <cstdint>
#include <string>

namespace pump {

class Colour {
public:
    constexpr Colour() = default;
    static constexpr Colour rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        return Colour(std::uint32_t(r) | std::uint32_t(g) << 8 | std::uint32_t(b) << 16);
    }
    // The long form the screens are designed with: &H00BBGGRR&, or &H8000000n& for system colours.
    static constexpr Colour fromBgr(std::uint32_t value) { return Colour(value); }

    constexpr bool isSystem() const { return (value_ & 0x80000000u) != 0; }
    constexpr std::uint8_t red() const { return value_ & 0xFF; }
    constexpr std::uint8_t green() const { return (value_ >> 8) & 0xFF; }
    constexpr std::uint8_t blue() const { return (value_ >> 16) & 0xFF; }
    constexpr std::uint32_t bgr() const { return value_; }

    constexpr bool operator==(const Colour&) const = default;

    // "#RRGGBB", "window" or "windowtext": the scenario form.
    std::string str() const;
    // Parses the scenario form; false when the text is none of them.
    static bool parse(const std::string& text, Colour& out);

private:
    constexpr explicit Colour(std::uint32_t v) : value_(v) {}
    std::uint32_t value_ = 0;
};

namespace colours {
inline constexpr Colour windowText = Colour::fromBgr(0x80000008);
inline constexpr Colour windowBack = Colour::fromBgr(0x80000005);
inline constexpr Colour black = Colour::rgb(0, 0, 0);
inline constexpr Colour white = Colour::rgb(255, 255, 255);
inline constexpr Colour red = Colour::rgb(255, 0, 0);
inline constexpr Colour green = Colour::rgb(0, 255, 0);
inline constexpr Colour blue = Colour::rgb(0, 0, 255);
inline constexpr Colour yellow = Colour::rgb(255, 255, 0);
inline constexpr Colour lightGreen = Colour::fromBgr(0x00C0FFC0);  // unselected menu item
inline constexpr Colour grey = Colour::fromBgr(0x00C0C0C0);        // disabled item, greyed figures
inline constexpr Colour darkGrey = Colour::fromBgr(0x00808080);
}  // namespace colours

// A pair of text and back colours that cells and items are painted in.
struct ColourPair {
    Colour fore;
    Colour back;
};

inline constexpr ColourPair Highlight{colours::red, colours::yellow};
inline constexpr ColourPair SetupHighlight{colours::red, colours::green};
inline constexpr ColourPair Plain{colours::black, colours::white};

}  // namespace pump
