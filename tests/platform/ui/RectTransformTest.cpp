/*
 * Checks RectTransform::Place against rectangles worked out by hand: from a parent rectangle,
 * anchors, pivot, offsets and two scales it gives the child's x, y, width and height, with y
 * running upwards. MakeRect builds the inputs, and a failing row prints its name.
 */
#include "ui/layout/RectTransform.hpp"

#include <gtest/gtest.h>

namespace vt::ui {
namespace {

engine::RectData MakeRect(Vector2 anchorMin, Vector2 anchorMax, Vector2 position, Vector2 size,
                          Vector2 pivot = {0.5F, 0.5F}) {
    engine::RectData rect;
    rect.present = true;
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    rect.pivot = pivot;
    return rect;
}

TEST(RectTransform, PlacesByAnchorsPivotAndOffsets) {
    const RectF parent{100, 50, 400, 200};
    struct Case {
        const char* what;
        engine::RectData rect;
        Vector2 scale;
        Vector2 localScale;
        RectF expected;
    };
    // sizeDelta is added to the span between the anchors: -20 on a stretch of 400 leaves 380. In
    // the top-right case the anchor is (500, 250), the offset puts the pivot at (380, 210), and
    // taking off the size gives (180, 162). localScale works about the pivot: the centre (300,
    // 150) stays while 100 by 40 becomes 50 by 20.
    const Case cases[] = {
        {"centred fixed size", MakeRect({0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0}, {100, 40}), {1, 1}, {1, 1},
         {250, 130, 100, 40}},
        {"stretched to the parent", MakeRect({0, 0}, {1, 1}, {0, 0}, {0, 0}), {1, 1}, {1, 1}, parent},
        {"stretched with a margin of 10", MakeRect({0, 0}, {1, 1}, {0, 0}, {-20, -20}), {1, 1}, {1, 1},
         {110, 60, 380, 180}},
        {"top-right corner, pivot top-right", MakeRect({1, 1}, {1, 1}, {-120, -40}, {200, 48}, {1, 1}),
         {1, 1}, {1, 1}, {180, 162, 200, 48}},
        {"offsets in canvas units at scale 1.5", MakeRect({0, 0}, {0, 0}, {10, 10}, {20, 20}, {0, 0}),
         {1.5F, 1.5F}, {1, 1}, {115, 65, 30, 30}},
        {"scaled about its pivot", MakeRect({0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0}, {100, 40}), {1, 1},
         {0.5F, 0.5F}, {275, 140, 50, 20}},
        {"bottom strip of the parent", MakeRect({0, 0}, {1, 0}, {0, 0}, {0, 30}, {0.5F, 0}), {1, 1}, {1, 1},
         {100, 50, 400, 30}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RectTransform::Place(parent, c.rect, c.scale, c.localScale), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace vt::ui
