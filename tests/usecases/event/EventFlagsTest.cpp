// The flag texts of the condition table, as the event filters read them.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "JudgeWorld.hpp"
#include "usecases/event/EventReachabilityFilters.hpp"

namespace vt {
namespace {

using testing::JudgeWorld;

// One flag setting and its expected judgement. The arrange function changes the world after the
// row has been filled and before the filters are made.
struct FlagCase {
    std::string name;
    std::vector<std::string> flags;
    std::function<void(JudgeWorld&)> arrange;
    bool flagged;
};

// GoogleTest finds this function by its name and prints the case's name in messages instead of the
// raw bytes of the struct.
void PrintTo(const FlagCase& c, std::ostream* os) {
    *os << c.name;
}

class FlagTable : public ::testing::TestWithParam<FlagCase> {};

// Every case judges Hotei's H_GOKU, whose room is the Deck.
TEST_P(FlagTable, Judges) {
    const FlagCase& c = GetParam();
    JudgeWorld world;
    JudgeWorld::Row& row = world.Open(EventKey::H_GOKU);
    row.GameFieldCondition = GameField(SceneName::Deck);
    row.EventFlags = c.flags;
    c.arrange(world);
    const EventReachabilityFilters filters = world.MakeFilters();

    // The judgement is made twice, first on its own and then inside a judging pass. Both ways must
    // agree, so a pass may not change the outcome.
    EXPECT_EQ(filters.IsEventFlagged(EventKey::H_GOKU), c.flagged);
    const EventReachabilityFilters::PassScope pass(filters);
    EXPECT_EQ(filters.IsEventFlagged(EventKey::H_GOKU), c.flagged) << "in a judging pass";
}

void Nothing(JudgeWorld&) {}

// A flag passes unless something speaks against it, so unknown words, missing parameters and
// negations of unknown events count as true. Comparisons are the exception: without an expression
// that holds they fail. The number 1010 names D_GOCHISO just as its name does, while 1011 names no
// event.
const FlagCase Cases[] = {
    {"NoFlags", {}, Nothing, true},

    {"StayWhileScheduledInTheRoom",
     {"#STAY"},
     [](JudgeWorld& w) { w.positions->Scenes[CharacterEnum::Hotei] = SceneName::Deck; },
     true},
    {"StayWhileScheduledElsewhere", {"#STAY"}, Nothing, false},
    {"StayWhilePinnedToTheRoom",
     {"#STAY"},
     [](JudgeWorld& w) {
         // Hotei's schedule is left alone here, so the pin alone brings him to the Deck.
         w.Character(CharacterEnum::Hotei)
             .OverrideField(SceneName::Deck, OverrideSceneExpired::Day);
     },
     true},
    {"StayIsAlsoAParameterName",
     {"#STAY"},
     [](JudgeWorld& w) {
         // The stay itself holds in this case. The false result therefore comes from the
         // parameter, which is looked up under the flag's whole text.
         w.positions->Scenes[CharacterEnum::Hotei] = SceneName::Deck;
         w.adv->BoolParams["#STAY"] = false;
     },
     false},
    {"HashOfAnotherWordIsNoStay", {"#STAYING"}, Nothing, true},

    {"ParameterTrue",
     {"hotei_awake"},
     [](JudgeWorld& w) { w.adv->BoolParams["hotei_awake"] = true; },
     true},
    {"ParameterFalse",
     {"hotei_awake"},
     [](JudgeWorld& w) { w.adv->BoolParams["hotei_awake"] = false; },
     false},
    {"ParameterMissing", {"hotei_awake"}, Nothing, true},
    {"ParameterLookupFails",
     {"hotei_awake"},
     [](JudgeWorld& w) {
         // The value is false, but it cannot be read. A failed lookup counts like a missing
         // parameter, so the flag passes.
         w.adv->BoolParams["hotei_awake"] = false;
         w.adv->FailingLookups.insert("hotei_awake");
     },
     true},

    {"NegationOfAnEventNotDone", {"!D_GOCHISO"}, Nothing, true},
    {"NegationOfAnEventDone",
     {"!D_GOCHISO"},
     [](JudgeWorld& w) { w.event->AddToMap(GameDate::Mutsuki, EventKey::D_GOCHISO); },
     false},
    {"NegationByNumber",
     {"!1010"},
     [](JudgeWorld& w) { w.event->AddToMap(GameDate::Mutsuki, EventKey::D_GOCHISO); },
     false},
    {"NegationWithTheTablesLineFeed",
     {"!D_GOCHISO\n"},
     [](JudgeWorld& w) { w.event->AddToMap(GameDate::Mutsuki, EventKey::D_GOCHISO); },
     false},
    {"NegationOfNoEvent", {"!NO_SUCH_EVENT"}, Nothing, true},
    {"NegationOfANumberWithoutAnEvent", {"!1011"}, Nothing, true},
    {"NegationWithMoreThanAName",
     {"!D_GOCHISO twice"},
     [](JudgeWorld& w) { w.event->AddToMap(GameDate::Mutsuki, EventKey::D_GOCHISO); },
     true},
    {"NegationIsAlsoAParameterName",
     {"!D_GOCHISO"},
     [](JudgeWorld& w) { w.adv->BoolParams["!D_GOCHISO"] = false; },
     false},
    {"ALoneExclamationMark", {"!"}, Nothing, true},

    {"ComparisonThatHolds",
     {"hotei_mood >= 3"},
     [](JudgeWorld& w) { w.adv->Expressions["hotei_mood >= 3"] = true; },
     true},
    {"ComparisonThatFailsWithoutAParameterOfItsName", {"hotei_mood >= 3"}, Nothing, false},
    {"LessThanIsAComparison", {"a<b"}, Nothing, false},
    {"GreaterThanIsAComparison", {"a>b"}, Nothing, false},
    {"EqualityIsAComparison", {"a==b"}, Nothing, false},
    {"InequalityIsAComparison", {"a!=b"}, Nothing, false},
    {"NoOperatorNoExpression", {"a = b"}, Nothing, true},

    {"EveryFlagMustPass",
     {"hotei_awake", "!D_GOCHISO", "x < 1"},
     [](JudgeWorld& w) {
         // D_GOCHISO is not done here, so with these two values set all three flags hold.
         w.adv->BoolParams["hotei_awake"] = true;
         w.adv->Expressions["x < 1"] = true;
     },
     true},
    {"OneFailingFlagIsEnough",
     {"hotei_awake", "!D_GOCHISO", "x < 1"},
     [](JudgeWorld& w) {
         w.adv->BoolParams["hotei_awake"] = true;
         // The only difference from the case above: the done event breaks the negation, and the
         // other two flags cannot make up for it.
         w.event->AddToMap(GameDate::Mutsuki, EventKey::D_GOCHISO);
         w.adv->Expressions["x < 1"] = true;
     },
     false},
};

INSTANTIATE_TEST_SUITE_P(EventFlags, FlagTable, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return info.param.name; });

// The order of the flags matters: once one fails, those after it cost no lookup and no evaluation.
TEST(EventFlags, TheFirstFailingFlagEndsTheTest) {
    JudgeWorld world;
    world.Open(EventKey::H_GOKU).EventFlags = {"hotei_awake", "hotei_mood >= 3"};
    world.adv->BoolParams["hotei_awake"] = false;
    const EventReachabilityFilters filters = world.MakeFilters();

    EXPECT_FALSE(filters.IsEventFlagged(EventKey::H_GOKU));
    // One lookup, for the first flag. The second flag was not even tried as a parameter name.
    EXPECT_EQ(world.adv->TryGetAdvParamCalls.All(), std::vector<std::string>{"hotei_awake"});
    EXPECT_TRUE(world.adv->EvaluateExpressionCalls.Empty());
}

// The stay flag asks where the event's character is. G_OPENING belongs to nobody, so the question
// has no answer and the filter throws instead of choosing true or false.
TEST(EventFlags, StayOnAnEventOfNoCharacterIsAnError) {
    JudgeWorld world;
    world.Open(EventKey::G_OPENING).EventFlags = {"#STAY"};
    const EventReachabilityFilters filters = world.MakeFilters();

    // The cast to void drops the result on purpose, since only the exception matters here.
    EXPECT_THROW((void)filters.IsEventFlagged(EventKey::G_OPENING), std::out_of_range);
}

}  // namespace
}  // namespace vt
