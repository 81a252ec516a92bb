// pump-scenario: runs scenario files on the core with virtual time.
// Prints "ok FILE" or "FAIL FILE:LINE: …" for each file, then "N passed, M failed";
// the command line and each file's run live in the scenario library, this adds Qt.
#include <QGuiApplication>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "tools/scenario/Scenario.h"
#include "window/view/ScreenPainter.h"

namespace {

std::unique_ptr<QGuiApplication> app;

// Rendering is a side line of this tool: Qt's own notes (no runtime directory and the
// like) are not the tool's output.
void quietQt(QtMsgType type, const QMessageLogContext&, const QString& msg) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << msg.toStdString() << "\n";
}

std::string renderToFile(const pump::System& sys, const std::string& file, double scale) {
    if (!app) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "pump-scenario";
        static char* argv[] = {name, nullptr};
        qInstallMessageHandler(quietQt);
        app = std::make_unique<QGuiApplication>(argc, argv);
        // Without the fonts the pictures would show boxes for every text.
        for (const QString& line : pump::view::missingFonts())
            std::cerr << "pump-scenario: " << line.toStdString() << ".\n";
    }
    const pump::Screen* s = sys.visibleScreen();
    if (!s) return "no screen is visible";
    return pump::view::writeScreenPng(*s, file, scale);
}

}  // namespace

int main(int argc, char** argv) {
    int status = 1;
    try {
        status = pump::runScenarioTool(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr,
                                       renderToFile);
    } catch (const std::exception& e) {
        std::cout.flush();
        std::cerr << "pump-scenario: " << pump::printable(e.what()) << "\n";
    }
    app.reset();
    return status;
}
