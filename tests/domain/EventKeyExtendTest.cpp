#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "domain/EventKeyExtend.hpp"

namespace vt {
namespace {

using Key = EventKey;

std::vector<EventKey> AllKeys() {
    std::vector<EventKey> keys;
    for (const auto& member : EnumMembers<EventKey>()) {
        keys.push_back(member.value);
    }
    return keys;
}

std::vector<EventKey> ToVector(std::span<const EventKey> keys) {
    return {keys.begin(), keys.end()};
}

struct NumberCase {
    EventKey key;
    bool isEnding;
    CharacterEnum character;
    std::int32_t listNumber;
};

TEST(EventKeyExtend, NumberFactsReadTheValue) {
    const NumberCase cases[] = {
        {Key::EMPTY, false, CharacterEnum::Player, 0},
        {Key::G_OPENING, false, CharacterEnum::Player, 1},
        {Key::G_HATSUYUME, true, CharacterEnum::Player, 90},
        {Key::D_TADAIMA, false, CharacterEnum::Daikoku, 115},
        {Key::D_NORENWAKE, true, CharacterEnum::Daikoku, 192},
        {Key::E_HINOMIKO, true, CharacterEnum::Ebisu, 290},
        {Key::E_KANNADUKI_S03, false, CharacterEnum::Ebisu, 212},
        {Key::H_MAKKANAUSO, false, CharacterEnum::Hotei, 512},
        {Key::H_MAKKANAUSO_P01, false, CharacterEnum::Hotei, 512},
        {Key::J_GOKA_P01, false, CharacterEnum::Jurojin, 715},
        {Key::J_NANIKAWOWASURETASEKAI, true, CharacterEnum::Jurojin, 792},
        {static_cast<EventKey>(1990), true, CharacterEnum::Daikoku, 199},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.key));
        EXPECT_EQ(EventKeyExtend::IsEnding(c.key), c.isEnding);
        EXPECT_EQ(EventKeyExtend::GetCharacter(c.key), c.character);
        EXPECT_EQ(EventKeyExtend::GetListNumber(c.key), c.listNumber);
    }
}

TEST(EventKeyExtend, EveryCharactersEndingsAreItsNineHundredsKeys) {
    for (const EventKey key : AllKeys()) {
        const bool nineHundreds = ToInt(key) % 1000 >= 900;
        EXPECT_EQ(EventKeyExtend::IsEnding(key), nineHundreds) << EnumName(key);
    }
}

struct NameCase {
    EventKey key;
    bool isPart;
    bool isSection;
    bool isFirstSection;
    EventKey originalFromPart;
    EventKey originalFromSection;
};

TEST(EventKeyExtend, NameFactsReadTheMembersName) {
    const NameCase cases[] = {
        {Key::E_KICHIJOKEKA_P01, true, false, false, Key::E_KICHIJOKEKA, Key::EMPTY},
        {Key::E_KICHIJOKEKA, false, false, false, Key::EMPTY, Key::EMPTY},
        {Key::G_OPENING_P01, true, false, false, Key::G_OPENING, Key::EMPTY},
        {Key::G_OPENING_S01, false, true, true, Key::EMPTY, Key::G_OPENING},
        {Key::E_KANNADUKI_S01, false, true, true, Key::EMPTY, Key::E_KANNADUKI},
        {Key::E_KANNADUKI_S02, false, true, false, Key::EMPTY, Key::E_KANNADUKI},
        {Key::H_MAKKANAUSO_P02, true, false, false, Key::H_MAKKANAUSO, Key::EMPTY},
        {Key::EMPTY, false, false, false, Key::EMPTY, Key::EMPTY},
        {Key::G_HATSUYUME, false, false, false, Key::EMPTY, Key::EMPTY},
        // Values without a member are named by their digits and match nothing,
        // even where a part or section would sit by number.
        {static_cast<EventKey>(2092), false, false, false, Key::EMPTY, Key::EMPTY},
        {static_cast<EventKey>(-1), false, false, false, Key::EMPTY, Key::EMPTY},
        {static_cast<EventKey>(100000), false, false, false, Key::EMPTY, Key::EMPTY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.key));
        EXPECT_EQ(EventKeyExtend::IsPartEvent(c.key), c.isPart);
        EXPECT_EQ(EventKeyExtend::IsSectionEvent(c.key), c.isSection);
        EXPECT_EQ(EventKeyExtend::IsFirstSection(c.key), c.isFirstSection);
        EXPECT_EQ(EventKeyExtend::GetOriginalFromPart(c.key), c.originalFromPart);
        EXPECT_EQ(EventKeyExtend::GetOriginalFromSection(c.key), c.originalFromSection);
    }
}

