#pragma once
// The player's requests to talk to a character or to inspect a prop, passed
// from the daily input rules to the chat rules. While the world is paused (a
// chat already running, a menu, an event) requests are dropped, not queued, so
// a tap made during a pause never starts a chat after it.
//
// One shared instance lives for the whole run; it starts paused. No stream
// replays. Main thread only.

#include "di/Lifecycle.hpp"
#include "domain/Enumerations.hpp"
#include "domain/PauseSignals.hpp"
#include "domain/PropKey.hpp"
#include "rx/Observable.hpp"
#include "rx/Subject.hpp"

namespace vt {

class ChatEntity final : public IPausable, public di::IDisposable {
public:
    ChatEntity() = default;
    ChatEntity(const ChatEntity&) = delete;
    ChatEntity& operator=(const ChatEntity&) = delete;

    rx::Observable<PropKey> InspectPropObservable() const {
        return _inspectPropSubject.AsObservable();
    }
    rx::Observable<CharacterEnum> ChatObservable() const { return _chatSubject.AsObservable(); }

    // Both publish only while not paused.
    void Chat(CharacterEnum character);
    void InspectProps(PropKey propKey);

    void Pause(PauseSignal signal) override;
    void Resume(ResumeSignal signal) override;

    // Ends both streams; later requests reach no one.
    void Dispose() override;

private:
    rx::Subject<PropKey> _inspectPropSubject;
    rx::Subject<CharacterEnum> _chatSubject;
    bool _isPause = true;
};

}  // namespace vt
