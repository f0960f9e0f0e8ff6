#include <gtest/gtest.h>

#include "domain/Enumerations.hpp"
#include "domain/EventKey.hpp"
#include "domain/LocalizeKey.hpp"
#include "domain/PropKey.hpp"

namespace vt {
namespace {

TEST(Enumerations, NamesAndParsingFollowTheMemberLists) {
    EXPECT_EQ(EnumName(static_cast<SceneName>(54)), "PlayersRoom");
    EXPECT_EQ(ParseEnum<LocalizeKey>("PlayersRoom"), LocalizeKey::PlayersRoom);
    EXPECT_EQ(ToInt(LocalizeKey::PlayersRoom), 79);
    EXPECT_EQ(ParseEnum<SceneName>("52"), SceneName::Deck);
    EXPECT_EQ(ParseEnum<SceneName>("Kitchen"), std::nullopt);
    EXPECT_EQ(ParseEnum<Language>("english"), std::nullopt);
    EXPECT_EQ(ParseEnum<Language>("1"), Language::English);
}

TEST(Enumerations, ANumberDenotesAMemberOnlyWhenAMemberHasThatValue) {
    EXPECT_EQ(ParseEnum<EventKey>("2123"), EventKey::E_KANNADUKI);
    EXPECT_EQ(ParseEnum<EventKey>("2124"), std::nullopt);
    EXPECT_EQ(ParseEnum<EventKey>("1e3"), std::nullopt);
    EXPECT_EQ(ParseEnum<EventKey>(""), std::nullopt);
    EXPECT_EQ(EnumName(static_cast<EventKey>(2124)), "2124");
}

TEST(Enumerations, MembersGoInAscendingValueOrder) {
    const auto cast = EnumMembers<CharacterEnum>();
    EXPECT_EQ(cast.front().value, CharacterEnum::Player);
    EXPECT_EQ(cast.back().value, CharacterEnum::Jurojin);
    EXPECT_EQ(EnumMembers<EventKey>().size(), 160u);
    EXPECT_EQ(EnumMembers<PropKey>().size(), 43u);
    EXPECT_EQ(EnumMembers<LocalizeKey>().size(), 92u);
    EXPECT_EQ(EnumMembers<EventKey>().back().value, EventKey::J_NANIKAWOWASURETASEKAI);
}

}  // namespace
}  // namespace vt
