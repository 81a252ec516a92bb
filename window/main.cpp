// pump-display: the simulator's window.
#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

#include "core/PasswordSetting.h"
#include "core/TextFile.h"
#include "window/MainWindow.h"
#include "window/view/ScreenPainter.h"

namespace {

constexpr const char* kUsage =
    "Usage: pump-display [--help]\n"
    "\n"
    "Shows the controller display of a concrete pump in a window; click its soft keys F1-F6.\n"
    "\n"
    "Options:\n"
    "  -h, --help  show this help and exit\n"
    "\n"
    "The parameter password is the key \"password\" (eight decimal digits) in\n"
    "$XDG_CONFIG_HOME/pump-display/pump-display.conf, or ~/.config/pump-display/pump-display.conf\n"
    "where XDG_CONFIG_HOME is not set or not an absolute path. Without that file the panel's\n"
    "default applies; a file that cannot be used is reported on start and no code opens the\n"
    "parameter pages.\n";

// The exit code when the command line ends the program here, or -1 to go on.
int handleCommandLine(const QStringList& args, bool complete) {
    QCommandLineParser parser;
    const QCommandLineOption help = parser.addHelpOption();
    const bool parsed = parser.parse(args);
    if (parser.isSet(help)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // Before the application exists, its own options (-platform and the like) are
    // still in the list: only the help is answered then.
    if (!complete) return -1;
    if (!parsed) {
        std::fprintf(stderr, "pump-display: %s See --help.\n", qPrintable(parser.errorText()));
        return 2;
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "pump-display: unexpected argument \"%s\". See --help.\n",
                     qPrintable(parser.positionalArguments().first()));
        return 2;
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    {
        // The help needs no display, so it is answered before the application connects.
        QStringList raw;
        for (int i = 0; i < argc; ++i) raw << QString::fromLocal8Bit(argv[i]);
        if (int code = handleCommandLine(raw, false); code >= 0) return code;
    }
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("pump-display"));
    app.setOrganizationName(QStringLiteral("pump-display"));
    if (int code = handleCommandLine(app.arguments(), true); code >= 0) return code;

    const pump::SettingLocation where = pump::passwordSettingLocation();
    const pump::PasswordSetting password =
        where.path.empty() ? pump::lockedSetting(where.problem) : pump::readPasswordSetting(where.path);
    if (password.locked()) {
        const std::string which =
            where.path.empty() ? "cannot be found" : pump::printable(where.path) + " is unusable";
        std::fprintf(stderr, "pump-display: the password setting %s: %s; no code opens the parameter or setup pages.\n",
                     which.c_str(), password.problem.c_str());
    }
    for (const QString& line : pump::view::missingFonts())
        std::fprintf(stderr, "pump-display: %s.\n", qPrintable(line));

    pump::Settings settings;
    settings.password = password.password;
    pump::MainWindow window(std::make_shared<pump::RealClock>(), settings);
    window.start();
    return app.exec();
}
