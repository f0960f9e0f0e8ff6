/*
 * Checks how cameras turn a scene into pictures: screen captures, viewports, layer filtering,
 * offscreen rendering and post-processing effects. Scenes and effect profiles are given as JSON to
 * an engine harness, and the results are read from the commands its recording renderer keeps for
 * the last frame or the last offscreen picture. The viewport, blur and resize calculations are
 * called directly, without a scene. Files must be added before the load that refers to them, and a
 * frame's commands exist after a step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera2D.hpp"
#include "engine/render/LetterboxCamera.hpp"
#include "engine/render/PostProcessVolume.hpp"
#include "engine/render/ScreenCapture.hpp"
#include "engine/render/Texture2dExtensions.hpp"
#include "log/Log.hpp"
#include "support/engine/EngineHarness.hpp"
#include "tasks/Cancellation.hpp"

using vt::engine::Camera2D;
using vt::engine::DrawKind;
using vt::engine::EffectKind;
using vt::engine::Image;
using vt::engine::RectInt;
using vt::test::EngineHarness;

namespace {

// The clear colour has three different channels, so a swap of red and blue would show. The volume
// names its profile without the ".profile.json" ending under which the tests add the file.
constexpr const char* CameraScene = R"({"scene": "View", "objects": [
    {"id": "camera", "name": "Camera", "tag": "MainCamera", "components": [
        {"type": "Camera2D", "fields": {"clearColor": "#336699"}},
        {"type": "PostProcessVolume", "fields": {"profile": "fx/Event"}}]},
    {"id": "deck", "name": "Deck", "components": [
        {"type": "SpriteRenderer", "fields": {"size": [2, 1]}}]}]})";

// Two entries are there to be left out: colour grading is complete but disabled, and the
// vignette's intensity is a string where a number belongs.
constexpr const char* EventProfile = R"({
    "bloom": {"enabled": true, "intensity": 2, "threshold": 0.9},
    "depthOfField": {"enabled": true, "focusDistance": 5.05},
    "colorGrading": {"enabled": false, "colorFilter": [1.5, 1.5, 1.5, 1]},
    "vignette": {"enabled": true, "color": "#102030", "intensity": "strong"}})";

}  // namespace

TEST(ScreenCapture, CompletesAtTheEndOfTheFrameWithTheClippedRectangle) {
    EngineHarness harness;
    auto& capture = harness.Engine().Capture();
    // The default screen is 1334 x 750. A rectangle keeps the part that overlaps it: 1334 - 1300 =
    // 34 by 750 - 700 = 50 for the second row, and 20 - 10 = 10 columns for the one starting at
    // -10.
    const struct {
        RectInt asked;
        int width;
        int height;
    } table[] = {
        {{0, 0, 1334, 750}, 1334, 750},
        {{1300, 700, 100, 100}, 34, 50},  // clipped at the upper right
        {{-10, 0, 20, 20}, 10, 20},
        {{2000, 0, 20, 20}, 0, 0},  // off the screen: an empty picture
    };
    for (const auto& row : table) {
        auto task = capture.CaptureAsync(row.asked);
        // The picture is taken at the end of a frame, so the task must still be open until the
        // step has run.
        EXPECT_FALSE(task.IsCompleted());
        harness.Step();
        ASSERT_TRUE(task.IsCompleted());
        const Image image = task.Result();
        EXPECT_EQ(image.width, row.width);
        EXPECT_EQ(image.height, row.height);
    }
}

TEST(ScreenCapture, ACancelledWaitEndsWithoutReading) {
    EngineHarness harness;
    vt::tasks::CancellationTokenSource cancel;
    auto task = harness.Engine().Capture().CaptureAsync({0, 0, 10, 10}, cancel.Token());
    cancel.Cancel();
    // No step comes before this check: the cancellation ends the task itself, without waiting for
    // the end of the frame.
    EXPECT_TRUE(task.IsCanceled());
}

TEST(Camera2D, ThePixelRectangleOfAViewportRoundsEachEdge) {
    EngineHarness harness;
    harness.Engine().SetScreenSize(2436, 1125);
    harness.AddScene("Box", R"({"scene": "Box", "objects": [{"id": "c", "name": "Camera",
        "components": [{"type": "Camera2D"}]}]})");
    auto scene = harness.Load("Box");
    ASSERT_TRUE(scene);
    Camera2D& camera = *scene->Find("Camera")->Get<Camera2D>();
    // The left edge is 243.6 and rounds to 244, the right edge 2192.4 and rounds to 2192, which
    // leaves a width of 1948. Rounding the width by itself would give 1948.8, so 1949.
    camera.SetViewport({0.1F, 0, 0.8F, 1});
    EXPECT_EQ(camera.PixelRectInt(), (RectInt{244, 0, 1948, 1125}));
}

TEST(LetterboxCamera, KeepsTheGameAspectWithBarsOnTheLongerSide) {
    // The first row is the game's own aspect and fills the screen. A screen twice as wide gives
    // the game half the width, 0.5, and splits the rest into two bars of 0.25; twice the height
    // does the same vertically.
    const struct {
        int width;
        int height;
        vt::engine::RectF viewport;
    } table[] = {
        {1334, 750, {0, 0, 1, 1}},
        {2668, 750, {0.25F, 0, 0.5F, 1}},   // bars left and right
        {1334, 1500, {0, 0.25F, 1, 0.5F}},  // bars above and below
    };
    for (const auto& row : table) {
        const auto viewport = vt::engine::LetterboxCamera::ViewportFor(row.width, row.height);
        EXPECT_NEAR(viewport.x, row.viewport.x, 1e-4) << row.width << "x" << row.height;
        EXPECT_NEAR(viewport.y, row.viewport.y, 1e-4);
        EXPECT_NEAR(viewport.width, row.viewport.width, 1e-4);
        EXPECT_NEAR(viewport.height, row.viewport.height, 1e-4);
    }
}

TEST(Camera2D, RenderToImageDrawsTheCameraAloneAtThePicturesSize) {
    EngineHarness harness;
    // The screen has ten times the picture's size, so a result measured in screen pixels would
    // miss the expected values widely.
    harness.Engine().SetScreenSize(1080, 2340);
    // The camera's volume names this profile; the empty object supplies the file without asking
    // for any effect.
    harness.AddFile("fx/Event.profile.json", "{}");
    harness.AddScene("View", CameraScene);
    auto scene = harness.Load("View");
    ASSERT_TRUE(scene);
    const Camera2D& camera = *scene->Find("Camera")->Get<Camera2D>();
    const Image picture = camera.RenderToImage(108, 234);
    EXPECT_EQ(picture.width, 108);
    EXPECT_EQ(picture.height, 234);
    EXPECT_EQ(picture.At(0, 0)[0], 0x33);  // the camera's clear colour
    EXPECT_EQ(picture.At(0, 0)[2], 0x99);
    // 234 pixels show 7.5 units: the 2 x 1 sprite is 62.4 x 31.2 pixels, centred.
    const auto* drawn = dynamic_cast<const vt::engine::RecordingRenderer*>(harness.Engine().Renderer());
    ASSERT_NE(drawn, nullptr);
    // The offscreen picture has a record of its own, looked up here by the object's path.
    const auto* sprite = drawn->LastOffscreen().Find("View/Deck");
    ASSERT_NE(sprite, nullptr);
    EXPECT_NEAR(sprite->screenRect.width, 62.4F, 1e-3);
    // The middle of 108 pixels is 54, and half the sprite's width is 31.2, so its left edge is at
    // 22.8.
    EXPECT_NEAR(sprite->screenRect.x, 54 - 31.2F, 1e-3);
}

TEST(Camera2D, EachCameraDrawsOnlyItsCullingLayers) {
    EngineHarness harness;
    harness.AddScene("View", R"({"scene": "View", "objects": [
        {"id": "room", "name": "RoomCamera", "components": [
            {"type": "Camera2D", "fields": {"depth": 0, "cullingLayers": ["Default", "Room"]}}]},
        {"id": "stage", "name": "StageCamera", "components": [
            {"type": "Camera2D", "fields": {"depth": 10, "cullingLayers": ["ScenarioUI", "Nowhere"]}}]},
        {"id": "all", "name": "EveryLayerCamera", "components": [{"type": "Camera2D", "fields": {"depth": 20}}]},
        {"id": "floor", "name": "Floor", "layer": "Room", "components": [{"type": "SpriteRenderer"}]},
        {"id": "line", "name": "Line", "layer": "ScenarioUI", "components": [{"type": "SpriteRenderer"}]}]})");
    vt::log::Capture log;
    auto scene = harness.Load("View");
    ASSERT_TRUE(scene);
    // An unknown layer is reported and left out; the camera still draws the other layer in its
    // list.
    EXPECT_EQ(log.Count(vt::log::Severity::Warning, "no such layer: \"Nowhere\""), 1);
    harness.Step();

    std::vector<std::string> drawn;
    // Just the sprite commands are gathered, with repeats kept, because an object appears once for
    // each camera that shows it.
    for (const auto& command : harness.LastFrame().Commands()) {
        if (command.kind == DrawKind::Sprite) {
            drawn.push_back(command.objectPath);
        }
    }
    // Camera by camera in depth order; the last shows every layer.
    EXPECT_EQ(drawn, (std::vector<std::string>{"View/Floor", "View/Line", "View/Floor", "View/Line"}));
}

TEST(PostProcessVolume, RecordsTheEnabledEffectsWithTheirExactValues) {
    EngineHarness harness;
    harness.AddFile("fx/Event.profile.json", EventProfile);
    harness.AddScene("View", CameraScene);
    vt::log::Capture log;
    auto scene = harness.Load("View");
    ASSERT_TRUE(scene);
    // The bad value costs one warning for its field; the vignette itself stays on with its colour,
    // as the frame shows.
    EXPECT_EQ(log.Count(vt::log::Severity::Warning, "fx/Event.profile.json: vignette: 'intensity'"), 1);
    harness.Step();

    // These point into the recorded frame, so they are used up before the next step records
    // another one.
    std::vector<const vt::engine::DrawCommand*> effects;
    for (const auto& command : harness.LastFrame().Commands()) {
        if (command.kind == DrawKind::Effect) {
            effects.push_back(&command);
        }
    }
    ASSERT_EQ(effects.size(), 3U);  // grading is off
    // The effects come in the renderer's order, not the file's: the profile lists bloom first, yet
    // depth of field leads.
    EXPECT_EQ(effects[0]->effect, EffectKind::DepthOfField);
    EXPECT_EQ(effects[0]->values.x, 5.05F);
    EXPECT_EQ(effects[1]->text, "Bloom");
    // Bloom packs its intensity into x and its threshold into y.
    EXPECT_EQ(effects[1]->values.x, 2);
    EXPECT_EQ(effects[1]->values.y, 0.9F);
    EXPECT_EQ(effects[2]->effect, EffectKind::Vignette);
    // The green byte 0x20 is 32 of 255, about 0.125, once it becomes a float.
    EXPECT_NEAR(effects[2]->color.g, 0x20 / 255.0F, 1e-6);
    EXPECT_EQ(effects[2]->screenRect.width, 1334);

    // The volume holds its own copy: switching grading on shows in the next frame.
    auto& volume = *scene->Find("Camera")->Get<vt::engine::PostProcessVolume>();
    volume.Profile().colorGrading.enabled = true;
    harness.Step();
    int grading = 0;
    for (const auto& command : harness.LastFrame().Commands()) {
        grading += command.effect == EffectKind::ColorGrading ? 1 : 0;
    }
    EXPECT_EQ(grading, 1);
}

TEST(DepthOfField, BlurGrowsAsTheFocusDistanceFalls) {
    const struct {
        float distance;
        float blur;
    } table[] = {{20, 0}, {10, 0}, {5.05F, 0.5F}, {0.1F, 1}, {0, 1}};
    for (const auto& row : table) {
        vt::engine::DepthOfField field{true, row.distance};
        EXPECT_NEAR(field.BlurAmount(), row.blur, 1e-4) << row.distance;
    }
}

TEST(Texture2dExtensions, GetResizedFiltersIntoThePicturesNewSize) {
    Image source(2, 1);
    source.At(1, 0)[0] = 255;  // black, then red
    const Image wide = vt::engine::Texture2dExtensions::GetResized(source, 4, 2);
    ASSERT_EQ(wide.width, 4);
    ASSERT_EQ(wide.height, 2);
    EXPECT_EQ(wide.At(0, 0)[0], 0);
    // Pixel centres are mapped: column 1 of 4 lies at 1.5 * 2 / 4 - 0.5 = 0.25 in the source, and
    // 0.25 * 255 rounds to 64. Columns 0 and 3 fall outside the source centres and take the edge
    // colour.
    EXPECT_EQ(wide.At(1, 1)[0], 64);  // a quarter of the way to red
    EXPECT_EQ(wide.At(3, 0)[0], 255);
    EXPECT_EQ(wide.At(3, 0)[3], 255);
    // Asking for the size it already has must leave every pixel as it was.
    const Image same = vt::engine::Texture2dExtensions::GetResized(wide, 4, 2);
    EXPECT_EQ(same.pixels, wide.pixels);
    // A width of zero gives an empty picture.
    EXPECT_TRUE(vt::engine::Texture2dExtensions::GetResized(source, 0, 5).IsEmpty());
}
