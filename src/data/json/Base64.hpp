#pragma once
// Base64 of RFC 4648 (standard alphabet, "=" padding, no line breaks): the JSON
// text of byte arrays, among them the scenario parameters mirrored to the cloud.
// Written here because the data layer depends on nothing but the domain, the
// platform core and the JSON library, and the codec is a page of code.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vt::json {

class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // The bytes of a Base64 text; none when the text is not Base64 (a length that
    // is not a multiple of four, a character outside the alphabet, misplaced
    // padding). Blanks and line breaks are not accepted.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace vt::json
