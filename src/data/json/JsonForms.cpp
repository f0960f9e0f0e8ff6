/*
 * Stops the build when a listed type cannot be both written and read as JSON, or when a picture
 * reference can. Each assert tests that Write accepts the value and that Read returns exactly the
 * same type. The asserts run no code, so they say nothing about the text a form produces or the
 * input it rejects.
 */
#include "data/json/JsonForms.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vt::json {
namespace {

// The lists, maps and optional values that the records hold, built from the forms
// of their elements.
static_assert(HasJsonForm<std::vector<EventKey>>);
// The element here is itself a list, so the list form has to work on its own result.
static_assert(HasJsonForm<std::vector<std::vector<EventKey>>>);
static_assert(HasJsonForm<std::vector<CharacterEnum>>);
static_assert(HasJsonForm<std::map<std::int32_t, Weather::Type>>);
static_assert(HasJsonForm<std::map<CharacterEnum, std::int32_t>>);
static_assert(HasJsonForm<std::map<CharacterEnum, OverrideSceneInfo>>);
static_assert(HasJsonForm<std::map<CharacterEnum, SceneName>>);
static_assert(HasJsonForm<std::map<CharacterEnum, engine::Vector2>>);
static_assert(HasJsonForm<std::map<CharacterEnum, Direction::Type>>);
static_assert(HasJsonForm<std::map<CharacterEnum, AnimationType>>);
static_assert(HasJsonForm<std::vector<ImageEffect>>);
static_assert(HasJsonForm<std::vector<float>>);
static_assert(HasJsonForm<std::vector<std::string>>);
static_assert(HasJsonForm<std::vector<ScenarioInfo>>);
static_assert(HasJsonForm<std::vector<CharactersPosition>>);
// The form of Weather::Type alone would not satisfy this: Read has to return the optional itself,
// not the value inside it.
static_assert(HasJsonForm<std::optional<Weather::Type>>);
static_assert(HasJsonForm<std::vector<MonthSprite>>);

// The game's records and value types.
static_assert(HasJsonForm<SystemData>);
static_assert(HasJsonForm<Interest>);
static_assert(HasJsonForm<PlayersName>);
// Weather and its nested Weather::Type are separate types, so the asserts on the nested one do not
// cover this.
static_assert(HasJsonForm<Weather>);
static_assert(HasJsonForm<Coordinate>);
static_assert(HasJsonForm<ScenarioInfo>);
static_assert(HasJsonForm<GameDate>);
static_assert(HasJsonForm<Direction>);
static_assert(HasJsonForm<PlayFabSigninData>);
static_assert(HasJsonForm<OverrideSceneInfo>);
static_assert(HasJsonForm<SaveData>);
static_assert(HasJsonForm<CharactersPosition>);
static_assert(HasJsonForm<AchievementItem>);
static_assert(HasJsonForm<DiscordEmbed::Image>);
static_assert(HasJsonForm<DiscordEmbed>);
static_assert(HasJsonForm<DiscordEmbedContent>);
static_assert(HasJsonForm<EventSaveData>);
static_assert(HasJsonForm<EndingInfo>);
static_assert(HasJsonForm<CharacterInfo>);
static_assert(HasJsonForm<CharactersPositionData>);
static_assert(HasJsonForm<EventCondition>);
// A record can pass here although a type it holds has no form, because the concept looks at the
// record's own Write and Read.
static_assert(HasJsonForm<MonthSprite>);
static_assert(HasJsonForm<MonthSpritesData>);
static_assert(HasJsonForm<GameTime>);
static_assert(HasJsonForm<EventContent>);
static_assert(HasJsonForm<GameField>);

// What the files, the cloud copies and the requests encode besides the records.
static_assert(HasJsonForm<std::map<std::string, std::string>>);
// This shows that some form fits the bytes, not whether the one for byte arrays or the one for
// lists is picked.
static_assert(HasJsonForm<std::vector<std::uint8_t>>);
static_assert(HasJsonForm<Language>);
// Three forms nest here: the map, the list in each entry and the record in each list.
static_assert(HasJsonForm<std::map<std::string, std::vector<DiscordEmbed>>>);
static_assert(HasJsonForm<std::map<std::string, std::vector<DiscordEmbedContent>>>);

// A picture has no form.
static_assert(!HasJsonForm<engine::SpriteRef>);

}  // namespace
}  // namespace vt::json
