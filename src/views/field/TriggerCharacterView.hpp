#pragma once
// The area in front of a character one can talk to: a tap on its notice icon
// asks to talk to `character` (set in the scene); anything entering or
// leaving the area is reported too.
//
// Scene component of every room; the Daily installer hands every character
// trigger of the room to the trigger presenter.

#include "adapters/presenters/trigger/ITriggerCharacterView.hpp"
#include "domain/Enumerations.hpp"
#include "engine/core/ComponentType.hpp"
#include "rx/Subject.hpp"
#include "views/field/TriggerView.hpp"

namespace vt {

class TriggerCharacterView final : public TriggerView, public ITriggerCharacterView {
public:
    rx::Observable<CharacterEnum> CharacterObservable() const override { return _characterSubject.AsObservable(); }
    rx::Observable<CharacterEnum> StartObservable() const override { return _startSubject.AsObservable(); }
    rx::Observable<CharacterEnum> StopObservable() const override { return _stopSubject.AsObservable(); }
    void Initialize() override;

    static void Describe(engine::ComponentType<TriggerCharacterView>& type);

private:
    void Entered() override { _startSubject.OnNext(_character); }
    void Left() override { _stopSubject.OnNext(_character); }

    CharacterEnum _character = CharacterEnum::Daikoku;
    rx::Subject<CharacterEnum> _characterSubject;
    rx::Subject<CharacterEnum> _startSubject;
    rx::Subject<CharacterEnum> _stopSubject;
};

}  // namespace vt
