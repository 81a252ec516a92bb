// pump-display: the simulator's window.
#include <QApplication>
#include <QSettings>

#include "window/MainWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("pump-display"));
    app.setOrganizationName(QStringLiteral("pump-display"));

    // The parameter password is a setting (~/.config/pump-display/pump-display.conf,
    // key "password"); without one the panel's own default stands.
    pump::Settings settings;
    QSettings stored;
    if (stored.contains(QStringLiteral("password")))
        settings.password = stored.value(QStringLiteral("password")).toString().toStdString();

    pump::MainWindow window(std::make_shared<pump::RealClock>(), settings);
    window.start();
    return app.exec();
}
