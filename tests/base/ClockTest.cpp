// The wall clock: dates as options give them, the day a moment falls in, and the replaceable source.
#include "engine/base/Clock.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;
using engine::Clock;

// Checks how Clock parses dates, where a day begins and how its time source is swapped. The source
// is shared state behind static calls, so TearDown passes null to SetSource after each test, and a
// manual or shifted source cannot leak into the next one. The last test makes the same call itself
// to show that it brings the real time back.
class ClockTest : public ::testing::Test {
  protected:
    void TearDown() override { Clock::SetSource(nullptr); }
};

TEST_F(ClockTest, ParsesRealCalendarDatesOnly) {
    const std::pair<const char*, year_month_day> good[] = {{"2027-03-14", 2027y / March / 14},
                                                           {"2024-02-29", 2024y / February / 29},
                                                           {"1970-01-01", 1970y / January / 1}};
    for (const auto& [text, date] : good) {
        // The assertion has to come first, because reading an empty optional on the next line
        // would be undefined behaviour.
        ASSERT_TRUE(Clock::ParseDate(text).has_value()) << text;
        EXPECT_EQ(*Clock::ParseDate(text), date) << text;
    }
    // 1969-12-31 is a real date, but one day before the 1970-01-01 accepted above. 2027-0a-14 has
    // the right length and dashes, so the digits themselves must be checked.
    for (const char* bad : {"", "2027-3-14", "2027-13-01", "2025-02-29", "2027-04-31", "2027/03/14",
                            "27-03-14", "2027-03-14x", "1969-12-31", "+027-03-14", "2027-0a-14"}) {
        EXPECT_FALSE(Clock::ParseDate(bad).has_value()) << bad;
    }
}

TEST_F(ClockTest, AManualSourceDecidesTodayAndTheStartOfTheDay) {
    auto manual = std::make_shared<Clock::ManualSource>(Clock::At(2027y / December / 31, 23, 59, 59));
    Clock::SetSource(manual);
    EXPECT_EQ(Clock::Today(), 2027y / December / 31);
    EXPECT_EQ(Clock::StartOfDay(Clock::Now()), Clock::At(2027y / December / 31));
    // 23:59:59 plus one second is exactly midnight, so the year rolls over and the start of the
    // day equals the moment itself.
    manual->Advance(seconds(1));
    EXPECT_EQ(Clock::Today(), 2028y / January / 1);
    EXPECT_EQ(Clock::StartOfDay(Clock::Now()), Clock::Now());
}

TEST_F(ClockTest, PlayingAsIfOnADayKeepsTheTimeOfDay) {
    const Clock::LocalTime real = Clock::SystemSource().Now();
    Clock::PlayAsIfOn(2030y / June / 1);
    const Clock::LocalTime shifted = Clock::Now();
    // Unless midnight passes between the two readings, the date is the one asked for.
    if (floor<days>(Clock::SystemSource().Now()) == floor<days>(real)) {
        EXPECT_EQ(Clock::Today(), 2030y / June / 1);
    }
    EXPECT_LT(abs((shifted - floor<days>(shifted)) - (real - floor<days>(real))), minutes(1));
    Clock::SetSource(nullptr);
    EXPECT_LT(abs(Clock::Now() - real), minutes(1));
}

} // namespace
