/*
 * Decides whether a line may end between two characters by looking at that pair alone. The tests
 * run in order of priority, with prohibitions ahead of permissions.
 */
#include "ui/text/LineBreaking.hpp"

#include <string_view>

#include "ui/text/CodePoints.hpp"

namespace vt::ui {
namespace {

// Some characters appear twice, which does not matter to a plain search.
constexpr std::u32string_view Closing =
    U")]}>,.!?:;%"
    U"、。，．・：；？！゛゜ヽヾゝゞ々ー〜～…‥"
    U"」』）］｝〕〉》】〙〗〟’”»"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
    U"！），．：；？］｝｡｣､･ｧｨｩｪｫｬｭｮｯｰ";
constexpr std::u32string_view Opening = U"([{<「『（［｛〔〈《【〘〖〝‘“«｢";

}  // namespace

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

bool IsClosingPunctuation(char32_t c) {
    return Closing.find(c) != std::u32string_view::npos;
}

bool IsOpeningPunctuation(char32_t c) {
    return Opening.find(c) != std::u32string_view::npos;
}

bool CanBreakBetween(char32_t before, char32_t after) {
    if (IsSpace(after)) {
        return false;  // spaces stay at the end of the line they follow
    }
    // Must precede the space rule: a closing bracket stays on the line even after a space.
    if (IsClosingPunctuation(after) || IsOpeningPunctuation(before)) {
        return false;
    }
    if (IsSpace(before) || before == U'-') {
        return true;
    }
    // One wide neighbour is enough: a Latin letter beside a kanji may be split from it, two Latin
    // letters may not.
    return IsWideCharacter(before) || IsWideCharacter(after);
}

}  // namespace vt::ui
