#pragma once
// One entry of the back log: its text is always drawn in the back log's own
// off-white ("#F7F6F5"), whatever colour tags the line carries, so every
// entry reads alike on the dark panel.

#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "ui/widgets/Text.hpp"

namespace vt {

class BackLogComponentView final : public engine::Component {
public:
    static constexpr const char* TextColor = "#F7F6F5";

    static void Describe(engine::ComponentType<BackLogComponentView>& type) {
        type.Field("textWidget", &BackLogComponentView::_textWidget);
    }

protected:
    void OnStart() override;

private:
    engine::ComponentHandle<ui::Text> _textWidget;
};

}  // namespace vt
