// The logic cost of one frame in the busiest room: the fixture store room
// with all seven characters shown, the player, both doors, both props, the
// seven talk areas with their notice icons and the mirror, under the
// free-play rules (touch, input, movement, triggers). One frame is the whole
// headless engine frame (input, triggers, updates, the scheduler, walking,
// tweens, animators, cameras, layout and the draw list), measured standing
// and while the player walks back and forth through the mirror's area.
#include <benchmark/benchmark.h>

#include "views/field/RoomFieldWorld.hpp"

namespace {

using vt::CharacterEnum;
using vt::Coordinate;

std::vector<CharacterEnum> Everyone() {
    return {CharacterEnum::Daikoku, CharacterEnum::Ebisu,      CharacterEnum::Benten, CharacterEnum::Vishamon,
            CharacterEnum::Hotei,   CharacterEnum::Fukurokuju, CharacterEnum::Jurojin};
}

void BM_FrameStanding(benchmark::State& state) {
    vt::test::RoomFieldWorld world(Everyone());
    for (auto _ : state) {
        world.harness.Step();
    }
}
BENCHMARK(BM_FrameStanding);

void BM_FrameWalking(benchmark::State& state) {
    vt::test::RoomFieldWorld world(Everyone());
    const Coordinate ends[] = {Coordinate(-5, -0.6F), Coordinate(-1, 0.2F)};
    int next = 0;
    std::int64_t walks = 0;
    for (auto _ : state) {
        if (!world.Player().IsWalking()) {
            world.TapFloor(ends[next]);
            next = 1 - next;
            ++walks;
        }
        world.harness.Step();
    }
    state.counters["walks"] = static_cast<double>(walks);
}
BENCHMARK(BM_FrameWalking);

}  // namespace
