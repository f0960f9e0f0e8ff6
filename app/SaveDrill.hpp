#pragma once
// The test switch --save-drill: a stand-in for a player who saves all the
// time, for the tests that kill the program in the middle of its saves. Not
// for players; the program runs as usual without it.
//
// It raises the time scale from the first frame, so the boot's fades pass
// quickly and the 10-second auto-save of slot 1 comes several times a second
// of real time. It accepts a first start's download prompt and, once the
// title screen is shown, presses its start button at once (each button
// clicked as a tap would). In the playthrough every few frames it confirms a
// save of the player's slots 3, 4 and 5 in turn, as the save screen's
// confirmation does. Each save then runs the game's own save flow:
// screenshot, scenario parameters, record and event stage on the device,
// then the cloud copy.

#include <cstdint>

namespace vt::engine {
class Engine;
}
namespace vt::tasks {
class FrameScheduler;
}

namespace vt::app {

class SaveDrill {
public:
    // The time scale of the playthrough.
    static constexpr double TimeScale = 8.0;
    // Frames between two asked-for saves of the player's slots.
    static constexpr std::int64_t SavePeriodFrames = 12;
    // Frames between two taps on what waits for one (the download prompt's
    // Ok, the title's start button).
    static constexpr std::int64_t ClickPeriodFrames = 6;

    // Runs once per frame after the engine's frame.
    void Frame(engine::Engine& engine, tasks::FrameScheduler& scheduler, bool titleShown);

private:
    void ClickWhatWaits(engine::Engine& engine, bool titleShown);

    std::int64_t _frames = 0;
    std::int64_t _started = -1;
    std::int32_t _slot = 3;
};

}  // namespace vt::app
