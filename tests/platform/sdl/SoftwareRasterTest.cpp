/*
 * Draws small command lists with the software raster and reads the pixels back to compare them
 * with colours worked out by hand. Tests build a DrawList, pass it to Draw and sample the result
 * with ReadPixels; one drives the raster through the engine and its screen capture instead. The
 * RasterSavings tests cover the shortcuts: commands hidden under an opaque cover, plain colour
 * fills, and frames equal to the last one. Image effects are tested both directly on images and as
 * commands inside a list. Screen points count from the lower left, image rows from the top.
 */
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>
#include <tuple>
#include <vector>

#include "SdlFixtures.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera2D.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/ScreenCapture.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "log/Log.hpp"
#include "sdl/FrameMemory.hpp"
#include "sdl/ImageEffects.hpp"
#include "support/engine/EngineHarness.hpp"

using vt::engine::Color;
using vt::engine::DrawCommand;
using vt::engine::DrawKind;
using vt::engine::DrawList;
using vt::engine::Image;
using vt::engine::RectF;
using vt::engine::Sprite;
using vt::engine::SpriteRef;

namespace {

// With a null sprite the command draws a plain rectangle in the given colour. With a sprite the
// colour is a tint, and the default white leaves the picture's colours as they are.
DrawCommand SpriteAt(RectF rect, vt::engine::SpriteRef sprite, Color color = {1, 1, 1, 1}) {
    DrawCommand command;
    command.kind = DrawKind::Sprite;
    command.screenRect = rect;
    command.sprite = std::move(sprite);
    command.color = color;
    return command;
}

// The tolerance allows for rounding when colours are blended or scaled. Alpha is not compared.
bool IsColour(const std::uint8_t* pixel, int r, int g, int b, int tolerance = 2) {
    return std::abs(pixel[0] - r) <= tolerance && std::abs(pixel[1] - g) <= tolerance &&
           std::abs(pixel[2] - b) <= tolerance;
}

// The pixel of the frame drawn at a screen point (origin lower left) as r, g, b.
std::vector<int> PixelAt(vt::sdl::SdlRenderer& raster, int x, int y) {
    const Image pixel = raster.ReadPixels({x, y, 1, 1});
    return {pixel.pixels[0], pixel.pixels[1], pixel.pixels[2]};
}

// A pixel of an Image (rows top first) at a screen point (origin lower left).
const std::uint8_t* ScreenPixel(const Image& image, int x, int y) {
    // In an image 100 high, screen y 15 is row 100 - 1 - 15 = 84.
    return image.At(x, image.height - 1 - y);
}

}  // namespace

TEST(SoftwareRaster, DrawsSpritesAtTheirScreenRectanglesFromTheLowerLeft) {
    vt::test::SdlWorld world;
    auto raster = world.Raster(200, 100);
    ASSERT_TRUE(raster);
    DrawList list;
    // Covers x 10-49 and y 10-29. The next sprite covers x 30-69, so the two overlap in x 30-49.
    list.Add(SpriteAt({10, 10, 40, 20}, Sprite::FromImage("red", Image(1, 1, 255, 0, 0))));
    // Tinted half transparent over the red one.
    list.Add(SpriteAt({30, 10, 40, 20}, Sprite::FromImage("white", Image(1, 1, 255, 255, 255)), {0, 0, 1, 0.5F}));
    raster->Draw(list);
    const Image frame = raster->ReadPixels({0, 0, 200, 100});
    // The three samples at y 15 hit red alone, the overlap and blue alone. At half strength blue
    // over red gives about (128, 0, 128), and over black (0, 0, 128).
    EXPECT_TRUE(IsColour(ScreenPixel(frame, 15, 15), 255, 0, 0));
    EXPECT_TRUE(IsColour(ScreenPixel(frame, 40, 15), 128, 0, 128, 3));
    EXPECT_TRUE(IsColour(ScreenPixel(frame, 60, 15), 0, 0, 128, 3));
    EXPECT_TRUE(IsColour(ScreenPixel(frame, 15, 50), 0, 0, 0));  // above: the clear black
    // A part of the screen reads just that part.
    const Image part = raster->ReadPixels({10, 10, 5, 5});
    EXPECT_EQ(part.width, 5);
    EXPECT_TRUE(IsColour(part.At(0, 0), 255, 0, 0));
}

