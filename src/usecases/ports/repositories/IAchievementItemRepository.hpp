#pragma once
// The achievement list: which of the fourteen achievements the events ever
// seen have earned.

#include <vector>

#include "domain/AchievementItem.hpp"
#include "domain/EventKey.hpp"

namespace vt {

class IAchievementItemRepository {
public:
    virtual ~IAchievementItemRepository() = default;
    // The fourteen achievements with their titles, messages and whether each is
    // obtained, for every event ever seen.
    virtual std::vector<AchievementItem> GetList(const std::vector<EventKey>& eventListCount) = 0;
};

}  // namespace vt
