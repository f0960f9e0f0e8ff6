/*
 * Covers the weather value with its translated text, and the lookup of month pictures. Weather
 * takes its text from the installed table at the time of the call, so it follows a change of
 * language. The pictures are found by the month's name in the wanted language, and a miss gives
 * null.
 */
#include <gtest/gtest.h>

#include <memory>
#include <unordered_set>

#include "InstalledTextTable.hpp"
#include "domain/MonthSpritesData.hpp"
#include "domain/Weather.hpp"

namespace vt {
namespace {

TEST(Weather, TextComesFromTheKeyOfTheSameName) {
    testing::InstalledTextTable texts;
    EXPECT_EQ(Weather(Weather::Type::Rainy).ToString(), "雨");
    texts.Table().ChangeLanguage(Language::English);
    EXPECT_EQ(Weather(Weather::Type::Snowy).ToString(), "Snowy");
    // A number that is no weather type yields an empty text and no error.
    EXPECT_EQ(Weather(static_cast<Weather::Type>(7)).ToString(), "");
}

TEST(Weather, EqualityHashAndNames) {
    // A default weather is Sunny.
    EXPECT_EQ(Weather(), Weather(Weather::Type::Sunny));
    EXPECT_NE(Weather(Weather::Type::Rainy), Weather(Weather::Type::Snowy));
    std::unordered_set<Weather> kinds{Weather(Weather::Type::Rainy), Weather(Weather::Type::Rainy)};
    EXPECT_EQ(kinds.size(), 1u);
    EXPECT_EQ(EnumName(Weather::Type::Snowy), "Snowy");
    EXPECT_EQ(ParseEnum<Weather::Type>("Rainy"), Weather::Type::Rainy);
}

TEST(MonthSpritesData, FindsPicturesByNameAndByMonth) {
    MonthSpritesData data;
    // The numbers 0 and 1 cover both languages, so the list holds a Japanese and an English entry
    // for each month.
    for (int language = 0; language < 2; ++language) {
        for (int m = 0; m < GameDate::MonthCount; ++m) {
            const auto name = GameDate(m).ToString(static_cast<Language>(language));
            data.monthSpriteList.push_back(
                {name, std::make_shared<const engine::Sprite>(engine::Sprite{name})});
        }
    }
    EXPECT_EQ(data.FindByName("水無月")->name, "水無月");
    // The month is turned into its name in the given language, which is then looked up, so entries
    // must carry exactly the names that GameDate produces.
    EXPECT_EQ(data.ForMonth(GameDate::Minaduki, Language::English)->name, "Jun");
    EXPECT_EQ(data.ForMonth(GameDate::Minaduki, Language::Japanese)->name, "水無月");
    EXPECT_EQ(data.FindByName("Smarch"), nullptr);
    EXPECT_EQ(MonthSpritesData{}.ForMonth(GameDate::Mutsuki, Language::English), nullptr);
}

TEST(MonthSprite, EqualWhenSameNameAndSamePictureObject) {
    const auto picture = std::make_shared<const engine::Sprite>(engine::Sprite{"a"});
    // Same contents as the first picture but another object, so it compares unequal: the pointers
    // count, not the sprites.
    const auto twin = std::make_shared<const engine::Sprite>(engine::Sprite{"a"});
    EXPECT_EQ((MonthSprite{"Jan", picture}), (MonthSprite{"Jan", picture}));
    EXPECT_NE((MonthSprite{"Jan", picture}), (MonthSprite{"Jan", twin}));
    EXPECT_NE((MonthSprite{"Jan", picture}), (MonthSprite{"Feb", picture}));
}

}  // namespace
}  // namespace vt
