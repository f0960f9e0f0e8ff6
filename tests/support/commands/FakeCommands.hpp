#pragma once
// The test doubles of the sixteen command ports. The real holders are plain
// in-memory objects, so the fakes are the holders themselves: the test plays
// the scenario command by calling the holder's command operation (which
// stores, then publishes, like the command), and reads what the rules stored
// back. The four ports into which the rules call (the answer of
// "_calcRelationship", the completion flag of "_scene", the text of "_input",
// the camera of "_target") get a fake that records those calls as well; the
// other twelve are only subscribed and read by the rules, so there is nothing
// more to record.

#include <optional>
#include <string>

#include "support/FakeCalls.hpp"
#include "usecases/ports/commands/CommandCalcRelationship.hpp"
#include "usecases/ports/commands/CommandChangeAnimation.hpp"
#include "usecases/ports/commands/CommandChangeHp.hpp"
#include "usecases/ports/commands/CommandChangePosition.hpp"
#include "usecases/ports/commands/CommandChangeRelationship.hpp"
#include "usecases/ports/commands/CommandChangeScene.hpp"
#include "usecases/ports/commands/CommandChangeTime.hpp"
#include "usecases/ports/commands/CommandChangeWeather.hpp"
#include "usecases/ports/commands/CommandEat.hpp"
#include "usecases/ports/commands/CommandEffect.hpp"
#include "usecases/ports/commands/CommandEndingSelect.hpp"
#include "usecases/ports/commands/CommandFade.hpp"
#include "usecases/ports/commands/CommandInput.hpp"
#include "usecases/ports/commands/CommandOverrideScene.hpp"
#include "usecases/ports/commands/CommandSleep.hpp"
#include "usecases/ports/commands/CommandTarget.hpp"

namespace vt::fakes {

class FakeCommandCalcRelationship final : public CommandCalcRelationship {
public:
    CallLog<CharacterEnum> ReturnCharacterCalls;

    void ReturnCharacter(CharacterEnum character) override {
        ReturnCharacterCalls.Record(character);
        CommandCalcRelationship::ReturnCharacter(character);
    }
};

class FakeCommandChangeScene final : public CommandChangeScene {
public:
    CallLog<bool> SetIsInputTrigCustomCalls;

    void SetIsInputTrigCustom(bool value) override {
        SetIsInputTrigCustomCalls.Record(value);
        CommandChangeScene::SetIsInputTrigCustom(value);
    }
};

class FakeCommandInput final : public CommandInput {
public:
    // Every call, the ignored ones without a text included.
    CallLog<std::optional<std::string>> SetValueCalls;

    void SetValue(const std::optional<std::string>& value) override {
        SetValueCalls.Record(value);
        CommandInput::SetValue(value);
    }
};

class FakeCommandTarget final : public CommandTarget {
public:
    CallLog<engine::Vector2> MoveCameraCalls;

    void MoveCamera(engine::Vector2 position) override {
        MoveCameraCalls.Record(position);
        CommandTarget::MoveCamera(position);
    }
};

using FakeCommandChangeAnimation = CommandChangeAnimation;
using FakeCommandChangeHp = CommandChangeHp;
using FakeCommandChangePosition = CommandChangePosition;
using FakeCommandChangeRelationship = CommandChangeRelationship;
using FakeCommandChangeTime = CommandChangeTime;
using FakeCommandChangeWeather = CommandChangeWeather;
using FakeCommandEat = CommandEat;
using FakeCommandEffect = CommandEffect;
using FakeCommandEndingSelect = CommandEndingSelect;
using FakeCommandFade = CommandFade;
using FakeCommandOverrideScene = CommandOverrideScene;
using FakeCommandSleep = CommandSleep;

}  // namespace vt::fakes
