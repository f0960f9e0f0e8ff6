/*
 * Makes rows from the template and remembers them by handle, so that DestroyAll can remove them
 * later. Construct hands back the new row's own stream, so the caller subscribes once per row.
 */
#include "views/achievement/AchievementItemContainerView.hpp"

#include "engine/core/GameObject.hpp"
#include "views/achievement/AchievementItemPrefab.hpp"

namespace vt {

rx::Observable<AchievementItem> AchievementItemContainerView::Construct(const AchievementItem& content) {
    AchievementItemPrefab* row =
        _achievementItemPrefab.InstantiateWith<AchievementItemPrefab>(*this, Owner().GetTransform());
    if (row == nullptr) {
        // No row to tap: a stream that never publishes.
        return rx::Subject<AchievementItem>().AsObservable();
    }
    _item = engine::ComponentHandle<AchievementItemPrefab>(row->Self<AchievementItemPrefab>());
    row->Construct(content);
    _prefabs.push_back(_item);
    return row->Observable();
}

void AchievementItemContainerView::DestroyAll() {
    for (const auto& handle : _prefabs) {
        // A row destroyed by other means leaves an empty handle, which is skipped.
        if (AchievementItemPrefab* row = handle.Get()) {
            // Ends the click subscription before the object is destroyed, so a late click
            // publishes nothing.
            row->Dispose();
            row->Owner().Destroy();
        }
    }
    _prefabs.clear();
}

void AchievementItemContainerView::Describe(engine::ComponentType<AchievementItemContainerView>& type) {
    type.Exposes<IAchievementItemContainerView>().Field("achievementItemPrefab",
                                                        &AchievementItemContainerView::_achievementItemPrefab);
}

}  // namespace vt
