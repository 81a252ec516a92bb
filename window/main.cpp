// pump-display: the simulator's window.
#include <QApplication>

#include "window/MainWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("pump-display"));
    pump::MainWindow window;
    window.start();
    return app.exec();
}
