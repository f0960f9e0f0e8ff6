#pragma once
// The endings collection of the achievements screen: one block per character,
// made from the block template under the container with the character's icon
// (indexed by character, the player first) and its ending titles. Each block's
// click stream is appended to ClickedCollection, one per live block in the
// order they were made. OnOpen is bound to the opening of the screen.

#include <vector>

#include "adapters/presenters/achievement/ISystemEndingsItemContainerView.hpp"
#include "engine/core/AssetRef.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "rx/Subject.hpp"
#include "ui/kit/Prefab.hpp"

namespace vt {

class SystemEndingsItemPrefab;

class SystemEndingsItemContainerView final : public engine::Component, public ISystemEndingsItemContainerView {
public:
    void Construct(CharacterEnum character, const std::vector<std::string>& titles) override;
    void DestroyAll() override;
    rx::Observable<rx::Unit> OpenObservable() const override { return _openSubject.AsObservable(); }
    const std::vector<rx::Observable<std::string>>& ClickedCollection() const override {
        return _clickedCollection;
    }
    void OnOpen();

    std::size_t BlockCount() const { return _prefabs.size(); }

    static void Describe(engine::ComponentType<SystemEndingsItemContainerView>& type);

private:
    std::vector<engine::AssetRef<engine::Sprite>> _characterSprites;
    ui::Prefab _systemEndingsItemPrefab;
    std::vector<engine::ComponentHandle<SystemEndingsItemPrefab>> _prefabs;
    rx::Subject<rx::Unit> _openSubject;
    std::vector<rx::Observable<std::string>> _clickedCollection;
};

}  // namespace vt
