#include "art/FigureArt.hpp"

#include <cmath>

namespace vt::art {

namespace {

constexpr double Pi = 3.14159265358979323846;
using namespace palette;

struct Build {
    double height;    // units
    double width;     // body width as a part of the height
    Colour coat;
    Colour trim;
    double headRatio;  // head radius as a part of the height
};

Build BuildOf(std::string_view who) {
    if (who == "Daikoku") return {1.55, 0.46, Brick, Sail, 0.12};
    if (who == "Ebisu") return {1.5, 0.34, Teal, Rope, 0.12};
    if (who == "Benten") return {1.6, 0.24, Coral, Sail, 0.11};
    if (who == "Vishamon") return {1.95, 0.3, Indigo, Brass, 0.095};
    if (who == "Hotei") return {1.2, 0.5, Gold, Sail, 0.15};
    if (who == "Fukurokuju") return {2.0, 0.2, Moss, Sail, 0.085};
    if (who == "Jurojin") return {1.15, 0.34, Plum, White, 0.15};
    return {1.45, 0.28, Oatmeal, Scarf, 0.12};  // the player
}

struct Frame {
    double bob = 0;       // px up
    double legSwing = 0;  // -1..1
    double armSwing = 0;  // -1..1
    double breathe = 0;   // 0..1
};

Frame FrameOf(const Pose& pose) {
    Frame f;
    const double t = pose.frames > 0 ? static_cast<double>(pose.frame) / pose.frames : 0;
    switch (pose.action) {
        case Action::Walk:
            f.legSwing = std::sin(t * 2 * Pi);
            f.armSwing = -f.legSwing;
            f.bob = std::abs(std::sin(t * 2 * Pi)) * 4;
            break;
        case Action::Idle:
        case Action::Sleeping:
        case Action::Waiting:
            f.breathe = pose.frame % 2;
            break;
        default:
            break;
    }
    return f;
}

// The parts drawn in the body's own frame: x to the figure's front (its right
// hand side on screen when facing Right), y down, feet at 0.
class Body {
public:
    Body(Painter& p, const FigureLook& look, const Pose& pose)
        : _p(p), _look(look), _pose(pose), _b(BuildOf(look.who)), _f(FrameOf(pose)) {
        _h = _b.height * 100;
        _w = _b.width * _h;
        _r = _b.headRatio * _h;
        _hip = -_h * 0.36;
        _shoulder = -_h * 0.72 - _f.bob + _f.breathe * 1.5;
        _headY = -_h + _r + 2 - _f.bob;
        _front = pose.facing == Facing::Right || pose.facing == Facing::Back;
    }

    void Draw() {
        BehindBody();
        Legs();
        Neck();
        Torso();
        Arms();
        Head();
        InFront();
    }

    bool Front() const { return _front; }
    double HeadY() const { return _headY; }
    double HeadR() const { return _r; }

private:
    bool Is(std::string_view who) const { return _look.who == who; }

    void Legs() {
        const double leg = std::max(6.0, _w * 0.22);
        const double swing = _f.legSwing * _w * 0.28;
        const Colour trousers = Is("Player") ? DeepWood.Mix(Oatmeal, 0.4) : _b.coat.Shade();
        if (Is("Benten") || Is("Fukurokuju") || Is("Vishamon")) {
            // Long coats: the legs show only below the hem.
            _p.Capsule(-_w * 0.12 - swing, _hip * 0.3, -_w * 0.12 - swing * 1.2, -3, leg, trousers);
            _p.Capsule(_w * 0.12 + swing, _hip * 0.3, _w * 0.12 + swing * 1.2, -3, leg, trousers);
        } else {
            _p.Capsule(-_w * 0.18 - swing, _hip, -_w * 0.18 - swing * 1.3, -3, leg, trousers);
            _p.Capsule(_w * 0.18 + swing, _hip, _w * 0.18 + swing * 1.3, -3, leg, trousers);
        }
        // Shoes.
        _p.Ellipse(-_w * 0.18 - swing * 1.3 + 3, -3, leg * 0.7, 4, DeepWood);
        _p.Ellipse(_w * 0.18 + swing * 1.3 + 3, -3, leg * 0.7, 4, DeepWood);
    }

