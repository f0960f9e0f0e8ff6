/*
 * Shows the SDK's current advert as flat rectangles and lines of text, and keeps input from the
 * game while it is up. The panel holds no advert state of its own: drawing, pointers and keys each
 * ask the SDK afresh what is shown. What it does keep is the set of pointers pressed on it, so a
 * press and its release go to the same side even when the advert comes or goes between them. The
 * draw pass is registered on construction and removed on destruction.
 */
#include "app/AdvertPanel.hpp"

#include <string>
#include <utility>

#include <fmt/format.h>

#include <utf8.h>

#include "ads/LocalAdsSdk.hpp"
#include "domain/LocalizeManager.hpp"
#include "engine/render/DrawList.hpp"

namespace vt::app {

namespace {

constexpr engine::Color Backdrop{0.04F, 0.04F, 0.06F, 0.96F};
constexpr engine::Color Card{0.16F, 0.18F, 0.24F, 1};
constexpr engine::Color Button{0.92F, 0.92F, 0.94F, 1};
constexpr engine::Color Ink{0.95F, 0.95F, 0.97F, 1};
constexpr engine::Color ButtonInk{0.08F, 0.08F, 0.1F, 1};

constexpr float ButtonWidth = 180;
constexpr float ButtonHeight = 72;
constexpr float Margin = 28;

engine::DrawCommand Rect(std::string path, engine::RectF rect, engine::Color color) {
    engine::DrawCommand command;
    command.kind = engine::DrawKind::Fade;
    command.objectPath = std::move(path);
    command.screenRect = rect;
    command.color = color;
    return command;
}

// A rough width of one line drawn `height` high: the painter draws its glyphs
// at three quarters of the height, a wide (Japanese) one about that wide and a
// Latin one a little over half.
float RoughWidth(const std::string& text, float height) {
    // For example, "Close" drawn 44 high has a size of 33, so its five Latin letters come to 5 *
    // 18.48 = 92.4.
    const float size = height * 0.75F;
    float width = 0;
    auto at = text.begin();
    while (at != text.end()) {
        const char32_t codePoint = utf8::next(at, text.end());
        width += codePoint >= U'\u1100' ? size : size * 0.56F;
    }
    return width;
}

// One line of text, centred on `centreX` (the painter lays it out from the
// left; a rough width keeps it near the middle without a layout pass).
engine::DrawCommand Line(std::string path, std::string text, float centreX, float y, float height,
                         engine::Color color) {
    float width = 0;
    try {
        // Measured before the text is moved into the command below. Invalid UTF-8 makes utf8::next
        // throw.
        width = RoughWidth(text, height);
    } catch (const utf8::exception&) {
        // Counts bytes instead of code points; 0.42 is 0.75 * 0.56, so each byte is taken as one
        // Latin letter.
        width = static_cast<float>(text.size()) * height * 0.42F;
    }
    engine::DrawCommand command;
    command.kind = engine::DrawKind::Text;
    command.objectPath = std::move(path);
    command.text = std::move(text);
    command.screenRect = {centreX - width / 2, y, width, height};
    command.color = color;
    return command;
}

// The key's text in the current language, else the built-in English one.
std::string TextOf(LocalizeManager& texts, LocalizeKey key, const std::vector<std::string>& values,
                   std::string_view fallback) {
    std::string text = texts.GetText(key, values);
    // An empty answer counts as a missing text, so a table entry left blank shows the English one
    // too.
    return text.empty() ? LocalizeManager::FillPlaceholders(fallback, values) : text;
}

}  // namespace

AdvertPanel::AdvertPanel(engine::Engine& engine, ads::LocalAdsSdk& sdk, LocalizeManager& texts)
    : _engine(engine), _sdk(sdk), _texts(texts), _pass(engine.AddDrawPass([this](engine::DrawList& list) { Draw(list); })) {}

// The pass captures this, so it must leave the engine before the panel goes.
AdvertPanel::~AdvertPanel() { _engine.RemoveFromSlot(_pass); }

engine::RectF AdvertPanel::CloseButton(int screenWidth, int screenHeight) {
    // With the origin at the lower left this is the upper right corner: on 1334x750 the button
    // starts at (1126, 650).
    return {static_cast<float>(screenWidth) - Margin - ButtonWidth,
            static_cast<float>(screenHeight) - Margin - ButtonHeight, ButtonWidth, ButtonHeight};
}

bool AdvertPanel::TakePointer(ui::PointerPhase phase, int pointerId, engine::Vector2 screen) {
    const bool shown = _sdk.ShownAdvert().has_value();
    const engine::RectF close = CloseButton(_engine.ScreenWidth(), _engine.ScreenHeight());
    switch (phase) {
        case ui::PointerPhase::Down:
            if (!shown) {
                // The pointer is not recorded, so its later moves and release go to the game as
                // well, even if an advert appears meanwhile.
                return false;
            }
            _held.insert(pointerId);
            if (close.Contains(screen)) {
                _onClose.insert(pointerId);
            }
            return true;
        case ui::PointerPhase::Move:
            return _held.contains(pointerId);
        case ui::PointerPhase::Up: {
            // Decided by the press, not by what is shown now: a pointer held when the advert ends
            // is still swallowed on release.
            if (_held.erase(pointerId) == 0) {
                return false;
            }
            // A button closes on the release over it, as the game's own do.
            if (_onClose.erase(pointerId) != 0 && shown && close.Contains(screen)) {
                _sdk.TapClose();
            }
            return true;
        }
    }
    return false;
}

bool AdvertPanel::TakeKey(ui::UiKey key) {
    // Unlike a pointer, a key has no press to remember, so only the present state counts.
    if (!Covers()) {
        return false;
    }
    if (key == ui::UiKey::Cancel) {
        _sdk.TapClose();
    }
    return true;
}

bool AdvertPanel::Covers() const { return _sdk.ShownAdvert().has_value(); }

void AdvertPanel::Draw(engine::DrawList& list) const {
    // One copy serves the whole pass, so the title and countdown describe the same moment.
    const std::optional<ads::TestAdvert> advert = _sdk.ShownAdvert();
    if (!advert) {
        return;
    }
    const auto width = static_cast<float>(_engine.ScreenWidth());
    const auto height = static_cast<float>(_engine.ScreenHeight());
    const float centre = width / 2;
    // Added from back to front: backdrop, card, texts, then the button and its label.
    list.Add(Rect(ObjectPath, {0, 0, width, height}, Backdrop));
    list.Add(Rect("AdvertPanel/Card", {width * 0.2F, height * 0.2F, width * 0.6F, height * 0.6F}, Card));
    const bool rewarded = advert->Format == ads::AdFormat::Rewarded;
    list.Add(Line("AdvertPanel/Title",
                  rewarded ? TextOf(_texts, LocalizeKey::AdvertRewarded, {}, "Test advert: Rewarded")
                           : TextOf(_texts, LocalizeKey::AdvertInterstitial, {}, "Test advert: Interstitial"),
                  centre, height * 0.62F, 56, Ink));
    std::string countdown;
    // Time left comes first, so an earned reward is announced only once the countdown has reached
    // zero.
    if (advert->SecondsLeft > 0) {
        countdown = TextOf(_texts, LocalizeKey::AdvertSecondsLeft, {fmt::format("{}", advert->SecondsLeft)},
                           "${value} s");
    } else if (advert->RewardEarned) {
        countdown = TextOf(_texts, LocalizeKey::AdvertRewardEarned, {}, "Reward earned");
    } else {
        countdown = TextOf(_texts, LocalizeKey::AdvertFinished, {}, "Finished");
    }
    list.Add(Line("AdvertPanel/Countdown", std::move(countdown), centre, height * 0.4F, 72, Ink));
    const engine::RectF close = CloseButton(_engine.ScreenWidth(), _engine.ScreenHeight());
    list.Add(Rect(CloseButtonPath, close, Button));
    // The label's 44 with 14 below leaves 14 above in the button's 72, which centres it
    // vertically.
    list.Add(Line("AdvertPanel/Close/Label", TextOf(_texts, LocalizeKey::AdvertClose, {}, "Close"), close.x + close.width / 2, close.y + 14, 44, ButtonInk));
}

}  // namespace vt::app