TEST(EventKeyExtend, PartsAndSectionsOfAMainEventGoInAscendingOrder) {
    using V = std::vector<EventKey>;
    EXPECT_EQ(ToVector(EventKeyExtend::GetParts(Key::H_MAKKANAUSO)),
              (V{Key::H_MAKKANAUSO_P01, Key::H_MAKKANAUSO_P02}));
    EXPECT_EQ(ToVector(EventKeyExtend::GetParts(Key::V_SHUEN)), (V{Key::V_SHUEN_P01}));
    EXPECT_EQ(ToVector(EventKeyExtend::GetParts(Key::G_OPENING)), (V{Key::G_OPENING_P01}));
    EXPECT_TRUE(EventKeyExtend::GetParts(Key::E_KANNADUKI).empty());
    EXPECT_TRUE(EventKeyExtend::GetParts(Key::H_MAKKANAUSO_P01).empty());
    EXPECT_TRUE(EventKeyExtend::GetParts(Key::EMPTY).empty());
    EXPECT_TRUE(EventKeyExtend::GetParts(static_cast<EventKey>(5120)).empty());

    EXPECT_EQ(ToVector(EventKeyExtend::GetSections(Key::E_KANNADUKI)),
              (V{Key::E_KANNADUKI_S01, Key::E_KANNADUKI_S02, Key::E_KANNADUKI_S03}));
    EXPECT_EQ(ToVector(EventKeyExtend::GetSections(Key::G_OPENING)), (V{Key::G_OPENING_S01}));
    EXPECT_TRUE(EventKeyExtend::GetSections(Key::E_KICHIJOKEKA).empty());
}

// The name tests must mean exactly what the patterns say; check the built table
// against the patterns themselves and a plain scan of the names, for every key.
TEST(EventKeyExtend, EveryKeyAgreesWithThePatternsAndANameScan) {
    const std::regex part(".*_P\\d\\d$");
    const std::regex section(".*_S\\d\\d$");
    const std::regex firstSection(".*_S01$");
    const std::regex partEnding("_P\\d\\d$");
    const std::regex sectionEnding("_S\\d\\d$");
    const auto original = [](const std::string& name, const std::regex& ending) {
        return EnumFromName<EventKey>(std::regex_replace(name, ending, "")).value_or(Key::EMPTY);
    };
    const auto family = [](const std::string& name, const char* marker) {
        std::vector<EventKey> keys;
        const std::string prefix = name + marker;
        for (const auto& member : EnumMembers<EventKey>()) {
            if (member.name.starts_with(prefix)) {
                keys.push_back(member.value);
            }
        }
        return keys;
    };
    int parts = 0;
    int sections = 0;
    for (const EventKey key : AllKeys()) {
        const std::string name = EnumName(key);
        SCOPED_TRACE(name);
        const bool isPart = std::regex_match(name, part);
        const bool isSection = std::regex_match(name, section);
        parts += isPart ? 1 : 0;
        sections += isSection ? 1 : 0;
        EXPECT_EQ(EventKeyExtend::IsPartEvent(key), isPart);
        EXPECT_EQ(EventKeyExtend::IsSectionEvent(key), isSection);
        EXPECT_EQ(EventKeyExtend::IsFirstSection(key), std::regex_match(name, firstSection));
        EXPECT_EQ(EventKeyExtend::GetOriginalFromPart(key),
                  isPart ? original(name, partEnding) : Key::EMPTY);
        EXPECT_EQ(EventKeyExtend::GetOriginalFromSection(key),
                  isSection ? original(name, sectionEnding) : Key::EMPTY);
        EXPECT_EQ(ToVector(EventKeyExtend::GetParts(key)), family(name, "_P"));
        EXPECT_EQ(ToVector(EventKeyExtend::GetSections(key)), family(name, "_S"));
        if (isPart) {
            // Each part has its main event, which lists it among its parts.
            const auto main = EventKeyExtend::GetOriginalFromPart(key);
            ASSERT_NE(main, Key::EMPTY);
            const auto mainParts = EventKeyExtend::GetParts(main);
            EXPECT_NE(std::find(mainParts.begin(), mainParts.end(), key), mainParts.end());
            EXPECT_EQ(EventKeyExtend::GetListNumber(key), EventKeyExtend::GetListNumber(main));
        }
    }
    // The member list holds 13 parts and 8 sections; a table that lost some
    // would still agree with itself.
    EXPECT_EQ(parts, 13);
    EXPECT_EQ(sections, 8);
}

const std::vector<CharacterEnum> FullRanking = {
    CharacterEnum::Ebisu,    CharacterEnum::Daikoku, CharacterEnum::Benten,
    CharacterEnum::Vishamon, CharacterEnum::Hotei,   CharacterEnum::Fukurokuju,
    CharacterEnum::Jurojin,
};

TEST(EventKeyComparer, WeightsFollowTheRankingAndUnrankedWeighMost) {
    const EventKeyExtend::EventKeyComparer comparer(FullRanking);
    EXPECT_EQ(comparer.GetCharacterWeight(ToInt(CharacterEnum::Ebisu)), 7);
    EXPECT_EQ(comparer.GetCharacterWeight(ToInt(CharacterEnum::Daikoku)), 6);
    EXPECT_EQ(comparer.GetCharacterWeight(ToInt(CharacterEnum::Jurojin)), 1);
    EXPECT_EQ(comparer.GetCharacterWeight(ToInt(CharacterEnum::Player)), 8);
    EXPECT_EQ(comparer.GetCharacterWeight(12), 8);
    EXPECT_EQ(comparer.GetCharacterWeight(-1), 8);
    EXPECT_EQ(comparer.Ranking(), (std::vector<std::int32_t>{2, 1, 3, 4, 5, 6, 7}));

    const EventKeyExtend::EventKeyComparer empty({});
    EXPECT_EQ(empty.GetCharacterWeight(ToInt(CharacterEnum::Ebisu)), 1);
}

