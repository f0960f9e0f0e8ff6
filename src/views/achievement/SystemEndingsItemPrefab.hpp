#pragma once
// One character's block in the endings collection: the character's icon and a
// title button per ending, in order. Its click stream merges the block's
// buttons; a block with no titles publishes nothing.

#include <string>
#include <vector>

#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/ObjectHandle.hpp"
#include "engine/render/Sprite.hpp"
#include "rx/Observable.hpp"
#include "ui/kit/Prefab.hpp"

namespace vt::ui {
class Image;
}

namespace vt {

class SystemEndingsItemPrefab final : public engine::Component {
public:
    void Construct(const std::vector<std::string>& titles, const engine::SpriteRef& icon, const std::string& iconKey);
    const rx::Observable<std::string>& ClickedObservable() const { return _clickedObservable; }

    static void Describe(engine::ComponentType<SystemEndingsItemPrefab>& type);

private:
    engine::ComponentHandle<ui::Image> _characterIcon;
    engine::ObjectHandle _endingsContainer;
    ui::Prefab _endingTitlePrefab;
    rx::Observable<std::string> _clickedObservable = rx::Merge(std::vector<rx::Observable<std::string>>{});
};

}  // namespace vt
