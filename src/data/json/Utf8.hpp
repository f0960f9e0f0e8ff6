#pragma once
// UTF-8 well-formedness, shared by the JSON writer (which replaces what is not
// UTF-8) and the parser (which rejects it).

#include <cstddef>
#include <string_view>

namespace vt::json {

// The length (1 to 4) of the well-formed UTF-8 sequence at the start of `bytes`,
// or 0 when it is ill-formed; then `invalid` is the length of its maximal
// ill-formed prefix, the part one U+FFFD replaces. `bytes` is not empty.
constexpr std::size_t Utf8SequenceLength(std::string_view bytes, std::size_t& invalid) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;   // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;   // no overlong forms
        high = lead == 0xF4 ? 0x8F : 0xBF;  // nothing beyond U+10FFFF
    } else {
        invalid = 1;
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char min = i == 1 ? low : 0x80;
        const unsigned char max = i == 1 ? high : 0xBF;
        if (i >= bytes.size() || byte(i) < min || byte(i) > max) {
            invalid = i;
            return 0;
        }
    }
    return length;
}

}  // namespace vt::json
