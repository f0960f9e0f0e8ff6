#pragma once
// The small enumerations shared by every layer: the cast, the scenes and rooms,
// relationship bands and the states that pass between the rules, the adapters and
// the views. `EventKey`, `PropKey` and `LocalizeKey` have headers of their own.

#include <cstdint>

#include "domain/EnumTraits.hpp"

namespace vt {

// The cast. The value is the thousands digit of an `EventKey` and the key of every
// per-character table; the seven characters are the members 1 to 7.
#define VT_CHARACTER_ENUM(X) \
    X(Player, 0)             \
    X(Daikoku, 1)            \
    X(Ebisu, 2)              \
    X(Benten, 3)             \
    X(Vishamon, 4)           \
    X(Hotei, 5)              \
    X(Fukurokuju, 6)         \
    X(Jurojin, 7)
enum class CharacterEnum : std::int32_t { VT_CHARACTER_ENUM(VT_ENUM_VALUE) };
VT_ENUM_TRAITS(CharacterEnum, VT_CHARACTER_ENUM)

// The engine scenes, loaded by member name. `Corridor` to `Basement` are the eight
// rooms; `Daily` and `Event` the base scenes of free play and of events; `Common`
// and `Scenario` stay loaded for the whole run. In tables `Common` means no room,
// or any room in a condition.
#define VT_SCENE_NAME(X) \
    X(Common, 0)         \
    X(Event, 10)         \
    X(Daily, 11)         \
    X(Scenario, 30)      \
    X(Loading, 40)       \
    X(Corridor, 51)      \
    X(Deck, 52)          \
    X(StoreRoom, 53)     \
    X(PlayersRoom, 54)   \
    X(Cafeteria, 55)     \
    X(Cockpit, 56)       \
    X(Archive, 57)       \
    X(Basement, 58)
enum class SceneName : std::int32_t { VT_SCENE_NAME(VT_ENUM_VALUE) };
VT_ENUM_TRAITS(SceneName, VT_SCENE_NAME)

// Relationship bands, closest first: a smaller value is a closer relationship.
#define VT_RELATIONSHIP_RANK(X) \
    X(Black, 0)                 \
    X(Red, 1)                   \
    X(Orange, 2)                \
    X(Yellow, 3)                \
    X(Green, 4)                 \
    X(Blue, 5)                  \
    X(Indigo, 6)                \
    X(Purple, 7)                \
    X(White, 8)                 \
    X(Transparent, 9)
enum class RelationshipRank : std::int32_t { VT_RELATIONSHIP_RANK(VT_ENUM_VALUE) };
VT_ENUM_TRAITS(RelationshipRank, VT_RELATIONSHIP_RANK)

// The animation state of a figure, kept per person in the event snapshot.
#define VT_ANIMATION_TYPE(X) \
    X(Walking, 0)            \
    X(Fishing, 1)            \
    X(Waiting, 2)            \
    X(GettingUp, 3)          \
    X(Sleeping, 4)           \
    X(HandStanding, 5)       \
    X(Changed, 6)            \
    X(UnChanged, 7)
enum class AnimationType : std::int32_t { VT_ANIMATION_TYPE(VT_ENUM_VALUE) };
VT_ENUM_TRAITS(AnimationType, VT_ANIMATION_TYPE)

#define VT_BGM_TITLE(X) \
    X(Daily, 0)         \
    X(EndCreditRoll, 1) \
    X(Title, 2)
enum class BgmTitle : std::int32_t { VT_BGM_TITLE(VT_ENUM_VALUE) };
VT_ENUM_TRAITS(BgmTitle, VT_BGM_TITLE)

#define VT_SE_TITLE(X) \
    X(Door, 0)         \
    X(StairUp, 1)      \
    X(StairDown, 2)    \
    X(Rain, 3)
enum class SeTitle : std::int32_t { VT_SE_TITLE(VT_ENUM_VALUE) };
VT_ENUM_TRAITS(SeTitle, VT_SE_TITLE)

// The meal of the day; the save record keeps the latest.
#define VT_DISH(X)  \
    X(Breakfast, 0) \
    X(Lunch, 1)     \
    X(Dinner, 2)
enum class Dish : std::int32_t { VT_DISH(VT_ENUM_VALUE) };
VT_ENUM_TRAITS(Dish, VT_DISH)

// The food served at a meal.
#define VT_FOOD_KEY(X) \
    X(AppleRed, 0)     \
    X(AppleOrange, 1)  \
    X(AppleYellow, 2)  \
    X(AppleGreen, 3)   \
    X(AppleBlue, 4)    \
    X(AppleIndigo, 5)  \
    X(ApplePurple, 6)
enum class FoodKey : std::int32_t { VT_FOOD_KEY(VT_ENUM_VALUE) };
VT_ENUM_TRAITS(FoodKey, VT_FOOD_KEY)

// The picture shown with an ending; the ending table stores its name as text.
#define VT_ENDING_FIGURE(X) \
    X(Human, 0)             \
    X(Goddess, 1)           \
    X(Evil, 2)
enum class EndingFigure : std::int32_t { VT_ENDING_FIGURE(VT_ENUM_VALUE) };
VT_ENUM_TRAITS(EndingFigure, VT_ENDING_FIGURE)

// Screen effects of a scenario, kept in the event snapshot.
#define VT_IMAGE_EFFECT(X) \
    X(None, 0)             \
    X(Bloom, 1)            \
    X(Blur, 2)             \
    X(Color, 3)
enum class ImageEffect : std::int32_t { VT_IMAGE_EFFECT(VT_ENUM_VALUE) };
VT_ENUM_TRAITS(ImageEffect, VT_IMAGE_EFFECT)

// Direction of a screen transition or effect.
#define VT_FADE(X) \
    X(In, 0)       \
    X(Out, 1)
enum class Fade : std::int32_t { VT_FADE(VT_ENUM_VALUE) };
VT_ENUM_TRAITS(Fade, VT_FADE)

// Text language; `Japanese` is the default.
#define VT_LANGUAGE(X) \
    X(Japanese, 0)     \
    X(English, 1)
enum class Language : std::int32_t { VT_LANGUAGE(VT_ENUM_VALUE) };
VT_ENUM_TRAITS(Language, VT_LANGUAGE)

// Result of the loading screen.
#define VT_LOADING_STATUS(X) \
    X(Loading, 0)            \
    X(Retry, 1)              \
    X(Done, 2)
enum class LoadingStatus : std::int32_t { VT_LOADING_STATUS(VT_ENUM_VALUE) };
VT_ENUM_TRAITS(LoadingStatus, VT_LOADING_STATUS)

// When a character's forced room ends; `Disabled` means no forced room is in force.
#define VT_OVERRIDE_SCENE_EXPIRED(X) \
    X(None, 0)                       \
    X(Day, 1)                        \
    X(EndOfEvent, 2)                 \
    X(Disabled, 3)
enum class OverrideSceneExpired : std::int32_t { VT_OVERRIDE_SCENE_EXPIRED(VT_ENUM_VALUE) };
VT_ENUM_TRAITS(OverrideSceneExpired, VT_OVERRIDE_SCENE_EXPIRED)

// Result of the cloud login: logged in, a login is in progress, failed.
#define VT_PLAYFAB_LOGIN_STATUS(X) \
    X(Succeed, 0)                  \
    X(Now, 1)                      \
    X(TryAgain, 2)
enum class PlayFabLoginStatus : std::int32_t { VT_PLAYFAB_LOGIN_STATUS(VT_ENUM_VALUE) };
VT_ENUM_TRAITS(PlayFabLoginStatus, VT_PLAYFAB_LOGIN_STATUS)

// Mode of the save-slot screen.
#define VT_SAVE_LOAD(X) \
    X(Save, 0)          \
    X(Load, 1)
enum class SaveLoad : std::int32_t { VT_SAVE_LOAD(VT_ENUM_VALUE) };
VT_ENUM_TRAITS(SaveLoad, VT_SAVE_LOAD)

// Names of UI event messages, sent as the member's name.
#define VT_GAME_EVENT_MESSAGES(X) X(BackCharacterDetailed, 0)
enum class GameEventMessages : std::int32_t { VT_GAME_EVENT_MESSAGES(VT_ENUM_VALUE) };
VT_ENUM_TRAITS(GameEventMessages, VT_GAME_EVENT_MESSAGES)

}  // namespace vt