TEST(SoftwareRaster, PicturesComeFromTheAssetsAndAMissingOneIsMagenta) {
    vt::test::SdlWorld world;
    // Stored with its extension, while the command below names the picture without it.
    world.files.Add("sprites/green.png", world.codec.EncodePng(Image(2, 2, 0, 255, 0)));
    auto raster = world.Raster(64, 64);
    DrawList list;
    DrawCommand green;
    green.assetKey = "sprites/green";
    green.screenRect = {0, 0, 32, 64};
    green.color = {1, 1, 1, 1};
    list.Add(green);
    // Copied from the green command, so only the key and the place differ.
    DrawCommand missing = green;
    missing.assetKey = "sprites/gone";
    missing.screenRect = {32, 0, 32, 64};
    list.Add(missing);
    vt::log::Capture capture;
    raster->Draw(list);
    // The second draw must not repeat the warning; the count of 1 below covers both frames.
    raster->Draw(list);
    EXPECT_EQ(capture.Count(vt::log::Severity::Warning, "sprites/gone: no picture to draw"), 1);
    const Image frame = raster->ReadPixels({0, 0, 64, 64});
    EXPECT_TRUE(IsColour(ScreenPixel(frame, 10, 10), 0, 255, 0));
    EXPECT_TRUE(IsColour(ScreenPixel(frame, 50, 10), 255, 0, 255));
}

// Pictures made at run time are uploaded once and kept while they live; a
// picture made later where a freed one lay (the same address) is a new
// picture and is drawn with its own pixels, never the texture of the old one.
TEST(SoftwareRaster, APictureMadeWhereAFreedOneLayIsDrawnWithItsOwnPixels) {
    vt::test::SdlWorld world;
    auto raster = world.Raster(64, 64);
    ASSERT_TRUE(raster);
    // Raw storage at one fixed address. Placement new puts both pictures here in turn, which makes
    // the reuse of the address certain instead of leaving it to the allocator.
    alignas(Image) unsigned char place[sizeof(Image)];
    bool placeTaken = false;
    // Builds a picture in the fixed place. The place must be empty at the call, because an image
    // still living there would be overwritten without being destroyed.
    const auto madeThere = [&place, &placeTaken](Image image) {
        const Image* made = new (place) Image(std::move(image));
        placeTaken = true;
        // The storage does not come from the heap, so the deleter runs only the destructor and
        // marks the place as free.
        return std::shared_ptr<const Image>(made, [&placeTaken](const Image* picture) {
            picture->~Image();
            placeTaken = false;
        });
    };
    // Draws the image over the whole screen and returns the middle pixel. The sprite and the list
    // are local, so after the return only the raster can still hold the picture.
    const auto drawnColour = [&](std::shared_ptr<const Image> image) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = "card";
        sprite->image = std::move(image);
        {
            DrawList list;
            list.Add(SpriteAt({0, 0, 64, 64}, sprite));
            raster->Draw(list);
        }
        const Image frame = raster->ReadPixels({0, 0, 64, 64});
        const std::uint8_t* pixel = ScreenPixel(frame, 32, 32);
        // Widened to int so that the tuple compares with, and prints as, numbers instead of
        // characters.
        return std::tuple{int{pixel[0]}, int{pixel[1]}, int{pixel[2]}};
    };
    EXPECT_EQ(drawnColour(madeThere(Image(1, 1, 255, 0, 0))), std::tuple(255, 0, 0));
    // The raster keeps the last frame it drew, and with it that frame's
    // pictures; a frame without the red one lets it go.
    raster->Draw(DrawList());
    // Must stop the test on failure: the next call would build a second image on top of a living
    // one.
    ASSERT_FALSE(placeTaken) << "the red picture is still held";
    // The red picture is gone; the blue one takes its place in memory.
    EXPECT_EQ(drawnColour(madeThere(Image(1, 1, 0, 0, 255))), std::tuple(0, 0, 255));
}

