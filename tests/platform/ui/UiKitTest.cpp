/*
 * Checks small UI helpers: a gradient that recolours meshes, a picture fitted to the screen with
 * toggles to choose how, an outline that drives a material, a blinking group and alpha fades.
 * GradientView is called directly on hand-made meshes, while the others run in a loaded scene
 * whose harness is stepped or advanced in milliseconds. FitScene serves both the fitting and the
 * outline test, so a change to it affects both.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Tween.hpp"
#include "engine/core/GameObject.hpp"
#include "support/engine/EngineHarness.hpp"
#include "ui/kit/BlinkCanvasGroup.hpp"
#include "ui/kit/FitForScreen.hpp"
#include "ui/kit/GradientView.hpp"
#include "ui/kit/ImageOutline.hpp"
#include "ui/kit/SwitchPanel.hpp"
#include "ui/kit/TweenExtension.hpp"
#include "ui/layout/CanvasGroup.hpp"
#include "ui/layout/RectTransform.hpp"
#include "ui/widgets/Image.hpp"
#include "ui/widgets/Toggle.hpp"

using vt::engine::Color;
using vt::test::EngineHarness;

namespace {

vt::ui::UiMesh WhiteQuad(float width, float height) {
    vt::ui::UiMesh mesh;
    mesh.AddQuad({0, 0, width, height}, {1, 1, 1, 1});
    return mesh;
}

// The colour of the first vertex at that x.
Color ColorAtX(const vt::ui::UiMesh& mesh, float x) {
    // Compares floats exactly, which works because the tests ask for the very corner coordinates
    // they built the quad with. Without a match the result is a default Color.
    for (const auto& vertex : mesh.vertices) {
        if (vertex.position.x == x) {
            return vertex.color;
        }
    }
    return {};
}

TEST(GradientView, RunsFromBlackToWhiteAndShiftsWithTheOffset) {
    vt::ui::GradientView gradient;
    vt::ui::UiMesh mesh = WhiteQuad(100, 20);
    // A component not on a live object changes nothing.
    gradient.ModifyMesh(mesh);
    EXPECT_EQ(ColorAtX(mesh, 0), (Color{1, 1, 1, 1}));

    EngineHarness harness;
    harness.AddScene("Ui", R"({ "scene": "Ui", "objects": [ { "id": "g", "name": "G",
        "components": [ { "type": "GradientView" } ] } ] })");
    ASSERT_NE(harness.Load("Ui"), nullptr);
    auto* live = harness.Find("Ui/G")->Get<vt::ui::GradientView>();
    // ModifyMesh writes the colours in place, so each check starts from a fresh white quad.
    mesh = WhiteQuad(100, 20);
    live->ModifyMesh(mesh);
    // The scene sets no gradient fields, so this is the default: black at the left edge to white
    // at the right.
    EXPECT_EQ(ColorAtX(mesh, 0), (Color{0, 0, 0, 1}));
    EXPECT_EQ(ColorAtX(mesh, 100), (Color{1, 1, 1, 1}));

    // The offset is taken from the position along the width: the left edge goes from 0 to -0.5 and
    // the right edge from 1 to 0.5. Half of 255 is 127.5, which rounds to 128.
    live->SetOffset(0.5F);
    mesh = WhiteQuad(100, 20);
    live->ModifyMesh(mesh);
    EXPECT_EQ(ColorAtX(mesh, 0), (Color{0, 0, 0, 1}));  // before the first key: its colour
    const Color right = ColorAtX(mesh, 100);           // half way: mid-grey, in 8 bits
    EXPECT_FLOAT_EQ(right.r, 128.0F / 255.0F);

    // No extent along the axis: the colour at 0, no division by zero.
    live->SetOffset(0);
    vt::ui::UiMesh line;
    line.AddQuad({50, 0, 0.0F, 20}, {1, 1, 1, 1});
    // Both vertices lie at x 50, so the extent across is zero.
    line.vertices = {{{50, 0}, {1, 1, 1, 1}, {}}, {{50, 20}, {1, 1, 1, 1}, {}}};
    live->ModifyMesh(line);
    EXPECT_EQ(line.vertices[0].color, (Color{0, 0, 0, 1}));

    live->SetBlendMode(vt::ui::GradientView::Blend::Add);
    // Add sums each channel, alpha included: 0.25 + 0.5 = 0.75 and 0.5 + 0.5 = 1. Override takes
    // the second colour whole.
    EXPECT_EQ(live->BlendColor({0.25F, 0, 0, 0.5F}, {0.5F, 0.5F, 0, 0.5F}), (Color{0.75F, 0.5F, 0, 1}));
    live->SetBlendMode(vt::ui::GradientView::Blend::Override);
    EXPECT_EQ(live->BlendColor({0.25F, 0, 0, 0.5F}, {0.5F, 0.5F, 0, 0.5F}), (Color{0.5F, 0.5F, 0, 0.5F}));
}

// The toggles are matched to a method by object name: Fill and Fit name one, Odd does not.
// Renaming these objects would break the choice. Picture has no rect of its own, so its size comes
// from FitForScreen and the native size of 512 by 512.
constexpr const char* FitScene = R"({ "scene": "Title", "objects": [
  { "id": "canvas", "name": "Canvas", "layer": "UI", "components": [ { "type": "Canvas" } ] },
  { "id": "picture", "parent": "canvas", "name": "Picture", "layer": "UI",
    "components": [ { "type": "Image", "fields": { "nativeSize": [512, 512] } },
                    { "type": "ImageOutline", "fields": { "outlineColor": "#FF0000" } },
                    { "type": "FitForScreen", "fields": { "root": "#canvas/Canvas", "image": "#picture/Image",
                                                          "method": "Fill" } } ] },
  { "id": "choices", "parent": "canvas", "name": "Choices", "layer": "UI",
    "components": [ { "type": "ToggleGroup" },
                    { "type": "SwitchPanel", "fields": { "imagePanel": "#picture/FitForScreen",
                                                         "togleGroup": "#choices/ToggleGroup" } } ] },
  { "id": "fill", "parent": "choices", "name": "Fill", "layer": "UI",
    "rect": { "anchoredPosition": [-200, -300], "sizeDelta": [100, 50] },
    "components": [ { "type": "Image" }, { "type": "Toggle", "fields": { "group": "#choices/ToggleGroup" } } ] },
  { "id": "fit", "parent": "choices", "name": "Fit", "layer": "UI",
    "rect": { "anchoredPosition": [0, -300], "sizeDelta": [100, 50] },
    "components": [ { "type": "Image" }, { "type": "Toggle", "fields": { "group": "#choices/ToggleGroup" } } ] },
  { "id": "odd", "parent": "choices", "name": "Odd", "layer": "UI",
    "rect": { "anchoredPosition": [200, -300], "sizeDelta": [100, 50] },
    "components": [ { "type": "Image" }, { "type": "Toggle", "fields": { "group": "#choices/ToggleGroup" } } ] } ] })";

TEST(FitForScreen, FillCoversAndFitFitsTheCanvasAndTheTogglesChooseTheMethod) {
    EngineHarness harness;
    // Set before the scene loads, so that the first fit already works with this canvas.
    harness.Engine().SetScreenSize(1500, 750);  // a 2:1 canvas, a 1:1 picture
    harness.AddScene("Title", FitScene);
    ASSERT_NE(harness.Load("Title"), nullptr);
    harness.Step(2);
    vt::engine::GameObject* picture = harness.Find("Title/Canvas/Picture");
    auto* fit = picture->Get<vt::ui::FitForScreen>();
    // Fill scales by the larger ratio, 1500 / 512, so the width is covered and the height of 1500
    // runs past the canvas's 750.
    EXPECT_EQ(vt::ui::RectTransform(*picture).SizeDelta(), (vt::engine::Vector2{1500, 1500}));

    // The panel switched on the toggle of the current method.
    auto* fillToggle = harness.Find("Title/Canvas/Choices/Fill")->Get<vt::ui::Toggle>();
    auto* fitToggle = harness.Find("Title/Canvas/Choices/Fit")->Get<vt::ui::Toggle>();
    EXPECT_TRUE(fillToggle->IsOn());
    EXPECT_FALSE(fitToggle->IsOn());
    EXPECT_TRUE(harness.Tap("Title/Canvas/Choices/Fit"));
    EXPECT_EQ(fit->method, vt::ui::FitForScreen::ExpandMethod::Fit);
    // Both toggles share one group, so choosing Fit switches Fill off.
    EXPECT_FALSE(fillToggle->IsOn());
    // Refit applies the new method at once, and the size is read without a Step. Fit scales by the
    // smaller ratio, 750 / 512, which gives 750 by 750.
    fit->Refit();
    EXPECT_EQ(vt::ui::RectTransform(*picture).SizeDelta(), (vt::engine::Vector2{750, 750}));

    // A toggle named after no method is reported and changes nothing.
    EXPECT_TRUE(harness.Tap("Title/Canvas/Choices/Odd"));
    EXPECT_EQ(fit->method, vt::ui::FitForScreen::ExpandMethod::Fit);
}

TEST(ImageOutline, WritesTheMaterialOnlyWhenAValueChanged) {
    EngineHarness harness;
    harness.AddScene("Title", FitScene);
    ASSERT_NE(harness.Load("Title"), nullptr);
    harness.Step();
    auto* outline = harness.Find("Title/Canvas/Picture")->Get<vt::ui::ImageOutline>();
    const auto& material = outline->GetMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->GetColor("_OutlineColor"), (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(material->GetFloat("_Top"), 1);
    // The version stands for writes to the material: if it is the same after three more frames,
    // the unchanged values were not written again.
    const auto writes = material->Version();
    harness.Step(3);
    EXPECT_EQ(material->Version(), writes);
    outline->SetOutlineColor({0, 0, 1, 1});
    // A new colour is read after a frame has run, whereas disabling the component below clears the
    // outline to transparent with no Step between.
    harness.Step();
    EXPECT_EQ(material->GetColor("_OutlineColor"), (Color{0, 0, 1, 1}));
    outline->SetEnabled(false);
    EXPECT_EQ(material->GetColor("_OutlineColor"), (Color{0, 0, 0, 0}));
}

TEST(UiKit, BlinkingLoopsTheGroupAlphaAndFadesReachTheirEnd) {
    EngineHarness harness;
    harness.AddScene("Ui", R"({ "scene": "Ui", "objects": [
      { "id": "c", "name": "Canvas", "layer": "UI", "components": [ { "type": "Canvas" } ] },
      { "id": "b", "parent": "c", "name": "Blink", "layer": "UI",
        "components": [ { "type": "CanvasGroup" }, { "type": "Image" },
                        { "type": "BlinkCanvasGroup", "fields": { "durationSeconds": 0.5, "easeType": "Linear" } } ] } ] })");
    ASSERT_NE(harness.Load("Ui"), nullptr);
    vt::engine::GameObject* blink = harness.Find("Ui/Canvas/Blink");
    auto* group = blink->Get<vt::ui::CanvasGroup>();
    // A linear run of 0.5 s takes the alpha from 1 down to about 0, and the next 500 ms bring it
    // back near 1. The tolerance allows for frames that do not land exactly on the end of a run.
    harness.Advance(500);
    EXPECT_NEAR(group->Alpha(), 0, 0.05F);
    harness.Advance(500);
    EXPECT_NEAR(group->Alpha(), 1, 0.05F);
    // After two full runs the tween is still active, since it loops instead of completing.
    EXPECT_TRUE(blink->Get<vt::ui::BlinkCanvasGroup>()->Blink()->IsActive());

    auto* image = blink->Get<vt::ui::Image>();
    // With a duration of 0 the alpha is set inside the call, so it can be read without advancing.
    // This is the image's own alpha, separate from that of the blinking group.
    vt::ui::TweenExtension::FadeAlpha(*image, 0, 0.25F);
    EXPECT_FLOAT_EQ(image->Alpha(), 0.25F);
    auto fade = vt::ui::TweenExtension::FadeAlpha(*image, 1, 1, vt::engine::Ease::OutQuad);
    // 1100 ms outlasts the fade of 1 s, so the end value is exact and the tween is complete.
    harness.Advance(1100);
    EXPECT_FLOAT_EQ(image->Alpha(), 1);
    EXPECT_TRUE(fade->IsCompleted());
}

}  // namespace
