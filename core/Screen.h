#pragma once
// A screen of the display: its controls as one table, its own state variables, and one
// named handler per soft key, timer and load step. Screens are created by the System the
// first time they are shown or touched, and live until the program ends.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Control.h"

namespace pump {

class System;

class Screen {
public:
    Screen(System& sys, int number, std::vector<Control> controls);
    virtual ~Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    int number() const { return number_; }
    const std::string& name() const { return name_; }  // "Form3"; also the window caption
    bool isVisible() const { return visible_; }
    Colour windowBack() const { return windowBack_; }

    // Controls by the names the screens give them. ctl() throws std::out_of_range for an
    // unknown control: a handler naming a control that is not there is a programming error.
    Control& ctl(std::string_view name, int index = -1);
    const Control& ctl(std::string_view name, int index = -1) const;
    Control* find(std::string_view name, int index = -1);
    const Control* find(std::string_view name, int index = -1) const;
    std::vector<Control>& controls() { return controls_; }
    const std::vector<Control>& controls() const { return controls_; }

    bool hasKeyHandler(int key) const;
    void press(int key);  // key 1..6; a key without a handler does nothing
    void tick(Control& timer);

    // State variables shown to tests and the scenario runner by name.
    struct Variable {
        std::string name;
        const int* value;
    };
    const std::vector<Variable>& variables() const { return variables_; }
    const int* variable(std::string_view name) const;

protected:
    friend class System;
    virtual void load() {}

    template <class S>
    void onKey(int key, void (S::*fn)()) {
        keys_.at(std::size_t(key - 1)) = [this, fn] { (static_cast<S*>(this)->*fn)(); };
    }
    template <class S>
    void onTick(std::string_view timerId, void (S::*fn)()) {
        ticks_[std::string(timerId)] = [this, fn] { (static_cast<S*>(this)->*fn)(); };
    }
    void exposeVariable(std::string name, const int& value) { variables_.push_back({std::move(name), &value}); }
    void setWindowBack(Colour c) { windowBack_ = c; }

    System& sys;

private:
    friend class Control;
    void controlChanged(Control& c, bool timing);

    int number_;
    std::string name_;
    bool visible_ = false;
    Colour windowBack_;
    std::vector<Control> controls_;
    std::unordered_map<std::string, std::size_t> byId_;
    std::array<std::function<void()>, 6> keys_;
    std::unordered_map<std::string, std::function<void()>> ticks_;
    std::vector<Variable> variables_;
};

}  // namespace pump
