/*
 * Maps the three kinds of weather onto two switches, with all changes going through Show. Sun is
 * simply both off. A missing object is skipped, so a scene may fill in just one of them.
 */
#include "views/atmosphere/WeatherView.hpp"

#include "engine/core/GameObject.hpp"

namespace vt {

void WeatherView::Show(bool rain, bool snow) {
    // Off first, so the two never show together for a frame.
    if (engine::GameObject* object = _rain.Get(); object != nullptr && !rain) {
        object->SetActive(false);
    }
    if (engine::GameObject* object = _snow.Get(); object != nullptr && !snow) {
        object->SetActive(false);
    }
    if (engine::GameObject* object = _rain.Get(); object != nullptr && rain) {
        object->SetActive(true);
    }
    if (engine::GameObject* object = _snow.Get(); object != nullptr && snow) {
        object->SetActive(true);
    }
}

void WeatherView::Sun() {
    Show(false, false);
}

void WeatherView::Rain() {
    Show(true, false);
}

void WeatherView::Snow() {
    Show(false, true);
}

void WeatherView::Dispose() {
    // Loops over pointers so that the reset below clears the members themselves and not copies,
    // which lets Dispose be called twice.
    for (engine::ObjectHandle* handle : {&_rain, &_snow}) {
        if (engine::GameObject* object = handle->Get()) {
            object->Destroy();
        }
        *handle = {};
    }
}

void WeatherView::Describe(engine::ComponentType<WeatherView>& type) {
    type.Exposes<IWeatherView>().Field("rain", &WeatherView::_rain).Field("snow", &WeatherView::_snow);
}

}  // namespace vt
