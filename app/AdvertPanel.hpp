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
// The keys are the panel's too while it is up: the back key (Escape on the
// desktop) closes the advert, as a phone's back button does, so a player can
// always leave it, and no key or typed text reaches a field beneath.
//
// Its texts come from the game's text table in the current language; a table
// without them (damaged content) gives the English ones built in here.
//
// The SDK, the engine and the text table must outlive the panel. Main thread
// only.

#include <set>

#include "engine/core/Engine.hpp"
#include "engine/math/Math.hpp"
#include "ui/events/EventSystem.hpp"
#include "ui/events/PointerHandlers.hpp"

namespace vt {
class LocalizeManager;
}

namespace vt::ads {
class LocalAdsSdk;
}

namespace vt::app {

class AdvertPanel {
public:
    static constexpr const char* ObjectPath = "AdvertPanel";
    static constexpr const char* CloseButtonPath = "AdvertPanel/Close";

    AdvertPanel(engine::Engine& engine, ads::LocalAdsSdk& sdk, LocalizeManager& texts);
    ~AdvertPanel();
    AdvertPanel(const AdvertPanel&) = delete;
    AdvertPanel& operator=(const AdvertPanel&) = delete;

    // The close button on a screen of this size (pixels, origin lower left).
    static engine::RectF CloseButton(int screenWidth, int screenHeight);

    // A pointer from the window or a test: true when the panel took it and
    // the game must not see it.
    bool TakePointer(ui::PointerPhase phase, int pointerId, engine::Vector2 screen);
    // A key from the window or a test: true when the panel took it (every key
    // while an advert is shown; the back key closes it).
    bool TakeKey(ui::UiKey key);
    // Whether an advert covers the game now (typed text is then dropped).
    bool Covers() const;

private:
    void Draw(engine::DrawList& list) const;

    engine::Engine& _engine;
    ads::LocalAdsSdk& _sdk;
    LocalizeManager& _texts;
    engine::Engine::SlotId _pass;
    // The pointers pressed while the panel was up, and those pressed on its
    // close button.
    std::set<int> _held;
    std::set<int> _onClose;
};

}  // namespace vt::app
