#pragma once
// A character's forced room: the room a scenario holds the character in, and
// when that hold ends. The save record keeps one per character.
//
// JSON (in the save record): {"Scene": name, "Status": name}. A fresh one holds
// `Common` and `None`.

#include <cstddef>
#include <functional>

#include "domain/Enumerations.hpp"
#include "domain/ValueHash.hpp"

namespace vt {

class OverrideSceneInfo {
public:
    constexpr OverrideSceneInfo() = default;
    constexpr OverrideSceneInfo(SceneName scene, OverrideSceneExpired status)
        : _scene(scene), _status(status) {}

    constexpr SceneName Scene() const { return _scene; }
    constexpr OverrideSceneExpired Status() const { return _status; }

    friend constexpr bool operator==(OverrideSceneInfo, OverrideSceneInfo) = default;

private:
    SceneName _scene = SceneName::Common;
    OverrideSceneExpired _status = OverrideSceneExpired::None;
};

}  // namespace vt

template <>
struct std::hash<vt::OverrideSceneInfo> {
    std::size_t operator()(vt::OverrideSceneInfo info) const noexcept {
        return vt::HashOf(vt::ToInt(info.Scene()), vt::ToInt(info.Status()));
    }
};
