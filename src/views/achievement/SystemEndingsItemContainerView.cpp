/*
 * Turns one character's ending titles at a time into a block and keeps two lists in step: handles
 * to the blocks and their click streams. Construct adds to both or to neither, and DestroyAll
 * empties both. Describe binds the icons and the template as fields, so both have to be filled
 * before the first Construct.
 */
#include "views/achievement/SystemEndingsItemContainerView.hpp"

#include <stdexcept>

#include "engine/core/GameObject.hpp"
#include "views/achievement/SystemEndingsItemPrefab.hpp"

namespace vt {

void SystemEndingsItemContainerView::Construct(CharacterEnum character, const std::vector<std::string>& titles) {
    const auto index = static_cast<std::size_t>(character);
    // A negative enum value becomes a huge index in the cast, so this one test refuses both ends.
    // It throws before a block is made.
    if (index >= _characterSprites.size()) {
        throw std::out_of_range("no character icon for character " + std::to_string(index));
    }
    SystemEndingsItemPrefab* block =
        _systemEndingsItemPrefab.InstantiateWith<SystemEndingsItemPrefab>(*this, Owner().GetTransform());
    if (block == nullptr) {
        return;
    }
    const auto& icon = _characterSprites[index];
    block->Construct(titles, icon.Get(), icon.Key());
    _prefabs.emplace_back(block->Self<SystemEndingsItemPrefab>());
    // Taken after the block's Construct, which replaces its stream with the merged one; earlier it
    // would be the empty default.
    _clickedCollection.push_back(block->ClickedObservable());
}

void SystemEndingsItemContainerView::DestroyAll() {
    for (const auto& handle : _prefabs) {
        // A block may already be gone, so a dead handle is skipped.
        if (SystemEndingsItemPrefab* block = handle.Get()) {
            block->Owner().Destroy();
        }
    }
    _prefabs.clear();
    _clickedCollection.clear();
}

void SystemEndingsItemContainerView::OnOpen() {
    _openSubject.OnNext();
}

void SystemEndingsItemContainerView::Describe(engine::ComponentType<SystemEndingsItemContainerView>& type) {
    type.Exposes<ISystemEndingsItemContainerView>()
        .Field("characterSprites", &SystemEndingsItemContainerView::_characterSprites)
        .Field("systemEndingsItemPrefab", &SystemEndingsItemContainerView::_systemEndingsItemPrefab)
        .Handler<&SystemEndingsItemContainerView::OnOpen>("OnOpen");
}

}  // namespace vt
