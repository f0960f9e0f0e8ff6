#pragma once
// Where the story ignites: one stream per story event, on which the event
// judge publishes the event's key when its conditions are met and to which the
// event runner and the chat rules listen, and the event the story expects next.
//
// Every member of `EventKey` has its stream from construction on, so a rule may
// subscribe to any key before anything ignites it. One shared instance lives
// for the whole run and is never reloaded: the streams and the next event carry
// over a load (the load flow sets the next event itself). No stream replays.
// Main thread only.

#include <map>

#include "domain/EventKey.hpp"
#include "rx/Observable.hpp"
#include "rx/Subject.hpp"

namespace vt {

class StoryEntity final {
public:
    StoryEntity();
    StoryEntity(const StoryEntity&) = delete;
    StoryEntity& operator=(const StoryEntity&) = delete;

    // The ignition stream of every event key.
    const std::map<vt::EventKey, rx::Observable<vt::EventKey>>& IgniteObservables() const {
        return _igniteObservables;
    }
    // The ignition stream of one key; a value that is no member of `EventKey`
    // has none (std::out_of_range).
    rx::Observable<vt::EventKey> IgniteObservable(vt::EventKey key) const {
        return _igniteObservables.at(key);
    }

    // Publishes the key on its own stream; std::out_of_range for a value that is
    // no member of `EventKey`.
    void Ignite(vt::EventKey key);

    vt::EventKey NextEvent() const { return _nextEvent; }
    void SetNext(vt::EventKey key) { _nextEvent = key; }

private:
    std::map<vt::EventKey, rx::Subject<vt::EventKey>> _igniteSubjects;
    std::map<vt::EventKey, rx::Observable<vt::EventKey>> _igniteObservables;
    vt::EventKey _nextEvent = vt::EventKey::EMPTY;
};

}  // namespace vt
