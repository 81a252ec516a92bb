// pump-display: the simulator's window.
#include <QApplication>
#include <QRegularExpression>
#include <QSettings>

#include <cstdio>

#include "window/MainWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("pump-display"));
    app.setOrganizationName(QStringLiteral("pump-display"));

    // The parameter password is a setting (~/.config/pump-display/pump-display.conf,
    // key "password"); without one the panel's own default stands.
    pump::Settings settings;
    QSettings stored;
    if (stored.contains(QStringLiteral("password"))) {
        const QString value = stored.value(QStringLiteral("password")).toString();
        settings.password = value.toStdString();
        static const QRegularExpression eightDigits(QStringLiteral("^[0-9]{8}$"));
        if (!eightDigits.match(value).hasMatch())
            std::fprintf(stderr,
                         "pump-display: the password setting in %s is not eight decimal digits; "
                         "no code will open the parameter pages.\n",
                         qPrintable(stored.fileName()));
    }

    pump::MainWindow window(std::make_shared<pump::RealClock>(), settings);
    window.start();
    return app.exec();
}
