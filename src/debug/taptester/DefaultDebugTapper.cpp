/*
 * Turns a stream of random numbers into finger strokes and hands each one to the base class's
 * Fire. One generator feeds start, length, angle and duration in turn, so the order of the draws
 * decides what a seed reproduces. The unused half of a normal pair is held between calls and is
 * part of that state.
 */
#include "debug/taptester/DefaultDebugTapper.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.hpp"

namespace vt::debug {

DefaultDebugTapper::DefaultDebugTapper(std::optional<std::uint32_t> seed)
    : _random(seed ? *seed : std::random_device{}()) {}

void DefaultDebugTapper::Reseed(std::uint32_t seed) {
    _random.seed(seed);
    // A cosine kept from the old sequence would otherwise be the first normal number after the new
    // seed.
    _normalDistributionCosine = NoCosine;
}

float DefaultDebugTapper::Uniform() {
    return std::uniform_real_distribution<float>(0.0F, 1.0F)(_random);
}

float DefaultDebugTapper::NormalDistributionRandom() {
    if (std::abs(_normalDistributionCosine - NoCosine) > 0.0001F) {
        return std::exchange(_normalDistributionCosine, NoCosine);
    }
    // The first draw comes from (0, 1], so its logarithm is always finite.
    const float u1 = 1.0F - Uniform();
    const float u2 = Uniform();
    const float r = std::sqrt(-2.0F * std::log(u1));
    const float theta = TwoPi * u2;
    _normalDistributionCosine = r * std::cos(theta);
    return r * std::sin(theta);
}

void DefaultDebugTapper::UpdateTap(int tapIndex) {
    const engine::Vector2 screen = ScreenSize();
    const engine::Vector2 from{Uniform() * screen.x, Uniform() * screen.y};
    // On a 1920 by 1080 screen a normal draw of 0 gives 19.2 pixels, a draw of 1 gives 1920.
    const float length = std::pow(10.0F, 2.0F * NormalDistributionRandom()) * 0.01F * std::max(screen.x, screen.y);
    const float angle = Uniform() * TwoPi;
    const engine::Vector2 to = from + engine::Vector2{std::cos(angle), std::sin(angle)} * length;
    const float duration = std::pow(10.0F, 0.5F * NormalDistributionRandom()) * 0.1F;
    Fire(tapIndex, from, to, duration);
}

bool DefaultDebugTapper::ToBeIgnored(const engine::GameObject& object) const {
    // Climbs to the root, so a plainly named button inside a debug panel is spared too.
    for (const engine::GameObject* up = &object; up != nullptr; up = up->Parent()) {
        const std::string& name = up->Name();
        if (name.find(DebugUiName) != std::string::npos || name.starts_with(ConsoleObjectPrefix)) {
            return true;
        }
    }
    return false;
}

}  // namespace vt::debug
