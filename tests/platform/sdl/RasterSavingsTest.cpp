// The raster leaves out what cannot show and keeps an unchanged frame; these
// check that it never leaves out what does show.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SdlFixtures.hpp"
#include "engine/render/DrawList.hpp"
#include "sdl/FrameMemory.hpp"

using vt::engine::Color;
using vt::engine::DrawCommand;
using vt::engine::DrawKind;
using vt::engine::DrawList;
using vt::engine::Image;
using vt::engine::RectF;
using vt::engine::Sprite;
using vt::engine::SpriteRef;

namespace {

// Without a sprite the quad is a plain fill in the given colour; with one the colour is a tint,
// and the default white leaves the picture as it is.
DrawCommand Quad(RectF rect, SpriteRef sprite, Color color = {1, 1, 1, 1}) {
    DrawCommand command;
    command.kind = DrawKind::Sprite;
    command.screenRect = rect;
    command.sprite = std::move(sprite);
    command.color = color;
    return command;
}

// The pixel at a screen point (origin lower left) as r, g, b.
std::vector<int> PixelAt(vt::sdl::SdlRenderer& raster, int x, int y) {
    // Alpha is left out of the result, so the expected values below have three numbers.
    const Image pixel = raster.ReadPixels({x, y, 1, 1});
    return {pixel.pixels[0], pixel.pixels[1], pixel.pixels[2]};
}

}  // namespace

// Each case draws red over the whole screen and then a cover. If the raster drops the red under a
// cover that does not fully hide it, the red is missing from both probed corners and the case
// fails.
TEST(RasterSavings, OnlyAnOpaqueCoverOfTheWholeScreenHidesWhatIsUnderIt) {
    vt::test::SdlWorld world;
    auto raster = world.Raster(80, 40);
    ASSERT_TRUE(raster);
    const SpriteRef red = Sprite::FromImage("red", Image(1, 1, 255, 0, 0));
    Image holed(4, 4, 0, 0, 255);
    holed.At(0, 0)[3] = 0;  // one clear texel: no longer opaque
    struct Case {
        std::string name;
        DrawCommand cover;
        bool hides;
    };
    // The quad itself covers the screen; only its clip leaves x 40 to 79 red. A check that looked
    // at the rectangle alone would wrongly take it for a full cover.
    DrawCommand clipped = Quad({0, 0, 80, 40}, nullptr, {0, 0, 1, 1});
    clipped.clipped = true;
    clipped.clipRect = {0, 0, 40, 40};
    // Spans x -5 to 85 and y -5 to 45, so a cover need not match the 80 x 40 screen exactly to
    // hide what is under it.
    DrawCommand fade = Quad({-5, -5, 90, 50}, nullptr, {0, 0, 1, 1});
    fade.kind = DrawKind::Fade;
    // The cases that must not hide each miss by one property: alpha, a clear texel, half a pixel
    // of width, or the clip.
    const std::vector<Case> cases = {
        {"a colour over the screen", Quad({0, 0, 80, 40}, nullptr, {0, 0, 1, 1}), true},
        {"a fade past the screen's edges", fade, true},
        {"an opaque picture", Quad({0, 0, 80, 40}, Sprite::FromImage("blue", Image(2, 2, 0, 0, 255))), true},
        {"a colour nearly opaque", Quad({0, 0, 80, 40}, nullptr, {0, 0, 1, 0.99F}), false},
        {"a picture with a clear texel", Quad({0, 0, 80, 40}, Sprite::FromImage("holed", holed)), false},
        {"a colour short of one edge", Quad({0, 0, 79.5F, 40}, nullptr, {0, 0, 1, 1}), false},
        {"a colour clipped to half", clipped, false},
    };
    for (const Case& test : cases) {
        DrawList list;
        list.Add(Quad({0, 0, 80, 40}, red));
        list.Add(test.cover);
        raster->Draw(list);
        // Where the cover is not opaque or does not reach, the red shows
        // through (the clear texel is at the top left).
        const std::vector<int> corner = PixelAt(*raster, 79, 39);
        // Two probes are needed: stretched over the screen, the clear texel fills only x 0 to 19
        // and y 30 to 39, while the short and the clipped cover leave red only at the right.
        const std::vector<int> topLeft = PixelAt(*raster, 0, 39);
        // Any red above zero counts, because a cover of alpha 0.99 lets only about 2 or 3 of 255
        // through.
        const bool redShows = corner[0] > 0 || topLeft[0] > 0;
        EXPECT_EQ(redShows, !test.hides) << test.name;
        // Drawn over the cover, a later command still shows.
        list.Add(Quad({10, 10, 10, 10}, red));
        // Only commands before the cover may be dropped; this one comes after it and must be drawn
        // in every case.
        raster->Draw(list);
        EXPECT_EQ(PixelAt(*raster, 15, 15), (std::vector<int>{255, 0, 0})) << test.name;
    }
}

