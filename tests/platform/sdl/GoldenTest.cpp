/*
 * Draws one fixed frame in the software raster and compares the pixels with a stored picture. The
 * frame is built in code from sprites, text, a mesh, an effect and a fade, so a change in how one
 * of them is drawn shows up as differing pixels. The order of the commands matters, since later
 * ones are drawn over earlier ones.
 */
#include <gtest/gtest.h>

#include <memory>

#include "SdlFixtures.hpp"
#include "engine/render/DrawList.hpp"

using vt::engine::DrawCommand;
using vt::engine::DrawKind;
using vt::engine::Image;

namespace {

// A small still life: a sky, a deck with a figure, a caption in both
// languages, a dimming fade and a vignette; every kind the raster draws.
vt::engine::DrawList FixtureFrame() {
    vt::engine::DrawList list;
    Image sky(1, 64);
    // Row 0 is the top of an image, so the sky gets lighter downwards: red runs from 40 to 103 and
    // green from 90 to 153, within a byte.
    for (int y = 0; y < 64; ++y) {
        std::uint8_t* pixel = sky.At(0, y);
        pixel[0] = static_cast<std::uint8_t>(40 + y);
        pixel[1] = static_cast<std::uint8_t>(90 + y);
        pixel[2] = 200;
    }
    // One command is reused for the three sprites, so a field that is not set again, such as the
    // white colour, carries over to the next.
    DrawCommand command;
    command.kind = DrawKind::Sprite;
    command.color = {1, 1, 1, 1};
    // Screen rectangles start at the lower left: the sky fills y 250 to 750 and the deck 0 to 250,
    // which together cover the screen.
    command.screenRect = {0, 250, 1334, 500};
    command.sprite = vt::engine::Sprite::FromImage("sky", sky);
    list.Add(command);
    command.screenRect = {0, 0, 1334, 250};
    command.sprite = vt::engine::Sprite::FromImage("deck", Image(1, 1, 150, 100, 60));
    list.Add(command);
    Image figure(8, 16, 240, 220, 200);
    for (int x = 0; x < 8; ++x) {
        figure.At(x, 0)[3] = 0;  // a transparent top row
    }
    command.screenRect = {600, 150, 80, 160};
    command.sprite = vt::engine::Sprite::FromImage("figure", figure);
    command.flipX = true;
    list.Add(command);

    DrawCommand caption;
    caption.kind = DrawKind::Text;
    caption.text = "Deck / 甲板 あさ";
    caption.screenRect = {40, 660, 600, 48};
    caption.color = {1, 1, 1, 1};
    list.Add(caption);

    auto mesh = std::make_shared<vt::engine::DrawMesh>();
    // Each vertex is a position, a colour and a texture coordinate; the half alpha of the third
    // makes the triangle fade towards its top.
    mesh->vertices = {{{1000, 500}, {1, 0.8F, 0.2F, 1}, {0, 0}},
                      {{1200, 500}, {1, 0.2F, 0.2F, 1}, {1, 0}},
                      {{1100, 650}, {1, 1, 1, 0.5F}, {0.5F, 1}}};
    mesh->indices = {0, 1, 2};
    DrawCommand triangle;
    triangle.kind = DrawKind::Mesh;
    triangle.mesh = mesh;
    list.Add(triangle);

    DrawCommand vignette;
    vignette.kind = DrawKind::Effect;
    vignette.effect = vt::engine::EffectKind::Vignette;
    vignette.color = {0, 0, 0, 1};
    vignette.values = {0.4F, 0};
    vignette.screenRect = {0, 0, 1334, 750};
    list.Add(vignette);

    // Added last, so the quarter-strength black darkens everything before it, the vignette
    // included.
    DrawCommand fade;
    fade.kind = DrawKind::Fade;
    fade.color = {0, 0, 0, 0.25F};
    fade.screenRect = {0, 0, 1334, 750};
    list.Add(fade);
    return list;
}

}  // namespace

TEST(Golden, TheFixtureFrameMatchesItsGoldenImage) {
    vt::test::SdlWorld world;
    auto raster = world.Raster();
    ASSERT_TRUE(raster);
    // The frame's rectangles are laid out for 1334 x 750, the default size of the raster.
    raster->Draw(FixtureFrame());
    vt::test::ExpectMatchesGolden(raster->ReadPixels({0, 0, 1334, 750}), "raster-fixture", world.codec);
}