TEST(SoftwareRaster, ACaptureSeesTheFrameJustDrawn) {
    vt::test::SdlWorld world;
    // The capture below is centred on (667, 375), the middle of a 1334 x 750 screen, where the
    // card lies.
    auto raster = world.Raster();
    vt::test::EngineHarness harness;
    harness.Engine().SetRenderer(raster.get());
    harness.AddScene("View", R"({"scene": "View", "objects": [
        {"id": "camera", "name": "Camera", "components": [{"type": "Camera2D"}]},
        {"id": "card", "name": "Card", "components": [{"type": "SpriteRenderer", "fields": {"size": [2, 2]}}]}]})");
    auto scene = harness.Load("View");
    ASSERT_TRUE(scene);
    auto& card = *scene->Find("Card")->Get<vt::engine::SpriteRenderer>();
    // Two rounds with different colours: a capture that returned the frame before would still show
    // red in the second.
    for (const auto& [r, g, b] : {std::tuple{255, 0, 0}, std::tuple{0, 0, 255}}) {
        card.SetSprite(Sprite::FromImage("card", Image(1, 1, static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                                       static_cast<std::uint8_t>(b))));
        // Started before the frame: completes in its end-of-frame phase, after drawing.
        auto capture = harness.Engine().Capture().CaptureAsync({667 - 10, 375 - 10, 20, 20});
        harness.Step();
        ASSERT_TRUE(capture.IsCompleted());
        const Image picture = capture.Result();
        EXPECT_TRUE(IsColour(picture.At(10, 10), r, g, b)) << r << "," << g << "," << b;
    }
    // One camera alone, at a picture's own size.
    const Image small = scene->Find("Camera")->Get<vt::engine::Camera2D>()->RenderToImage(133, 75);
    EXPECT_EQ(small.width, 133);
    EXPECT_TRUE(IsColour(small.At(66, 37), 0, 0, 255));
    EXPECT_TRUE(IsColour(small.At(2, 2), 0, 0, 0));
    // The engine was given a bare pointer, so the raster is detached while both still exist.
    harness.Engine().SetRenderer(nullptr);
}

TEST(ImageEffects, EachEffectChangesThePictureAsItSays) {
    Image grey(40, 40, 100, 100, 100);
    // The effects change an image in place, so each one works on a copy and the source stays for
    // comparison.
    Image graded = grey;
    // The channels are multiplied one by one: 100 x 1.5 = 150, 100 x 1 = 100 and 100 x 0.5 = 50.
    vt::sdl::ImageEffects::ColorGrading(graded, {1.5F, 1, 0.5F, 1});
    EXPECT_TRUE(IsColour(graded.At(20, 20), 150, 100, 50));

    Image vignette = grey;
    vt::sdl::ImageEffects::Vignette(vignette, {0, 0, 0, 1}, 0.5F);
    EXPECT_TRUE(IsColour(vignette.At(20, 20), 100, 100, 100));  // the middle stays
    EXPECT_LT(vignette.At(0, 0)[0], 60);                         // the corners darken

    Image spot(40, 40);
    // A white square of 8 x 8 pixels, x and y 16-23, in the middle of a black picture.
    for (int y = 16; y < 24; ++y) {
        for (int x = 16; x < 24; ++x) {
            std::uint8_t* pixel = spot.At(x, y);
            pixel[0] = pixel[1] = pixel[2] = 255;
        }
    }
    Image bloom = spot;
    vt::sdl::ImageEffects::Bloom(bloom, 2, 0.5F);
    // x 12 lies four pixels left of the square, so light here can only come from the glow.
    EXPECT_GT(bloom.At(12, 20)[0], 0);  // the glow spreads past the bright spot
    EXPECT_EQ(bloom.At(0, 0)[0], 0);
    Image dim = spot;
    // Full white counts as 1.0, so a threshold of 1.01 must leave the whole buffer untouched, byte
    // for byte.
    vt::sdl::ImageEffects::Bloom(dim, 2, 1.01F);  // nothing is above the threshold
    EXPECT_EQ(dim.pixels, spot.pixels);

    Image sharp = spot;
    vt::sdl::ImageEffects::DepthOfField(sharp, 10);
    EXPECT_EQ(sharp.pixels, spot.pixels);
    Image blurred = spot;
    vt::sdl::ImageEffects::DepthOfField(blurred, 0.1F);
    // x 14 is just outside the square and x 16 its first column: blurring lightens the one and
    // darkens the other.
    EXPECT_GT(blurred.At(14, 20)[0], 0);
    EXPECT_LT(blurred.At(16, 20)[0], 255);
}

