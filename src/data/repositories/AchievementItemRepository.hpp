#pragma once
// The achievement list: the fourteen rows of the achievements screen, earned by
// the events the player has ever seen. One row per character for ten of its
// events, six rows for 20, 40, 60, 80, 100 and 120 events in all, and one for
// every event of the game.
//
// Only whole events count: sections and parts are pieces of one event, endings
// are events of their own, `EMPTY` is none. Every entry of the list counts, so a key listed twice
// counts twice (and a list longer than the game's events cannot earn the last
// row, which asks for exactly all of them). Keeps no state and reads no table;
// the texts come from the text table in the language current at the call.

#include <cstdint>
#include <memory>
#include <vector>

#include "usecases/ports/repositories/IAchievementItemRepository.hpp"

namespace vt {

class LocalizeManager;

class AchievementItemRepository final : public IAchievementItemRepository {
public:
    explicit AchievementItemRepository(std::shared_ptr<LocalizeManager> localize);

    // The fourteen rows in screen order; a new list on every call.
    std::vector<AchievementItem> GetList(const std::vector<EventKey>& eventListCount) override;

    // The number of whole events the game has (`EMPTY` is none).
    static std::int32_t TotalEventCount();

private:
    std::shared_ptr<LocalizeManager> _localize;
};

}  // namespace vt
