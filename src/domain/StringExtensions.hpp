#pragma once
// Text helpers shared by the layers. Texts are UTF-8; lengths that a peer counts
// in UTF-16 code units (the chat webhook's message limits) are counted that way.

#include <string>
#include <string_view>
#include <vector>

namespace vt {

// Cuts the text into consecutive pieces of `count` UTF-16 code units each, the
// last piece holding the rest; an empty text gives no piece. Joined in order the
// pieces give the text back unchanged.
//
// A piece never ends inside a character: where the cut would split a surrogate
// pair (a character beyond U+FFFF, two units), the piece ends one unit early and
// the character opens the next piece, so no piece is longer than `count`. Only
// with `count` 1 does such a character make a piece of its own, two units long.
// There may therefore be a few more pieces than the text's units divided by
// `count`. A byte that is not valid UTF-8 counts as one unit, is kept as it is,
// and is reported once as a warning.
//
// Throws std::invalid_argument when `count` is 0 or less.
std::vector<std::string> SubstringAtCount(std::string_view text, int count);

}  // namespace vt
