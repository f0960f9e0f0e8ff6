#pragma once
// The stand-in advert SDK's test advert on the screen: while the SDK shows an
// advert, a full-screen panel covers the game (a dark backdrop, the title with
// the advert's format, the countdown and a close button), drawn after every
// other pass so it is on top in the window and in captures alike.
//
// It also stands between the input and the game: a pointer pressed while the
// panel is up belongs to the panel until it lifts, so no tap reaches the game
// beneath it; a press and release on the close button closes the advert. A
// pointer pressed before the advert appeared still ends its press on the game.
// It is the engine's screen cover, so the tap tester's fingers reach it too.
//
// The SDK and the engine must outlive the panel. Main thread only.

#include <set>

#include "engine/core/Engine.hpp"
#include "engine/math/Math.hpp"
#include "ui/events/EventSystem.hpp"
#include "ui/events/ScreenCover.hpp"

namespace vt::ads {
class LocalAdsSdk;
}

namespace vt::app {

class AdvertPanel final : public ui::ScreenCover {
public:
    static constexpr const char* ObjectPath = "AdvertPanel";
    static constexpr const char* CloseButtonPath = "AdvertPanel/Close";

    AdvertPanel(engine::Engine& engine, ads::LocalAdsSdk& sdk);
    ~AdvertPanel() override;
    AdvertPanel(const AdvertPanel&) = delete;
    AdvertPanel& operator=(const AdvertPanel&) = delete;

    // The close button on a screen of this size (pixels, origin lower left).
    static engine::RectF CloseButton(int screenWidth, int screenHeight);

    // Whether an advert is on the screen.
    bool Covers() const override;
    // A pointer from the window, a test or the tap tester: true when the
    // panel took it and the game must not see it.
    bool TakePointer(ui::PointerPhase phase, int pointerId, engine::Vector2 screen) override;

private:
    void Draw(engine::DrawList& list) const;

    engine::Engine& _engine;
    ads::LocalAdsSdk& _sdk;
    engine::Engine::SlotId _pass;
    // The pointers pressed while the panel was up, and those pressed on its
    // close button.
    std::set<int> _held;
    std::set<int> _onClose;
};

}  // namespace vt::app
