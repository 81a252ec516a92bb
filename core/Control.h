#pragma once
// One control of a screen as plain data: what the painter shows and what the handlers
// read and write. Geometry is in twips (15 to a pixel). The builder helpers at the end
// let a screen declare its controls as one table.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Colour.h"

namespace pump {

class Screen;

enum class ControlKind { CommandButton, Label, TextBox, Image, Shape, Line, Timer };
enum class Align { Left, Right, Centre };
enum class ShapeKind { Rectangle, Circle };

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;  // for a Line: x1, y1, x2, y2
    constexpr bool operator==(const Rect&) const = default;
};

struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25;  // points
    bool bold = false;
    bool operator==(const Font&) const = default;
};

namespace fonts {
// "宋体" is the panel's Song-style font.
inline const Font song12{"宋体", 12};
inline const Font song14{"宋体", 14.25};
inline const Font sansSerif9{"MS Sans Serif", 9.75};
inline const Font sansSerif12{"MS Sans Serif", 12};
inline const Font sansSerif13{"MS Sans Serif", 13.5};
inline const Font sansSerif18{"MS Sans Serif", 18};
inline const Font timesBold14{"Times New Roman", 14.25, true};
inline const Font times14{"Times New Roman", 14.25};
}  // namespace fonts

class Control {
public:
    Control(ControlKind kind, std::string_view id, Rect rect);

    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; }  // -1 outside a control array
    std::string id() const;               // "Label1(0)", "Timer1"
    Screen* owner() const { return owner_; }

    // The properties handlers read and write. Setting a value equal to the current one
    // changes nothing; a timer's interval is the exception, as setting it restarts the count.
    const std::string& caption() const { return caption_; }  // a caption, or a text box's text
    void setCaption(std::string value);
    Colour fore() const { return fore_; }
    void setFore(Colour c);
    Colour back() const { return back_; }
    void setBack(Colour c);
    void setColours(const ColourPair& p) { setFore(p.fore); setBack(p.back); }
    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);
    int interval() const { return interval_; }
    void setInterval(int ms);

    // Layout and look, fixed by the screen's table.
    const Rect& rect() const { return rect_; }
    const Font& font() const { return font_; }
    bool hasBorder() const { return border_; }
    Align alignment() const { return align_; }
    bool isMultiLine() const { return multiLine_; }
    bool isTransparent() const { return transparent_; }
    const std::string& picture() const { return picture_; }
    bool isStretched() const { return stretch_; }
    ShapeKind shapeKind() const { return shape_; }
    bool isFilled() const { return filled_; }

    // Builder modifiers for the screen tables.
    Control& font(const Font& f) { font_ = f; return *this; }
    Control& fore(Colour c) { fore_ = c; return *this; }
    Control& back(Colour c) { back_ = c; return *this; }
    Control& colours(const ColourPair& p) { fore_ = p.fore; back_ = p.back; return *this; }
    Control& border(bool b = true) { border_ = b; return *this; }
    Control& align(Align a) { align_ = a; return *this; }
    Control& centred() { align_ = Align::Centre; return *this; }
    Control& hidden() { visible_ = false; return *this; }
    Control& disabled() { enabled_ = false; return *this; }
    Control& multiLine() { multiLine_ = true; return *this; }
    Control& transparent() { transparent_ = true; return *this; }
    Control& ownSize() { stretch_ = false; return *this; }
    Control& filled(Colour c) { filled_ = true; back_ = c; return *this; }

    // Timer bookkeeping, kept by the scheduler: the k-th tick falls at base + k * interval.
    std::int64_t timerBase = 0;
    std::int64_t timerTicks = 0;

private:
    friend class Screen;
    friend Control image(std::string_view, Rect, std::string_view);
    friend Control shape(std::string_view, Rect, ShapeKind);
    friend Control timer(std::string_view, int, bool);
    void changed(bool timing = false);

    ControlKind kind_;
    std::string name_;
    int index_ = -1;
    Screen* owner_ = nullptr;
    Rect rect_;
    std::string caption_;
    Colour fore_ = colours::windowText;
    Colour back_ = colours::windowBack;
    bool visible_ = true;
    bool enabled_ = true;
    int interval_ = 0;
    Font font_;
    bool border_ = false;
    Align align_ = Align::Left;
    bool multiLine_ = false;
    bool transparent_ = false;
    std::string picture_;
    bool stretch_ = true;
    ShapeKind shape_ = ShapeKind::Rectangle;
    bool filled_ = false;
};

Control label(std::string_view id, Rect r, std::string_view caption = {});
Control textBox(std::string_view id, Rect r, std::string_view text = {});
Control button(std::string_view id, Rect r, std::string_view caption);
// picture: the name of a picture resource, or the kind of a drawn picture ("banner:<title>",
// "legend:<six entries separated by |>").
Control image(std::string_view id, Rect r, std::string_view picture);
Control shape(std::string_view id, Rect r, ShapeKind kind);
Control line(std::string_view id, Rect ends);
Control timer(std::string_view id, int intervalMs, bool enabled);

}  // namespace pump