TEST(SoftwareRaster, EffectsApplyToTheirViewportOnly) {
    vt::test::SdlWorld world;
    auto raster = world.Raster(100, 50);
    DrawList list;
    list.Add(SpriteAt({0, 0, 100, 50}, Sprite::FromImage("grey", Image(1, 1, 100, 100, 100))));
    DrawCommand grading;
    grading.kind = DrawKind::Effect;
    grading.effect = vt::engine::EffectKind::ColorGrading;
    grading.color = {2, 2, 2, 1};
    grading.screenRect = {0, 0, 50, 50};  // the left camera's viewport
    // Added after the sprite, because an effect works on what has been drawn before it. Grey 100
    // doubles to 200 for x 0-49 and stays 100 in the other half.
    list.Add(grading);
    raster->Draw(list);
    const Image frame = raster->ReadPixels({0, 0, 100, 50});
    EXPECT_TRUE(IsColour(ScreenPixel(frame, 10, 10), 200, 200, 200));
    EXPECT_TRUE(IsColour(ScreenPixel(frame, 90, 10), 100, 100, 100));
}

// The raster leaves out what cannot show and keeps an unchanged frame; these
// check that it never leaves out what does show.

TEST(RasterSavings, OnlyAnOpaqueCoverOfTheWholeScreenHidesWhatIsUnderIt) {
    vt::test::SdlWorld world;
    auto raster = world.Raster(80, 40);
    ASSERT_TRUE(raster);
    const SpriteRef red = Sprite::FromImage("red", Image(1, 1, 255, 0, 0));
    Image holed(4, 4, 0, 0, 255);
    holed.At(0, 0)[3] = 0;  // one clear texel: no longer opaque
    // One cover laid over a red screen; hides says whether no red at all may remain visible.
    struct Case {
        std::string name;
        DrawCommand cover;
        bool hides;
    };
    DrawCommand clipped = SpriteAt({0, 0, 80, 40}, nullptr, {0, 0, 1, 1});
    clipped.clipped = true;
    clipped.clipRect = {0, 0, 40, 40};
    // Reaches from -5 to 85 across and from -5 to 45 up, so it overlaps the 80 x 40 screen on each
    // side.
    DrawCommand fade = SpriteAt({-5, -5, 90, 50}, nullptr, {0, 0, 1, 1});
    fade.kind = DrawKind::Fade;
    const std::vector<Case> cases = {
        {"a colour over the screen", SpriteAt({0, 0, 80, 40}, nullptr, {0, 0, 1, 1}), true},
        {"a fade past the screen's edges", fade, true},
        {"an opaque picture", SpriteAt({0, 0, 80, 40}, Sprite::FromImage("blue", Image(2, 2, 0, 0, 255))), true},
        {"a colour nearly opaque", SpriteAt({0, 0, 80, 40}, nullptr, {0, 0, 1, 0.99F}), false},
        {"a picture with a clear texel", SpriteAt({0, 0, 80, 40}, Sprite::FromImage("holed", holed)), false},
        {"a colour short of one edge", SpriteAt({0, 0, 79.5F, 40}, nullptr, {0, 0, 1, 1}), false},
        {"a colour clipped to half", clipped, false},
    };
    for (const Case& test : cases) {
        DrawList list;
        list.Add(SpriteAt({0, 0, 80, 40}, red));
        list.Add(test.cover);
        raster->Draw(list);
        // Where the cover is not opaque or does not reach, the red shows
        // through (the clear texel is at the top left).
        const std::vector<int> corner = PixelAt(*raster, 79, 39);
        const std::vector<int> topLeft = PixelAt(*raster, 0, 39);
        // The covers contain no red, so any red comes from below. The test is for more than 0,
        // with no tolerance, because alpha 0.99 lets through only about 255 x 0.01 = 2.5.
        const bool redShows = corner[0] > 0 || topLeft[0] > 0;
        EXPECT_EQ(redShows, !test.hides) << test.name;
        // Drawn over the cover, a later command still shows.
        list.Add(SpriteAt({10, 10, 10, 10}, red));
        raster->Draw(list);
        EXPECT_EQ(PixelAt(*raster, 15, 15), (std::vector<int>{255, 0, 0})) << test.name;
    }
}

