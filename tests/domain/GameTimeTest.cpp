#include <gtest/gtest.h>

#include <stdexcept>
#include <unordered_set>

#include "domain/GameTime.hpp"

namespace vt {
namespace {

TEST(GameTime, ConstructorCarriesMinutesAndWrapsTheHour) {
    struct Case {
        std::int32_t hour, minute, expectedHour, expectedMinute;
    };
    const Case cases[] = {
        {6, 90, 7, 30},
        {23, 60, 0, 0},
        {25, 0, 1, 0},
        {0, 1440, 0, 0},
        {0, -1, 23, 59},
        {-1, 0, 23, 0},
        {0, -61, 22, 59},
        {-25, -60, 22, 0},
        {INT32_MAX, INT32_MAX, 9, 7},
        {INT32_MIN, INT32_MIN, 13, 52},
    };
    for (const auto& c : cases) {
        const GameTime time(c.hour, c.minute);
        EXPECT_EQ(time.HourValue(), c.expectedHour) << c.hour << ", " << c.minute;
        EXPECT_EQ(time.MinuteValue(), c.expectedMinute) << c.hour << ", " << c.minute;
    }
}

TEST(GameTime, ArithmeticWrapsRoundTheClock) {
    struct Case {
        GameTime a;
        char op;
        GameTime b;
        GameTime expected;
    };
    const Case cases[] = {
        {GameTime(23, 59), '+', GameTime(0, 1), GameTime(0, 0)},
        {GameTime(23, 30), '+', GameTime(0, 45), GameTime(0, 15)},
        {GameTime(6, 0), '+', GameTime(12, 0), GameTime(18, 0)},
        {GameTime(0, 0), '-', GameTime(0, 1), GameTime(23, 59)},
        {GameTime(6, 0), '-', GameTime(23, 30), GameTime(6, 30)},
        {GameTime(12, 15), '-', GameTime(12, 15), GameTime(0, 0)},
        {GameTime(12, 10), '-', GameTime(1, 20), GameTime(10, 50)},
    };
    for (const auto& c : cases) {
        const GameTime result = c.op == '+' ? c.a + c.b : c.a - c.b;
        EXPECT_EQ(result, c.expected) << c.a.ToString() << ' ' << c.op << ' ' << c.b.ToString();
    }
    GameTime time = GameTime::MidNight;
    EXPECT_EQ(++time, GameTime(0, 0));
    EXPECT_EQ(GameTime(12, 0) / 2, GameTime(6, 0));
    EXPECT_EQ(GameTime(0, 59) / 2, GameTime(0, 29));
    EXPECT_THROW(GameTime(1, 0) / 0, std::invalid_argument);
}

TEST(GameTime, MinutesPercentageAndMidTime) {
    EXPECT_EQ(GameTime::GetMinutes(GameTime::MidNight), 1439);
    EXPECT_EQ(GameTime::GetPercentage(GameTime(0, 0)), 0.0f);
    EXPECT_EQ(GameTime::GetPercentage(GameTime::MidNight), 1.0f);
    EXPECT_FLOAT_EQ(GameTime::GetPercentage(GameTime::Noon), 720.0f / 1439.0f);
    EXPECT_EQ(GameTime::GetMidTime(GameTime(6, 0), GameTime(6, 1)), GameTime(6, 0));
    EXPECT_EQ(GameTime::GetMidTime(GameTime(23, 0), GameTime(1, 0)), GameTime(12, 0));
    EXPECT_EQ(GameTime::GetMidTime(GameTime(10, 0), GameTime(14, 30)), GameTime(12, 15));
}

TEST(GameTime, OrderEqualityHashAndText) {
    EXPECT_LT(GameTime(6, 59), GameTime(7, 0));
    EXPECT_GT(GameTime::MidNight, GameTime::Noon);
    EXPECT_EQ(GameTime(7, 0).CompareTo(GameTime(6, 59)), 1);
    EXPECT_EQ(GameTime::InitialTime, GameTime(6, 0));
    EXPECT_EQ(GameTime(6, 5).ToString(), "06:05");
    EXPECT_EQ(GameTime::MidNight.ToString(), "23:59");
    std::unordered_set<GameTime> times{GameTime(23, 60), GameTime(0, 0)};
    EXPECT_EQ(times.size(), 1u);
}

}  // namespace
}  // namespace vt