// A rectangle includes its first pixel and excludes its end: x 10 with width 20 fills 10 to 29,
// and 30 keeps the grey. The probes sit on both sides of such edges, so a fill that is off by one
// pixel fails.
TEST(RasterSavings, AColourOnWholePixelsFillsExactlyItsRectangleAndItsClip) {
    vt::test::SdlWorld world;
    auto raster = world.Raster(60, 30);
    DrawList list;
    list.Add(Quad({0, 0, 60, 30}, Sprite::FromImage("grey", Image(1, 1, 100, 100, 100))));
    list.Add(Quad({10, 5, 20, 10}, nullptr, {1, 0, 0, 1}));       // opaque red, x 10-29, y 5-14
    list.Add(Quad({40, 5, 10, 10}, nullptr, {0, 0, 1, 0.5F}));    // half-strength blue
    DrawCommand clipped = Quad({0, 20, 60, 10}, nullptr, {0, 1, 0, 1});
    clipped.clipped = true;
    clipped.clipRect = {0, 0, 5, 30};  // only x 0-4 of the green band
    list.Add(clipped);
    raster->Draw(list);
    EXPECT_EQ(PixelAt(*raster, 10, 5), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(PixelAt(*raster, 29, 14), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(PixelAt(*raster, 30, 14), (std::vector<int>{100, 100, 100}));
    EXPECT_EQ(PixelAt(*raster, 9, 5), (std::vector<int>{100, 100, 100}));
    EXPECT_EQ(PixelAt(*raster, 29, 15), (std::vector<int>{100, 100, 100}));
    // Half blue over grey 100 gives red 100 * 0.5 = 50 and blue 255 * 0.5 + 100 * 0.5 = 177.5; the
    // tolerance of 2 leaves room for rounding.
    const std::vector<int> blended = PixelAt(*raster, 45, 10);
    EXPECT_NEAR(blended[0], 50, 2);
    EXPECT_NEAR(blended[2], 178, 2);
    // The green band covers the full width at this height, so only the clip can separate pixel 4
    // from pixel 5.
    EXPECT_EQ(PixelAt(*raster, 4, 25), (std::vector<int>{0, 255, 0}));
    EXPECT_EQ(PixelAt(*raster, 5, 25), (std::vector<int>{100, 100, 100}));
}

// All frames go to the same raster, so each Draw is judged against the frame before it. The order
// of the steps matters: a change wrongly taken for the same frame leaves the previous colour at
// the probed pixel.
TEST(RasterSavings, EveryChangeThatDrawsDifferentlyIsDrawn) {
    vt::test::SdlWorld world;
    auto raster = world.Raster(40, 20);
    const SpriteRef green = Sprite::FromImage("green", Image(1, 1, 0, 255, 0));
    DrawList first;
    first.Add(Quad({0, 0, 40, 20}, green));
    raster->Draw(first);
    EXPECT_EQ(PixelAt(*raster, 5, 5), (std::vector<int>{0, 255, 0}));
    // The same frame again (even from other objects) keeps the picture.
    DrawList again = first;
    // The command is copied out before Clear empties the list it came from. Only the object path
    // changes, which has no effect on the pixels.
    DrawCommand renamed = again.Commands().front();
    renamed.objectPath = "Other/Path";
    again.Clear();
    again.Add(renamed);
    raster->Draw(again);
    EXPECT_EQ(PixelAt(*raster, 5, 5), (std::vector<int>{0, 255, 0}));
    // New pixels under the same name are a new picture.
    DrawList repainted;
    // The sprite has the name of the first one but blue pixels, so recognising a picture by name
    // alone would keep the green.
    repainted.Add(Quad({0, 0, 40, 20}, Sprite::FromImage("green", Image(1, 1, 0, 0, 255))));
    raster->Draw(repainted);
    EXPECT_EQ(PixelAt(*raster, 5, 5), (std::vector<int>{0, 0, 255}));
    // A tint, a move and a new command each draw.
    DrawList tinted;
    // Half alpha gives 255 * 0.5, rounded to 128, over black; the blue of the previous frame must
    // not shine through.
    tinted.Add(Quad({0, 0, 40, 20}, green, {1, 1, 1, 0.5F}));
    raster->Draw(tinted);
    EXPECT_EQ(PixelAt(*raster, 5, 5)[1], 128);
    DrawList moved;
    // The quad now covers only x 20 to 39, so the probed pixel must go back to black instead of
    // keeping old content.
    moved.Add(Quad({20, 0, 20, 20}, green));
    raster->Draw(moved);
    EXPECT_EQ(PixelAt(*raster, 5, 5), (std::vector<int>{0, 0, 0}));
    // The same list object grows by one command, so the raster has to compare contents and not
    // just which list it was given.
    moved.Add(Quad({0, 0, 10, 10}, green));
    raster->Draw(moved);
    EXPECT_EQ(PixelAt(*raster, 5, 5), (std::vector<int>{0, 255, 0}));
}

// The two wrong answers do not cost the same: a false "different" only draws a frame again, while
// a false "same" leaves an outdated picture on the screen. Doubtful pairs must therefore count as
// different.
TEST(RasterSavings, TwoCommandsDrawTheSameOnlyWhenEverythingDrawnIsEqual) {
    using vt::sdl::FrameMemory;
    DrawCommand base = Quad({1, 2, 3, 4}, Sprite::FromImage("a", Image(1, 1)));
    base.objectPath = "Scene/A";
    EXPECT_TRUE(FrameMemory::DrawSame(base, base));
    DrawCommand otherPath = base;
    otherPath.objectPath = "Scene/B";
    EXPECT_TRUE(FrameMemory::DrawSame(base, otherPath));
    DrawCommand byName = Quad({1, 2, 3, 4}, nullptr);
    byName.assetKey = "sprites/a";
    DrawCommand sameName = byName;
    // Both commands carry the same name, one as an asset key and one in a sprite without an image.
    sameName.sprite = std::make_shared<Sprite>(Sprite{"sprites/a", nullptr});
    sameName.assetKey.clear();
    EXPECT_FALSE(FrameMemory::DrawSame(byName, sameName)) << "a sprite and a key: told apart, to be safe";

    // Each call builds a new text object, so two calls with the same x give equal glyphs at
    // different addresses, and a comparison of pointers would fail.
    auto glyphs = [](float x) {
        auto text = std::make_shared<vt::engine::DrawText>();
        text->faces = {"fonts/ui-latin"};
        vt::engine::DrawGlyph glyph;
        glyph.codePoint = U'A';
        glyph.pixelSize = 20;
        glyph.pen = {x, 10};
        glyph.color = {1, 1, 1, 1};
        text->glyphs.push_back(glyph);
        return text;
    };
    DrawCommand text;
    text.kind = DrawKind::Text;
    text.glyphs = glyphs(5);
    DrawCommand equalText = text;
    equalText.glyphs = glyphs(5);  // other glyphs of equal value
    EXPECT_TRUE(FrameMemory::DrawSame(text, equalText));

    std::vector<std::pair<std::string, DrawCommand>> changes;
    // Copies the starting command, applies one edit and stores the result under its name, so a
    // failure points to the single field that was ignored. A new drawn field of DrawCommand needs
    // a row below.
    const auto change = [&](std::string name, auto edit, const DrawCommand& from) {
        DrawCommand changed = from;
        edit(changed);
        changes.emplace_back(std::move(name), std::move(changed));
    };
    change("kind", [](DrawCommand& c) { c.kind = DrawKind::Fade; }, base);
    change("rectangle", [](DrawCommand& c) { c.screenRect.x += 0.5F; }, base);
    change("colour", [](DrawCommand& c) { c.color.a = 0.5F; }, base);
    change("flip", [](DrawCommand& c) { c.flipY = true; }, base);
    change("clip", [](DrawCommand& c) { c.clipped = true; }, base);
    // Name and pixels equal those of the base, yet the new sprite must count as different: sprites
    // are not matched by content, unlike glyphs.
    change("picture", [](DrawCommand& c) { c.sprite = Sprite::FromImage("a", Image(1, 1)); }, base);
    change("glyph moved", [&](DrawCommand& c) { c.glyphs = glyphs(6); }, text);
    change("group alpha", [](DrawCommand& c) { c.groupAlpha = 0.5F; }, text);
    change("no glyphs", [](DrawCommand& c) { c.glyphs = nullptr; }, text);
    for (const auto& [name, changed] : changes) {
        // Each change must be compared with the command it was made from; the row that turns the
        // kind into Fade belongs to base.
        const DrawCommand& from = changed.kind == DrawKind::Text || name == "no glyphs" ? text : base;
        EXPECT_FALSE(FrameMemory::DrawSame(from, changed)) << name;
    }
}
