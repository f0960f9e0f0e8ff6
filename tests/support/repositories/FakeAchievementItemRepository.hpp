#pragma once
// A recording fake of the achievement list: answers the list the test set and
// records the events it was asked about.

#include <vector>

#include "support/FakeCalls.hpp"
#include "usecases/ports/repositories/IAchievementItemRepository.hpp"

namespace vt::fakes {

class FakeAchievementItemRepository final : public IAchievementItemRepository {
public:
    std::vector<AchievementItem> Items;
    CallLog<std::vector<EventKey>> GetListCalls;

    std::vector<AchievementItem> GetList(const std::vector<EventKey>& eventListCount) override {
        GetListCalls.Record(eventListCount);
        return Items;
    }
};

}  // namespace vt::fakes
