// The clock behind the header line of every class file: today's date as
// "dddd, mmmm d, yyyy" and the time of day, both in the user's locale.
#pragma once

#include <string>

namespace tarnwick {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::string GenerationDate() const = 0;
    virtual std::string GenerationTime() const = 0;
};

// The real clock: local time, names and time format from LC_TIME.
class SystemClock : public Clock {
public:
    std::string GenerationDate() const override;
    std::string GenerationTime() const override;
};

// A clock that always tells the same texts.
class FixedClock : public Clock {
public:
    FixedClock(std::string date, std::string time) : date_(std::move(date)), time_(std::move(time)) {}
    std::string GenerationDate() const override { return date_; }
    std::string GenerationTime() const override { return time_; }

private:
    std::string date_, time_;
};

}  // namespace tarnwick
