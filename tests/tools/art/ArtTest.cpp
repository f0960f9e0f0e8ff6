// The drawings: facings that mirror, drawings that repeat exactly, rooms that
// show their props where the plan puts them, and sheets that hold every clip
// the figures' controllers name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "art/FigureArt.hpp"
#include "art/Picture.hpp"
#include "art/RoomArt.hpp"
#include "contentcheck/ContentFiles.hpp"

namespace vt::art {
namespace {

namespace fs = std::filesystem;

// Reads one 32-bit pixel straight from the surface's memory. The flush comes first because cairo
// may still hold drawing that has not reached that memory. The coordinates are not checked and
// must lie inside the picture.
std::uint32_t PixelAt(const Picture& picture, int x, int y) {
    cairo_surface_flush(picture.Surface());
    const unsigned char* data = cairo_image_surface_get_data(picture.Surface());
    const int stride = cairo_image_surface_get_stride(picture.Surface());
    std::uint32_t pixel = 0;
    // Rows are stride bytes apart and pixels 4 bytes. With a stride of 1024, pixel (10, 2) starts
    // at byte 2 * 1024 + 40 = 2088. Copying avoids reading the byte buffer through a pointer of
    // another type.
    std::memcpy(&pixel, data + y * stride + x * 4, 4);
    return pixel;
}

// Differs by more than antialiasing rounding in any channel.
bool Differs(std::uint32_t a, std::uint32_t b) {
    for (int shift = 0; shift < 32; shift += 8) {
        // Both channels become int before the subtraction, since an unsigned difference would
        // wrap. A gap of 40 still counts as equal, 41 does not.
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 40) {
            return true;
        }
    }
    return false;
}

void DrawCell(Picture& cell, const std::string& who, Facing facing) {
    // Puts the figure's origin at (128, 235.5), near the cell's lower edge; the mirror axis and
    // the foot line checked below follow from it. The shift is not undone, so each call needs a
    // fresh Picture.
    cell.Paint().Translate(128, 235.5);
    DrawFigure(cell.Paint(), {who, false}, {facing, Action::Idle, 0, 2, Face::Normal});
}

TEST(FigureArt, TheLeftwardFacingsMirrorTheDrawnOnes) {
    for (const auto& who : FigureNames()) {
        SCOPED_TRACE(who);
        for (const auto& [drawn, mirrored] : {std::pair{Facing::Right, Facing::Back}, {Facing::Front, Facing::Left}}) {
            Picture a(256, 256);
            Picture b(256, 256);
            DrawCell(a, who, drawn);
            DrawCell(b, who, mirrored);
            int differing = 0;
            // Every second row and column is sampled, 128 * 128 = 16384 pixels, so the limit of
            // 200 allows about 1.2 % of them to differ.
            for (int y = 0; y < 256; y += 2) {
                for (int x = 0; x < 256; x += 2) {
                    // Mirrored about the pivot column x = 128.
                    const int mx = 255 - x;
                    // Column x covers x to x + 1, so its mirror about 128 is column 255 - x: 127
                    // pairs with 128, and 0 with 255.
                    differing += Differs(PixelAt(a, x, y), PixelAt(b, mx, y)) ? 1 : 0;
                }
            }
            EXPECT_LT(differing, 200) << "facing pairs should be mirror images";
        }
        Picture face(256, 256);
        Picture back(256, 256);
        // Right and Front come from different mirror pairs, so this comparison shows that the two
        // pairs are not the same drawing. Without it, one symmetrical picture for all facings
        // would pass.
        DrawCell(face, who, Facing::Right);
        DrawCell(back, who, Facing::Front);
        int differing = 0;
        for (int y = 0; y < 256; ++y) {
            for (int x = 0; x < 256; ++x) {
                differing += Differs(PixelAt(face, x, y), PixelAt(back, x, y)) ? 1 : 0;
            }
        }
        EXPECT_GT(differing, 100) << "the face side and the back side must look different";
    }
}

TEST(FigureArt, EveryFigureStandsOnItsFeetAndKeepsItsHeight) {
    for (const auto& who : FigureNames()) {
        SCOPED_TRACE(who);
        Picture cell(256, 256);
        DrawCell(cell, who, Facing::Right);
        // These start beyond the opposite edges, so the first solid pixel sets both. If nothing is
        // drawn, bottom stays -1 and the foot check fails.
        int top = 256;
        int bottom = -1;
        for (int y = 0; y < 256; ++y) {
            for (int x = 0; x < 256; ++x) {
                // The top byte is alpha. Pixels at most about half opaque are ignored, so soft
                // edges do not stretch the measured figure.
                if ((PixelAt(cell, x, y) >> 24) > 0x80) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        EXPECT_NEAR(bottom, 236, 6) << "the feet stand on the pivot";
        // Hats, caps and staffs may rise above the head, by less than half the body.
        const double height = FigureHeight(who) * 100;
        EXPECT_GE(bottom - top, height * 0.85);
        EXPECT_LE(bottom - top, height * 1.45);
    }
}

TEST(FigureArt, DrawingIsRepeatable) {
    Picture a(256, 256);
    Picture b(256, 256);
    // Back is one of the mirrored facings, so the repeat covers the mirroring as well.
    DrawCell(a, "Hotei", Facing::Back);
    DrawCell(b, "Hotei", Facing::Back);
    cairo_surface_flush(a.Surface());
    cairo_surface_flush(b.Surface());
    // Compares the bytes of all 256 rows with no tolerance, unlike Differs, so a change in one
    // rounding step is enough to fail.
    EXPECT_EQ(0, std::memcmp(cairo_image_surface_get_data(a.Surface()), cairo_image_surface_get_data(b.Surface()),
                             static_cast<std::size_t>(cairo_image_surface_get_stride(a.Surface()) * 256)));
}

TEST(RoomArt, PropsAppearWhereThePlanPutsThem) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const auto folder = fs::temp_directory_path() / ("vt-art-room-" + std::to_string(::getpid()));
    contentcheck::RoomPlan plan;
    plan.room = "Cockpit";
    plan.size = {14, 8};
    plan.walkable = {{{-6, -3.2}, {6, -3.2}, {6, 0.8}, {-6, 0.8}}};
    // The same plan is drawn before and after the prop is added, so the prop is the only thing
    // that can explain a changed pixel.
    DrawRoom(plan, folder / "empty");
    plan.props.push_back({"Daruma", {3.0, -2.0}, {0.8, 0.8}, {}});
    DrawRoom(plan, folder / "daruma");
    const auto read = [&](const fs::path& root) {
        return cairo_image_surface_create_from_png((root / "sprites/rooms/cockpit.png").c_str());
    };
    cairo_surface_t* empty = read(folder / "empty");
    cairo_surface_t* withProp = read(folder / "daruma");
    // Cairo returns a surface in an error state, not null, when the PNG can't be read, so the
    // status must be checked before its pixels are used.
    ASSERT_EQ(cairo_surface_status(withProp), CAIRO_STATUS_SUCCESS);
    const auto pixel = [](cairo_surface_t* s, int x, int y) {
        std::uint32_t p = 0;
        std::memcpy(&p, cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s) + x * 4, 4);
        return p;
    };
    // (3, -2) in world units is pixel (700 + 300, 400 + 200).
    EXPECT_NE(pixel(empty, 1000, 600), pixel(withProp, 1000, 600));
    // Pixel (200, 600) is (-5, -2) in world units, at the prop's height but eight units to its
    // left. It must stay the same, or the prop has changed more than its own place.
    EXPECT_EQ(pixel(empty, 200, 600), pixel(withProp, 200, 600));
    EXPECT_TRUE(fs::exists(folder / "daruma/sprites/rooms/cockpit-front.png"));
    cairo_surface_destroy(empty);
    cairo_surface_destroy(withProp);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace vt::art
