#pragma once
// A recording fake of the event stage's room camera; the test finishes each
// glide with the position reached.

#include "support/FakeCalls.hpp"
#include "usecases/ports/presenters/IFieldCameraPresenter.hpp"

namespace vt::fakes {

class FakeFieldCameraPresenter final : public IFieldCameraPresenter {
public:
    TaskCalls<engine::Vector2, CharacterEnum, float> ChangeTargetAsyncCalls;
    CallLog<engine::Vector2> SetCameraPositionCalls;

    tasks::Task<engine::Vector2> ChangeTargetAsync(CharacterEnum targetCharacter,
                                                   float time) override {
        return ChangeTargetAsyncCalls.Invoke(targetCharacter, time);
    }
    void SetCameraPosition(engine::Vector2 position) override {
        SetCameraPositionCalls.Record(position);
    }
};

}  // namespace vt::fakes
