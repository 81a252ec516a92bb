/*
 * Builds and recolours the name and value labels of an option row, and changes a value through
 * ChoiceField, which writes the new text straight into the caption.
 */
#include "shell/OptionRow.h"

#include <string>

namespace pump {

namespace {
std::string arrayId(const char* array, int i) { return std::string(array) + "(" + std::to_string(i) + ")"; }
}  // namespace

Control OptionRow::name(int i, int x, int y, int width, std::string_view caption) {
    return label(arrayId("Label2", i), {x, y, width, kHeight}, caption).font(fonts::sansSerif12);
}

Control OptionRow::value(int i, int x, int y, std::string_view caption) {
    return label(arrayId("Label1", i), {x, y, kValueWidth, kHeight}, caption)
        .font(fonts::sansSerif12)
        .border()
        .centred();
}

void OptionRow::select(Screen& s, int i) {
    valueOf(s, i).setBack(selectedValueBack);
    nameOf(s, i).setFore(selectedNameFore);
}

void OptionRow::unselect(Screen& s, int i) {
    valueOf(s, i).setBack(unselectedValueBack);
    nameOf(s, i).setFore(unselectedNameFore);
}

void ChoiceField::step(Control& value, int& index, int direction) const {
    const int n = int(texts_.size());
    // The second modulo is needed because % keeps the sign: with n = 3, index 0 and direction -1,
    // -1 becomes 2.
    index = ((index + direction) % n + n) % n;
    value.setCaption(std::string(texts_[std::size_t(index)]));
    mark(value);
}

// Follows the toggle, not the caption: 0 shows text 1 and sets 1, the next call shows text 0
// again.
void ChoiceField::applyToggle(Control& value, int& pageToggle) const {
    if (pageToggle == 1) {
        value.setCaption(std::string(texts_[0]));
        pageToggle = 0;
    } else {
        value.setCaption(std::string(texts_[1]));
        pageToggle = 1;
    }
    mark(value);
}

void ChoiceField::flip(Control& value) const {
    // A caption that is neither text becomes text 0.
    value.setCaption(std::string(value.caption() == texts_[0] ? texts_[1] : texts_[0]));
    mark(value);
}

void ChoiceField::mark(Control& value) const {
    if (marksChange_) value.setBack(OptionRow::selectedValueBack);
}

}  // namespace pump
