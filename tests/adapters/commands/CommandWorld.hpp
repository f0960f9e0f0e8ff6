/*
 * Carries scenario commands from fixture text to comparable lines and back. Boot loads the files
 * into the harness, a played label makes the engine run commands from the controller, the commands
 * push requests into the holders, and the subscriptions made in Record turn each push into text.
 * Replies take two routes: a relationship question is answered inside its own subscription, while
 * a room change or text dialog only raises a pending flag that React settles in a later step. The
 * constructor sets up both routes before a test can call Boot, and the public switches decide
 * whether a reply comes at all.
 */
#pragma once
// The game's scenario commands on the real scenario engine, headless: the
// sixteen holders the rules share (their test doubles from support), the
// factories and the hook registered before the boot, and chapters read from
// the fixture files beside these tests. Every request a holder publishes is
// written to `published` as one line, so a test compares what reached the
// rules with a list of lines.
//
// The rules that would react are stood in for by small reactions: the
// relationship rules answer "_calcRelationship" with the character at the
// asked rank of the listed ones, the room change of an event finishes in the
// late update after it was asked for (unless `finishRoomChanges` is off), and
// the text dialog answers `inputAnswer` in the late update after it opened.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "adapters/commands/ScenarioCustomCommandController.hpp"
#include "domain/EnumTraits.hpp"
#include "rx/CompositeDisposable.hpp"
#include "support/commands/FakeCommands.hpp"
#include "support/scenario/ScenarioHarness.hpp"
#include "tasks/Cancellation.hpp"

