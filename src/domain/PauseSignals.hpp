#pragma once
// The pause protocol. The world (the clock, the player's and the characters'
// movement, talk and inspect requests) stops while something else holds the
// screen: a menu, a chat, sleep, an advert, a room change, an event or a load.
//
// `PauseSignal` stops the world and `ResumeSignal` lets it run again. They travel
// on the signal bus, which delivers each fire synchronously to every `IPausable`
// and every subscriber before the fire returns, so a flow that fires
// `PauseSignal` can rely on the world having stopped when the call returns.
// Signals are not counted: one `ResumeSignal` ends any number of pauses, and
// every pausable starts paused.

namespace vt {

struct PauseSignal {};
struct ResumeSignal {};

class IPausable {
public:
    virtual ~IPausable() = default;
    virtual void Pause(PauseSignal signal) = 0;
    virtual void Resume(ResumeSignal signal) = 0;
};

}  // namespace vt
