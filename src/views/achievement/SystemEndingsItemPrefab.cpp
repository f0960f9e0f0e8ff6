/*
 * Fills a freshly made block: it sets the icon, makes a button per title and merges the buttons'
 * clicks into one stream. Construct has to run before ClickedObservable is read, because it
 * replaces the stream rather than adding to it.
 */
#include "views/achievement/SystemEndingsItemPrefab.hpp"

#include "engine/core/GameObject.hpp"
#include "ui/widgets/Image.hpp"
#include "views/achievement/EndingTitleView.hpp"

namespace vt {

void SystemEndingsItemPrefab::Construct(const std::vector<std::string>& titles, const engine::SpriteRef& icon,
                                        const std::string& iconKey) {
    if (ui::Image* image = _characterIcon.Get()) {
        image->SetSprite(iconKey, icon);
    }
    engine::GameObject* container = _endingsContainer.Get();
    // Without a container of their own the buttons go directly under the block.
    engine::Transform& parent = container != nullptr ? container->GetTransform() : Owner().GetTransform();
    std::vector<rx::Observable<std::string>> clicks;
    clicks.reserve(titles.size());
    for (const std::string& title : titles) {
        // A button that can't be made is left out, so there may be fewer streams than titles.
        if (EndingTitleView* button = _endingTitlePrefab.InstantiateWith<EndingTitleView>(*this, parent)) {
            button->SetTitle(title);
            clicks.push_back(button->ClickedObservable());
        }
    }
    _clickedObservable = rx::Merge(std::move(clicks));
}

void SystemEndingsItemPrefab::Describe(engine::ComponentType<SystemEndingsItemPrefab>& type) {
    type.Field("characterIcon", &SystemEndingsItemPrefab::_characterIcon)
        .Field("endingsContainer", &SystemEndingsItemPrefab::_endingsContainer)
        .Field("endingTitlePrefab", &SystemEndingsItemPrefab::_endingTitlePrefab);
}

}  // namespace vt
