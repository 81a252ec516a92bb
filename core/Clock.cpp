#include "core/Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace pump {

bool LocalDateTime::parse(const std::string& text, LocalDateTime& out) {
    LocalDateTime t;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &t.year, &t.month, &t.day, &t.hour,
                    &t.minute, &t.second, &tail) != 6)
        return false;
    namespace c = std::chrono;
    c::year_month_day ymd{c::year{t.year}, c::month{unsigned(t.month)}, c::day{unsigned(t.day)}};
    if (!ymd.ok() || t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 ||
        t.second > 59)
        return false;
    out = t;
    return true;
}

LocalDateTime LocalDateTime::plusSeconds(std::int64_t seconds) const {
    namespace c = std::chrono;
    c::sys_days d{c::year{year} / c::month{unsigned(month)} / c::day{unsigned(day)}};
    std::int64_t s = std::int64_t(hour) * 3600 + minute * 60 + second + seconds;
    std::int64_t days = s >= 0 ? s / 86400 : -((-s + 86399) / 86400);
    s -= days * 86400;
    c::year_month_day ymd{d + c::days{days}};
    LocalDateTime r;
    r.year = int(ymd.year());
    r.month = int(unsigned(ymd.month()));
    r.day = int(unsigned(ymd.day()));
    r.hour = int(s / 3600);
    r.minute = int(s / 60 % 60);
    r.second = int(s % 60);
    return r;
}

LocalDateTime RealClock::now() const {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

}  // namespace pump
