/*
 * Holds a screen's controls, finds them by name and index, and passes key presses and timer ticks
 * to the registered handlers. The constructor makes the screen the owner of its controls, and from
 * then on their changes travel through controlChanged() to the System. Lookup rests on positions
 * in controls_, so that vector must not be reordered or shortened.
 */
#include "core/Screen.h"

#include <stdexcept>

#include "core/System.h"

namespace pump {

namespace {
// A negative index means no control array: "Timer1" with -1 stays "Timer1", while "Label1" with 0
// becomes "Label1(0)".
std::string makeId(std::string_view name, int index) {
    std::string id(name);
    if (index >= 0) id += "(" + std::to_string(index) + ")";
    return id;
}
}  // namespace

// The default window back: the light grey of a dialog face.
Screen::Screen(System& sys, int number, std::vector<Control> controls)
    : sys(sys), number_(number), name_("Form" + std::to_string(number)),
      windowBack_(Colour::rgb(240, 240, 240)), controls_(std::move(controls)) {
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        controls_[i].owner_ = this;
        if (!byId_.emplace(controls_[i].id(), i).second)
            throw std::logic_error(name_ + " declares " + controls_[i].id() + " twice");
    }
}

Control* Screen::find(std::string_view name, int index) {
    auto it = byId_.find(makeId(name, index));
    return it == byId_.end() ? nullptr : &controls_[it->second];
}

const Control* Screen::find(std::string_view name, int index) const {
    // The shared lookup changes nothing in the screen, so const is dropped only to avoid a second
    // copy of it.
    return const_cast<Screen*>(this)->find(name, index);
}

Control& Screen::ctl(std::string_view name, int index) {
    if (Control* c = find(name, index)) return *c;
    throw std::out_of_range(name_ + " has no control " + makeId(name, index));
}

const Control& Screen::ctl(std::string_view name, int index) const {
    return const_cast<Screen*>(this)->ctl(name, index);
}

bool Screen::hasKeyHandler(int key) const {
    // The range test must come first, since it keeps key - 1 within the six slots.
    return key >= 1 && key <= 6 && bool(keys_[std::size_t(key - 1)]);
}

void Screen::press(int key) {
    if (hasKeyHandler(key)) keys_[std::size_t(key - 1)]();
}

void Screen::tick(Control& timer) {
    auto it = ticks_.find(timer.id());
    if (it != ticks_.end()) it->second();
}

const int* Screen::variable(std::string_view name) const {
    // The result points at the screen's own variable, so a caller that keeps it sees later values
    // too.
    for (const auto& v : variables_)
        if (v.name == name) return v.value;
    return nullptr;
}

void Screen::controlChanged(Control& c, bool timing) {
    sys.controlChanged(c, timing);
}

}  // namespace pump
