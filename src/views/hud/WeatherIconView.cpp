/*
 * Picks one of three scene-set sprites by the weather's type and puts it on the Image of the
 * view's own object.
 */
#include "views/hud/WeatherIconView.hpp"

#include "engine/core/GameObject.hpp"
#include "ui/widgets/Image.hpp"

namespace vt {

void WeatherIconView::SetIcon(Weather weather) {
    ui::Image* image = Owner().Get<ui::Image>();
    const engine::AssetRef<engine::Sprite>* icon = nullptr;
    switch (weather.WeatherType()) {
        case Weather::Type::Sunny:
            icon = &_sunnyIcon;
            break;
        case Weather::Type::Rainy:
            icon = &_rainyIcon;
            break;
        case Weather::Type::Snowy:
            icon = &_snowyIcon;
            break;
    }
    // With no Image on the object, or a type outside the three cases, nothing is set and the
    // picture shown before stays.
    if (image != nullptr && icon != nullptr) {
        image->SetSprite(icon->Key(), icon->Get());
    }
}

void WeatherIconView::Describe(engine::ComponentType<WeatherIconView>& type) {
    type.Exposes<IWeatherIconView>()
        .Field("sunnyIcon", &WeatherIconView::_sunnyIcon)
        .Field("rainyIcon", &WeatherIconView::_rainyIcon)
        .Field("snowyIcon", &WeatherIconView::_snowyIcon);
}

}  // namespace vt
