/*
 * Turns colour text and small groups of JSON numbers into floats for the colour and vector codecs.
 * Both functions work on local copies and write to the caller's output only on success, so a false
 * result leaves that output untouched and the codec can warn.
 */
#include "engine/core/FieldCodec.hpp"

namespace vt::engine {

bool ParseHexColor(std::string_view text, Color& out) {
    if (text.empty() || text.front() != '#' || (text.size() != 7 && text.size() != 9)) {
        return false;
    }
    // Alpha starts at 1, so the six-digit form is opaque. "#FF8000" gives 255, 128 and 0, stored
    // as 1.0, about 0.502 and 0.
    float channels[4] = {0, 0, 0, 1};
    // Seven characters give three passes and nine give four, because i * 2 + 1 is where each pair
    // starts.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        int value = 0;
        for (std::size_t k = 0; k < 2; ++k) {
            const char c = text[1 + i * 2 + k];
            int digit = 0;
            if (c >= '0' && c <= '9') {
                digit = c - '0';
            } else if (c >= 'a' && c <= 'f') {
                digit = c - 'a' + 10;
            } else if (c >= 'A' && c <= 'F') {
                digit = c - 'A' + 10;
            } else {
                return false;
            }
            value = value * 16 + digit;
        }
        channels[i] = static_cast<float>(value) / 255.0F;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

namespace detail {

bool ReadNumbers(const nlohmann::json& value, float* out, int count, const char* const* names) {
    // Starting from the caller's values lets absent members keep them: (1, 2, 3) read with [5, 6]
    // becomes (5, 6, 3). The buffer limits count to 4.
    float numbers[4] = {};
    for (int i = 0; i < count; ++i) {
        numbers[i] = out[i];
    }
    const auto take = [](const nlohmann::json& number, float& into) {
        if (!number.is_number()) {
            return false;
        }
        const double wide = number.get<double>();
        // The bound lies below the largest float, so the narrowing cast stays in range.
        if (!std::isfinite(wide) || std::fabs(wide) > 1e30) {
            return false;
        }
        into = static_cast<float>(wide);
        return true;
    };
    if (value.is_array()) {
        // A colour may leave out its alpha, a vector its z.
        if (value.size() > static_cast<std::size_t>(count) || value.size() < 2) {
            return false;
        }
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (!take(value[i], numbers[i])) {
                return false;
            }
        }
    } else if (value.is_object()) {
        // Keys may come in any order and be partly absent, but one unknown key rejects the whole
        // object.
        for (const auto& [key, member] : value.items()) {
            int index = -1;
            for (int i = 0; i < count; ++i) {
                if (key == names[i]) {
                    index = i;
                }
            }
            if (index < 0 || !take(member, numbers[index])) {
                return false;
            }
        }
    } else {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        out[i] = numbers[i];
    }
    return true;
}

}  // namespace detail

}  // namespace vt::engine
