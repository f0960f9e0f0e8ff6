/*
 * Chooses a face for each code point by searching an ordered list, and remembers which misses it
 * has already logged.
 */
#include "ui/text/FontStack.hpp"

#include "log/Log.hpp"

namespace vt::ui {

void FontStack::SetFallbacks(std::vector<std::shared_ptr<const IFontFace>> faces) {
    // Pick calls into every entry unchecked, so nulls must not get into the list.
    std::erase(faces, nullptr);
    _fallbacks = std::move(faces);
    // A new list may have what was missing before.
    _reportedMissing.clear();
    ++_version;
}

const IFontFace* FontStack::Pick(const IFontFace* primary, char32_t codePoint) {
    if (primary != nullptr && primary->HasGlyph(codePoint)) {
        return primary;
    }
    for (const auto& face : _fallbacks) {
        if (face->HasGlyph(codePoint)) {
            return face.get();
        }
    }
    // The insertion succeeds only the first time, which limits the warning to one per code point
    // until the list is replaced.
    if (_reportedMissing.insert(codePoint).second) {
        log::Warning("No font has a glyph for U+{:04X}; it is drawn as a missing-glyph box",
                     static_cast<std::uint32_t>(codePoint));
    }
    if (primary != nullptr) {
        return primary;
    }
    return _fallbacks.empty() ? nullptr : _fallbacks.front().get();
}

}  // namespace vt::ui
