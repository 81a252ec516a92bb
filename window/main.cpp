// pump-display: the simulator's window.
#include <QApplication>

#include <cstdio>
#include <string>
#include <string_view>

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
    "Qt's own options (-platform, -display and the like) are taken too.\n"
    "\n"
    "The parameter password is the key \"password\" (eight decimal digits) in\n"
    "$XDG_CONFIG_HOME/pump-display/pump-display.conf, or ~/.config/pump-display/pump-display.conf\n"
    "where XDG_CONFIG_HOME is not set or not an absolute path. Without that file the panel's\n"
    "default applies; a file that cannot be used is reported on start and no code opens the\n"
    "parameter pages.\n";

// The exit code when the command line ends the program here, or -1 to go on. The raw
// bytes are read, so that a message shows exactly what was typed. Before the application
// exists, its own options (-platform and the like) are still among them: only the help
// is answered then; the application takes them out of argv.
int handleCommandLine(int argc, char** argv, bool complete) {
    std::string wrong;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (options && arg == "--") {
            options = false;
        } else if (options && (arg == "-h" || arg == "--help" || arg == "-?" || arg == "--help-all")) {
            // A help that never reached its reader must not look like one given.
            if (std::fputs(kUsage, stdout) < 0 || std::fflush(stdout) != 0) {
                std::fputs("pump-display: cannot write the help to standard output\n", stderr);
                return 3;
            }
            return 0;
        } else if (wrong.empty()) {
            const bool option = options && arg.size() > 1 && arg[0] == '-';
            wrong = (option ? "unknown option " : "unexpected argument ") + pump::quotedExcerpt(arg);
        }
    }
    if (!complete || wrong.empty()) return -1;
    std::fprintf(stderr, "pump-display: %s. See --help.\n", wrong.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    {
        // The help needs no display, so it is answered before the application connects.
        if (int code = handleCommandLine(argc, argv, false); code >= 0) return code;
    }
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("pump-display"));
    app.setOrganizationName(QStringLiteral("pump-display"));
    if (int code = handleCommandLine(argc, argv, true); code >= 0) return code;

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