namespace vt::testing {

// The bytes are read unchanged, so line ends and non-ASCII text reach the engine as they stand in
// the file. A name that cannot be opened gives an empty string rather than an error here, so a
// misspelt fixture shows up only later, in what the boot or the play makes of empty text.
inline std::string ReadFixture(const std::string& name) {
    std::ifstream file(std::string(VT_ADAPTERS_TEST_DIR) + "/commands/fixtures/" + name,
                       std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Joins without spaces and keeps the brackets for an empty list: Benten and Hotei give
// "[Benten,Hotei]", no values give "[]". Tests compare this text exactly, so any change of format
// breaks their expected lines.
template <typename E>
std::string Names(const std::vector<E>& values) {
    std::vector<std::string> names;
    for (const auto value : values) {
        names.push_back(EnumName(value));
    }
    return fmt::format("[{}]", fmt::join(names, ","));
}

// Declaration order matters: members are built from top to bottom, so the harness, the holders and
// `stop` exist before the controller's factories take them. The callbacks hold `this`, so an
// instance has to stay at the address where it was built.
class CommandWorld {
public:
    scenario::testing::ScenarioHarness harness;

    // Each holder is shared by a command factory and a subscription below; both must get the same
    // object, or requests would be published where nobody records them.
    std::shared_ptr<fakes::FakeCommandCalcRelationship> calcRelationship =
        std::make_shared<fakes::FakeCommandCalcRelationship>();
    std::shared_ptr<CommandChangeAnimation> changeAnimation =
        std::make_shared<CommandChangeAnimation>();
    std::shared_ptr<CommandChangeHp> changeHp = std::make_shared<CommandChangeHp>();
    std::shared_ptr<CommandChangePosition> changePosition =
        std::make_shared<CommandChangePosition>();
    std::shared_ptr<CommandChangeRelationship> changeRelationship =
        std::make_shared<CommandChangeRelationship>();
    std::shared_ptr<fakes::FakeCommandChangeScene> changeScene =
        std::make_shared<fakes::FakeCommandChangeScene>();
    std::shared_ptr<CommandChangeTime> changeTime = std::make_shared<CommandChangeTime>();
    std::shared_ptr<CommandChangeWeather> changeWeather = std::make_shared<CommandChangeWeather>();
    std::shared_ptr<CommandEat> eat = std::make_shared<CommandEat>();
    std::shared_ptr<CommandEffect> effect = std::make_shared<CommandEffect>();
    std::shared_ptr<CommandEndingSelect> endingSelect = std::make_shared<CommandEndingSelect>();
    std::shared_ptr<CommandFade> fade = std::make_shared<CommandFade>();
    std::shared_ptr<fakes::FakeCommandInput> input = std::make_shared<fakes::FakeCommandInput>();
    std::shared_ptr<CommandOverrideScene> overrideScene = std::make_shared<CommandOverrideScene>();
    std::shared_ptr<CommandSleep> sleep = std::make_shared<CommandSleep>();
    std::shared_ptr<fakes::FakeCommandTarget> target = std::make_shared<fakes::FakeCommandTarget>();

    // The run's shutdown token, handed to the commands that wait.
    tasks::CancellationTokenSource stop;

    // The eight factories that also take the scheduler and token belong to commands that can hold
    // the script, and they measure their waits on the harness clock. The other eight take only
    // their holder and do their work without holding the script.
    ScenarioCustomCommandController controller{
        AdvCommandCalcRelationship::Factory(calcRelationship, harness.scheduler, stop.Token()),
        AdvCommandChangeAnimation::Factory(changeAnimation, harness.scheduler, stop.Token()),
        AdvCommandChangeHp::Factory(changeHp),
        AdvCommandChangeRelationship::Factory(changeRelationship),
        AdvCommandChangePosition::Factory(changePosition, harness.scheduler, stop.Token()),
        AdvCommandChangeScene::Factory(changeScene, harness.scheduler, stop.Token()),
        AdvCommandChangeTime::Factory(changeTime),
        AdvCommandChangeWeather::Factory(changeWeather),
        AdvCommandEat::Factory(eat),
        AdvCommandEffect::Factory(effect, harness.scheduler, stop.Token()),
        AdvCommandEndingSelect::Factory(endingSelect),
        AdvCommandFade::Factory(fade, harness.scheduler, stop.Token()),
        AdvCommandInput::Factory(input, harness.scheduler, stop.Token()),
        AdvCommandSleep::Factory(sleep),
        AdvCommandTarget::Factory(target, harness.scheduler, stop.Token()),
        AdvCommandOverrideScene::Factory(overrideScene)};

    // Lines stand in the order of publishing and pile up over several plays; nothing here clears
    // them, so a test that wants only the later ones clears the list itself.
    std::vector<std::string> published;
    // When off, the question is still recorded but gets no reply, so the command has to run into
    // its own time limit.
    bool answerRelationship = true;
    // Read in each late update, not when the scene is asked for. A change held back stays pending
    // and finishes in the first late update after this is switched on again.
    bool finishRoomChanges = true;
    // No value keeps the dialog open: the request stays pending until an answer is put here.
    std::optional<std::string> inputAnswer = "Taro";

    // Loading is left to Boot, so a test can alter the switches before any script runs.
    CommandWorld() {
        Record();
        // This is a plain assignment: a test that sets `lateUpdate` again replaces React, and then
        // room changes and dialogs are never finished.
        harness.lateUpdate = [this] { React(); };
        controller.OnBootEngine(harness.engine);
    }

    // Boots the engine with the sheet and chapters of the fixture files.
    bool Boot(const std::string& sheetFile, const std::vector<std::string>& chapterFiles) {
        // The file name, extension included, doubles as the chapter's name, and the chapters keep
        // the order of the list.
        std::vector<std::pair<std::string, std::string>> chapters;
        for (const auto& file : chapterFiles) {
            chapters.emplace_back(file, ReadFixture(file));
        }
        return harness.Boot(ReadFixture(sheetFile), chapters);
    }

    // Plays the label to its end (at most `limit` frames); the scaled time it
    // took, or no value when it did not end.
    std::optional<double> PlayToEnd(const std::string& label, int limit = 3000) {
        // Taken before Play, so that anything a command does while the label is being started
        // counts towards the result.
        const auto start = harness.scheduler.Time();
        harness.Play(label);
        // Running out of frames must not look like a quick finish, hence no value instead of a
        // time. The default limit has to cover the longest wait played through, the 30 seconds
        // after which an unfinished room change lets the script go.
        if (!harness.RunUntilEnd(limit)) {
            return std::nullopt;
        }
        return std::chrono::duration<double>(harness.scheduler.Time() - start).count();
    }

    scenario::ParameterTable& Params() { return harness.engine.Params(); }

private:
    // Several lines combine the published value with details read back from the holder, such as a
    // duration, a direction or an expiry. They come out right only if the command stores those
    // details before it publishes.
    void Record() {
        calcRelationship->Observable()
            .Subscribe([this](const ICommandCalcRelationship::Question& question) {
                const auto& [targets, rank] = question;
                published.push_back(fmt::format("calc {} {}", Names(targets), rank));
                // The rank counts from zero: for [Benten,Hotei], rank 1 answers Hotei. Rank 4 of a
                // single character is out of range and stays unanswered. The reply is given while
                // the question is still being published, so the command must be able to take it
                // that early.
                if (answerRelationship && rank >= 0 &&
                    static_cast<std::size_t>(rank) < targets.size()) {
                    calcRelationship->ReturnCharacter(targets[static_cast<std::size_t>(rank)]);
                }
            })
            .AddTo(_subscriptions);
        // There is one stream per character and it carries only the animation, so the name comes
        // from the map key. The key is copied into the callback, which outlives the loop's
        // binding.
        for (const auto& [person, stream] : changeAnimation->ChangeAnimationSubjects()) {
            stream
                .Subscribe([this, who = person](AnimationType animation) {
                    published.push_back(fmt::format(
                        "animation change {} {} {} {}", EnumName(who), EnumName(animation),
                        changeAnimation->Duration(), changeAnimation->IsOn() ? "on" : "off"));
                })
                .AddTo(_subscriptions);
        }
        for (const auto& [person, stream] : changeAnimation->TriggerAnimationSubjects()) {
            stream
                .Subscribe([this, who = person](AnimationType animation) {
                    published.push_back(fmt::format("animation trigger {} {} {}", EnumName(who),
                                                    EnumName(animation),
                                                    changeAnimation->Duration()));
                })
                .AddTo(_subscriptions);
        }
        // The amount has no sign; the direction is in the holder's status, so a loss of 30 reads
        // "hp Down 30".
        changeHp->HpObservable()
            .Subscribe([this](Hp hp) {
                published.push_back(
                    fmt::format("hp {} {}", EnumName(changeHp->Status()), hp.GetIntValue()));
            })
            .AddTo(_subscriptions);
        // Shared by the player's stream and the characters' streams. The callbacks copy it,
        // because they run long after Record has returned and a reference to this local would
        // dangle.
        const auto position = [this](const std::string& who, Coordinate point) {
            published.push_back(fmt::format("position {} ({},{}) {} {} {}", who, point.X(),
                                            point.Y(), EnumName(changePosition->DirectionType()),
                                            EnumName(changePosition->SceneName()),
                                            changePosition->Duration()));
        };
        changePosition->ChangePositionObservable()
            .Subscribe([position](Coordinate point) { position("Player", point); })
            .AddTo(_subscriptions);
        for (const auto& [person, stream] : changePosition->ChangePositionSubjects()) {
            stream
                .Subscribe(
                    [position, who = EnumName(person)](Coordinate point) { position(who, point); })
                .AddTo(_subscriptions);
        }
        changeRelationship->UpObservable()
            .Subscribe([this](const std::pair<CharacterEnum, Interest>& change) {
                published.push_back(fmt::format("interest up {} {}", EnumName(change.first),
                                                change.second.Value()));
            })
            .AddTo(_subscriptions);
        changeRelationship->DownObservable()
            .Subscribe([this](const std::pair<CharacterEnum, Interest>& change) {
                published.push_back(fmt::format("interest down {} {}", EnumName(change.first),
                                                change.second.Value()));
            })
            .AddTo(_subscriptions);
        changeScene->ChangeSceneNameObservable()
            .Subscribe([this](SceneName scene) {
                published.push_back("scene " + EnumName(scene));
                // Only noted here; the place is read and the script released in React, so the room
                // line comes before the "placed" line.
                _roomChangePending = true;
            })
            .AddTo(_subscriptions);
        changeTime->SetTimeObservable()
            .Subscribe(
                [this](GameTime time) { published.push_back("time set " + time.ToString()); })
            .AddTo(_subscriptions);
        changeTime->AddTimeObservable()
            .Subscribe(
                [this](GameTime time) { published.push_back("time add " + time.ToString()); })
            .AddTo(_subscriptions);
        changeWeather->WeatherObservable()
            .Subscribe([this](const std::pair<Weather, GameDate>& change) {
                published.push_back(fmt::format("weather {} {}",
                                                EnumName(change.first.WeatherType()),
                                                change.second.MonthValue()));
            })
            .AddTo(_subscriptions);
        changeWeather->WeatherAdObservable()
            .Subscribe([this](rx::Unit) { published.push_back("weather ad"); })
            .AddTo(_subscriptions);
        eat->EatObservable()
            .Subscribe([this](rx::Unit) { published.push_back("eat"); })
            .AddTo(_subscriptions);
        // Joined empty texts are easy to misread: two effects with empty options print "[,]",
        // while one empty option prints "[]", the same as no option.
        effect->ActivateObservable()
            .Subscribe([this](const std::vector<ImageEffect>& effects) {
                published.push_back(fmt::format(
                    "effect {} [{}] [{}] {}", Names(effects), fmt::join(effect->Intensity(), ","),
                    fmt::join(effect->Option(), ","), effect->Duration()));
            })
            .AddTo(_subscriptions);
        endingSelect->AddEndingCharacterObservable()
            .Subscribe(
                [this](CharacterEnum who) { published.push_back("ending " + EnumName(who)); })
            .AddTo(_subscriptions);
        fade->FadeObservable()
            .Subscribe([this](bool in) { published.push_back(in ? "fade in" : "fade out"); })
            .AddTo(_subscriptions);
        input->ShowInputFieldObservable()
            .Subscribe([this](const std::pair<std::string, std::string>& question) {
                // The quotes make an empty placeholder visible, as in `input tmp_string_01 ""`.
                published.push_back(
                    fmt::format("input {} \"{}\"", question.first, question.second));
                _inputPending = true;
            })
            .AddTo(_subscriptions);
        overrideScene->OverrideSceneObservable()
            .Subscribe([this](CharacterEnum who) {
                published.push_back(fmt::format("override {} {} {}", EnumName(who),
                                                EnumName(overrideScene->OverrideScene()),
                                                EnumName(overrideScene->ExpiredLimit())));
            })
            .AddTo(_subscriptions);
        sleep->SleepObservable()
            .Subscribe([this](GameTime time) { published.push_back("sleep " + time.ToString()); })
            .AddTo(_subscriptions);
        target->TargetCharacterObservable()
            .Subscribe([this](CharacterEnum who) {
                published.push_back(
                    fmt::format("target {} {}", EnumName(who), target->MovingCameraTime()));
            })
            .AddTo(_subscriptions);
    }

    // The late reactions: the room change and the text dialog finish a frame
    // after they were asked for, as the real ones take their time.
    void React() {
        // The flag is lowered first, so one request finishes once. The "placed" line is written
        // before the holder is told that the change is done; that way it precedes whatever the
        // released script publishes next, for example "fade in".
        if (_roomChangePending && finishRoomChanges) {
            _roomChangePending = false;
            const auto point = changeScene->Coordinate();
            published.push_back(fmt::format("placed ({},{}) {}", point.X(), point.Y(),
                                            EnumName(changeScene->DirectionType())));
            changeScene->SetIsInputTrigCustom(true);
        }
        // Independent of the room change, so both can finish in the same late update. Without an
        // answer the flag stays up and is looked at again next time.
        if (_inputPending && inputAnswer) {
            _inputPending = false;
            input->SetValue(inputAnswer);
        }
    }

    // Declared after the holders and `published`, hence destroyed before them, while everything
    // the callbacks refer to still exists.
    rx::CompositeDisposable _subscriptions;
    bool _roomChangePending = false;
    bool _inputPending = false;
};

}  // namespace vt::testing
