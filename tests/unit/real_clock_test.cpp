// The real clock reads the machine's local date and time, as the system's date command
// tells them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>

#include "core/Clock.h"

namespace pump {
namespace {

// The local time as `date` prints it, or false where it cannot be run.
bool dateCommand(LocalDateTime& out) {
    FILE* p = ::popen("date '+%Y-%m-%d %H:%M:%S'", "r");
    if (!p) return false;
    char line[64] = {};
    const bool read = std::fgets(line, sizeof line, p) != nullptr;
    if (::pclose(p) != 0 || !read) return false;
    std::string text(line);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return LocalDateTime::parse(text, out);
}

auto key(const LocalDateTime& t) { return std::tie(t.year, t.month, t.day, t.hour, t.minute, t.second); }

TEST(RealClock, ReadsTheSystemsDateAndTime) {
    // Read between two readings of `date`, it lies between them, whatever day, month or
    // year boundary falls in between; a clock that steps back meanwhile is read again.
    for (int attempt = 0; attempt < 5; ++attempt) {
        LocalDateTime before, after;
        if (!dateCommand(before)) GTEST_SKIP() << "the date command cannot be run here";
        const LocalDateTime read = RealClock().now();
        ASSERT_TRUE(dateCommand(after));
        if (key(after) < key(before)) continue;
        EXPECT_LE(key(before), key(read)) << read.year << "-" << read.month << "-" << read.day;
        EXPECT_LE(key(read), key(after)) << read.year << "-" << read.month << "-" << read.day;
        return;
    }
    FAIL() << "the system's clock went back in every attempt";
}

}  // namespace
}  // namespace pump
