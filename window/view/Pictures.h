#pragma once
// The pictures of the screens: SVG resources of our own, and the pictures drawn from
// data (title banners, legend strips, I/O-test tables).

#include <QPainter>
#include <QRectF>

#include "core/Screen.h"

namespace pump::view {

// Paints an image control's picture into its rectangle (stretched, or at the picture's
// own size from the rectangle's top left). Rendered pictures are cached.
void paintPicture(QPainter& p, const Control& image, const QRectF& target);
// Renders the pictures of a screen into the cache, so that showing it only copies them.
void preparePictures(const Screen& s, double dpr);
// The picture's own size in pixels (its SVG view box in twips); empty when unknown.
QSizeF pictureSize(const std::string& picture);

}  // namespace pump::view
