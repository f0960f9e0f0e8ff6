/*
 * Checks how RelationshipEntity stores an interest value per character and ranks the characters by
 * it. The values sit in an observable map, and Up, Down and Reload all write through it, so
 * Journal can turn its notifications into text for the tests to compare. Values are clamped to 0
 * to 100. The map's own order matters twice: it breaks ties in the ranking and sets the order of
 * notifications during a reload.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "domain/Enumerations.hpp"
#include "domain/Interest.hpp"
#include "domain/entities/RelationshipEntity.hpp"
#include "rx/CompositeDisposable.hpp"

namespace vt {
namespace {

using C = CharacterEnum;

// Listed in map order, which is also the expected ranking while all interests are equal. Player is
// left out because it is never ranked.
const std::vector<C> Seven = {C::Daikoku, C::Ebisu,      C::Benten, C::Vishamon,
                              C::Hotei,   C::Fukurokuju, C::Jurojin};

// "add K V" and "replace K old>new" for every notification of the map.
void Journal(const RelationshipEntity& entity, rx::CompositeDisposable& subscriptions,
             std::vector<std::string>& journal) {
    // The callbacks refer to the caller's journal, which therefore has to outlive any
    // notification. Add fires for a key new to the map, replace for one already there.
    entity.Map()
        .ObserveAdd()
        .Subscribe([&](const auto& e) {
            journal.push_back("add " + std::string(EnumName(e.key)) + " " +
                              std::to_string(e.value.Value()));
        })
        .AddTo(subscriptions);
    entity.Map()
        .ObserveReplace()
        .Subscribe([&](const auto& e) {
            journal.push_back("replace " + std::string(EnumName(e.key)) + " " +
                              std::to_string(e.oldValue.Value()) + ">" +
                              std::to_string(e.newValue.Value()));
        })
        .AddTo(subscriptions);
}

TEST(RelationshipEntity, StartsWithTheSevenAtZeroRankedInMapOrder) {
    RelationshipEntity relationship;
    EXPECT_EQ(relationship.Map().Count(), 7u);
    EXPECT_FALSE(relationship.Map().Contains(C::Player));
    EXPECT_EQ(relationship.GetCharacterRanks(), Seven);
}

TEST(RelationshipEntity, TheRankingIsByInterestWithTiesInMapOrder) {
    RelationshipEntity relationship;
    relationship.Up(C::Hotei, Interest(40));
    relationship.Up(C::Ebisu, Interest(40));
    relationship.Up(C::Jurojin, Interest(10));
    // Ebisu and Hotei tie at 40 and Ebisu comes first in the map, although Hotei was raised first.
    // The four left at 0 follow in map order too.
    EXPECT_EQ(relationship.GetCharacterRanks(),
              (std::vector<C>{C::Ebisu, C::Hotei, C::Jurojin, C::Daikoku, C::Benten, C::Vishamon,
                              C::Fukurokuju}));

    RelationshipEntity tied;
    tied.Up(C::Jurojin, Interest(10));
    tied.Up(C::Benten, Interest(10));
    // The rank is zero-based and counted among the given characters. The order of the argument has
    // no influence: Jurojin is listed first, yet Benten wins the tie.
    EXPECT_EQ(tied.GetRankedCharacter({C::Jurojin, C::Benten}, 0), C::Benten);
    EXPECT_EQ(tied.GetRankedCharacter({C::Jurojin, C::Benten}, 1), C::Jurojin);
    // Valid ranks run from 0 to the number of candidates minus one, so an empty list has none. The
    // cast to void discards the result on purpose.
    EXPECT_THROW((void)tied.GetRankedCharacter({C::Jurojin, C::Benten}, 2), std::out_of_range);
    EXPECT_THROW((void)tied.GetRankedCharacter({C::Jurojin}, -1), std::out_of_range);
    EXPECT_THROW((void)tied.GetRankedCharacter({}, 0), std::out_of_range);
}

TEST(RelationshipEntity, UpAndDownClampAndEverySetIsAReplace) {
    RelationshipEntity relationship(std::map<C, std::int32_t>{{C::Daikoku, 90}});
    rx::CompositeDisposable subscriptions;
    std::vector<std::string> journal;
    Journal(relationship, subscriptions, journal);
    // 90 + 30 stops at 100 and 100 - 130 stops at 0. Raising by 0 still writes the value, so
    // observers hear a replace with equal values.
    relationship.Up(C::Daikoku, Interest(30));
    relationship.Up(C::Daikoku, Interest(0));
    relationship.Down(C::Daikoku, Interest(130));
    EXPECT_EQ(journal,
              (std::vector<std::string>{"replace Daikoku 90>100", "replace Daikoku 100>100",
                                        "replace Daikoku 100>0"}));
}

TEST(RelationshipEntity, RankTestsCompareRanksAndAMissingCharacterThrows) {
    RelationshipEntity relationship(
        std::map<C, std::int32_t>{{C::Ebisu, 100}, {C::Benten, 70}, {C::Hotei, 69}});
    // The Red boundary lies between 69 and 70: Benten at 70 passes, while Hotei at 69 is still
    // Orange.
    EXPECT_TRUE(relationship.IsOverRank(C::Ebisu, RelationshipRank::Red));
    EXPECT_TRUE(relationship.IsOverRank(C::Benten, RelationshipRank::Red));
    EXPECT_FALSE(relationship.IsOverRank(C::Hotei, RelationshipRank::Red));
    EXPECT_TRUE(relationship.IsWithinRank(C::Hotei, RelationshipRank::Red));
    EXPECT_FALSE(relationship.IsWithinRank(C::Ebisu, RelationshipRank::Red));
    EXPECT_TRUE(relationship.IsEqualRank(C::Hotei, RelationshipRank::Orange));
    EXPECT_THROW((void)relationship.IsOverRank(C::Player, RelationshipRank::Red),
                 std::out_of_range);
    // Up does not create an entry for an absent character; it throws just as the rank tests do.
    EXPECT_THROW(relationship.Up(C::Player, Interest(1)), std::out_of_range);
}

TEST(RelationshipEntity, ASlotFillsInMissingCharactersAndKeepsOtherKeysUnranked) {
    RelationshipEntity relationship(
        std::map<C, std::int32_t>{{C::Player, 50}, {C::Hotei, 150}, {C::Benten, -3}});
    EXPECT_EQ(relationship.Map().Count(), 8u);
    EXPECT_EQ(relationship.Map().Get(C::Hotei), Interest(100));
    EXPECT_EQ(relationship.Map().Get(C::Benten), Interest(0));
    EXPECT_EQ(relationship.Map().Get(C::Jurojin), Interest(0));
    // Player comes after the seven in the map and is never ranked.
    EXPECT_EQ((relationship.Map().end() - 1)->first, C::Player);
    const auto ranks = relationship.GetCharacterRanks();
    // Player's 50 would be second highest, but the ranking still holds just the seven.
    EXPECT_EQ(ranks.size(), 7u);
    EXPECT_EQ(ranks.front(), C::Hotei);
}

TEST(RelationshipEntity, ReloadSetsEveryEntryOfTheSourceThroughTheMap) {
    RelationshipEntity relationship;
    relationship.Up(C::Ebisu, Interest(20));
    rx::CompositeDisposable subscriptions;
    std::vector<std::string> journal;
    Journal(relationship, subscriptions, journal);

    RelationshipEntity slot(std::map<C, std::int32_t>{{C::Daikoku, 30}, {C::Player, 5}});
    relationship.Reload(&slot);
    // The slot was completed to the seven when it was built, so characters it did not name arrive
    // as 0 and overwrite: Ebisu drops from 20. Equal values are replaced as well. Player is new to
    // this map and is therefore an add.
    EXPECT_EQ(journal, (std::vector<std::string>{"replace Daikoku 0>30", "replace Ebisu 20>0",
                                                 "replace Benten 0>0", "replace Vishamon 0>0",
                                                 "replace Hotei 0>0", "replace Fukurokuju 0>0",
                                                 "replace Jurojin 0>0", "add Player 5"}));

    journal.clear();
    relationship.Reload(nullptr);
    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace vt
