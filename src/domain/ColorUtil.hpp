#pragma once
// The interface's palette as named colours, and the reading of HTML colour
// texts. A colour is four floats in 0 to 1; "#RRGGBB" is three bytes over 255
// with alpha 1.

#include <optional>
#include <string_view>

#include "engine/Math.hpp"

namespace vt {

// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (hexadecimal digits of either case);
// nothing for any other text.
constexpr std::optional<engine::Color> ParseHtmlColor(std::string_view text) {
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') {
            return c - '0';
        }
        if (c >= 'a' && c <= 'f') {
            return c - 'a' + 10;
        }
        if (c >= 'A' && c <= 'F') {
            return c - 'A' + 10;
        }
        return -1;
    };
    if (text.empty() || text.front() != '#') {
        return std::nullopt;
    }
    const std::string_view hex = text.substr(1);
    const bool shortForm = hex.size() == 3 || hex.size() == 4;
    if (!shortForm && hex.size() != 6 && hex.size() != 8) {
        return std::nullopt;
    }
    for (char c : hex) {
        if (digit(c) < 0) {
            return std::nullopt;
        }
    }
    const std::size_t width = shortForm ? 1 : 2;
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i * width < hex.size(); ++i) {
        const int value =
            shortForm ? digit(hex[i]) * 17 : digit(hex[2 * i]) * 16 + digit(hex[2 * i + 1]);
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

// The colour of a text known to be one; fails to compile for any other.
consteval engine::Color HtmlColor(std::string_view text) {
    return ParseHtmlColor(text).value();
}

struct ColorUtil {
    static constexpr engine::Color Black = HtmlColor("#2E2930");
    static constexpr engine::Color HanaAsagi = HtmlColor("#2A83A2");
    static constexpr engine::Color Gold = HtmlColor("#B28C2E");
    static constexpr engine::Color Indigo = HtmlColor("#2A4073");
    static constexpr engine::Color Red = HtmlColor("#950002");
    // The language panel marks the chosen language with White and Yellow.
    static constexpr engine::Color White = HtmlColor("#F7F6F5");
    static constexpr engine::Color Yellow = HtmlColor("#D4B100");

    // The colour the text describes; opaque white when it is none.
    static engine::Color ConvertHtmlToColor(std::string_view text) {
        return ParseHtmlColor(text).value_or(engine::Color{1, 1, 1, 1});
    }
};

}  // namespace vt
