// The scenario's small views on the headless engine: the effect fades and
// their values, the camera's colour fade, the capture rectangle without the
// letter-box bars, the graphic layers' canvases, the back-log colour, the
// interface flag, and the text-input dialog and the title's new game against
// the real engine of the Scenario scene.

#include <gtest/gtest.h>

#include <cmath>

#include "../shell/ScenarioWorld.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/ColorFade.hpp"
#include "engine/render/PostProcessVolume.hpp"
#include "scenario/ScenarioEngine.hpp"
#include "support/engine/EngineHarness.hpp"
#include "tasks/Task.hpp"
#include "ui/layout/Canvas.hpp"
#include "ui/layout/CanvasScaler.hpp"
#include "ui/widgets/Button.hpp"
#include "ui/widgets/InputField.hpp"
#include "ui/widgets/Text.hpp"
#include "views/event/InputFieldView.hpp"
#include "views/scenario/BackLogComponentView.hpp"
#include "views/scenario/CustomScenarioGraphicView.hpp"
#include "views/scenario/CustomScenarioMainGame.hpp"
#include "views/scenario/ScenarioCameraView.hpp"
#include "views/scenario/ScenarioEffectView.hpp"
#include "views/scenario/ScenarioTitleView.hpp"
#include "views/scenario/ScenarioUiView.hpp"
#include "views/shell/ViewComponents.hpp"

namespace vt {
namespace {

// Absorbs float rounding only: one step of a colour byte is 1 / 255, about 0.0039, so this
// tolerance still tells neighbouring byte values apart.
constexpr float Near = 1e-4F;

// GoogleTest builds a new fixture for each test, so no scene, profile value or running fade
// carries over from one test to the next.
class ScenarioViews : public ::testing::Test {
protected:
    // Runs before any test loads a scene, since the scene texts name their components by type.
    ScenarioViews() { RegisterViewComponents(harness.Registry()); }

    // Puts the volume and both views on one object. The effect view finds its volume through the
    // reference "#camera/PostProcessVolume", which is the object's id and then the component's
    // type, while the tests look the object up by its name, "Camera".
    std::shared_ptr<engine::Scene> LoadCamera() {
        harness.AddScene("Stage", R"({"scene": "Stage", "objects": [
            {"id": "camera", "name": "Camera", "components": [
                {"type": "Camera2D"}, {"type": "PostProcessVolume"},
                {"type": "ScenarioEffectView", "fields": {"postProcessVolume": "#camera/PostProcessVolume"}},
                {"type": "ScenarioCameraView"}]}]})");
        return harness.Load("Stage");
    }
    // Dereferences without a check, so a test must first assert that the scene loaded. The same
    // holds for Profile.
    ScenarioEffectView& Effects(engine::Scene& scene) { return *scene.Find("Camera")->Get<ScenarioEffectView>(); }
    engine::PostProcessProfile& Profile(engine::Scene& scene) {
        return scene.Find("Camera")->Get<engine::PostProcessVolume>()->Profile();
    }

    test::EngineHarness harness;
};