TEST(RasterSavings, AColourOnWholePixelsFillsExactlyItsRectangleAndItsClip) {
    vt::test::SdlWorld world;
    auto raster = world.Raster(60, 30);
    DrawList list;
    // A grey ground, so a pixel that a fill missed or wrongly touched differs from 100.
    list.Add(SpriteAt({0, 0, 60, 30}, Sprite::FromImage("grey", Image(1, 1, 100, 100, 100))));
    list.Add(SpriteAt({10, 5, 20, 10}, nullptr, {1, 0, 0, 1}));       // opaque red, x 10-29, y 5-14
    list.Add(SpriteAt({40, 5, 10, 10}, nullptr, {0, 0, 1, 0.5F}));    // half-strength blue
    DrawCommand clipped = SpriteAt({0, 20, 60, 10}, nullptr, {0, 1, 0, 1});
    clipped.clipped = true;
    clipped.clipRect = {0, 0, 5, 30};  // only x 0-4 of the green band
    list.Add(clipped);
    raster->Draw(list);
    // The first two samples are opposite corners inside the red rectangle. The next three lie one
    // pixel outside it, to the right, to the left and above, and must keep the grey.
    EXPECT_EQ(PixelAt(*raster, 10, 5), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(PixelAt(*raster, 29, 14), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(PixelAt(*raster, 30, 14), (std::vector<int>{100, 100, 100}));
    EXPECT_EQ(PixelAt(*raster, 9, 5), (std::vector<int>{100, 100, 100}));
    EXPECT_EQ(PixelAt(*raster, 29, 15), (std::vector<int>{100, 100, 100}));
    // Half of grey 100 and half of blue: red is 50, and blue is 50 + 127.5 = 177.5.
    const std::vector<int> blended = PixelAt(*raster, 45, 10);
    EXPECT_NEAR(blended[0], 50, 2);
    EXPECT_NEAR(blended[2], 178, 2);
    // The clip ends at x 5, so x 4 is the last green pixel and x 5 is grey again.
    EXPECT_EQ(PixelAt(*raster, 4, 25), (std::vector<int>{0, 255, 0}));
    EXPECT_EQ(PixelAt(*raster, 5, 25), (std::vector<int>{100, 100, 100}));
}

TEST(RasterSavings, EveryChangeThatDrawsDifferentlyIsDrawn) {
    vt::test::SdlWorld world;
    auto raster = world.Raster(40, 20);
    const SpriteRef green = Sprite::FromImage("green", Image(1, 1, 0, 255, 0));
    DrawList first;
    first.Add(SpriteAt({0, 0, 40, 20}, green));
    raster->Draw(first);
    EXPECT_EQ(PixelAt(*raster, 5, 5), (std::vector<int>{0, 255, 0}));
    // The same frame again (even from other objects) keeps the picture.
    DrawList again = first;
    // A copy, not a reference, because the list it comes from is cleared before the command is
    // added back.
    DrawCommand renamed = again.Commands().front();
    renamed.objectPath = "Other/Path";
    again.Clear();
    again.Add(renamed);
    raster->Draw(again);
    EXPECT_EQ(PixelAt(*raster, 5, 5), (std::vector<int>{0, 255, 0}));
    // New pixels under the same name are a new picture.
    DrawList repainted;
    // A comparison by sprite name alone would keep the green frame here.
    repainted.Add(SpriteAt({0, 0, 40, 20}, Sprite::FromImage("green", Image(1, 1, 0, 0, 255))));
    raster->Draw(repainted);
    EXPECT_EQ(PixelAt(*raster, 5, 5), (std::vector<int>{0, 0, 255}));
    // A tint, a move and a new command each draw.
    DrawList tinted;
    tinted.Add(SpriteAt({0, 0, 40, 20}, green, {1, 1, 1, 0.5F}));
    raster->Draw(tinted);
    // Half of 255 over the clear black is 128. No blue of the frame before may shine through.
    EXPECT_EQ(PixelAt(*raster, 5, 5)[1], 128);
    DrawList moved;
    moved.Add(SpriteAt({20, 0, 20, 20}, green));
    raster->Draw(moved);
    // The sprite now starts at x 20, so this point must fall back to black instead of keeping its
    // old colour.
    EXPECT_EQ(PixelAt(*raster, 5, 5), (std::vector<int>{0, 0, 0}));
    // The same list object with one more command: the frame has to be compared by its contents,
    // not by which list it is.
    moved.Add(SpriteAt({0, 0, 10, 10}, green));
    raster->Draw(moved);
    EXPECT_EQ(PixelAt(*raster, 5, 5), (std::vector<int>{0, 255, 0}));
}

TEST(RasterSavings, TwoCommandsDrawTheSameOnlyWhenEverythingDrawnIsEqual) {
    using vt::sdl::FrameMemory;
    DrawCommand base = SpriteAt({1, 2, 3, 4}, Sprite::FromImage("a", Image(1, 1)));
    base.objectPath = "Scene/A";
    EXPECT_TRUE(FrameMemory::DrawSame(base, base));
    DrawCommand otherPath = base;
    otherPath.objectPath = "Scene/B";
    // The object path is not drawn, so a different one does not make a different frame.
    EXPECT_TRUE(FrameMemory::DrawSame(base, otherPath));
    DrawCommand byName = SpriteAt({1, 2, 3, 4}, nullptr);
    byName.assetKey = "sprites/a";
    DrawCommand sameName = byName;
    sameName.sprite = std::make_shared<Sprite>(Sprite{"sprites/a", nullptr});
    sameName.assetKey.clear();
    // Answering false for equal commands costs only another drawing, while a wrong true would
    // leave an old picture on the screen.
    EXPECT_FALSE(FrameMemory::DrawSame(byName, sameName)) << "a sprite and a key: told apart, to be safe";

    // Makes a new text object on each call, so two calls with the same x are equal in value but
    // not in address.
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
    // Applies one edit to a copy of the given command and keeps it under a name, so each entry
    // differs from its source in one respect.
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
    // Same name, size and pixels, yet another image object: pictures are told apart by identity,
    // not by comparing their pixels.
    change("picture", [](DrawCommand& c) { c.sprite = Sprite::FromImage("a", Image(1, 1)); }, base);
    change("glyph moved", [&](DrawCommand& c) { c.glyphs = glyphs(6); }, text);
    change("group alpha", [](DrawCommand& c) { c.groupAlpha = 0.5F; }, text);
    change("no glyphs", [](DrawCommand& c) { c.glyphs = nullptr; }, text);
    for (const auto& [name, changed] : changes) {
        // Each change is compared with the command it was made from. The one called kind starts
        // from base and becomes a fade, so it is compared with base.
        const DrawCommand& from = changed.kind == DrawKind::Text || name == "no glyphs" ? text : base;
        EXPECT_FALSE(FrameMemory::DrawSame(from, changed)) << name;
    }
}
