#pragma once
// Paints a screen of the core as the window shows it: housing first, then the pictures,
// labels, shapes and lines in table order, then the text boxes, then the soft keys.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>

#include "core/Screen.h"

class QPainter;
class QFontMetricsF;

namespace pump::view {

constexpr int kWidth = 859;   // 12885 twips
constexpr int kHeight = 633;  // 9495 twips
constexpr double kTwipsPerPixel = 15.0;

QRectF toPixels(const Rect& r);
QColor toQColor(Colour c);
// The font a control names, mapped to the fonts this machine has.
QFont qtFont(const Font& f);
// One line for each font family the screens need that this machine lacks, naming the
// Debian package that has it; empty when every text can be drawn.
QStringList missingFonts();

// Every text the painter draws, with the font it draws it in (for glyph checks).
using TextObserver = std::function<void(const QString& text, const QFont& font)>;
void setTextObserver(TextObserver observer);
void noteText(const QString& text, const QFont& font);

// With `only`, controls wholly outside it are skipped (the painter should clip to it too).
void paintScreen(QPainter& p, const Screen& s, bool withKeys = true, const QRectF* only = nullptr);
// Where a control paints, in window pixels.
QRectF paintedArea(const Control& c);
void paintSoftKey(QPainter& p, const QRectF& r, const QString& caption, bool down = false);
// The whole screen at `scale` times its size (lround of the window's pixels times it);
// a null image where the window's pixels times the scale are less than one either way.
QImage renderScreen(const Screen& s, double scale = 1.0);
// Writes renderScreen(s, scale) to the file of exactly that name (UTF-8, no NUL byte) as
// a PNG, whole or not at all; returns "" or an error text that quotes the name escaped
// and cut, as every message quotes outside text.
std::string writeScreenPng(const Screen& s, const std::string& file, double scale = 1.0);

// Lines of a multi-line text box: the text wrapped at the box's width. Blanks take
// their width and flow on to the next line like any other character; a word moves to
// the next line whole.
QStringList wrapText(const QString& text, const QFontMetricsF& fm, double width);

}  // namespace pump::view
