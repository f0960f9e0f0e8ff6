/*
 * Defines the text keys as one macro list that is expanded twice, first into the enumerators and
 * then into the enum's traits, so a key's name and number are written in a single place. Lookups
 * by name depend on the spelling: `GameField::ToString` takes the name of the scene `Corridor`,
 * finds the key `Corridor` (76) and asks the text table for it. Renaming such a key on one side
 * only still compiles, but the room's name then comes back empty.
 */
#pragma once
// The keys of the text table. The room names and the weather names are spelled
// like the `SceneName` rooms and the `Weather::Type` members, which find their
// texts through them by name. The `Advert…` keys are the texts of the
// stand-in advert SDK's test advert, which the desktop program draws.

#include <cstdint>

#include "domain/EnumTraits.hpp"

namespace vt {

// Each row is a key and its fixed number, and the numbers are not continuous: 18 is followed by
// 30, so a loop from 0 to 102 meets values that name no key. The enum itself would accept two keys
// with the same number, so a new row needs one not yet used. Each row but the last ends in a
// backslash; a row added after `AdvertClose` needs one put on that line first. A `//` comment
// inside the list would swallow the rows after it, since lines are joined before comments are
// removed.
#define VT_LOCALIZE_KEY(X)                \
    X(None, 0)                            \
    X(Ok, 1)                              \
    X(Cancel, 2)                          \
    X(Start, 3)                           \
    X(Load, 4)                            \
    X(Settings, 5)                        \
    X(Character, 6)                       \
    X(Achievement, 7)                     \
    X(License, 8)                         \
    X(Save, 9)                            \
    X(AskToSave, 10)                      \
    X(AskToLoad, 11)                      \
    X(Yes, 12)                            \
    X(CharacterTitle, 13)                 \
    X(TutorialDaily, 14)                  \
    X(TutorialSideMenu, 15)               \
    X(TutorialSaveLoad, 16)               \
    X(TutorialEventList, 17)              \
    X(TutorialChoice, 18)                 \
    X(No, 30)                             \
    X(AskToWatchAds, 31)                  \
    X(AchievementDaikoku10, 32)           \
    X(AchievementEbisu10, 33)             \
    X(AchievementBenten10, 34)            \
    X(AchievementVishamon10, 35)          \
    X(AchievementHotei10, 36)             \
    X(AchievementFukurokuju10, 37)        \
    X(AchievementJurojin10, 38)           \
    X(AchievementTotal20, 39)             \
    X(AchievementTotal40, 40)             \
    X(AchievementTotal60, 41)             \
    X(AchievementTotal80, 42)             \
    X(AchievementTotal100, 43)            \
    X(AchievementTotal120, 44)            \
    X(AchievementTotalAll, 45)            \
    X(AchievementCommentDaikoku10, 46)    \
    X(AchievementCommentEbisu10, 47)      \
    X(AchievementCommentBenten10, 48)     \
    X(AchievementCommentVishamon10, 49)   \
    X(AchievementCommentHotei10, 50)      \
    X(AchievementCommentFukurokuju10, 51) \
    X(AchievementCommentJurojin10, 52)    \
    X(AchievementCommentTotal20, 53)      \
    X(AchievementCommentTotal40, 54)      \
    X(AchievementCommentTotal60, 55)      \
    X(AchievementCommentTotal80, 56)      \
    X(AchievementCommentTotal100, 57)     \
    X(AchievementCommentTotal120, 58)     \
    X(AchievementCommentTotalAll, 59)     \
    X(AchievementTitle, 60)               \
    X(Orvicks, 61)                        \
    X(Support, 62)                        \
    X(LanguageDescription, 63)            \
    X(Credit0101, 64)                     \
    X(Credit0102, 65)                     \
    X(Credit0201, 66)                     \
    X(Credit0202, 67)                     \
    X(Credit0301, 68)                     \
    X(Credit0302, 69)                     \
    X(SkipButton, 70)                     \
    X(InputName, 71)                      \
    X(BackToTitleButton, 72)              \
    X(BackToTitleMessage, 73)             \
    X(Events, 74)                         \
    X(DefaultPlayerName, 75)              \
    X(Corridor, 76)                       \
    X(Deck, 77)                           \
    X(StoreRoom, 78)                      \
    X(PlayersRoom, 79)                    \
    X(Cafeteria, 80)                      \
    X(Cockpit, 81)                        \
    X(Archive, 82)                        \
    X(Basement, 83)                       \
    X(Sunny, 84)                          \
    X(Rainy, 85)                          \
    X(Snowy, 86)                          \
    X(AutoSaveStartEvent, 87)             \
    X(AutoSaveEvery10Second, 88)          \
    X(AutoSaveChangeScene, 89)            \
    X(WatchAd, 90)                        \
    X(InputDefault, 91)                   \
    X(AskToDownload, 92)                  \
    X(RecommendWiFi, 93)                  \
    X(ContactUrl, 94)                     \
    X(SupportUrl, 95)                     \
    X(FailToDownload, 96)                 \
    X(AdvertInterstitial, 97)             \
    X(AdvertRewarded, 98)                 \
    X(AdvertSecondsLeft, 99)              \
    X(AdvertRewardEarned, 100)            \
    X(AdvertFinished, 101)                \
    X(AdvertClose, 102)
// The fixed underlying type lets any 32-bit integer be cast to a key, so a value such as 19 can be
// held though it names none. A zero-initialised key is `None`.
enum class LocalizeKey : std::int32_t { VT_LOCALIZE_KEY(VT_ENUM_VALUE) };
// Takes the same list again, so a row added above reaches the traits without a second edit.
VT_ENUM_TRAITS(LocalizeKey, VT_LOCALIZE_KEY)

}  // namespace vt
