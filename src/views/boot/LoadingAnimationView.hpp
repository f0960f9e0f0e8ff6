#pragma once
// The loading icon of the boot and loading screen: shown at once and bobbing
// 50 units up and down (2.5 s each way, in-out) while something loads, faded
// out over a second when it ends. A new start puts the icon back where it
// rests before bobbing again, so a start after an unfinished end (a failed
// download) never drifts it upwards.

#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/math/Math.hpp"

namespace vt::engine {
class Tween;
}
namespace vt::ui {
class Image;
}

namespace vt {

class LoadingAnimationView final : public engine::Component {
public:
    static constexpr float MoveHeight = 50;
    static constexpr float MoveSeconds = 2.5F;
    static constexpr float FadeSeconds = 1;

    void StartAnimation();
    void EndAnimation();
    bool IsMoving() const;

    static void Describe(engine::ComponentType<LoadingAnimationView>& type);

private:
    engine::ComponentHandle<ui::Image> _icon;
    std::shared_ptr<engine::Tween> _moveTween;
    std::shared_ptr<engine::Tween> _fadeTween;
    engine::Vector2 _rest{};
    bool _haveRest = false;
};

}  // namespace vt