    // The neck joins the head to the shoulders, so no figure's head floats
    // (tall crew have small heads high above their collars).
    void Neck() {
        const double x = _front ? _r * 0.1 : 0;
        _p.Capsule(x, _headY + _r * 0.5, x, _shoulder + 6, std::max(8.0, _r * 0.55), Skin);
    }

    void Torso() {
        const double top = _shoulder;
        const double bottom = Is("Benten") || Is("Fukurokuju") || Is("Vishamon") ? _hip * 0.25 : _hip + 6;
        const double half = _w / 2;
        std::vector<std::pair<double, double>> outline;
        if (Is("Daikoku") || Is("Hotei")) {
            // Round bellies.
            outline = {{-half * 0.75, top}, {half * 0.75, top}, {half * 1.08, (top + bottom) / 2},
                       {half * 0.8, bottom}, {-half * 0.8, bottom}, {-half * 1.08, (top + bottom) / 2}};
        } else if (Is("Vishamon")) {
            // Square shoulders.
            outline = {{-half * 1.1, top + 2}, {half * 1.1, top + 2}, {half * 0.9, bottom}, {-half * 0.9, bottom}};
        } else if (Is("Jurojin")) {
            // Stooped: the back leans forward.
            outline = {{-half * 0.5, top + 6}, {half * 0.9, top + 2}, {half * 0.85, bottom},
                       {-half * 0.9, bottom}, {-half * 0.95, (top + bottom) / 2}};
        } else {
            outline = {{-half * 0.8, top}, {half * 0.8, top}, {half * 0.95, bottom}, {-half * 0.95, bottom}};
        }
        _p.BlobPath(outline);
        _p.Shape(_b.coat);
        // Belt or sash.
        if (!Is("Benten") && !Is("Fukurokuju")) {
            _p.RoundRect(-half * 0.9, _hip - 4, half * 1.8, 8, 3, Is("Vishamon") ? Brass : _b.trim);
        } else {
            _p.Line(0, top + 6, _front ? half * 0.3 : -half * 0.1, bottom - 4, 3, _b.trim);
        }
        if (Is("Vishamon")) {
            // High collar.
            _p.RoundRect(-_r * 0.9, top - _r * 0.35, _r * 1.8, _r * 0.55, 4, Indigo.Light());
        }
        if (Is("Player")) {
            // The long scarf, its end flying behind.
            _p.Capsule(-_r * 0.9, top + 2, _r * 0.9, top + 2, 9, Scarf);
            _p.Capsule(-_r * 0.6, top + 4, -_r * 1.4 + _f.armSwing * 3, top + 34, 8, Scarf);
        }
    }

    void Arms() {
        const double arm = std::max(6.0, _w * 0.2);
        const double half = _w / 2;
        const double swing = _f.armSwing * 10;
        const Colour sleeve = Is("Daikoku") && _look.alternative ? Skin : _b.coat.Light();
        const double shoulder = _shoulder + 8;
        const double hand = _hip + 4;
        // The far arm, then the near arm.
        _p.Capsule(-half * 0.85, shoulder, -half * 0.95 - swing, hand, arm, sleeve);
        if (_pose.action == Action::Waiting && _pose.frame % 2 == 1) {
            _p.Capsule(half * 0.85, shoulder, half * 1.5, shoulder - 22, arm, sleeve);  // a small wave
            _p.Ellipse(half * 1.55, shoulder - 26, arm * 0.55, arm * 0.55, Skin);
        } else if (_pose.action == Action::Fishing) {
            _p.Capsule(half * 0.85, shoulder, half * 1.4, shoulder + 18, arm, sleeve);
            _p.Ellipse(half * 1.45, shoulder + 20, arm * 0.55, arm * 0.55, Skin);
        } else {
            _p.Capsule(half * 0.85, shoulder, half * 0.95 + swing, hand, arm, sleeve);
            _p.Ellipse(half * 0.95 + swing, hand + 2, arm * 0.55, arm * 0.55, Skin);
        }
        if (Is("Daikoku") && _look.alternative) {
            // Sleeves tied back: a red cord across the chest.
            _p.Line(-half * 0.8, shoulder, half * 0.8, _hip - 8, 3, Dusk);
            _p.Line(half * 0.8, shoulder, -half * 0.8, _hip - 8, 3, Dusk);
        }
    }

