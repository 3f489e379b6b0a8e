// The real clock, formatted by strftime under the process's LC_TIME.
#include <ctime>
#include <string>

#include "platform/clock.h"
#include "reader/numbers.h"

namespace tarnwick {

namespace {
std::tm LocalNow() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    return tm;
}

std::string Format(const char* pattern, const std::tm& tm) {
    char buf[256];
    std::size_t n = std::strftime(buf, sizeof buf, pattern, &tm);
    return std::string(buf, n);
}
}  // namespace

std::string SystemClock::GenerationDate() const {
    std::tm tm = LocalNow();
    // Day of month and year are written by us, not by the locale's digits.
    return Format("%A, %B ", tm) + FormatWhole(tm.tm_mday) + ", " + FormatWhole(tm.tm_year + 1900);
}

std::string SystemClock::GenerationTime() const { return Format("%X", LocalNow()); }

}  // namespace tarnwick
