// The run screen's prompts hold no line breaks: the box wraps them, and their runs of
// blanks put each note on a line of its own and the two answers on the last line.
#include <QFontMetricsF>

#include <gtest/gtest.h>

#include "core/System.h"
#include "window/view/ScreenPainter.h"

namespace pump {
namespace {

QStringList promptLines(bool stopPrompt) {
    System sys(std::make_shared<FollowingClock>(LocalDateTime{}, [] { return 0; }));
    sys.start();
    sys.goTo(3);
    if (stopPrompt) {
        sys.press(5);
        sys.press(1);
    }
    sys.press(5);
    const Control& box = sys.screen(3).ctl("Text3");
    EXPECT_TRUE(box.visible());
    QFontMetricsF fm(view::qtFont(box.font()));
    // The text area inside the box's sunken edge and margin.
    double width = view::toPixels(box.rect()).width() - 6;
    return view::wrapText(QString::fromStdString(box.caption()), fm, width);
}

TEST(PromptWrap, EachNoteStartsALineAndTheAnswersShareTheLast) {
    for (bool stop : {false, true}) {
        SCOPED_TRACE(stop ? "stop prompt" : "start prompt");
        QStringList lines = promptLines(stop);
        QStringList starts;
        for (const QString& l : lines) {
            QString t = l.trimmed();
            if (!t.isEmpty()) starts << t;
        }
        ASSERT_GE(starts.size(), 6);
        EXPECT_TRUE(starts[0].startsWith(stop ? QStringLiteral("您确定要关闭") : QStringLiteral("您确定要启动")));
        EXPECT_TRUE(starts[1].startsWith(QStringLiteral("注意:")));
        auto lineStarting = [&](const QString& prefix) {
            for (const QString& s : starts)
                if (s.startsWith(prefix)) return true;
            return false;
        };
        EXPECT_TRUE(lineStarting(QStringLiteral("1.启动强制泵送")));
        EXPECT_TRUE(lineStarting(QStringLiteral("2. [强制泵送]")));
        EXPECT_TRUE(lineStarting(QStringLiteral("3.再按[强制泵送]")));
        EXPECT_TRUE(starts.last().startsWith(QStringLiteral("是[F1]")));
        EXPECT_TRUE(starts.last().endsWith(QStringLiteral("否[F6]")));
        // Everything fits in the box's height: its lines stand one font size apart.
        EXPECT_LE(lines.size() * view::qtFont(fonts::song14).pixelSize(), 161 - 6);
    }
}

}  // namespace
}  // namespace pump
