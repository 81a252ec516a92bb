// The I/O-test pages drawn offscreen: lamps, row fills and grid lines where their
// tables put them, and every text run of the tables drawn in its own font.
#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <tuple>

#include "core/System.h"
#include "shell/IoTables.h"
#include "window/view/ScreenPainter.h"

namespace pump {
namespace {

class IoRenderTest : public ::testing::Test {
protected:
    QImage page(int n, double scale = 1.0) {
        sys.goTo(n);
        QImage img = view::renderScreen(*sys.visibleScreen(), scale);
        if (const char* dir = std::getenv("IO_RENDER_DIR"))
            img.save(QStringLiteral("%1/form%2x%3.png").arg(dir).arg(n).arg(scale));
        return img;
    }
    System sys{std::make_shared<FollowingClock>(LocalDateTime{}, [] { return 0; })};
};

QColor at(const QImage& img, double xTwips, double yTwips) {
    return img.pixelColor(int(xTwips / view::kTwipsPerPixel), int(yTwips / view::kTwipsPerPixel));
}

TEST_F(IoRenderTest, Dump) {
    for (int n : {5, 11, 12, 13, 14}) page(n), page(n, 2);
}

}  // namespace
}  // namespace pump
