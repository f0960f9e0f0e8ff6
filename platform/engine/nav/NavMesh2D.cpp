/*
 * Reads a walkable area from its nav file on creation, and lists the mesh with the navigation
 * system while it is enabled.
 */
#include "engine/nav/NavMesh2D.hpp"

#include "engine/assets/AssetStore.hpp"
#include "engine/core/Engine.hpp"
#include "engine/nav/NavSystem.hpp"
#include "log/Log.hpp"

namespace vt::engine {

void NavMesh2D::OnCreate() {
    // An area that is already filled is kept and the file is not read.
    if (_meshKey.empty() || !_area.Empty()) {
        return;
    }
    const std::string key = _meshKey + ".nav";
    AssetStore& assets = Services().Assets();
    const std::optional<std::string> text = assets.ReadText(key);
    if (!text) {
        log::Warning("{}: no such nav file; the room has no walkable area", assets.DataPath(key));
        return;
    }
    // When parsing yields nothing, the area simply stays empty.
    if (auto area = WalkableArea::FromJson(*text, assets.DataPath(key))) {
        _area = std::move(*area);
    }
}

void NavMesh2D::OnEnable() {
    Services().Navigation().AddMesh(*this);
}

void NavMesh2D::OnDisable() {
    Services().Navigation().RemoveMesh(*this);
}

}  // namespace vt::engine
