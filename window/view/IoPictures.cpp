#include "window/view/IoPictures.h"

namespace pump::view {

bool paintIoPicture(QPainter&, const std::string&, const QRectF&) { return false; }

}  // namespace pump::view
