#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

#include "domain/AchievementItem.hpp"
#include "domain/CharacterInfo.hpp"
#include "domain/CharactersPosition.hpp"
#include "domain/EndingInfo.hpp"
#include "domain/EventCondition.hpp"
#include "domain/EventContent.hpp"
#include "domain/ScenarioInfo.hpp"

namespace vt {
namespace {

TEST(ScenarioInfo, TheListNumberComesFromTheEventKey) {
    const ScenarioInfo chusan(5, "D_CHUSAN", "ignored", "hint", "hint en", 2);
    EXPECT_EQ(chusan.Id(), 103);
    EXPECT_EQ(chusan.EventKey(), "D_CHUSAN");
    EXPECT_EQ(chusan.Title(), "");
    EXPECT_EQ(chusan.Condition(), "hint");
    EXPECT_EQ(chusan.ConditionEnglish(), "hint en");
    EXPECT_EQ(chusan.Section(), 2);
    EXPECT_EQ(ScenarioInfo(0, "B_SHITTO_S01", "", "", "", 1).Id(), 309);
    EXPECT_EQ(ScenarioInfo(0, "1030", "", "", "", 1).Id(), 103);  // a decimal value names it too

    for (const char* text : {"NO_SUCH_EVENT", "", "1031"}) {
        const ScenarioInfo none(7, text, "t", "c", "e", 3);
        EXPECT_EQ(none.Id(), -1) << text;
        EXPECT_EQ(none.Section(), -1) << text;
        EXPECT_EQ(none.EventKey(), "") << text;
        EXPECT_EQ(none.Title(), "") << text;
        EXPECT_EQ(none.Condition(), "") << text;
        EXPECT_EQ(none.ConditionEnglish(), "") << text;
    }
}

TEST(ScenarioInfo, HidingTitleAndCondition) {
    ScenarioInfo info(0, "D_CHUSAN", "", "hint", "hint en", 2);
    info.SetTitle("The title");
    EXPECT_EQ(info.Title(), "The title");
    info.HideTitle();
    info.HideCondition();
    EXPECT_EQ(info.Title(), "**********");
    EXPECT_EQ(info.Condition(), "**********");
    EXPECT_EQ(info.ConditionEnglish(), "**********");
    EXPECT_EQ(info.Section(), 0);
    // Equality and hash look at the key only.
    const ScenarioInfo plain(0, "D_CHUSAN", "", "", "", 9);
    EXPECT_EQ(info, plain);
    EXPECT_FALSE(info.HasSameFields(plain));
    EXPECT_EQ(std::hash<ScenarioInfo>{}(info), std::hash<ScenarioInfo>{}(plain));
}

TEST(EventCondition, DefaultsAndEqualityByKey) {
    EventCondition row;
    row.eventKey = "D_CHUSAN";
    EXPECT_FALSE(row.enter);
    EXPECT_EQ(row.fieldName, SceneName::Common);
    EXPECT_EQ(row.startMonth, 0);
    EXPECT_EQ(row.endMonth, 11);
    EXPECT_EQ(row.startHour, 0);
    EXPECT_EQ(row.startMinute, 0);
    EXPECT_EQ(row.endHour, 23);
    EXPECT_EQ(row.endMinute, 59);
    EXPECT_FALSE(row.weather.has_value());
    EXPECT_TRUE(row.events.empty() && row.interest.empty() && row.eventFlag.empty());
    EXPECT_EQ(row.target, "");

    EventCondition other = row;
    other.startHour = 8;
    other.weather = Weather::Type::Rainy;
    EXPECT_EQ(row, other);
    EXPECT_FALSE(row.HasSameFields(other));
    EXPECT_TRUE(row.HasSameFields(row));
    EXPECT_EQ(std::unordered_set<EventCondition>({row, other}).size(), 1u);
    other.eventKey = "D_FUZAI";
    EXPECT_NE(row, other);
}

TEST(EventContent, DefaultsAndEqualityByKey) {
    EventContent row;
    row.eventKey = "D_CHUSAN";
    EXPECT_EQ(row.firstFieldName, SceneName::Common);
    EXPECT_EQ(row.lastDirection, Direction::Type::Empty);
    EXPECT_FALSE(row.isDarkening);
    EventContent other = row;
    other.subs = {CharacterEnum::Ebisu};
    other.lastX = 2;
    EXPECT_EQ(row, other);
    EXPECT_FALSE(row.HasSameFields(other));
    EXPECT_EQ(std::hash<EventContent>{}(row), std::hash<EventContent>{}(other));
}

TEST(EndingInfo, EqualWhenAllTextsAre) {
    const EndingInfo ending("D_NORENWAKE", "コメント", "Comment", "Goddess");
    EXPECT_EQ(ending, EndingInfo("D_NORENWAKE", "コメント", "Comment", "Goddess"));
    EXPECT_NE(ending, EndingInfo("D_NORENWAKE", "コメント", "Comment", "Evil"));
    EXPECT_EQ(ending.EventKey, "D_NORENWAKE");
    EXPECT_EQ(ending.EndingFigure, "Goddess");
}

TEST(CharactersPosition, ScheduleEntriesAndRows) {
    const CharactersPosition entry(1, 8, SceneName::Deck, SceneName::Archive);
    EXPECT_EQ(entry.RoomFor(Weather::Type::Sunny), SceneName::Deck);
    EXPECT_EQ(entry.RoomFor(Weather::Type::Rainy), SceneName::Archive);
    EXPECT_EQ(entry.RoomFor(Weather::Type::Snowy), SceneName::Archive);
    EXPECT_EQ(entry, CharactersPosition(1, 8, SceneName::Deck, SceneName::Archive));
    EXPECT_NE(entry, CharactersPosition(1, 9, SceneName::Deck, SceneName::Archive));
    EXPECT_EQ((std::unordered_set<CharactersPosition>{entry, entry}).size(), 1u);
    EXPECT_EQ(CharactersPosition().Sunny, SceneName::Common);

    CharactersPositionData row;
    EXPECT_TRUE(row.data.empty());
    row.Construct(CharacterEnum::Hotei, {entry});
    EXPECT_EQ(row.character, CharacterEnum::Hotei);
    EXPECT_EQ(row.data.size(), 1u);
}

TEST(CharacterInfo, EqualByProfileAndEventList) {
    CharacterInfo info(CharacterEnum::Daikoku, "大黒", "Daikoku", "説明", "Description");
    EXPECT_TRUE(info.events.empty());
    CharacterInfo other = info;
    EXPECT_EQ(info, other);
    other.events.emplace_back(0, "D_CHUSAN", "", "", "", 0);
    EXPECT_NE(info, other);
    info.events.emplace_back(0, "D_CHUSAN", "", "other hint", "", 5);
    EXPECT_EQ(info, other);  // event entries compare by key
    other.description_english = "Changed";
    EXPECT_NE(info, other);
}

TEST(AchievementItem, StartsEmpty) {
    const AchievementItem item;
    EXPECT_EQ(item, (AchievementItem{"", false, ""}));
    EXPECT_NE(item, (AchievementItem{"", true, ""}));
}

}  // namespace
}  // namespace vt
