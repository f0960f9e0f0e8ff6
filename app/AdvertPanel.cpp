#include "app/AdvertPanel.hpp"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "ads/LocalAdsSdk.hpp"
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

// One line of text, centred on `centreX` (the painter lays it out from the
// left; a rough width keeps it near the middle without a layout pass).
engine::DrawCommand Line(std::string path, std::string text, float centreX, float y, float height,
                         engine::Color color) {
    const float width = static_cast<float>(text.size()) * height * 0.42F;
    engine::DrawCommand command;
    command.kind = engine::DrawKind::Text;
    command.objectPath = std::move(path);
    command.text = std::move(text);
    command.screenRect = {centreX - width / 2, y, width, height};
    command.color = color;
    return command;
}

const char* FormatName(ads::AdFormat format) {
    return format == ads::AdFormat::Rewarded ? "Rewarded" : "Interstitial";
}

}  // namespace

AdvertPanel::AdvertPanel(engine::Engine& engine, ads::LocalAdsSdk& sdk)
    : _engine(engine), _sdk(sdk), _pass(engine.AddDrawPass([this](engine::DrawList& list) { Draw(list); })) {
    _engine.SetModule<ui::ScreenCover>(this);
}

AdvertPanel::~AdvertPanel() {
    _engine.SetModule<ui::ScreenCover>(nullptr);
    _engine.RemoveFromSlot(_pass);
}

bool AdvertPanel::Covers() const {
    return _sdk.ShownAdvert().has_value();
}

engine::RectF AdvertPanel::CloseButton(int screenWidth, int screenHeight) {
    return {static_cast<float>(screenWidth) - Margin - ButtonWidth,
            static_cast<float>(screenHeight) - Margin - ButtonHeight, ButtonWidth, ButtonHeight};
}

bool AdvertPanel::TakePointer(ui::PointerPhase phase, int pointerId, engine::Vector2 screen) {
    const bool shown = _sdk.ShownAdvert().has_value();
    const engine::RectF close = CloseButton(_engine.ScreenWidth(), _engine.ScreenHeight());
    switch (phase) {
        case ui::PointerPhase::Down:
            if (!shown) {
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

void AdvertPanel::Draw(engine::DrawList& list) const {
    const std::optional<ads::TestAdvert> advert = _sdk.ShownAdvert();
    if (!advert) {
        return;
    }
    const auto width = static_cast<float>(_engine.ScreenWidth());
    const auto height = static_cast<float>(_engine.ScreenHeight());
    const float centre = width / 2;
    list.Add(Rect(ObjectPath, {0, 0, width, height}, Backdrop));
    list.Add(Rect("AdvertPanel/Card", {width * 0.2F, height * 0.2F, width * 0.6F, height * 0.6F}, Card));
    list.Add(Line("AdvertPanel/Title", fmt::format("Test advert: {}", FormatName(advert->Format)), centre,
                  height * 0.62F, 56, Ink));
    std::string countdown;
    if (advert->SecondsLeft > 0) {
        countdown = fmt::format("{} s", advert->SecondsLeft);
    } else {
        countdown = advert->RewardEarned ? "Reward earned" : "Finished";
    }
    list.Add(Line("AdvertPanel/Countdown", std::move(countdown), centre, height * 0.4F, 72, Ink));
    const engine::RectF close = CloseButton(_engine.ScreenWidth(), _engine.ScreenHeight());
    list.Add(Rect(CloseButtonPath, close, Button));
    list.Add(Line("AdvertPanel/Close/Label", "Close", close.x + close.width / 2, close.y + 14, 44, ButtonInk));
}

}  // namespace vt::app