TEST_F(ScenarioViews, EachEffectFadesItsParameterToTheTargetAndStaysOnUntilAllAreDeactivated) {
    auto scene = LoadCamera();
    ASSERT_TRUE(scene);
    ScenarioEffectView& effects = Effects(*scene);
    engine::PostProcessProfile& profile = Profile(*scene);

    // The second argument is the fade's length in seconds. The task stays in a local so that the
    // test can ask for its completion between frames.
    tasks::Task<> bloom = effects.BloomAsync(0.5F, 1, Fade::In);
    harness.Advance(500);
    EXPECT_FALSE(bloom.IsCompleted());
    // Halfway through only the open range is checked, so the shape of the fade curve is left free.
    EXPECT_GT(profile.bloom.intensity, 0);
    EXPECT_LT(profile.bloom.intensity, 10);
    // 500 + 600 = 1100 ms in all, which leaves 100 ms beyond the one-second fade for the frame
    // steps.
    harness.Advance(600);
    EXPECT_TRUE(bloom.IsCompleted());
    EXPECT_TRUE(profile.bloom.enabled);
    EXPECT_NEAR(profile.bloom.intensity, 10, Near);
    EXPECT_NEAR(profile.bloom.threshold, 0.99F, Near);

    // Intensity 0 is the same focus as a fade out; 1 the strongest blur.
    tasks::Task<> sharp = effects.BlurAsync(0, 0, Fade::In);
    // No frame is stepped between the call and this check, so a fade of zero seconds has to write
    // its value within the call itself.
    EXPECT_NEAR(profile.depthOfField.focusDistance, 10, Near);
    tasks::Task<> blur = effects.BlurAsync(1, 0, Fade::In);
    EXPECT_TRUE(profile.depthOfField.enabled);
    // More blur means a nearer focus: intensity 0 gives distance 10 and intensity 1 gives 0.1.
    EXPECT_NEAR(profile.depthOfField.focusDistance, 0.1F, Near);

    // A grey at intensity 0 and no time is the grey itself, at once; the red
    // of (1, 0.5, 0.5) at intensity 1 doubles.
    tasks::Task<> grey = effects.ColorGradeAsync(0, "#808080", 0, Fade::In);
    // 0x80 is 128, so the red is 128 / 255, about 0.502, and intensity 0 multiplies it by 1.
    EXPECT_NEAR(profile.colorGrading.colorFilter.r, 128 / 255.0F, Near);
    EXPECT_NEAR(profile.colorGrading.colorFilter.a, 1, Near);
    tasks::Task<> red = effects.ColorGradeAsync(1, "#FF8080", 0, Fade::In);
    EXPECT_NEAR(profile.colorGrading.colorFilter.r, 2, Near);
    // The same doubling takes green from about 0.502 to about 1.004. Both channels end above 1, so
    // the filter must not be clamped to the usual colour range.
    EXPECT_NEAR(profile.colorGrading.colorFilter.g, 2 * 128 / 255.0F, Near);

    // A fade out leaves the effect on.
    tasks::Task<> out = effects.BloomAsync(0, 0, Fade::Out);
    EXPECT_TRUE(profile.bloom.enabled);
    EXPECT_NEAR(profile.bloom.intensity, 0, Near);

    // Bloom is already at 0 here, so the blur and the colour filter are what still has to travel:
    // focus from 0.1 back to 10, red from 2 back to 1.
    tasks::Task<> off = effects.DeactivateAllAsync(0.5F);
    harness.Advance(600);
    ASSERT_TRUE(off.IsCompleted());
    EXPECT_FALSE(off.IsFaulted());
    EXPECT_FALSE(profile.bloom.enabled);
    EXPECT_FALSE(profile.depthOfField.enabled);
    EXPECT_FALSE(profile.colorGrading.enabled);
    // Switching off also restores the neutral values, bloom 0, focus 10 and a white filter, so an
    // effect enabled later does not begin from an old setting.
    EXPECT_NEAR(profile.bloom.intensity, 0, Near);
    EXPECT_NEAR(profile.depthOfField.focusDistance, 10, Near);
    EXPECT_NEAR(profile.colorGrading.colorFilter.r, 1, Near);
    EXPECT_NEAR(profile.colorGrading.colorFilter.b, 1, Near);
}

TEST_F(ScenarioViews, AColourOptionThatIsNoColourLeavesTheFilterAsItWas) {
    auto scene = LoadCamera();
    ASSERT_TRUE(scene);
    engine::PostProcessProfile& profile = Profile(*scene);
    // Sets a filter that is not white, red 1 and green 0xCC / 255 = 0.8, so that a reset would
    // show in the green.
    tasks::Task<> warm = Effects(*scene).ColorGradeAsync(0, "#FFCC99", 0, Fade::In);
    // A copy and not a reference, otherwise the checks below would compare the filter with itself.
    const engine::Color before = profile.colorGrading.colorFilter;
    // Intensity 1 would double a valid colour, so applying it to the old filter by mistake would
    // show as a red of 2. The bad option must also end the task normally, without a fault.
    tasks::Task<> typo = Effects(*scene).ColorGradeAsync(1, "orange", 0, Fade::In);
    EXPECT_TRUE(typo.IsCompleted());
    EXPECT_FALSE(typo.IsFaulted());
    EXPECT_NEAR(profile.colorGrading.colorFilter.r, before.r, Near);
    EXPECT_NEAR(profile.colorGrading.colorFilter.g, before.g, Near);
}

