#include "core/Clock.h"

#include <chrono>
#include <ctime>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pump {

bool LocalDateTime::parse(const std::string& text, LocalDateTime& out) {
    // Exactly "YYYY-MM-DD HH:MM:SS": no sign, no blank for a digit, nothing after.
    constexpr std::string_view form = "dddd-dd-dd dd:dd:dd";
    if (text.size() != form.size()) return false;
    for (std::size_t i = 0; i < form.size(); ++i)
        if (form[i] == 'd' ? text[i] < '0' || text[i] > '9' : text[i] != form[i]) return false;
    const auto number = [&text](std::size_t at, std::size_t digits) {
        int n = 0;
        for (std::size_t i = at; i < at + digits; ++i) n = n * 10 + (text[i] - '0');
        return n;
    };
    LocalDateTime t;
    t.year = number(0, 4);
    t.month = number(5, 2);
    t.day = number(8, 2);
    t.hour = number(11, 2);
    t.minute = number(14, 2);
    t.second = number(17, 2);
    namespace c = std::chrono;
    c::year_month_day ymd{c::year{t.year}, c::month{unsigned(t.month)}, c::day{unsigned(t.day)}};
    if (!ymd.ok() || t.hour > 23 || t.minute > 59 || t.second > 59) return false;
    out = t;
    return true;
}

LocalDateTime LocalDateTime::plusSeconds(std::int64_t seconds) const {
    namespace c = std::chrono;
    // Whole days and the rest of a day apart, so that no sum can overflow.
    std::int64_t s = std::int64_t(hour) * 3600 + minute * 60 + second + seconds % 86400;
    // Rounds down, where plain division would round toward zero: 00:00:10 moved by -20 seconds
    // gives s = -10 and carry = -1, so s becomes 86390, which is 23:59:50 on the day before.
    const std::int64_t carry = s >= 0 ? s / 86400 : -((-s + 86399) / 86400);
    s -= carry * 86400;
    const std::int64_t days = seconds / 86400 + carry;
    const auto dayNumber = [](c::year_month_day d) { return std::int64_t(c::sys_days{d}.time_since_epoch().count()); };
    const std::int64_t from = dayNumber(c::year{year} / c::month{unsigned(month)} / c::day{unsigned(day)});
    const std::int64_t first = dayNumber(c::year::min() / c::January / 1);
    const std::int64_t last = dayNumber(c::year::max() / c::December / 31);
    // Has to come before the conversion below, because c::days may hold fewer bits than
    // std::int64_t.
    if (days < first - from || days > last - from)
        throw std::out_of_range("the date would fall outside the years " + std::to_string(int(c::year::min())) +
                                " to " + std::to_string(int(c::year::max())));
    c::year_month_day ymd{c::sys_days{c::days{from + days}}};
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
