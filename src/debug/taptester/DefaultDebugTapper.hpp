#pragma once
// The tap tester's random fingers. Each gesture starts at a uniformly random
// point of the screen and runs in a random direction; its length and duration
// are log-normal: the median gesture is a tap-sized stroke of 1% of the longer
// screen side lasting 0.1 s, and one standard deviation makes it 100 times
// longer (a sweep across the room) or shorter, and about 3.16 times slower or
// faster. Targets may lie off the screen. The fingers never press the debug
// console's objects or the game's own debug interface ("DebugUi").
//
// A seed makes a run repeatable (the same gestures over the same room).
//
// In a scene file the tester is bound by its own type (for the debug options)
// and as an ITouchDevice (for the room's walk-to-point input); its fields are
// autoStartEnabled, tapCount and logSize.

#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string_view>

#include "debug/taptester/DebugTapper.hpp"
#include "engine/core/ComponentType.hpp"

namespace vt::debug {

class DefaultDebugTapper final : public DebugTapper {
public:
    static constexpr std::string_view DebugUiName = "DebugUi";
    // The prefix the debug console gives its own objects in the scenes.
    static constexpr std::string_view ConsoleObjectPrefix = "DebugConsole";
    static constexpr float TwoPi = 6.2831855F;
    static constexpr float NoCosine = std::numeric_limits<float>::max();

    // Seeded from the device's entropy unless a seed is given.
    explicit DefaultDebugTapper(std::optional<std::uint32_t> seed = std::nullopt);

    static void Describe(engine::ComponentType<DefaultDebugTapper>& type) {
        type.Exposes<ITouchDevice>()
            .Field("autoStartEnabled", static_cast<bool DefaultDebugTapper::*>(&DebugTapper::autoStartEnabled))
            .Field("tapCount", static_cast<int DefaultDebugTapper::*>(&DebugTapper::tapCount))
            .Field("logSize", static_cast<int DefaultDebugTapper::*>(&DebugTapper::logSize));
    }

    // Starts the gestures over from `seed`, so a soak run can be repeated.
    void Reseed(std::uint32_t seed);

    // A standard normal number (Box-Muller; the second of each pair is kept
    // for the next call).
    float NormalDistributionRandom();

protected:
    void UpdateTap(int tapIndex) override;
    bool ToBeIgnored(const engine::GameObject& object) const override;

private:
    // Uniform in [0, 1).
    float Uniform();

    std::mt19937 _random;
    float _normalDistributionCosine = NoCosine;
};

}  // namespace vt::debug