TEST_F(ScenarioViews, TheCameraFadeIsMadeCoveredSoTheFirstUncoverRevealsThePicture) {
    auto scene = LoadCamera();
    ASSERT_TRUE(scene);
    auto& camera = *scene->Find("Camera")->Get<ScenarioCameraView>();
    // Strength 1 is fully covered and 0 is clear, so fading the cover out reveals the picture. The
    // fade object is looked at only after this first call, and must then be at full strength
    // before a frame has passed.
    tasks::Task<> reveal = camera.FadeOutAsync(1);
    ASSERT_NE(camera.ColorFade(), nullptr);
    EXPECT_NEAR(camera.ColorFade()->Strength(), 1, Near);
    const engine::Color colour = camera.ColorFade()->GetColor();
    EXPECT_NEAR(colour.r, 0x2E / 255.0F, Near);
    EXPECT_NEAR(colour.g, 0x29 / 255.0F, Near);
    EXPECT_NEAR(colour.b, 0x30 / 255.0F, Near);
    harness.Advance(500);
    EXPECT_GT(camera.ColorFade()->Strength(), 0);
    EXPECT_LT(camera.ColorFade()->Strength(), 1);
    harness.Advance(600);
    EXPECT_TRUE(reveal.IsCompleted());
    EXPECT_NEAR(camera.ColorFade()->Strength(), 0, Near);

    // With zero seconds the cover is complete when the call returns; no frame is needed.
    tasks::Task<> cover = camera.FadeInAsync(0);
    EXPECT_TRUE(cover.IsCompleted());
    EXPECT_NEAR(camera.ColorFade()->Strength(), 1, Near);
}

// Needs no fixture, because CaptureRect is static and works from its arguments alone.
TEST(CustomScenarioMainGame, TheCaptureTakesTheGameAreaWithoutTheLetterBoxBars) {
    // Bars at the sides, no bars, and bars above and below. The viewport is in fractions of the
    // screen, the expected rectangle in whole pixels.
    const struct {
        engine::RectF viewport;
        int width;
        int height;
        // The numbers agree with rounding both edges and subtracting: in the first case 243.6
        // becomes 244 and 2192.4 becomes 2192, so the width is 1948. Rounding the width 1948.8 by
        // itself would give 1949.
        engine::RectInt expected;
    } cases[] = {
        {{0.1F, 0, 0.8F, 1}, 2436, 1125, {244, 0, 1948, 1125}},
        {{0, 0, 1, 1}, 1334, 750, {0, 0, 1334, 750}},
        {{0, 0.05F, 1, 0.9F}, 1334, 750, {0, 38, 1334, 675}},
    };
    for (const auto& c : cases) {
        const engine::RectInt rect = CustomScenarioMainGame::CaptureRect(c.viewport, c.width, c.height);
        EXPECT_EQ(rect.x, c.expected.x);
        EXPECT_EQ(rect.y, c.expected.y);
        EXPECT_EQ(rect.width, c.expected.width);
        EXPECT_EQ(rect.height, c.expected.height);
    }
}

TEST_F(ScenarioViews, GraphicLayersBecomeCameraCanvasesScaledByHeightExceptTheEndingSelection) {
    harness.AddScene("Layers", R"({"scene": "Layers", "objects": [
        {"id": "root", "name": "Root", "components": [{"type": "CustomScenarioGraphicView"}]}]})");
    auto scene = harness.Load("Layers");
    ASSERT_TRUE(scene);
    engine::GameObject& root = *scene->Find("Root");
    // Adds a child with a bare canvas under the root after the scene has loaded, so the view has
    // to pick up layers that did not exist when it was created.
    const auto layer = [&](const char* name) -> ui::Canvas& {
        engine::GameObject& object = scene->CreateObject(name, &root.GetTransform());
        return object.Add<ui::Canvas>();
    };
    ui::Canvas& plain = layer("Layer");
    // Differs from the exempt name below only in its capitals, which pins the exception as
    // case-sensitive.
    ui::Canvas& lower = layer("characterselect_Daikoku");
    ui::Canvas& kept = layer("CharacterSelect_Daikoku");
    // The view converts the new layers as frames run, so the checks have to wait for these steps.
    harness.Step(2);
    for (ui::Canvas* canvas : {&plain, &lower}) {
        EXPECT_EQ(canvas->Mode(), ui::RenderMode::Camera) << canvas->Owner().Name();
        const auto* scaler = canvas->Owner().Get<ui::CanvasScaler>();
        ASSERT_NE(scaler, nullptr) << canvas->Owner().Name();
        EXPECT_EQ(scaler->Mode(), ui::ScaleMode::ScaleWithScreenSize);
        EXPECT_FLOAT_EQ(scaler->Reference().x, 1334);
        EXPECT_FLOAT_EQ(scaler->Reference().y, 750);
        // Match 1 lets the height alone set the scale: a screen 1125 high gives 1125 / 750 = 1.5,
        // whatever its width.
        EXPECT_FLOAT_EQ(scaler->Match(), 1);
    }
    EXPECT_EQ(kept.Mode(), ui::RenderMode::Overlay);
    EXPECT_EQ(kept.Owner().Get<ui::CanvasScaler>(), nullptr);
}

