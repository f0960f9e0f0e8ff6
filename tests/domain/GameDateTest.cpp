#include <gtest/gtest.h>

#include <unordered_map>

#include "InstalledTextTable.hpp"
#include "domain/GameDate.hpp"

namespace vt {
namespace {

TEST(GameDate, AnyIntegerWrapsIntoTheTwelveMonths) {
    const std::pair<std::int32_t, GameDate> cases[] = {
        {0, GameDate::Mutsuki},        {11, GameDate::Shiwasu},  {12, GameDate::Mutsuki},
        {13, GameDate::Kisaragi},      {25, GameDate::Kisaragi}, {-1, GameDate::Shiwasu},
        {-12, GameDate::Mutsuki},      {-13, GameDate::Shiwasu}, {INT32_MIN, GameDate(4)},
        {INT32_MAX, GameDate::Haduki},
    };
    for (const auto& [month, expected] : cases) {
        EXPECT_EQ(GameDate(month), expected) << month;
        EXPECT_GE(GameDate(month).MonthValue(), GameDate::MinMonthValue);
        EXPECT_LE(GameDate(month).MonthValue(), GameDate::MaxMonthValue);
    }
}

TEST(GameDate, AdditionGivesOneMoreThanThePlainSum) {
    struct Case {
        GameDate a, b, expected;
    };
    const Case cases[] = {
        {GameDate::Shiwasu, GameDate(0), GameDate::Mutsuki},
        {GameDate::Minaduki, GameDate(0), GameDate::Fumiduki},
        {GameDate::Shiwasu, GameDate::Mutsuki, GameDate::Mutsuki},
        {GameDate::Yayoi, GameDate::Yayoi, GameDate::Minaduki},
        {GameDate::Shiwasu, GameDate::Shiwasu, GameDate::Shiwasu},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a + c.b, c.expected) << c.a.MonthValue() << " + " << c.b.MonthValue();
    }
}

TEST(GameDate, SubtractionIsThePlainDifferenceRoundTheYear) {
    struct Case {
        GameDate a, b, expected;
    };
    const Case cases[] = {
        {GameDate::Mutsuki, GameDate(1), GameDate::Shiwasu},
        {GameDate::Minaduki, GameDate(1), GameDate::Satsuki},
        {GameDate::Mutsuki, GameDate::Mutsuki, GameDate::Mutsuki},
        {GameDate::Kisaragi, GameDate::Shiwasu, GameDate::Yayoi},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a - c.b, c.expected) << c.a.MonthValue() << " - " << c.b.MonthValue();
    }
}

TEST(GameDate, IncrementWrapsButComparisonsDoNot) {
    GameDate date = GameDate::Shiwasu;
    EXPECT_EQ(++date, GameDate::Mutsuki);
    EXPECT_EQ(date++, GameDate::Mutsuki);
    EXPECT_EQ(date, GameDate::Kisaragi);
    EXPECT_TRUE(GameDate::Shiwasu > GameDate::Mutsuki);
    EXPECT_EQ(GameDate::Shiwasu.CompareTo(GameDate::Mutsuki), 1);
    EXPECT_EQ(GameDate::Mutsuki.CompareTo(GameDate::Shiwasu), -1);
    EXPECT_EQ(GameDate::Yayoi.CompareTo(GameDate(14)), 0);
}

TEST(GameDate, SeasonsAndUseAsAKey) {
    for (std::int32_t m = 0; m < GameDate::MonthCount; ++m) {
        EXPECT_EQ(GameDate::IsRainySeason(GameDate(m)), m == 5) << m;
        EXPECT_EQ(GameDate::IsWinter(GameDate(m)), m == 11 || m == 0 || m == 1) << m;
    }
    std::unordered_map<GameDate, int> days{{GameDate(13), 1}};
    EXPECT_EQ(days.at(GameDate::Kisaragi), 1);
}

TEST(GameDate, NamesFollowTheTextTablesLanguage) {
    testing::InstalledTextTable texts;
    EXPECT_EQ(GameDate::Minaduki.ToString(), "水無月");
    texts.Table().ChangeLanguage(Language::English);
    EXPECT_EQ(GameDate::Minaduki.ToString(), "Jun");
    EXPECT_EQ(GameDate::Shiwasu.ToString(), "Dec");
    EXPECT_EQ(GameDate::Mutsuki.ToString(Language::Japanese), "睦月");
}

}  // namespace
}  // namespace vt
