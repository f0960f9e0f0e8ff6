// The engine's readers of downloaded text assets: walking meshes, animator
// controllers, animation clips, post-processing profiles, sound databases and the
// mixer. The first byte picks the reader, the rest is the file. Each reader
// answers a damaged file with nothing (or the default mixer) and a warning; a
// walking mesh that loads must also find routes between any two of its
// corners without looping or reading out of range.
#include <cstdint>
#include <string>

#include "audio/AudioMixer.hpp"
#include "audio/SoundDatabase.hpp"
#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/nav/WalkableArea.hpp"
#include "engine/render/PostProcessProfile.hpp"
#include "fuzz/Fuzz.hpp"

namespace {

using namespace vt;

void Walk(const engine::WalkableArea& area) {
    const auto& polygons = area.Polygons();
    if (polygons.empty()) {
        return;
    }
    const engine::Vector2 start = polygons.front().front();
    const engine::Vector2 target = polygons.back().back();
    const engine::NavPath path = area.FindPath(start, target);
    if (path.status != engine::NavPathStatus::Invalid) {
        fuzz::Check(!path.corners.empty(), "a route has corners");
    }
    (void)area.NearestPoint({target.x + 1000.0f, target.y - 1000.0f});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Start();
    if (size == 0) {
        return 0;
    }
    const std::string text(fuzz::AsText(data + 1, size - 1));
    switch (data[0] % 6) {
        case 0:
            if (const auto area = engine::WalkableArea::FromJson(text, "fuzz.nav.json")) {
                Walk(*area);
            }
            break;
        case 1:
            (void)engine::AnimatorController::FromJson(text, "fuzz.controller.json");
            break;
        case 2:
            (void)engine::AnimationClip::FromJson(text, "fuzz.anim.json");
            break;
        case 3:
            (void)engine::PostProcessProfile::Parse(text, "fuzz.fx.json");
            break;
        case 4:
            (void)audio::SoundDatabase::FromJson(text, "fuzz.sounds.json");
            break;
        default:
            (void)audio::AudioMixer::FromJson(text, "fuzz.mixer.json");
            break;
    }
    return 0;
}
