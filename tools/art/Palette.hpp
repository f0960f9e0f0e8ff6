#pragma once
// The game's palette: every picture uses only these colours, their 18 % shades
// and one highlight each. Colours are plain RGB in 0..1.

#include <cstdint>

namespace vt::art {

struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;

    static constexpr Colour Hex(std::uint32_t rgb) {
        return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
    }
    // The one shade: the colour multiplied down by 18 %.
    constexpr Colour Shade() const { return {r * 0.82, g * 0.82, b * 0.82}; }
    // The one highlight: a quarter of the way to white.
    constexpr Colour Light() const { return {r + (1 - r) * 0.25, g + (1 - g) * 0.25, b + (1 - b) * 0.25}; }
    constexpr Colour Mix(Colour other, double t) const {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t};
    }
};

namespace palette {
inline constexpr Colour Ink = Colour::Hex(0x2E2930);
inline constexpr Colour Sail = Colour::Hex(0xF2E6D0);
inline constexpr Colour Plank = Colour::Hex(0xC89B6D);
inline constexpr Colour DeepWood = Colour::Hex(0x7A4B32);
inline constexpr Colour Brass = Colour::Hex(0xB28C2E);
inline constexpr Colour Rope = Colour::Hex(0xD9C19A);
inline constexpr Colour Sea = Colour::Hex(0x2A83A2);
inline constexpr Colour Sky = Colour::Hex(0x9CC9E0);
inline constexpr Colour Night = Colour::Hex(0x2A4073);
inline constexpr Colour Lamp = Colour::Hex(0xF4C48A);
inline constexpr Colour Leaf = Colour::Hex(0x5E8C4A);
inline constexpr Colour Dusk = Colour::Hex(0xE07A5F);
inline constexpr Colour White = Colour::Hex(0xFBF7EE);
// The crew.
inline constexpr Colour Oatmeal = Colour::Hex(0xE8DCC4);
inline constexpr Colour Scarf = Colour::Hex(0x7FB3D5);
inline constexpr Colour Brick = Colour::Hex(0xC4553F);
inline constexpr Colour Teal = Colour::Hex(0x2A83A2);
inline constexpr Colour Coral = Colour::Hex(0xD0678A);
inline constexpr Colour Indigo = Colour::Hex(0x2A4073);
inline constexpr Colour Gold = Colour::Hex(0xC99A2E);
inline constexpr Colour Moss = Colour::Hex(0x5E8C4A);
inline constexpr Colour Plum = Colour::Hex(0x7A4E8C);
inline constexpr Colour Skin = Colour::Hex(0xF1D3B5);
// The seven apples and dolls, red to purple.
inline constexpr Colour Rainbow[7] = {Colour::Hex(0xD9483B), Colour::Hex(0xE8873A), Colour::Hex(0xE9C13F),
                                      Colour::Hex(0x6FA34A), Colour::Hex(0x3D86C6), Colour::Hex(0x3F4A9E),
                                      Colour::Hex(0x7E4C9E)};
}  // namespace palette

}  // namespace vt::art
