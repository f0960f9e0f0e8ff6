#pragma once
// The picture guide's pages in a horizontally snapping carousel, with next and
// previous buttons that wrap around (next from the last page shows the first).

#include <string>

#include "engine/core/ComponentHandle.hpp"
#include "engine/render/Sprite.hpp"
#include "ui/views/SnapScrollList.hpp"

namespace vt::ui {
class Button;
}

namespace vt {

struct TutorialItemData {
    engine::SpriteRef Sprite;
    std::string Title;
};

class TutorialScrollView final : public ui::SelectableScrollList<TutorialItemData> {
public:
    void SelectNext();
    void SelectPrev();

    static void Describe(engine::ComponentType<TutorialScrollView>& type);

protected:
    void OnCreate() override;

private:
    engine::ComponentHandle<ui::Button> _nextButton;
    engine::ComponentHandle<ui::Button> _prevButton;
};

}  // namespace vt