    void Head() {
        const double y = _headY + (_pose.action == Action::Sleeping ? 4 : 0);
        const double tilt = _pose.action == Action::Sleeping ? 0.25 : 0;
        _p.Save();
        _p.Translate(_front ? _r * 0.1 : 0, y);
        _p.Rotate(tilt);
        const bool masked = Is("Fukurokuju") && !_look.alternative;
        if (Is("Fukurokuju")) {
            // The tall round cap.
            _p.RoundRect(-_r * 0.85, -_r * 2.6, _r * 1.7, _r * 2.0, _r * 0.8, Moss.Shade());
        }
        _p.Ellipse(0, 0, _r, _r * 1.02, Skin);
        if (Is("Jurojin")) {
            // The long white beard and a bald crown.
            if (_front) {
                _p.BlobPath({{-_r * 0.5, _r * 0.3}, {_r * 0.8, _r * 0.3}, {_r * 0.4, _r * 2.4}, {0, _r * 2.0}});
                _p.Shape(White);
            }
        } else if (!_front) {
            // The back of the head: hair.
            _p.Ellipse(0, -_r * 0.1, _r * 0.98, _r * 0.95, HairOf());
        } else {
            _p.BlobPath({{-_r * 0.95, -_r * 0.1}, {-_r * 0.5, -_r * 0.95}, {_r * 0.5, -_r * 0.95},
                         {_r * 0.95, -_r * 0.3}, {_r * 0.2, -_r * 0.55}});
            _p.Shape(HairOf());
        }
        if (_front) {
            FaceOf(masked);
        }
        if (Is("Daikoku")) {
            // A knotted kerchief, or the red headband of the feast.
            const Colour band = _look.alternative ? Dusk : Sail;
            _p.Capsule(-_r, -_r * 0.45, _r, -_r * 0.45, _r * 0.35, band);
            _p.Ellipse(-_r * 1.05, -_r * 0.35, _r * 0.25, _r * 0.18, band);
        }
        if (Is("Ebisu")) {
            // The wide straw hat.
            _p.Ellipse(0, -_r * 0.7, _r * 2.1, _r * 0.45, Rope);
            _p.Ellipse(0, -_r * 1.0, _r * 0.9, _r * 0.5, Rope.Shade());
        }
        if (Is("Benten")) {
            _p.Ellipse(-_r * 0.3, -_r * 0.95, _r * 0.45, _r * 0.35, HairOf());  // a bun
        }
        _p.Restore();
    }

    Colour HairOf() const {
        if (Is("Benten")) return DeepWood.Mix(Coral, 0.2);
        if (Is("Vishamon")) return Ink.Mix(Indigo, 0.4);
        if (Is("Hotei") || Is("Jurojin")) return Skin.Shade();
        if (Is("Player")) return DeepWood.Mix(Plank, 0.3);
        return DeepWood;
    }

