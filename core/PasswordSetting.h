#pragma once
// The parameter password setting: read from its file, or given as a value, and checked.
// Anything but a usable password locks the parameter and setup pages (no code opens
// them) and says why; the panel's default stands only where nothing is set at all.

#include <string>
#include <string_view>

namespace pump {

inline constexpr const char* kDefaultPassword = "26053174";

struct PasswordSetting {
    std::string password = kDefaultPassword;  // eight decimal digits; empty while locked
    std::string problem;                       // why nothing opens; empty when usable
    bool locked() const { return !problem.empty(); }
};

// Why a value is not a password ("" when it is eight ASCII decimal digits).
std::string passwordValueProblem(std::string_view value);

// The setting a value gives: that password, or locked.
PasswordSetting passwordFromValue(std::string_view value);

// The setting a settings file gives. No file, or one with nothing in it, leaves the
// default; a valid `password` key alone gives its value; anything else locks. Only a
// regular file is opened, and never in a way that can block. The problem never
// contains the value.
PasswordSetting readPasswordSetting(const std::string& path);

}  // namespace pump
