#pragma once
// The I/O-test pages' lamp columns, point lists and current tables, drawn from the
// tables in shell/IoTables.h. Picture names start with "io:".

#include <QPainter>
#include <QRectF>

#include <string>

namespace pump::view {

// Paints the picture `name` into `target` (its full rectangle); false if unknown.
bool paintIoPicture(QPainter& p, const std::string& name, const QRectF& target);

}  // namespace pump::view