    void FaceOf(bool masked) {
        const double ex = _r * 0.28;
        const double ey = -_r * 0.05;
        if (masked) {
            // A white half-mask over the eyes, two dark slits.
            _p.BlobPath({{-_r * 0.55, -_r * 0.35}, {_r * 0.95, -_r * 0.35}, {_r * 0.9, _r * 0.25}, {-_r * 0.5, _r * 0.25}});
            _p.Shape(White);
            // Both sized by the head, so they stay apart and on the mask however
            // small his head is drawn.
            const double slit = _r * 0.13;
            _p.Line(ex - _r * 0.1 - slit, ey, ex - _r * 0.1 + slit, ey, 3, Ink);
            _p.Line(ex + _r * 0.5 - slit, ey, ex + _r * 0.5 + slit, ey, 3, Ink);
        } else if (_pose.action == Action::Sleeping) {
            _p.Line(ex - 4, ey, ex + 4, ey + 1, 2.5, Ink);
            _p.Line(ex + _r * 0.45 - 4, ey, ex + _r * 0.45 + 4, ey + 1, 2.5, Ink);
        } else {
            const double size = _pose.face == Face::Surprised ? 4 : 3;
            _p.Ellipse(ex, ey, size * 0.8, size, Ink, false);
            _p.Ellipse(ex + _r * 0.45, ey, size * 0.8, size, Ink, false);
        }
        // The mouth.
        cairo_t* cr = _p.Context();
        const double mx = ex + _r * 0.22;
        const double my = _r * 0.45;
        switch (_pose.face) {
            case Face::Smile:
                cairo_arc(cr, mx, my - 3, 6, 0.2, Pi - 0.2);
                break;
            case Face::Surprised:
                _p.Ellipse(mx, my, 3.5, 4.5, Ink, false);
                break;
            case Face::Sad:
                cairo_arc_negative(cr, mx, my + 5, 5, -0.3, -Pi + 0.3);
                break;
            case Face::Normal:
                cairo_move_to(cr, mx - 4, my);
                cairo_line_to(cr, mx + 4, my);
                break;
        }
        _p.Stroke(Ink, 2.2, 0.85);
        // Cheeks.
        _p.Ellipse(ex + _r * 0.6, _r * 0.3, 5, 3, Dusk.Light(), false);
        if (Is("Fukurokuju") && _look.alternative) {
            // The mask in his hand.
            _p.Ellipse(_w * 0.9, _hip + 2 - _headY, 12, 8, White);
        }
        if (Is("Jurojin")) {
            _p.Line(ex - 6, ey - 8, ex + 6, ey - 9, 3, White);  // white brows
        }
    }

    void BehindBody() {
        const double half = _w / 2;
        if (Is("Hotei")) {
            // The sack, bigger than himself, slung over the back.
            const double s = _h * 0.62;
            const double x = _front ? -half * 1.1 : half * 0.4;
            _p.BlobPath({{x - s * 0.55, -s * 0.2}, {x - s * 0.3, -s * 1.15}, {x + s * 0.3, -s * 1.2},
                         {x + s * 0.55, -s * 0.3}, {x, -s * 0.05}});
            _p.Shape(Sail.Mix(Rope, 0.5));
            _p.Line(x - 6, -s * 1.15, x + 8, -s * 1.3, 4, Rope.Shade());
        }
        if (Is("Ebisu") && _pose.action != Action::Fishing) {
            // The bent rod over the shoulder, its line hanging.
            cairo_t* cr = _p.Context();
            cairo_move_to(cr, half * 0.6, _shoulder + 10);
            cairo_curve_to(cr, -half * 0.2, _shoulder - 40, -half * 1.5, _shoulder - 50, -half * 2.4, _shoulder - 30);
            _p.Stroke(DeepWood, 4);
            _p.Line(-half * 2.4, _shoulder - 30, -half * 2.4, _shoulder + 12, 1.2, Ink, 0.7);
        }
        if (Is("Benten")) {
            // The ribbon streams from her hair.
            cairo_t* cr = _p.Context();
            cairo_move_to(cr, -_r * 0.3, _headY - _r * 0.9);
            cairo_curve_to(cr, -_r * 1.6, _headY - _r * 0.4, -_r * 1.2, _headY + _r * 1.4, -_r * 2.4, _headY + _r * 2.0);
            _p.Stroke(Coral.Light(), 6);
        }
    }

