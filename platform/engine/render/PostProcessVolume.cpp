/*
 * Fills the component's own profile from the file its key names when the object is created. With
 * no key, an unreadable file or text that Parse rejects, the profile it already had stays in
 * place.
 */
#include "engine/render/PostProcessVolume.hpp"

#include "engine/assets/AssetStore.hpp"
#include "engine/core/EngineServices.hpp"
#include "engine/core/GameObject.hpp"
#include "log/Log.hpp"

namespace vt::engine {

void PostProcessVolume::OnCreate() {
    if (_profileKey.empty()) {
        return;
    }
    AssetStore& assets = Services().Assets();
    const std::string fileKey = _profileKey + ".profile";
    const auto text = assets.ReadText(fileKey);
    if (!text) {
        log::Warning("{}: no such effect profile (PostProcessVolume of '{}'); no image effects",
                     assets.DataPath(fileKey), Owner().Path());
        return;
    }
    if (auto profile = PostProcessProfile::Parse(*text, assets.DataPath(fileKey))) {
        _profile = *profile;
    }
}

}  // namespace vt::engine