TEST_F(ScenarioViews, ABackLogEntryIsDrawnInItsOwnColourWhateverItsTags) {
    // The red tag and the black base colour both differ from the colour expected below, so neither
    // can pass for the view's own.
    harness.AddScene("Log", R"({"scene": "Log", "objects": [
        {"id": "entry", "name": "Entry", "components": [
            {"type": "Text", "fields": {"text": "<color=#FF0000>赤</color>", "color": "#000000"}},
            {"type": "BackLogComponentView", "fields": {"textWidget": "#entry/Text"}}]}]})");
    auto scene = harness.Load("Log");
    ASSERT_TRUE(scene);
    harness.Step();
    const auto* text = scene->Find("Entry")->Get<ui::Text>();
    EXPECT_TRUE(text->IgnoreColorTags());
    EXPECT_NEAR(text->GetColor().r, 0xF7 / 255.0F, Near);
    EXPECT_NEAR(text->GetColor().b, 0xF5 / 255.0F, Near);
}

TEST_F(ScenarioViews, TheInterfaceFlagIsPublishedFirstAndAtEveryChange) {
    harness.AddScene("Ui", R"({"scene": "Ui", "objects": [
        {"id": "ui", "name": "ScenarioUI", "components": [{"type": "ScenarioUiView"}]}]})");
    auto scene = harness.Load("Ui");
    ASSERT_TRUE(scene);
    auto& view = *scene->Find("ScenarioUI")->Get<ScenarioUiView>();
    std::vector<bool> seen;
    auto subscription = view.IsShowingScenarioUiObservable().Subscribe([&](bool shown) { seen.push_back(shown); });
    // Frames without a change must publish nothing; a repeated value would lengthen the list
    // compared at the end.
    harness.Step(2);
    scene->Find("ScenarioUI")->SetActive(false);
    harness.Step(2);
    scene->Find("ScenarioUI")->SetActive(true);
    harness.Step(2);
    // The first value (shown) went out at the scene's first frame, before this
    // listener came; then each change.
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    subscription.Dispose();
}

// The dialog and the title against the Scenario scene's own engine.
class ScenarioEngineViews : public ::testing::Test {
protected:
    // The assertions return from the function they stand in, which a constructor does not allow.
    // When one fails here, GoogleTest skips the test body.
    void SetUp() override {
        ASSERT_TRUE(world.Boot());
        // Loaded after the boot because its views resolve from the Scenario and Common scenes. The
        // dialog starts hidden and fades for 0.2 s each way, which sets the waiting times in the
        // dialog test.
        world.harness.AddScene("Event", R"({"scene": "Event", "resolvesFrom": ["Scenario", "Common"], "objects": [
            {"id": "canvas", "name": "Canvas", "layer": "UI", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
             "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "fields": {"mode": "ScaleWithScreenSize", "reference": [1334, 750], "match": 1}}]},
            {"id": "dialog", "parent": "canvas", "name": "Dialog", "layer": "UI", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
             "components": [{"type": "UiView", "fields": {"visible": false, "show": {"kind": "Fade", "seconds": 0.2}, "hide": {"kind": "Fade", "seconds": 0.2}}},
                            {"type": "InputFieldView", "fields": {"uiView": "#dialog/UiView", "inputField": "#field/InputField",
                              "caption": "#caption/Text", "uiButton": "#decide/Button"}}]},
            {"id": "caption", "parent": "dialog", "name": "Caption", "layer": "UI", "rect": {"anchorMin": [0, 0.8], "anchorMax": [1, 1]},
             "components": [{"type": "Text"}]},
            {"id": "fieldText", "parent": "dialog", "name": "FieldText", "layer": "UI", "rect": {"anchorMin": [0, 0.4], "anchorMax": [1, 0.6]},
             "components": [{"type": "Text"}]},
            {"id": "field", "parent": "dialog", "name": "Field", "layer": "UI", "rect": {"anchorMin": [0, 0.4], "anchorMax": [1, 0.6]},
             "components": [{"type": "Image"}, {"type": "InputField", "fields": {"textComponent": "#fieldText/Text"}}]},
            {"id": "decide", "parent": "dialog", "name": "Decide", "layer": "UI", "rect": {"anchorMin": [0.4, 0], "anchorMax": [0.6, 0.2]},
             "components": [{"type": "Image"}, {"type": "Button"}]}]})");
        event = world.harness.Load("Event");
        ASSERT_TRUE(event);
    }

    // The script is tab-separated under a header row, with one label and one line of text.
    // Declared before the event scene, the world is destroyed after this fixture's hold on that
    // scene is released.
    testing::ScenarioWorld world{{{"stage", "Command\tText\n*E_TSURUMONO\n\tはい\n"}}};
    std::shared_ptr<engine::Scene> event;
};

