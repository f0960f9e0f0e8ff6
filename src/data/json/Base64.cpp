/*
 * Converts between bytes and Base64 text one group at a time, three bytes to four characters,
 * holding the group in the low 24 bits of an integer. Both directions rest on the same alphabet:
 * encoding indexes the string, decoding indexes a reverse table built from it at compile time.
 * Text that does not decode yields no value, not the bytes gathered so far.
 */
#include "data/json/Base64.hpp"

#include <array>

namespace vt::json {
namespace {

constexpr std::string_view Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::int8_t Invalid = -1;

// All 256 byte values have an entry, so no range check is needed before a lookup. '=' stays
// Invalid, which is how misplaced padding gets refused.
constexpr std::array<std::int8_t, 256> DecodeTable = [] {
    std::array<std::int8_t, 256> table{};
    table.fill(Invalid);
    for (std::size_t i = 0; i < Alphabet.size(); ++i) {
        table[static_cast<unsigned char>(Alphabet[i])] = static_cast<std::int8_t>(i);
    }
    return table;
}();

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        text += Alphabet[(group >> 18) & 0x3F];
        text += Alphabet[(group >> 12) & 0x3F];
        text += Alphabet[(group >> 6) & 0x3F];
        text += Alphabet[group & 0x3F];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // A single left-over byte 0x4D makes the group 0x4D0000, whose top two sextets, 19 and 16,
        // give "TQ==".
        std::uint32_t group = bytes[i] << 16;
        if (rest == 2) {
            group |= bytes[i + 1] << 8;
        }
        text += Alphabet[(group >> 18) & 0x3F];
        text += Alphabet[(group >> 12) & 0x3F];
        text += rest == 2 ? Alphabet[(group >> 6) & 0x3F] : '=';
        text += '=';
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Padding may stand only in the last two places of the last group.
        std::size_t padding = 0;
        if (last && text[i + 3] == '=') {
            padding = text[i + 2] == '=' ? 2 : 1;
        }
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            // A padded place adds six zero bits, keeping the real bytes in position: "TQ==" ends
            // as 0x4D0000 and only its top byte is stored.
            if (j >= 4 - padding) {
                group <<= 6;
                continue;
            }
            // Without the cast, a byte above 127 would be a negative index where char is signed.
            const std::int8_t sextet = DecodeTable[static_cast<unsigned char>(text[i + j])];
            if (sextet == Invalid) {
                return std::nullopt;
            }
            group = (group << 6) | static_cast<std::uint32_t>(sextet);
        }
        bytes.push_back(static_cast<std::uint8_t>(group >> 16));
        if (padding < 2) {
            bytes.push_back(static_cast<std::uint8_t>(group >> 8));
        }
        if (padding < 1) {
            bytes.push_back(static_cast<std::uint8_t>(group));
        }
    }
    return bytes;
}

}  // namespace vt::json
