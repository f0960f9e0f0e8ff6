#pragma once
// The shape helpers every picture is drawn with, over one cairo context: blobs,
// capsules, rounded rectangles, waves and stars, each filled flat with one shade
// on its lower right (light comes from the upper left), one highlight and the
// 3 px ink outline the figures and props wear. Far walls pass `outline = false`.

#include <cairo.h>

#include <string_view>
#include <vector>

#include "art/Palette.hpp"

namespace vt::art {

class Painter {
public:
    explicit Painter(cairo_t* cr) : _cr(cr) {}
    cairo_t* Context() const { return _cr; }

    void Save() { cairo_save(_cr); }
    void Restore() { cairo_restore(_cr); }
    void Translate(double x, double y) { cairo_translate(_cr, x, y); }
    void Scale(double x, double y) { cairo_scale(_cr, x, y); }
    void Rotate(double radians) { cairo_rotate(_cr, radians); }

    // Paths (no drawing yet).
    void EllipsePath(double cx, double cy, double rx, double ry);
    void RoundRectPath(double x, double y, double w, double h, double radius);
    // A rounded blob through the points (a closed smooth curve).
    void BlobPath(const std::vector<std::pair<double, double>>& points);
    void StarPath(double cx, double cy, double outer, double inner, int points, double turn = 0);

    // Fills the current path flat, then its shade and highlight, then the ink
    // outline; keeps nothing of the path afterwards.
    void Shape(Colour fill, bool outline = true, bool shaded = true);
    void Fill(Colour fill, double alpha = 1.0);
    void Stroke(Colour colour, double width, double alpha = 1.0);

    // Shortcuts.
    void Ellipse(double cx, double cy, double rx, double ry, Colour fill, bool outline = true);
    void RoundRect(double x, double y, double w, double h, double radius, Colour fill, bool outline = true);
    void Capsule(double x0, double y0, double x1, double y1, double width, Colour fill, bool outline = true);
    void Line(double x0, double y0, double x1, double y1, double width, Colour colour, double alpha = 1.0);
    void Wave(double x0, double x1, double y, double amplitude, double length, double width, Colour colour,
              double alpha = 1.0);
    void Star(double cx, double cy, double outer, double inner, int points, Colour fill, bool outline = true);
    void VerticalGradient(double x, double y, double w, double h, Colour top, Colour bottom);
    void RadialGlow(double cx, double cy, double radius, Colour colour, double alpha);
    // Text centred on (cx, baseline); `family` is a fontconfig family.
    void Text(std::string_view text, double cx, double baseline, double size, Colour colour,
              std::string_view family = "IPAGothic", bool bold = false);

    static constexpr double OutlineWidth = 3.0;
    static constexpr double OutlineAlpha = 0.85;

private:
    cairo_t* _cr;
};

}  // namespace vt::art
