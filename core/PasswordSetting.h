#pragma once
// The parameter password setting: read from its file, or given as a value, and checked.
// Anything but a usable password locks the parameter and setup pages (no code opens
// them) and says why; the panel's default stands only where nothing is set at all.

#include <functional>
#include <string>
#include <string_view>

namespace pump {

inline constexpr const char* kDefaultPassword = "26053174";

struct PasswordSetting {
    std::string password = kDefaultPassword;  // eight decimal digits; empty while locked
    std::string problem;                       // why nothing opens; empty when usable
    bool locked() const { return !problem.empty(); }
};

// A setting under which no code opens anything, and why.
PasswordSetting lockedSetting(std::string why);

// Why a value is not a password ("" when it is eight ASCII decimal digits).
std::string passwordValueProblem(std::string_view value);

// The setting a value gives: that password, or locked.
PasswordSetting passwordFromValue(std::string_view value);

// The setting a settings file gives. Nothing at all at the path, or a file that sets
// nothing, leaves the default; a valid `password` key alone gives its value; anything
// else locks, a symbolic link to nothing on the way included. Only a regular file is
// opened, and never in a way that can block. The problem quotes nothing from the file.
PasswordSetting readPasswordSetting(const std::string& path);

// Where the settings file is: pump-display/pump-display.conf under $XDG_CONFIG_HOME when
// that is an absolute path (a relative one is ignored, as the XDG rules say), else under
// the home folder's .config. The home folder is $HOME, or where that is unset or empty the
// one the account's password-database entry gives, as shells do.
struct SettingLocation {
    std::string path;     // empty when there is no home folder to look in
    std::string problem;  // why there is none
};
SettingLocation passwordSettingLocation(const char* xdgConfigHome, const char* home,
                                        const std::function<std::string()>& accountHome);

// The same for this process: its environment and its account.
SettingLocation passwordSettingLocation();

}  // namespace pump
