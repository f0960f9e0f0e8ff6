/*
 * Turns simple geometry into finished cairo drawing. The path methods only add to the context's
 * current path, and the painting methods use it up, so a path must be built again for each further
 * pass. The one-call shapes pair the two steps: most go through `Shape` for crescent, highlight
 * and outline, while lines and waves go straight to `Stroke`. The only state is the cairo context,
 * whose matrix and clip apply to every call. Each painting call sets its own source, so no colour
 * carries over from an earlier one.
 */
#include "art/Painter.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace vt::art {

namespace {
constexpr double Pi = 3.14159265358979323846;

// `Colour` holds no alpha, so opacity travels separately and defaults to opaque.
void SetColour(cairo_t* cr, Colour c, double alpha = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }
}  // namespace

// Draws a unit circle under a scaled matrix. Cairo transforms points as they are added, so
// restoring the matrix before any stroke keeps the pen round instead of squashed with the ellipse.
// The new sub-path stops the arc from being joined by a line to an earlier point.
void Painter::EllipsePath(double cx, double cy, double rx, double ry) {
    cairo_new_sub_path(_cr);
    cairo_save(_cr);
    cairo_translate(_cr, cx, cy);
    // A zero radius would make the matrix impossible to invert and put the context into an error
    // state, hence the tiny minimum.
    cairo_scale(_cr, std::max(rx, 0.01), std::max(ry, 0.01));
    cairo_arc(_cr, 0, 0, 1, 0, 2 * Pi);
    cairo_restore(_cr);
    cairo_close_path(_cr);
}

void Painter::RoundRectPath(double x, double y, double w, double h, double radius) {
    // Caps the radius at half the shorter side so opposite corners cannot cross: a radius of 60 on
    // a 152 by 56 box becomes 28, giving half-circle ends.
    const double r = std::min({radius, w / 2, h / 2});
    cairo_new_sub_path(_cr);
    // Cairo links each arc to the previous one with a straight line, so the four corners in
    // clockwise order also produce the sides.
    cairo_arc(_cr, x + w - r, y + r, r, -Pi / 2, 0);
    cairo_arc(_cr, x + w - r, y + h - r, r, 0, Pi / 2);
    cairo_arc(_cr, x + r, y + h - r, r, Pi / 2, Pi);
    cairo_arc(_cr, x + r, y + r, r, Pi, 3 * Pi / 2);
    cairo_close_path(_cr);
}

void Painter::BlobPath(const std::vector<std::pair<double, double>>& points) {
    // A closed Catmull-Rom curve through the points, as cubic Béziers.
    const std::size_t n = points.size();
    // Fewer than three points enclose no area; nothing is added and the current path stays as it
    // was.
    if (n < 3) {
        return;
    }
    // Indices wrap round. The previous point is asked for as `i + n - 1` because the index is
    // unsigned and `i - 1` would underflow at 0.
    const auto at = [&](std::size_t i) { return points[i % n]; };
    cairo_new_sub_path(_cr);
    cairo_move_to(_cr, at(0).first, at(0).second);
    for (std::size_t i = 0; i < n; ++i) {
        const auto p0 = at(i + n - 1);
        const auto p1 = at(i);
        const auto p2 = at(i + 1);
        const auto p3 = at(i + 2);
        // The tangent at a point is set by its two neighbours, and a sixth of their difference
        // gives the control point. With p0 (0,0), p1 (6,0) and p2 (12,6) the first control point
        // is (8,1). Neighbouring segments share that tangent, so the joints are smooth, but the
        // curve can bulge beyond the given points.
        cairo_curve_to(_cr, p1.first + (p2.first - p0.first) / 6, p1.second + (p2.second - p0.second) / 6,
                       p2.first - (p3.first - p1.first) / 6, p2.second - (p3.second - p1.second) / 6, p2.first,
                       p2.second);
    }
    cairo_close_path(_cr);
}

void Painter::StarPath(double cx, double cy, double outer, double inner, int points, double turn) {
    cairo_new_sub_path(_cr);
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate over twice `points` vertices; five points give ten vertices
        // 36 degrees apart. The quarter turn back puts the first tip at the top, and a positive
        // `turn` rotates clockwise on screen.
        const double a = turn - Pi / 2 + i * Pi / points;
        const double r = i % 2 == 0 ? outer : inner;
        if (i == 0) {
            cairo_move_to(_cr, cx + r * std::cos(a), cy + r * std::sin(a));
        } else {
            cairo_line_to(_cr, cx + r * std::cos(a), cy + r * std::sin(a));
        }
    }
    cairo_close_path(_cr);
}

