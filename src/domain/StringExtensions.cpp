/*
 * Cuts UTF-8 text in one forward pass, measuring each character in UTF-16 units while the pieces
 * are taken as byte ranges of the input.
 */
#include "domain/StringExtensions.hpp"

#include <utf8cpp/utf8.h>

#include <cstdint>
#include <stdexcept>

#include "log/Log.hpp"

namespace vt {

std::vector<std::string> SubstringAtCount(std::string_view text, int count) {
    if (count <= 0) {
        throw std::invalid_argument(
            fmt::format("SubstringAtCount: count must be at least 1, was {}", count));
    }
    std::vector<std::string> pieces;
    if (text.empty()) {
        return pieces;
    }
    const char* const end = text.data() + text.size();
    const char* at = text.data();
    const char* pieceStart = at;
    // Marks the next malformed byte, or the end if there is none. The loop searches again only
    // after reaching it, so the text is not rescanned for each character.
    const char* invalidAt = utf8::find_invalid(at, end);
    std::size_t invalidBytes = 0;
    int units = 0;
    while (at != end) {
        const char* next = at;
        int width = 1;
        if (at == invalidAt) {
            ++next;
            ++invalidBytes;
            invalidAt = utf8::find_invalid(next, end);
        } else {
            // The unchecked decoder is enough here because everything before invalidAt has already
            // been validated.
            const std::uint32_t codePoint = utf8::unchecked::next(next);
            width = codePoint > 0xFFFF ? 2 : 1;
        }
        // Close the piece before a character that would overflow it, unless the
        // piece is still empty (a two-unit character with a count of 1).
        if (units > 0 && units + width > count) {
            pieces.emplace_back(pieceStart, at);
            pieceStart = at;
            units = 0;
        }
        // With a count of 3, "ab" followed by a two-unit character and "c" gives 2 + 2 > 3, so
        // "ab" is closed and the second piece holds 2 + 1 units.
        units += width;
        at = next;
    }
    pieces.emplace_back(pieceStart, end);
    if (invalidBytes > 0) {
        log::Warning(
            "SubstringAtCount: the text holds {} bytes that are not valid UTF-8; each "
            "was counted as one unit and kept as it is",
            invalidBytes);
    }
    return pieces;
}

}  // namespace vt
