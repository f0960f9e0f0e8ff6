#pragma once
// The HUD's weather icon: its own object's image shows the icon of the day's
// weather type.

#include "adapters/presenters/hud/IWeatherIconView.hpp"
#include "engine/core/AssetRef.hpp"
#include "engine/core/ComponentType.hpp"

namespace vt {

class WeatherIconView final : public engine::Component, public IWeatherIconView {
public:
    void SetIcon(Weather weather) override;

    static void Describe(engine::ComponentType<WeatherIconView>& type);

private:
    engine::AssetRef<engine::Sprite> _sunnyIcon;
    engine::AssetRef<engine::Sprite> _rainyIcon;
    engine::AssetRef<engine::Sprite> _snowyIcon;
};

}  // namespace vt
