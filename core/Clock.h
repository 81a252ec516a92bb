#pragma once
// The system date and time, read through an interface so tests can fix it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace pump {

struct LocalDateTime {
    int year = 2026, month = 3, day = 5, hour = 9, minute = 4, second = 7;
    bool operator==(const LocalDateTime&) const = default;
    // "YYYY-MM-DD HH:MM:SS"; false on anything else, or on a date that does not exist.
    static bool parse(const std::string& text, LocalDateTime& out);
    // Throws std::out_of_range where the date would leave the calendar's years (±32767).
    LocalDateTime plusSeconds(std::int64_t seconds) const;
};

class SystemClock {
public:
    virtual ~SystemClock() = default;
    virtual LocalDateTime now() const = 0;
};

// The machine's local time.
class RealClock final : public SystemClock {
public:
    LocalDateTime now() const override;
};

// A clock that read `start` at time 0 and advances with the given millisecond count;
// reading it throws as plusSeconds() does once that count leaves the calendar.
class FollowingClock final : public SystemClock {
public:
    FollowingClock(LocalDateTime start, std::function<std::int64_t()> elapsedMs)
        : start_(start), elapsed_(std::move(elapsedMs)) {}
    LocalDateTime now() const override { return start_.plusSeconds(elapsed_() / 1000); }

private:
    LocalDateTime start_;
    std::function<std::int64_t()> elapsed_;
};

}  // namespace pump
