/*
 * Pins down the small value types that hold a player's status: hit points, interest and its ranks,
 * colours and the player's name. Numbers out of range are clamped when a value is built, so sums,
 * differences, equality and hashes work on the clamped result. Bad input ends in a fallback, such
 * as white for a colour or the default for a name, except that a colour lookup for an unknown rank
 * throws. The name tests read their default from a text table, which has to be in place before the
 * first name is built.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <unordered_set>

#include "InstalledTextTable.hpp"
#include "domain/ColorUtil.hpp"
#include "domain/Hp.hpp"
#include "domain/Interest.hpp"
#include "domain/PlayersName.hpp"
#include "log/Log.hpp"

namespace vt {
namespace {

TEST(Hp, ClampsIntoItsBounds) {
    EXPECT_EQ(Hp(1500).GetIntValue(), 1000);
    EXPECT_EQ(Hp(-3).GetIntValue(), 0);
    // The difference of -4 is clamped to 0, just as the sum of 1800 below is clamped to the
    // maximum.
    EXPECT_EQ((Hp(5) - Hp(9)).GetIntValue(), 0);
    EXPECT_EQ((Hp(900) + Hp(900)), Hp::MaxHp);
    EXPECT_EQ((Hp(40) + Hp(2)).GetIntValue(), 42);
    EXPECT_EQ(Hp(INT32_MIN), Hp::MinHp);
    EXPECT_FLOAT_EQ(Hp(50) / Hp(100), 0.5f);
    EXPECT_EQ(Hp(50) / Hp(0), 0.0f);  // a gauge over no maximum is empty
    EXPECT_LT(Hp(3), Hp(4));
    EXPECT_EQ(Hp(4).CompareTo(Hp(3)), 1);
    // 1200 is stored as 1000, so both entries are equal, hash alike and collapse into one.
    EXPECT_EQ(std::unordered_set<Hp>({Hp(1200), Hp(1000)}).size(), 1u);
}

TEST(Interest, RanksFollowTheBands) {
    // Both edges of the bands are listed: 70 is the lowest Red and 69 the highest Orange. The last
    // two values lie outside 0 to 100 and show that clamping comes before ranking: 150 ranks as
    // 100, -20 as 0.
    const std::pair<std::int32_t, RelationshipRank> cases[] = {
        {100, RelationshipRank::Black},       {99, RelationshipRank::Red},
        {70, RelationshipRank::Red},          {69, RelationshipRank::Orange},
        {60, RelationshipRank::Orange},       {59, RelationshipRank::Yellow},
        {50, RelationshipRank::Yellow},       {49, RelationshipRank::Green},
        {40, RelationshipRank::Green},        {39, RelationshipRank::Blue},
        {30, RelationshipRank::Blue},         {29, RelationshipRank::Indigo},
        {20, RelationshipRank::Indigo},       {19, RelationshipRank::Purple},
        {10, RelationshipRank::Purple},       {9, RelationshipRank::White},
        {5, RelationshipRank::White},         {4, RelationshipRank::Transparent},
        {0, RelationshipRank::Transparent},   {150, RelationshipRank::Black},
        {-20, RelationshipRank::Transparent},
    };
    for (const auto& [value, rank] : cases) {
        EXPECT_EQ(Interest(value).GetRelationshipRank(), rank) << value;
    }
}

TEST(Interest, ClampsAndBuildsFromARanksFloor) {
    // 95 + 10 is cut to 100, which is also the one value that ranks as Black; 99 is still Red.
    EXPECT_EQ(Interest(95) + Interest(10), Interest(100));
    EXPECT_EQ((Interest(95) + Interest(10)).GetRelationshipRank(), RelationshipRank::Black);
    EXPECT_EQ((Interest(3) - Interest(10)).Value(), 0);
    EXPECT_EQ(Interest::Limit(250), 100);
    EXPECT_EQ(Interest::Limit(-1), 0);
    // Walks the ranks of the enum, so a new rank whose floor lies in another band fails here
    // without a new case.
    for (const auto& member : EnumMembers<RelationshipRank>()) {
        // Each floor falls into its own band.
        EXPECT_EQ(Interest(member.value).GetRelationshipRank(), member.value) << member.name;
    }
    EXPECT_EQ(Interest(RelationshipRank::Orange).Value(), 60);
    // 42 would fall into the Green band as an interest value, but as a rank it is unknown and
    // gives 0.
    EXPECT_EQ(Interest(static_cast<RelationshipRank>(42)).Value(), 0);
    EXPECT_GT(Interest(71), Interest(70));
    EXPECT_EQ(std::unordered_set<Interest>({Interest(101), Interest(100)}).size(), 1u);
}

TEST(Interest, ColoursOfTheRanks) {
    EXPECT_EQ(Interest::GetColorFromRelationship(RelationshipRank::Black),
              (engine::Color{0, 0, 0, 1}));
    const auto red = Interest::GetColorFromRelationship(RelationshipRank::Red);
    // The channels are hex bytes divided by 255, so 0x99 (153) becomes 0.6.
    EXPECT_FLOAT_EQ(red.r, 0x99 / 255.0f);
    EXPECT_FLOAT_EQ(red.g, 0x1D / 255.0f);
    EXPECT_FLOAT_EQ(red.b, 0x13 / 255.0f);
    EXPECT_EQ(red.a, 1.0f);
    EXPECT_EQ(Interest::GetColorFromRelationship(RelationshipRank::Transparent),
              ColorUtil::ConvertHtmlToColor("#8B8B8B"));
    try {
        // 10 is the floor of the Purple band, yet no rank has that number: a rank's own number and
        // the floor of its band are different things. Passing an interest value where a rank is
        // wanted therefore throws.
        Interest::GetColorFromRelationship(static_cast<RelationshipRank>(10));
        FAIL() << "no error for a number that is no rank";
    } catch (const std::out_of_range& error) {
        // The message has to name the argument at fault; the type of the exception alone is not
        // enough.
        EXPECT_NE(std::string(error.what()).find("relationshipRank"), std::string::npos);
    }
}

TEST(ColorUtil, ReadsHtmlColoursAndFallsBackToWhite) {
    const engine::Color white{1, 1, 1, 1};
    EXPECT_EQ(ColorUtil::ConvertHtmlToColor("#FFFFFF"), white);
    EXPECT_EQ(ColorUtil::ConvertHtmlToColor("#000000"), (engine::Color{0, 0, 0, 1}));
    // Eight digits carry alpha in the last pair: 0x80 is 128, hence 128 / 255. Lower-case digits
    // are read too.
    EXPECT_EQ(ColorUtil::ConvertHtmlToColor("#ff000080"), (engine::Color{1, 0, 0, 128 / 255.0f}));
    // In the short form each digit stands for a doubled pair, so 0F0 reads as 00FF00.
    EXPECT_EQ(ColorUtil::ConvertHtmlToColor("#0F0"), (engine::Color{0, 1, 0, 1}));
    // The named Black is a dark tone and not the pure black of #000000.
    EXPECT_EQ(ColorUtil::ConvertHtmlToColor("#2E2930"), ColorUtil::Black);
    // A missing hash sign, a digit that is not hex and lengths of five or seven digits all give
    // white. A caller can't tell this from a real #FFFFFF by the result.
    for (const char* text : {"", "not a colour", "FFFFFF", "#GG0000", "#12345", "#1234567"}) {
        EXPECT_EQ(ColorUtil::ConvertHtmlToColor(text), white) << text;
    }
}

TEST(PlayersName, KeepsValidNamesAndFallsBackToTheDefault) {
    testing::InstalledTextTable texts;
    // In order: empty, eight letters, nine kana, and bytes that are not UTF-8. The limit is seven
    // units.
    const std::string cases[] = {"", std::string(8, 'a'), "ななしのごんべえさ", "\xFF\xFE"};
    for (const auto& invalid : cases) {
        EXPECT_FALSE(PlayersName::IsValid(invalid)) << invalid;
        EXPECT_EQ(PlayersName(invalid).Name(), "ななし") << invalid;
    }
    // Seven kana pass although they take 21 bytes, so the length is not counted in bytes.
    for (const std::string valid : {"_______", "abcdefg", "ななしのごんべ", "A"}) {
        EXPECT_TRUE(PlayersName::IsValid(valid)) << valid;
        EXPECT_EQ(PlayersName(valid).Name(), valid);
    }
    // Seven characters, but one outside the BMP takes two UTF-16 units.
    EXPECT_TRUE(
        PlayersName::IsValid("abc\xF0\x9F\x98\x80"
                             "de"));
    // Also seven characters, but 5 + 2 + 1 makes eight units, one too many; the name above has 3 +
    // 2 + 2 = 7. The literals are split because the letters after \x80 are hex digits and would be
    // read as part of the escape.
    EXPECT_FALSE(
        PlayersName::IsValid("abcde\xF0\x9F\x98\x80"
                             "f"));
    EXPECT_EQ(PlayersName("ann"), PlayersName("ann"));
    EXPECT_NE(PlayersName("ann"), PlayersName("Ann"));
    EXPECT_EQ(std::hash<PlayersName>{}(PlayersName("ann")), std::hash<std::string>{}("ann"));
}

TEST(PlayersName, TheDefaultKeepsTheLanguageOfItsFirstUse) {
    testing::InstalledTextTable texts;
    EXPECT_EQ(PlayersName::DefaultName(), "ななし");
    texts.Table().ChangeLanguage(Language::English);
    // The default was resolved in Japanese above and is kept, so the switch to English does not
    // change it.
    EXPECT_EQ(PlayersName("").Name(), "ななし");
}

TEST(PlayersName, ATableWithoutAUsableDefaultGivesUnderscores) {
    // This table has a single key and no entry for the default name.
    testing::InstalledTextTable texts("Key,Japanese\nOk,はい");
    log::Capture capture;
    // The last resort is seven underscores, which itself passes IsValid.
    EXPECT_EQ(PlayersName("").Name(), "_______");
    EXPECT_GE(capture.Count(log::Severity::Warning, "default player name"), 1);
}

}  // namespace
}  // namespace vt
