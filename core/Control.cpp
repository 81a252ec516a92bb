/*
 * Builds controls and reports later changes of their properties to the screen that owns them. The
 * setters store the new value first and then call changed(), which does nothing while a control
 * has no owner, so the builder helpers can use setCaption() on a control still being built. Only
 * enabling a timer or setting its interval marks a change as one of timing.
 */
#include "core/Control.h"

#include <stdexcept>

#include "core/Screen.h"

namespace pump {

Control::Control(ControlKind kind, std::string_view id, Rect rect) : kind_(kind), rect_(rect) {
    auto open = id.find('(');
    if (open == std::string_view::npos) {
        name_ = std::string(id);
    } else {
        name_ = std::string(id.substr(0, open));
        // The conversion stops at the closing bracket, so "Label1(12)" gives the name Label1 and
        // the index 12. With no number after the opening bracket it throws std::invalid_argument.
        index_ = std::stoi(std::string(id.substr(open + 1)));
    }
}

std::string Control::id() const {
    // Rebuilds the form the constructor took apart. Screen keys its lookup by this text, so it
    // must stay the same as what makeId() produces.
    return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

void Control::changed(bool timing) {
    if (owner_) owner_->controlChanged(*this, timing);
}

void Control::setCaption(std::string value) {
    if (value == caption_) return;
    caption_ = std::move(value);
    changed();
}

void Control::setFore(Colour c) {
    if (c == fore_) return;
    fore_ = c;
    changed();
}

void Control::setBack(Colour c) {
    if (c == back_) return;
    back_ = c;
    changed();
}

void Control::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    changed();
}

void Control::setEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    // Switching a timer off needs no timing mark, as dueOf() gives a disabled timer no due time.
    changed(v && kind_ == ControlKind::Timer);
}

void Control::setInterval(int ms) {
    interval_ = ms;
    changed(kind_ == ControlKind::Timer);
}

Control label(std::string_view id, Rect r, std::string_view caption) {
    Control c(ControlKind::Label, id, r);
    c.setCaption(std::string(caption));
    return c;
}

Control textBox(std::string_view id, Rect r, std::string_view text) {
    Control c(ControlKind::TextBox, id, r);
    c.setCaption(std::string(text));
    c.border();
    return c;
}

Control button(std::string_view id, Rect r, std::string_view caption) {
    Control c(ControlKind::CommandButton, id, r);
    c.setCaption(std::string(caption));
    return c;
}

Control image(std::string_view id, Rect r, std::string_view picture) {
    Control c(ControlKind::Image, id, r);
    c.picture_ = std::string(picture);
    return c;
}

Control shape(std::string_view id, Rect r, ShapeKind kind) {
    Control c(ControlKind::Shape, id, r);
    c.shape_ = kind;
    c.fore(colours::black);
    return c;
}

Control line(std::string_view id, Rect ends) {
    Control c(ControlKind::Line, id, ends);
    c.fore(colours::black);
    return c;
}

Control timer(std::string_view id, int intervalMs, bool enabled) {
    Control c(ControlKind::Timer, id, {});
    c.interval_ = intervalMs;
    c.enabled_ = enabled;
    return c;
}

}  // namespace pump
