#pragma once
// The weather of one day. Its type names a text-table key of the same name,
// which is how the weather finds its display text.
//
// The records store only the type (`Weather::Type` by member name); the JSON form
// of the value itself is {"WeatherType": name}.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "domain/EnumTraits.hpp"

namespace vt {

#define VT_WEATHER_TYPE(X) \
    X(Sunny, 0)            \
    X(Rainy, 1)            \
    X(Snowy, 2)

class Weather {
public:
    enum class Type : std::int32_t { VT_WEATHER_TYPE(VT_ENUM_VALUE) };

    // Sunny.
    constexpr Weather() = default;
    constexpr explicit Weather(Type type) : _type(type) {}

    constexpr Type WeatherType() const { return _type; }

    friend constexpr bool operator==(Weather, Weather) = default;

    // The text of the `LocalizeKey` named like the type (Sunny, Rainy, Snowy) in
    // the current language; empty for a type whose name is no key.
    std::string ToString() const;

private:
    Type _type = Type::Sunny;
};

VT_ENUM_TRAITS(Weather::Type, VT_WEATHER_TYPE)

}  // namespace vt

template <>
struct std::hash<vt::Weather> {
    std::size_t operator()(vt::Weather weather) const noexcept {
        return std::hash<std::int32_t>{}(vt::ToInt(weather.WeatherType()));
    }
};