void Painter::Shape(Colour fill, bool outline, bool shaded) {
    // The path is needed up to three times, but cairo's fill and stroke clear it, so a copy is
    // kept until the end of the method.
    cairo_path_t* path = cairo_copy_path(_cr);
    double x0 = 0;
    double y0 = 0;
    double x1 = 0;
    double y1 = 0;
    cairo_path_extents(_cr, &x0, &y0, &x1, &y1);
    SetColour(_cr, fill);
    cairo_fill_preserve(_cr);
    // An empty or flat path has no area to shade.
    if (shaded && x1 > x0 && y1 > y0) {
        // The one shade: the shape itself, clipped to itself and moved up and
        // to the left, leaves a crescent on the lower right (light from the upper
        // left). The one highlight: a small soft oval on the upper left.
        const double w = x1 - x0;
        const double h = y1 - y0;
        // The crescent grows with the shape up to a cap: a shape 200 wide and 50 high shifts by 8
        // (not 16) across and 7 up.
        const double dx = std::min(w * 0.08, 8.0);
        const double dy = std::min(h * 0.14, 12.0);
        cairo_save(_cr);
        cairo_clip_preserve(_cr);
        SetColour(_cr, fill.Shade());
        cairo_paint(_cr);
        cairo_translate(_cr, -dx, -dy);
        cairo_new_path(_cr);
        cairo_append_path(_cr, path);
        SetColour(_cr, fill);
        cairo_fill(_cr);
        // Moves the origin back so that the highlight is placed from the unshifted extents.
        cairo_translate(_cr, dx, dy);
        SetColour(_cr, fill.Light(), 0.9);
        EllipsePath(x0 + std::min(w * 0.28, 24.0), y0 + std::min(h * 0.2, 14.0), std::min(w * 0.14, 14.0),
                    std::min(h * 0.08, 6.0));
        cairo_fill(_cr);
        // Drops the clip as well as the matrix; otherwise the outer half of the outline would be
        // cut off. Cairo does not save the path with the state, so it is appended again from the
        // copy.
        cairo_restore(_cr);
        cairo_new_path(_cr);
        cairo_append_path(_cr, path);
    }
    if (outline) {
        SetColour(_cr, palette::Ink, OutlineAlpha);
        cairo_set_line_width(_cr, OutlineWidth);
        cairo_set_line_join(_cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(_cr);
    } else {
        // A path left behind would become part of the next shape.
        cairo_new_path(_cr);
    }
    cairo_path_destroy(path);
}

// Flat fill with no shade or outline. It uses up the path, so a shape that is also stroked needs
// its path built twice.
void Painter::Fill(Colour fill, double alpha) {
    SetColour(_cr, fill, alpha);
    cairo_fill(_cr);
}

void Painter::Stroke(Colour colour, double width, double alpha) {
    SetColour(_cr, colour, alpha);
    cairo_set_line_width(_cr, width);
    cairo_set_line_cap(_cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(_cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(_cr);
}

void Painter::Ellipse(double cx, double cy, double rx, double ry, Colour fill, bool outline) {
    EllipsePath(cx, cy, rx, ry);
    Shape(fill, outline);
}

void Painter::RoundRect(double x, double y, double w, double h, double radius, Colour fill, bool outline) {
    RoundRectPath(x, y, w, h, radius);
    Shape(fill, outline);
}

void Painter::Capsule(double x0, double y0, double x1, double y1, double width, Colour fill, bool outline) {
    // Outline first as a wider line, then the fill over it: a rounded stroke shape.
    cairo_move_to(_cr, x0, y0);
    cairo_line_to(_cr, x1, y1);
    if (outline) {
        Stroke(palette::Ink, width + OutlineWidth * 2, OutlineAlpha);
        // The outline pass cleared the path. A width of 14 gives 20 units of ink, leaving 3
        // visible on each side, whereas the outline in `Shape` is centred on the edge.
        cairo_move_to(_cr, x0, y0);
        cairo_line_to(_cr, x1, y1);
    }
    Stroke(fill, width);
}

void Painter::Line(double x0, double y0, double x1, double y1, double width, Colour colour, double alpha) {
    cairo_move_to(_cr, x0, y0);
    cairo_line_to(_cr, x1, y1);
    Stroke(colour, width, alpha);
}

void Painter::Wave(double x0, double x1, double y, double amplitude, double length, double width, Colour colour,
                   double alpha) {
    cairo_move_to(_cr, x0, y);
    // Samples every 2 units, with the phase counted from `x0` so the wave starts on its middle
    // line and dips downwards first. `length` is one full period and must not be zero.
    for (double x = x0; x <= x1; x += 2) {
        cairo_line_to(_cr, x, y + amplitude * std::sin((x - x0) / length * 2 * Pi));
    }
    Stroke(colour, width, alpha);
}

void Painter::Star(double cx, double cy, double outer, double inner, int points, Colour fill, bool outline) {
    StarPath(cx, cy, outer, inner, points);
    Shape(fill, outline, false);
}

void Painter::VerticalGradient(double x, double y, double w, double h, Colour top, Colour bottom) {
    // The gradient runs between absolute y values in the current coordinates, so it moves and
    // scales with the matrix.
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(gradient, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, bottom.r, bottom.g, bottom.b);
    cairo_rectangle(_cr, x, y, w, h);
    cairo_set_source(_cr, gradient);
    cairo_fill(_cr);
    // The context holds its own reference to the pattern, so the local one can be released here.
    cairo_pattern_destroy(gradient);
}

void Painter::RadialGlow(double cx, double cy, double radius, Colour colour, double alpha) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(glow, 0, colour.r, colour.g, colour.b, alpha);
    cairo_pattern_add_color_stop_rgba(glow, 1, colour.r, colour.g, colour.b, 0);
    // The arc starts no sub-path of its own and relies on the path being empty, as the painting
    // methods leave it.
    cairo_arc(_cr, cx, cy, radius, 0, 2 * Pi);
    cairo_set_source(_cr, glow);
    cairo_fill(_cr);
    cairo_pattern_destroy(glow);
}

void Painter::Text(std::string_view text, double cx, double baseline, double size, Colour colour,
                   std::string_view family, bool bold) {
    // Cairo wants null-terminated strings, which a `string_view` does not promise.
    const std::string owned(text);
    const std::string face(family);
    cairo_select_font_face(_cr, face.c_str(), CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(_cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(_cr, owned.c_str(), &extents);
    // Centres the visible ink, not the advance width: with a width of 100, a bearing of 4 and `cx`
    // 120, the origin is 66 and the ink spans 70 to 170.
    cairo_move_to(_cr, cx - extents.width / 2 - extents.x_bearing, baseline);
    SetColour(_cr, colour);
    cairo_show_text(_cr, owned.c_str());
    // Showing text leaves a current point behind its end, which a following arc would be joined
    // to.
    cairo_new_path(_cr);
}

}  // namespace vt::art
