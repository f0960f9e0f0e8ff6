#include <gtest/gtest.h>

#include <string>

#include "domain/EnumExtensions.hpp"
#include "domain/Enumerations.hpp"
#include "domain/EventKey.hpp"

namespace vt {
namespace {

TEST(EnumExtensions, ANameOrAMembersNumberDenotesTheMemberAnythingElseTheZeroValue) {
    struct Case {
        const char* text;
        Language expected;
    };
    const Case cases[] = {
        {"English", Language::English}, {"english", Language::Japanese},
        {"1", Language::English},       {"Japanese", Language::Japanese},
        {"", Language::Japanese},       {"2", Language::Japanese},
        {"-1", Language::Japanese},     {" English", Language::Japanese},
        {"1.0", Language::Japanese},    {"99999999999", Language::Japanese},
        {nullptr, Language::Japanese},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text == nullptr ? "(null)" : c.text);
        EXPECT_EQ(ToEnumOrDefault<Language>(c.text), c.expected);
    }
}

TEST(EnumExtensions, ParsesEveryGameEnumerationTheSameWay) {
    EXPECT_EQ(ToEnumOrDefault<SceneName>("Kitchen"), SceneName::Common);
    EXPECT_EQ(ToEnumOrDefault<SceneName>(std::string("52")), SceneName::Deck);
    EXPECT_EQ(ToEnumOrDefault<EventKey>("E_KANNADUKI"), EventKey::E_KANNADUKI);
    // A number between members is no event: it must not reach the story.
    EXPECT_EQ(ToEnumOrDefault<EventKey>("2124"), EventKey::EMPTY);
    EXPECT_EQ(ToEnumOrDefault<EventKey>("2123"), EventKey::E_KANNADUKI);
}

}  // namespace
}  // namespace vt
