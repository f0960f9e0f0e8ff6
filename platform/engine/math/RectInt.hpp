#pragma once
// A rectangle of whole pixels; (x, y) is its lower-left corner, like every
// rectangle of the screen in the game.

#include <algorithm>

namespace vt::engine {

struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const RectInt&, const RectInt&) = default;
    int XMax() const { return x + width; }
    int YMax() const { return y + height; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    // The part of this rectangle inside `bounds` (empty when they do not meet).
    RectInt ClippedTo(const RectInt& bounds) const {
        const int left = std::max(x, bounds.x);
        const int bottom = std::max(y, bounds.y);
        const int right = std::min(XMax(), bounds.XMax());
        const int top = std::min(YMax(), bounds.YMax());
        return {left, bottom, std::max(0, right - left), std::max(0, top - bottom)};
    }
};

}  // namespace vt::engine