TEST_F(ScenarioEngineViews, TheDialogCanBeDecidedOnlyWhenShownAndClosingItTurnsSkipOff) {
    auto& view = *event->Find("Canvas/Dialog")->Get<InputFieldView>();
    auto& button = *event->Find("Canvas/Dialog/Decide")->Get<ui::Button>();
    auto& field = *event->Find("Canvas/Dialog/Field")->Get<ui::InputField>();
    EXPECT_FALSE(button.Interactable());

    // Fills the caption, the starting text and the limit of 7 characters while the dialog is still
    // hidden.
    view.SetView("名前を入力してください", "おふく", 7);
    EXPECT_EQ(event->Find("Canvas/Dialog/Caption")->Get<ui::Text>()->GetText(), "名前を入力してください");
    EXPECT_EQ(field.GetText(), "おふく");
    EXPECT_EQ(field.CharacterLimit(), 7);

    tasks::Task<> show = view.ShowAsync();
    // 100 ms is half of the 200 ms fade: the button must stay locked until the show has finished,
    // not merely begun.
    world.harness.Advance(100);
    EXPECT_FALSE(show.IsCompleted());
    EXPECT_FALSE(button.Interactable());
    world.harness.Advance(200);
    ASSERT_TRUE(show.IsCompleted());
    EXPECT_TRUE(button.Interactable());

    int presses = 0;
    auto pressed = view.ClickDecisionButtonObservable().Subscribe([&](rx::Unit) {
        // Without the count, the check inside the listener would pass unnoticed if no press ever
        // arrived.
        ++presses;
        EXPECT_EQ(view.InputText(), "たろう");
    });
    // Replaces the starting text before the click, so the listener proves that InputText gives
    // what the field holds at the press.
    field.SetText("たろう");
    button.Click();
    EXPECT_EQ(presses, 1);

    // Skip is turned on first, so that finding it off after the hide means something.
    world.Engine().SetSkip(true);
    tasks::Task<> hide = view.HideAsync();
    world.harness.Advance(300);
    ASSERT_TRUE(hide.IsCompleted());
    EXPECT_FALSE(button.Interactable());
    EXPECT_FALSE(world.Engine().IsSkipping());
    pressed.Dispose();
}

TEST_F(ScenarioEngineViews, ANewGameGivesTheParametersBackTheirDefaults) {
    // Both parameters are moved away from their defaults first, or the checks after the start
    // would prove nothing.
    world.Engine().Params().Set<std::int32_t>("hp", 12);
    world.Engine().Params().Set<std::string>("player_name", "たろう");
    auto& title = *world.scenario->Find("ScenarioEngine")->Get<ScenarioTitleView>();
    title.GameStart();
    EXPECT_EQ(world.Engine().Params().Get<std::int32_t>("hp"), 100);
    EXPECT_EQ(world.Engine().Params().Get<std::string>("player_name"), "おふく");
    // GameStart resets the parameters but leaves no scenario running; the jump to a label starts
    // one. The label is passed without the asterisk it carries in the script.
    EXPECT_TRUE(world.Engine().IsEndOfScenario());
    title.JumpLabel("E_TSURUMONO");
    world.harness.Step(2);
    EXPECT_FALSE(world.Engine().IsEndOfScenario());
}

TEST_F(ScenarioEngineViews, AFlaggedObjectIsShownExactlyWhileItsScenarioFlagIsTrue) {
    // The panel starts inactive, so the first true flag has to switch it on.
    world.harness.AddScene("Flags", R"({"scene": "Flags", "resolvesFrom": ["Scenario", "Common"], "objects": [
        {"id": "panel", "name": "Panel", "active": false},
        {"id": "flags", "name": "Flags", "components": [
            {"type": "ScenarioFlagActive", "fields": {"parameter": "ending_select_open", "target": "#panel"}}]}]})");
    auto flags = world.harness.Load("Flags");
    ASSERT_TRUE(flags);
    engine::GameObject* panel = flags->Find("Panel");
    // Each pair is the flag set and the state expected one frame later. The repeated true checks
    // that an unchanged flag keeps the panel shown, and the last pair that it can return after
    // being hidden.
    const std::pair<bool, bool> steps[] = {{true, true}, {true, true}, {false, false}, {true, true}};
    for (const auto& [flag, shown] : steps) {
        world.Engine().Params().Set<bool>("ending_select_open", flag);
        world.harness.Step();
        EXPECT_EQ(panel->ActiveSelf(), shown) << flag;
    }
}

}  // namespace
}  // namespace vt
