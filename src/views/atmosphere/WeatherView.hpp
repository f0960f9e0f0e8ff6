#pragma once
// The rain and snow seen outside on the Deck: two objects, at most one of
// them shown. Disposing destroys both for good; after that the switches have
// nothing left to switch.
//
// Scene component of the Deck, bound as IWeatherView.

#include "adapters/presenters/atmosphere/IWeatherView.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/ObjectHandle.hpp"

namespace vt {

class WeatherView final : public engine::Component, public IWeatherView {
public:
    void Sun() override;
    void Rain() override;
    void Snow() override;
    void Dispose() override;

    static void Describe(engine::ComponentType<WeatherView>& type);

private:
    void Show(bool rain, bool snow);

    engine::ObjectHandle _rain;
    engine::ObjectHandle _snow;
};

}  // namespace vt
