#pragma once
// A room of the ship, as its scene. The rooms are the scenes `Corridor` to
// `Basement`; a room's display name is the text-table key of the same name.
//
// The value's own JSON form is {"SceneName": name}.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "domain/Enumerations.hpp"

namespace vt {

class GameField {
public:
    constexpr GameField() = default;
    constexpr explicit GameField(vt::SceneName scene) : _scene(scene) {}

    constexpr vt::SceneName SceneName() const { return _scene; }

    // Whether the scene is one of the eight rooms.
    static constexpr bool IsRoom(vt::SceneName scene) {
        return ToInt(scene) >= ToInt(vt::SceneName::Corridor) &&
               ToInt(scene) <= ToInt(vt::SceneName::Basement);
    }

    friend constexpr bool operator==(GameField, GameField) = default;

    // The room's name in the current language; empty for a scene that has no
    // text key of its name (Common, Event, Daily, Scenario, Loading).
    std::string ToString() const;

private:
    vt::SceneName _scene = vt::SceneName::Common;
};

}  // namespace vt

template <>
struct std::hash<vt::GameField> {
    std::size_t operator()(vt::GameField field) const noexcept {
        return std::hash<std::int32_t>{}(vt::ToInt(field.SceneName()));
    }
};