struct CompareCase {
    EventKey left;
    EventKey right;
    std::int32_t result;
};

TEST(EventKeyComparer, CompareGivesTheWeightedDifference) {
    const EventKeyExtend::EventKeyComparer comparer(FullRanking);
    const CompareCase cases[] = {
        // Ebisu is ranked above Daikoku: (7 - 6) * 1000 + 0 - 10.
        {Key::D_GOCHISO, Key::E_TSURUMONO, 990},
        // The later event of one character first.
        {Key::D_GOCHISO, Key::D_KURIYA, 10},
        {Key::D_KURIYA, Key::D_GOCHISO, -10},
        // The unranked shared story before everyone: (7 - 8) * 1000 + 0 - 11.
        {Key::G_OPENING, Key::E_TSURUMONO, -1011},
        {Key::G_HATSUYUME, Key::EMPTY, 1},
        {Key::EMPTY, Key::G_HATSUYUME, -1},
        {Key::G_HATSUYUME, Key::G_HATSUYUME, 1},
        {Key::J_GOKA_P01, Key::J_GOKA_P01, 0},
        // A part after its main event, a main event after its sections.
        {Key::J_GOKA, Key::J_GOKA_P01, 1},
        {Key::E_KANNADUKI_S03, Key::E_KANNADUKI, 1},
        // Endings before the character's story events.
        {Key::E_YAGATEUSHINAWARERUNICHIJO, Key::E_HINOMIKO, 750},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.left) + " vs " + EnumName(c.right));
        EXPECT_EQ(comparer.Compare(c.left, c.right), c.result);
        EXPECT_EQ(comparer(c.left, c.right), c.result < 0);
    }
}

TEST(EventKeyComparer, SortsTheJudgingOrderBestRankedFirstAndTheFirstDreamLast) {
    const EventKeyExtend::EventKeyComparer comparer(FullRanking);
    std::vector<EventKey> keys = AllKeys();
    std::reverse(keys.begin(), keys.end());
    std::rotate(keys.begin(), keys.begin() + 37, keys.end());
    std::sort(keys.begin(), keys.end(), comparer);

    std::vector<EventKey> expected = {Key::G_OPENING_P01, Key::G_OPENING, Key::G_OPENING_S01,
                                      Key::EMPTY};
    for (const CharacterEnum character : FullRanking) {
        auto all = AllKeys();
        for (auto it = all.rbegin(); it != all.rend(); ++it) {
            if (EventKeyExtend::GetCharacter(*it) == character) {
                expected.push_back(*it);
            }
        }
    }
    expected.push_back(Key::G_HATSUYUME);
    EXPECT_EQ(keys, expected);

    // The judge keeps one entry per key in a map ordered by this comparer.
    std::map<EventKey, int, EventKeyExtend::EventKeyComparer> judging(comparer);
    for (const EventKey key : AllKeys()) {
        judging.emplace(key, 0);
    }
    EXPECT_EQ(judging.size(), 160u);
    EXPECT_EQ(judging.begin()->first, Key::G_OPENING_P01);
    EXPECT_EQ(judging.rbegin()->first, Key::G_HATSUYUME);
}

// The call operator must be a strict weak order (else std::sort and std::map
// misbehave) and must agree with `Compare` wherever `Compare` decides.
TEST(EventKeyComparer, LessIsAStrictOrderThatKeepsDistinctKeysApart) {
    const std::vector<std::vector<CharacterEnum>> rankings = {
        FullRanking, {CharacterEnum::Ebisu}, {}};
    for (const auto& ranking : rankings) {
        SCOPED_TRACE(ranking.size());
        const EventKeyExtend::EventKeyComparer less(ranking);
        const auto keys = AllKeys();
        for (const EventKey a : keys) {
            EXPECT_FALSE(less(a, a));
            for (const EventKey b : keys) {
                const std::int32_t order = less.Compare(a, b);
                if (a != b) {
                    EXPECT_NE(less(a, b), less(b, a));
                }
                if (order != 0 && a != b) {
                    EXPECT_EQ(less(a, b), order < 0);
                }
            }
        }
        // With characters left unranked, `Compare` ties keys such as EMPTY and
        // D_FURUMAUMONO; the set must still hold every key.
        const std::set<EventKey, EventKeyExtend::EventKeyComparer> set(keys.begin(), keys.end(),
                                                                       less);
        EXPECT_EQ(set.size(), keys.size());
        EXPECT_EQ(*set.rbegin(), Key::G_HATSUYUME);
    }
    const EventKeyExtend::EventKeyComparer onlyEbisu({CharacterEnum::Ebisu});
    EXPECT_EQ(onlyEbisu.Compare(Key::EMPTY, Key::D_FURUMAUMONO), 0);
}

}  // namespace
}  // namespace vt
