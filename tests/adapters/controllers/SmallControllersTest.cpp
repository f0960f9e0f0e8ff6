/*
 * Builds one scene from JSON that holds the small controls of several screens, then works them by
 * taps, slider moves and text input. ControlsWorld loads that scene and resolves the ports that
 * its components are bound to, and the tests subscribe to those ports directly or through a
 * controller built on top. Most subscriptions are made before the first input, since the expected
 * results are what arrives from then on. Harness steps and advances supply the frames and the time
 * that the throttled buttons depend on. The room lock test stands apart and uses a scenario
 * harness instead.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "adapters/controllers/AudioController.hpp"
#include "adapters/controllers/IAudioDevice.hpp"
#include "adapters/controllers/ILoginOnceDevice.hpp"
#include "adapters/controllers/IStartButton.hpp"
#include "adapters/controllers/RoomLockController.hpp"
#include "adapters/controllers/TitleButtonsController.hpp"
#include "adapters/devices/AdapterComponents.hpp"
#include "adapters/devices/LoginOnceDevice.hpp"
#include "adapters/devices/RoomLockDevice.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "rx/Subscription.hpp"
#include "support/engine/EngineHarness.hpp"
#include "support/scenario/ScenarioHarness.hpp"
#include "ui/widgets/Button.hpp"
#include "ui/widgets/InputField.hpp"
#include "ui/widgets/Slider.hpp"
#include "usecases/ports/controllers/IDownloadCheckController.hpp"
#include "usecases/ports/controllers/IEventLoadButtonController.hpp"
#include "usecases/ports/controllers/IEventSaveButtonController.hpp"
#include "usecases/ports/controllers/ILanguageSwitcher.hpp"
#include "usecases/ports/controllers/INetworkErrorController.hpp"
#include "usecases/ports/controllers/ITimeSkipButtonController.hpp"

namespace vt::testing {
namespace {

// A button at column `column` of the screen's lowest row, with the given
// components beside it.
std::string ButtonObject(const std::string& id, int column, const std::string& onClick,
                         const std::string& components) {
    // With an empty onClick the button gets no fields at all; such a control is reached through
    // the button reference in its own component's fields.
    const std::string handlers = onClick.empty() ? "" : R"("fields": {"onClick": [")" + onClick + R"("]})";
    // The text opens with a comma, so it can only be appended after another object. The components
    // argument follows the same rule: it starts with its own comma or is empty.
    return R"(,
  {"id": ")" + id + R"(", "parent": "canvas", "name": ")" + id + R"(", "layer": "UI",
   "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [)" +
           std::to_string(20 + column * 130) + R"(, 20], "sizeDelta": [120, 80]},
   "components": [{"type": "Image"}, {"type": "Button")" + (handlers.empty() ? "" : ", " + handlers) +
           "}" + components + "]}";
}

// Every small control of the game's screens in one scene.
std::string ControlsScene() {
    // The canvas comes first and has no leading comma, and the pieces appended after it bring
    // theirs. The other objects drawn on screen name it as their parent. Columns 0 to 7 start at x
    // = 20, 150 and so on up to 930; at 120 wide that leaves gaps of 10, so a tap at one button
    // cannot hit its neighbour.
    std::string objects = R"(
  {"id": "canvas", "name": "Canvas", "layer": "UI", "components": [{"type": "Canvas"}]})";
    objects += ButtonObject("skip", 0, "#skip/TimeSkipButtonController:OnClick",
                            R"(, {"type": "TimeSkipButtonController", "bind": ["ITimeSkipButtonController"],
                                 "fields": {"button": "#skip/Button"}})");
    // The language is set in the scene data, so the component itself reports English when its
    // button is tapped.
    objects += ButtonObject("english", 1, "",
                            R"(, {"type": "LanguageSwitcher", "bind": ["ILanguageSwitcher"],
                                 "fields": {"button": "#english/Button", "language": "English"}})");
    objects += ButtonObject("eventSave", 2, "#eventSave/EventSaveButtonController:OnClickSave",
                            R"(, {"type": "EventSaveButtonController", "bind": ["IEventSaveButtonController"],
                                 "fields": {"button": "#eventSave/Button"}})");
    objects += ButtonObject("eventLoad", 3, "#eventLoad/EventLoadButtonController:OnClickLoad",
                            R"(, {"type": "EventLoadButtonController", "bind": ["IEventLoadButtonController"],
                                 "fields": {"button": "#eventLoad/Button"}})");
    objects += ButtonObject("start", 4, "#start/StartButton:OnClickStart",
                            R"(, {"type": "StartButton", "bind": ["IStartButton"]})");
    objects += ButtonObject("ok", 5, "",
                            R"(, {"type": "DownloadCheckController", "bind": ["IDownloadCheckController"],
                                 "fields": {"okButton": "#ok/Button"}})");
    objects += ButtonObject("retry", 6, "",
                            R"(, {"type": "NetworkErrorController", "bind": ["INetworkErrorController"],
                                 "fields": {"retryButton": "#retry/Button"}})");
    // This button has no component of its own. Its handler belongs to the sound object, which is
    // appended further down, so a reference may point to an id that comes later in the text.
    objects += ButtonObject("close", 7, "#sound/AudioConfig:OnClose", "");
    // The sliders start at 0.5 and 0.25, values that the audio test never sets, so a start value
    // leaking into the streams would be noticed.
    objects += R"(,
  {"id": "bgm", "parent": "canvas", "name": "Bgm", "layer": "UI",
   "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [20, 300], "sizeDelta": [400, 40]},
   "components": [{"type": "Image"}, {"type": "Slider", "fields": {"value": 0.5}}]},
  {"id": "se", "parent": "canvas", "name": "Se", "layer": "UI",
   "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [20, 400], "sizeDelta": [400, 40]},
   "components": [{"type": "Image"}, {"type": "Slider", "fields": {"value": 0.25}}]},
  {"id": "name", "parent": "canvas", "name": "Name", "layer": "UI",
   "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [500, 300], "sizeDelta": [300, 40]},
   "components": [{"type": "Image"}, {"type": "InputField"}]},
  {"id": "password", "parent": "canvas", "name": "Password", "layer": "UI",
   "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [500, 400], "sizeDelta": [300, 40]},
   "components": [{"type": "Image"}, {"type": "InputField"}]},
  {"id": "account", "name": "Account", "components": [
     {"type": "LoginOnceDevice", "bind": ["ILoginOnceDevice"], "fields": {"userNameField": "#name/InputField", "passwordField": "#password/InputField"}}]},
  {"id": "sound", "name": "Sound", "components": [
     {"type": "AudioConfig", "bind": ["IAudioDevice"], "fields": {"bgmSlider": "#bgm/Slider", "seSlider": "#se/Slider"}}]})";
    return R"({"scene": "Controls", "objects": [)" + objects + "]}";
}

// A fresh world for a single test, so that throttle times, activation and field texts do not carry
// over between tests.
struct ControlsWorld {
    ControlsWorld() {
        // The scene text names adapter components by type, so they have to be registered before
        // the scene is loaded.
        RegisterAdapterComponents(harness.Registry());
        harness.AddScene("Controls", ControlsScene());
        scene = harness.Load("Controls");
        // An EXPECT because the ASSERT macros return from the function, which a constructor does
        // not allow.
        EXPECT_TRUE(scene);
    }

    template <class Port>
    std::shared_ptr<Port> Get() {
        // Finds the component through the port named in its bind list, so tests need not know
        // which object carries it.
        return scene->GetContext()->Resolve<Port>();
    }
    ::testing::AssertionResult Tap(const std::string& name) {
        return harness.Tap("Controls/Canvas/" + name);
    }
    template <class T>
    T& Widget(const std::string& path) {
        // Dereferences without a check: the path has to name an object under the canvas that
        // carries a T.
        return *harness.Find("Controls/Canvas/" + path)->Get<T>();
    }

    // Declared before the scene pointer, so the pointer is released before the harness is
    // destroyed.
    test::EngineHarness harness;
    std::shared_ptr<engine::Scene> scene;
};

// Counts the items of a stream.
template <class T>
struct Count {
    // The callback takes no argument, so it serves a stream of any item type. It captures this, so
    // a Count has to stay where it was built and must not be copied or moved.
    explicit Count(const rx::Observable<T>& stream)
        : watch(stream.Subscribe([this] { ++items; })) {}
    // Declared before the watch, so it is already zero if an item arrives during the subscription
    // itself.
    int items = 0;
    rx::Subscription watch;
};

TEST(TimeSkipButton, TapsInTheFirstSecondAndAHalfSkipNothing) {
    ControlsWorld world;
    Count skips(world.Get<ITimeSkipButtonController>()->TimeSkipObservable());
    world.harness.Step();
    // The tap lands on the button and returns true although the skip is swallowed, which is why
    // hits and skips are checked separately.
    EXPECT_TRUE(world.Tap("skip"));
    world.harness.Advance(1'400);
    EXPECT_TRUE(world.Tap("skip"));
    EXPECT_EQ(skips.items, 0);
    // Brings the time to about 1'550 ms, just past the limit; the tap at about 1'400 ms was still
    // too early.
    world.harness.Advance(150);
    EXPECT_TRUE(world.Tap("skip"));
    EXPECT_EQ(skips.items, 1);
}

TEST(LanguageSwitcher, ThreeTapsWithinASecondChooseOnce) {
    ControlsWorld world;
    std::vector<Language> chosen;
    auto watch = world.Get<ILanguageSwitcher>()->LanguageObservable().Subscribe(
        [&](Language language) { chosen.push_back(language); });
    world.harness.Step();
    // Taps fall at about 0, 300 and 600 ms, and the loop ends at 900 ms. The first is reported and
    // the other two fall inside its second.
    for (int tap = 0; tap < 3; ++tap) {
        EXPECT_TRUE(world.Tap("english"));
        world.harness.Advance(300);
    }
    EXPECT_EQ(chosen, std::vector<Language>{Language::English});
    // Now about 1'100 ms after the first tap but only 500 ms after the third. The next tap counts,
    // so the second runs from the tap that was accepted, and swallowed taps do not extend it.
    world.harness.Advance(200);
    EXPECT_TRUE(world.Tap("english"));
    EXPECT_EQ(chosen, (std::vector<Language>{Language::English, Language::English}));
}

TEST(EventSaveAndLoadButtons, TapsCountOnlyWhileActivated) {
    ControlsWorld world;
    auto save = world.Get<IEventSaveButtonController>();
    auto load = world.Get<IEventLoadButtonController>();
    Count saves(save->OnClickSaveObservable());
    Count loads(load->OnClickLoadObservable());
    world.harness.Step();
    // Nothing has called Activate yet, and these taps are counted: both buttons start out active.
    EXPECT_TRUE(world.Tap("eventSave"));
    EXPECT_TRUE(world.Tap("eventLoad"));
    save->Deactivate();
    load->Deactivate();
    world.harness.Step(3);  // the state holds over frames
    EXPECT_TRUE(world.Tap("eventSave"));
    EXPECT_TRUE(world.Tap("eventLoad"));
    // Still one each: the second pair of taps, made after Deactivate, added nothing.
    EXPECT_EQ(saves.items, 1);
    EXPECT_EQ(loads.items, 1);
    save->Activate();
    load->Activate();
    // No step lies between Activate and this tap, so activation has to work at once.
    EXPECT_TRUE(world.Tap("eventSave"));
    EXPECT_TRUE(world.Tap("eventLoad"));
    EXPECT_EQ(saves.items, 2);
    EXPECT_EQ(loads.items, 2);
}

TEST(TitleButtons, EachTapOfStartStartsAGame) {
    ControlsWorld world;
    TitleButtonsController controller(world.Get<IStartButton>());
    Count starts(controller.GameStartObservable());
    world.harness.Step();
    EXPECT_TRUE(world.Tap("start"));
    // Follows directly on the first tap and still counts; this button has no waiting time, unlike
    // the skip and language buttons.
    EXPECT_TRUE(world.Tap("start"));
    EXPECT_EQ(starts.items, 2);
    // Ends the controller's stream while the button stays in the scene, so the next tap lands but
    // starts nothing.
    controller.Dispose();
    EXPECT_TRUE(world.Tap("start"));
    EXPECT_EQ(starts.items, 2);
}

TEST(BootPrompts, AWaitEndsAtTheNextTapAfterTheCall) {
    ControlsWorld world;
    world.harness.Step();
    // Functions, not tasks, so that a wait begins when the loop calls it. Tasks made here would
    // already be waiting when the early tap comes.
    const std::pair<const char*, std::function<tasks::Task<>()>> prompts[] = {
        {"ok", [&] { return world.Get<IDownloadCheckController>()->WaitClickAsync(); }},
        {"retry", [&] { return world.Get<INetworkErrorController>()->WaitClickAsync(); }},
    };
    for (const auto& [button, wait] : prompts) {
        EXPECT_TRUE(world.Tap(button));  // before the call: not counted
        auto waiting = wait();
        // Frames alone must not end the wait, and the earlier tap must not surface late.
        world.harness.Step(3);
        EXPECT_FALSE(waiting.IsCompleted()) << button;
        EXPECT_TRUE(world.Tap(button));
        // Checked straight after the tap, with no step of its own in between, so the wait has to
        // end with the tap.
        EXPECT_TRUE(waiting.IsCompleted()) << button;
        // Throws if the wait ended in an error, which IsCompleted alone would not tell.
        waiting.Result();
    }
}

TEST(AudioSliders, MovesAreHeardAtOnceAndTheCloseDecidesBoth) {
    ControlsWorld world;
    AudioController controller(world.Get<IAudioDevice>());
    std::vector<float> music;
    std::vector<float> effects;
    std::vector<std::pair<float, float>> decided;
    auto musicWatch = controller.BgmVolumeObservable().Subscribe([&](float v) { music.push_back(v); });
    auto effectsWatch = controller.SeVolumeObservable().Subscribe([&](float v) { effects.push_back(v); });
    auto decidedWatch = controller.DecidedObservable().Subscribe(
        [&](const std::pair<float, float>& pair) { decided.push_back(pair); });
    world.harness.Step();
    auto& bgm = world.Widget<ui::Slider>("Bgm");
    // Three moves without a step between them all have to arrive, so the stream may not merge or
    // delay them.
    for (float value : {0.6F, 0.7F, 0.8F}) {
        bgm.SetValue(value);
    }
    world.Widget<ui::Slider>("Se").SetValue(0.1F);
    EXPECT_EQ(music, (std::vector<float>{0.6F, 0.7F, 0.8F}));
    EXPECT_EQ(effects, std::vector<float>{0.1F});
    EXPECT_TRUE(decided.empty());
    EXPECT_TRUE(world.Tap("close"));
    // One pair for the closing tap, with the last value of each slider and the music first: 0.8
    // and 0.1.
    EXPECT_EQ(decided, (std::vector<std::pair<float, float>>{{0.8F, 0.1F}}));
    controller.Dispose();
    // The slider still moves, but the controller is disposed, so the list keeps its three earlier
    // entries.
    bgm.SetValue(0.2F);
    EXPECT_EQ(music.size(), 3U);
}

TEST(AccountHandOver, TheFormIsCompleteWithANameOfThreeAndAPasswordOfEight) {
    ControlsWorld world;
    auto device = world.Get<ILoginOnceDevice>();
    std::vector<bool> complete;
    std::vector<AccountHandOver> handed;
    auto statusWatch = device->UpdateButtonStatusObservable().Subscribe(
        [&](bool status) { complete.push_back(status); });
    auto handWatch = device->InheritObservable().Subscribe(
        [&](const AccountHandOver& form) { handed.push_back(form); });
    world.harness.Step();
    const struct {
        const char* name;
        const char* password;
        bool complete;
    } table[] = {
        {"ab", "12345678", false},
        {"abc", "12345678", true},
        {"たろう", "12345678", true},  // three letters, nine bytes
        {"abc", "1234567", false},
        {"abc", "123456789", false},
    };
    for (const auto& row : table) {
        // The texts stay in the fields between rows, so after this line the form briefly pairs the
        // new name with the previous password. Only the status after both are set is compared.
        world.Widget<ui::InputField>("Name").SetText(row.name);
        world.Widget<ui::InputField>("Password").SetText(row.password);
        ASSERT_FALSE(complete.empty());
        // The rows probe both limits: two letters are too few and three are enough, counted in
        // characters and not bytes, while a password of 7 or 9 fails where 8 passes.
        EXPECT_EQ(complete.back(), row.complete) << row.name << " / " << row.password;
    }
    // Called directly on the concrete device, because no button in this scene is wired to the
    // handler.
    static_cast<LoginOnceDevice&>(*device).OnClickInherit();
    ASSERT_EQ(handed.size(), 1U);
    // The device hands over what the fields hold at that moment, here the texts of the table's
    // last row.
    EXPECT_EQ(handed[0].userName, "abc");
    EXPECT_EQ(handed[0].email, "");
    EXPECT_EQ(handed[0].password, "123456789");
}

TEST(RoomLocks, FlagsAndNumbersComeFromTheScenarioParameters) {
    scenario::testing::ScenarioHarness scenario;
    RoomLockController controller(std::make_shared<RoomLockDevice>(scenario.engine));
    // A parameter that has not been set reads as false, and a number as 0, instead of raising an
    // error.
    EXPECT_FALSE(controller.CheckFlag("V_SHINRAINOKUSARI_盗む")) << "no script has set it yet";
    EXPECT_EQ(controller.GetIntParam("F_MATSURIWOHIKAE_日付"), 0);
    scenario.engine.Params().Set<bool>("V_SHINRAINOKUSARI_盗む", true);
    scenario.engine.Params().Set<std::int32_t>("F_MATSURIWOHIKAE_日付", 7);
    // The same controller sees the new values without being rebuilt, so the device looks
    // parameters up when asked and keeps no copy from its construction.
    EXPECT_TRUE(controller.CheckFlag("V_SHINRAINOKUSARI_盗む"));
    EXPECT_EQ(controller.GetIntParam("F_MATSURIWOHIKAE_日付"), 7);
}

}  // namespace
}  // namespace vt::testing
