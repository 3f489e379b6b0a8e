// The real clock's header texts: "dddd, mmmm d, yyyy" and the locale's time
// of day, here under the C locale that a test process starts in.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "platform/clock.h"

namespace tarnwick {
namespace {

TEST(SystemClock, DateAndTimeHaveTheHeaderShapes) {
    SystemClock clock;
    const std::string date = clock.GenerationDate();
    EXPECT_TRUE(std::regex_match(date, std::regex("(Sun|Mon|Tues|Wednes|Thurs|Fri|Satur)day, "
                                                  "(January|February|March|April|May|June|July|August|September|"
                                                  "October|November|December) [1-9][0-9]?, [0-9]{4}")))
        << date;
    const std::string time = clock.GenerationTime();
    EXPECT_TRUE(std::regex_match(time, std::regex("[0-2][0-9]:[0-5][0-9]:[0-6][0-9]"))) << time;
}

TEST(FixedClock, TellsItsTexts) {
    FixedClock clock("Monday, January 6, 2025", "10:30:00");
    EXPECT_EQ("Monday, January 6, 2025", clock.GenerationDate());
    EXPECT_EQ("10:30:00", clock.GenerationTime());
}

}  // namespace
}  // namespace tarnwick
