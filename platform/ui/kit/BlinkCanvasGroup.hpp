#pragma once
// Makes the widgets of its object blink for ever: once before its first frame
// the group's alpha goes from where it is to 0 and back (yoyo), with the flash
// ease by default; the tween dies with the object.

#include <memory>

#include "engine/anim/Ease.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentType.hpp"

namespace vt::engine {
class Tween;
}

namespace vt::ui {

class BlinkCanvasGroup : public engine::Component {
public:
    const std::shared_ptr<engine::Tween>& Blink() const { return _tween; }

    static void Describe(engine::ComponentType<BlinkCanvasGroup>& type);

    float durationSeconds = 0.5F;
    engine::Ease easeType = engine::Ease::Flash;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    std::shared_ptr<engine::Tween> _tween;
};

}  // namespace vt::ui
