/*
 * Builds the achievement rows by counting the whole events in the given list, once in all and once
 * per character, then comparing the counts with fixed thresholds. The flags are collected in row
 * order and joined by index with the title and message texts, so the order of the flags and the
 * order of the text keys must agree.
 */
#include "data/repositories/AchievementItemRepository.hpp"

#include <array>
#include <map>

#include "domain/EventKeyExtend.hpp"
#include "domain/LocalizeManager.hpp"

namespace vt {

namespace {

// Used for both the player's count and the game's total; the last row compares the two, so they
// must filter alike.
bool IsWholeEvent(EventKey key) {
    return !EventKeyExtend::IsPartEvent(key) && !EventKeyExtend::IsSectionEvent(key);
}

// A character's row is earned by more than this many of its events.
constexpr std::int32_t CharacterThreshold = 9;

// The totals of rows 8 to 13, each earned at that many events or more.
constexpr std::array<std::int32_t, 6> TotalThresholds = {20, 40, 60, 80, 100, 120};

// The titles run from `AchievementDaikoku10` in row order, the messages from
// `AchievementCommentDaikoku10`, fourteen of each.
constexpr std::int32_t RowCount = 14;

// Row 0 gives AchievementDaikoku10 and row 13 gives AchievementTotalAll, which holds only while
// the keys are numbered consecutively in row order.
LocalizeKey TitleKey(std::int32_t row) {
    return static_cast<LocalizeKey>(ToInt(LocalizeKey::AchievementDaikoku10) + row);
}

LocalizeKey MessageKey(std::int32_t row) {
    return static_cast<LocalizeKey>(ToInt(LocalizeKey::AchievementCommentDaikoku10) + row);
}

// Stops the build when a key is added or removed inside either run. Two keys swapped in the middle
// would still compile and show the wrong text.
static_assert(ToInt(LocalizeKey::AchievementTotalAll) ==
              ToInt(LocalizeKey::AchievementDaikoku10) + RowCount - 1);
static_assert(ToInt(LocalizeKey::AchievementCommentTotalAll) ==
              ToInt(LocalizeKey::AchievementCommentDaikoku10) + RowCount - 1);

}  // namespace

AchievementItemRepository::AchievementItemRepository(std::shared_ptr<LocalizeManager> localize)
    : _localize(std::move(localize)) {}

std::int32_t AchievementItemRepository::TotalEventCount() {
    // Counted on the first call and kept, since the enum cannot change while the program runs.
    static const std::int32_t total = [] {
        std::int32_t count = 0;
        for (const auto& member : EnumMembers<EventKey>()) {
            if (member.value != EventKey::EMPTY && IsWholeEvent(member.value)) {
                ++count;
            }
        }
        return count;
    }();
    return total;
}

std::vector<AchievementItem> AchievementItemRepository::GetList(
    const std::vector<EventKey>& eventListCount) {
    std::int32_t count = 0;
    std::map<CharacterEnum, std::int32_t> byCharacter;
    for (const EventKey key : eventListCount) {
        // `EMPTY` is no event at all, however it got into a list.
        if (key != EventKey::EMPTY && IsWholeEvent(key)) {
            ++count;
            // An event whose character lies outside Daikoku to Jurojin earns no character row but
            // still adds to the total.
            ++byCharacter[EventKeyExtend::GetCharacter(key)];
        }
    }

    std::vector<bool> obtained;
    obtained.reserve(RowCount);
    // These enum values must be seven in a row: 7 character flags, 6 totals and 1 for all events
    // make the 14 that the loop below indexes.
    for (std::int32_t character = ToInt(CharacterEnum::Daikoku);
         character <= ToInt(CharacterEnum::Jurojin); ++character) {
        // A character without events is inserted with 0 and so not earned; 9 events are not
        // enough, 10 are.
        obtained.push_back(byCharacter[static_cast<CharacterEnum>(character)] > CharacterThreshold);
    }
    for (const std::int32_t threshold : TotalThresholds) {
        // With 60 events the flags for 20, 40 and 60 are set and the other three are not.
        obtained.push_back(count >= threshold);
    }
    obtained.push_back(count == TotalEventCount());

    std::vector<AchievementItem> items;
    items.reserve(RowCount);
    for (std::int32_t row = 0; row < RowCount; ++row) {
        AchievementItem item;
        item.title = _localize->GetText(TitleKey(row));
        item.isObtained = obtained[static_cast<std::size_t>(row)];
        item.message = _localize->GetText(MessageKey(row));
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace vt
