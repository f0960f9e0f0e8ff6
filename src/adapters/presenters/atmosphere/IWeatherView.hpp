#pragma once
// The rain and snow seen outside on the `Deck`.

namespace vt {

class IWeatherView {
public:
    virtual ~IWeatherView() = default;
    // No rain, no snow.
    virtual void Sun() = 0;
    // Rain only.
    virtual void Rain() = 0;
    // Snow only.
    virtual void Snow() = 0;
    // Removes the weather objects for good.
    virtual void Dispose() = 0;
};

}  // namespace vt
