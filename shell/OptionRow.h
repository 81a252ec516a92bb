#pragma once
// The rows of the setup pages. An OptionRow is a name label Label2(i) beside a bordered
// value label Label1(i) whose caption is the row's value; the selected row has a yellow
// value and a red name. A ChoiceField is a value that steps through a fixed set of texts:
// either an ordered list with an index of the row's own, or two texts chosen by the
// page's one shared pageToggle (an int of the page, 0 or 1, that every two-text row of
// the page flips, so one row's press decides what the next row's press shows), or two
// texts of a pair that the value flips between by reading what it shows.

#include <string_view>
#include <vector>

#include "core/Control.h"
#include "core/Screen.h"

namespace pump {

struct OptionRow {
    static constexpr Colour selectedValueBack = colours::yellow;
    static constexpr Colour selectedNameFore = colours::red;
    static constexpr Colour unselectedValueBack = colours::white;
    static constexpr Colour unselectedNameFore = colours::windowText;
    static constexpr int kValueWidth = 3135;
    static constexpr int kHeight = 375;

    // The two labels in their design state: window colours, "MS Sans Serif" 12.
    static Control name(int i, int x, int y, int width, std::string_view caption);
    static Control value(int i, int x, int y, std::string_view caption = {});

    static Control& nameOf(Screen& s, int i) { return s.ctl("Label2", i); }
    static Control& valueOf(Screen& s, int i) { return s.ctl("Label1", i); }

    static void select(Screen& s, int i);
    static void unselect(Screen& s, int i);
};

class ChoiceField {
public:
    enum class Kind { List, TwoText, Pair };

    static ChoiceField list(std::vector<std::string_view> texts) { return {Kind::List, std::move(texts)}; }
    static ChoiceField twoText(std::string_view whenToggleOne, std::string_view whenToggleZero) {
        return {Kind::TwoText, {whenToggleOne, whenToggleZero}};
    }
    static ChoiceField pair(std::string_view first, std::string_view second) { return {Kind::Pair, {first, second}}; }
    // A change writes the caption only and leaves the value's back colour alone.
    ChoiceField& captionOnly() {
        marksChange_ = false;
        return *this;
    }

    Kind kind() const { return kind_; }
    const std::vector<std::string_view>& texts() const { return texts_; }

    // List rows: one entry on or back, wrapping at both ends.
    void stepNext(Control& value, int& index) const { step(value, index, +1); }
    void stepPrevious(Control& value, int& index) const { step(value, index, -1); }

    // Two-text rows, F4 and F5 alike: shows the text of the toggle's present value, then
    // flips the toggle. The press may well show the text the row already shows.
    void applyToggle(Control& value, int& pageToggle) const;

    // Pair rows: the second text while the first is shown, else the first, so a value
    // showing neither comes back to the first.
    void flip(Control& value) const;

private:
    ChoiceField(Kind kind, std::vector<std::string_view> texts) : kind_(kind), texts_(std::move(texts)) {}
    void step(Control& value, int& index, int direction) const;
    void mark(Control& value) const;

    Kind kind_;
    std::vector<std::string_view> texts_;  // a two-text row: {toggle 1 text, toggle 0 text}
    bool marksChange_ = true;
};

}  // namespace pump
