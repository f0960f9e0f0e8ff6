#pragma once
// The list of achievement rows.

#include "domain/AchievementItem.hpp"
#include "rx/Observable.hpp"

namespace vt {

class IAchievementItemContainerView {
public:
    virtual ~IAchievementItemContainerView() = default;
    // Adds one row and answers the stream on which the row publishes its item
    // when tapped (a row not obtained cannot be tapped).
    virtual rx::Observable<AchievementItem> Construct(const AchievementItem& content) = 0;
    // Removes every row; their streams publish nothing further.
    virtual void DestroyAll() = 0;
};

}  // namespace vt
