/*
 * Declares a component that is exposed as IAchievementMessageView and reaches its text widget
 * through a handle.
 */
#pragma once
// The message line of the achievements screen.

#include "adapters/presenters/achievement/IAchievementMessageView.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"

namespace vt::ui {
class Text;
}

namespace vt {

class AchievementMessageView final : public engine::Component, public IAchievementMessageView {
public:
    void Show(const std::string& text) override;

    static void Describe(engine::ComponentType<AchievementMessageView>& type);

private:
    // Bound by Describe; it can be empty, so Show checks it on each call.
    engine::ComponentHandle<ui::Text> _message;
};

}  // namespace vt