    void InFront() {
        const double half = _w / 2;
        if (Is("Daikoku")) {
            // The ladle as long as an arm; raised for the feast.
            const double hx = half * 0.95;
            const double hy = _look.alternative ? _shoulder - 40 : _hip + 6;
            _p.Capsule(hx, _look.alternative ? _shoulder + 4 : _shoulder + 10, hx + 6, hy, 5, Plank);
            _p.Ellipse(hx + 8, hy - 4, 12, 8, Plank.Shade());
        }
        if (Is("Ebisu")) {
            _p.BlobPath({{-half * 0.9, _hip - 2}, {-half * 0.2, _hip + 2}, {-half * 0.4, _hip + 26}, {-half * 1.0, _hip + 20}});
            _p.Shape(Rope);  // the net at his hip
            _p.Line(-half * 0.85, _hip + 8, -half * 0.3, _hip + 8, 1.5, Rope.Shade());
            _p.Line(-half * 0.8, _hip + 16, -half * 0.35, _hip + 16, 1.5, Rope.Shade());
            if (_pose.action == Action::Fishing) {
                const double tipX = half * 3.4;
                const double tipY = _shoulder - 60 + (_pose.frame % 2) * 8;
                _p.Line(half * 1.45, _shoulder + 20, tipX, tipY, 4, DeepWood);
                _p.Line(tipX, tipY, tipX + 6, -4 + (_pose.frame % 4) * 2, 1.2, Ink, 0.7);
                _p.Ellipse(tipX + 6, -6 + (_pose.frame % 4) * 2, 4, 4, Dusk);
            }
        }
        if (Is("Vishamon")) {
            // The pole lantern.
            const double x = half * 1.25;
            _p.Line(x, -2, x, _headY - _r * 2.2, 4, DeepWood);
            _p.Line(x, _headY - _r * 2.2, x + 22, _headY - _r * 2.2, 4, DeepWood);
            _p.RadialGlow(x + 22, _headY - _r * 1.3, 34, Lamp, 0.55);
            _p.RoundRect(x + 14, _headY - _r * 1.9, 16, 22, 6, Lamp);
        }
        if (Is("Jurojin")) {
            // The staff taller than him.
            const double x = half * 1.1;
            _p.Line(x, -2, x + 4, -_h * 1.18, 5, DeepWood);
            _p.Ellipse(x + 4, -_h * 1.18, 7, 7, Leaf);
        }
        if (_pose.action == Action::Sleeping) {
            // Three drifting z's, drawn as zigzag strokes.
            cairo_t* cr = _p.Context();
            for (int i = 0; i < 3; ++i) {
                const double s = 6 + i * 3;
                const double x = _r * 1.2 + i * 12 + _pose.frame * 3;
                const double y = _headY - _r - i * 14 - _pose.frame * 4;
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x + s, y);
                cairo_line_to(cr, x, y + s);
                cairo_line_to(cr, x + s, y + s);
                _p.Stroke(Night, 2.5, 0.8);
            }
        }
    }

    Painter& _p;
    const FigureLook& _look;
    const Pose& _pose;
    Build _b;
    Frame _f;
    double _h = 0;
    double _w = 0;
    double _r = 0;
    double _hip = 0;
    double _shoulder = 0;
    double _headY = 0;
    bool _front = true;
};

}  // namespace

double FigureHeight(std::string_view who) { return BuildOf(who).height; }

std::string_view FacingName(Facing facing) {
    switch (facing) {
        case Facing::Front: return "Front";
        case Facing::Right: return "Right";
        case Facing::Back: return "Back";
        case Facing::Left: return "Left";
    }
    return "Right";
}

const std::vector<std::string>& FigureNames() {
    static const std::vector<std::string> names = {"Player", "Daikoku", "Ebisu", "Benten",
                                                   "Vishamon", "Hotei", "Fukurokuju", "Jurojin"};
    return names;
}

void DrawFigure(Painter& painter, const FigureLook& look, const Pose& pose) {
    painter.Save();
    const bool mirrored = pose.facing == Facing::Back || pose.facing == Facing::Left;
    const double h = BuildOf(look.who).height * 100;
    const double t = pose.frames > 1 ? static_cast<double>(pose.frame) / (pose.frames - 1) : 0;
    if (pose.action == Action::GettingUp) {
        // From lying on the floor to standing, turning about the feet; while it
        // lies it is slid along so its middle, not its feet, is over the pivot,
        // and even the tallest figure stays inside its cell.
        painter.Translate((1 - t) * h / 2, 0);
        painter.Rotate(-(1 - t) * Pi / 2);
    } else if (pose.action == Action::HandStanding) {
        // Over onto the hands and back: up to a half turn about the middle.
        // Lifted a little while upside down, so a tall one's cap stays inside
        // the cell's bottom edge.
        const double turn = std::sin(t * Pi) * Pi;
        painter.Translate(0, -h / 2 - std::sin(t * Pi) * 18);
        painter.Rotate(turn);
        painter.Translate(0, h / 2);
    }
    if (mirrored) {
        painter.Scale(-1, 1);
    }
    Body body(painter, look, pose);
    body.Draw();
    painter.Restore();
}

}  // namespace vt::art
