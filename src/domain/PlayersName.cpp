/*
 * Checks a name's encoding and length, and replaces an unusable one with a default that passes the
 * same check or is the fixed fallback.
 */
#include "domain/PlayersName.hpp"

#include <utf8cpp/utf8.h>

#include <utility>

#include "domain/LocalizeKey.hpp"
#include "domain/LocalizeManager.hpp"
#include "log/Log.hpp"

namespace vt {
namespace {

// The number of UTF-16 code units of a valid UTF-8 text.
std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (auto it = text.begin(); it != text.end();) {
        // Code points above 0xFFFF need a surrogate pair, so seven such characters count as 14.
        units += utf8::next(it, text.end()) > 0xFFFF ? 2 : 1;
    }
    return units;
}

}  // namespace

PlayersName::PlayersName(std::string name)
    : _name(IsValid(name) ? std::move(name) : DefaultName()) {}

bool PlayersName::IsValid(std::string_view name) {
    // The order matters: `utf8::next` throws on malformed input, so validity is tested before the
    // length is counted.
    return !name.empty() && utf8::is_valid(name.begin(), name.end()) &&
           Utf16Length(name) <= MaxCharacters;
}

std::string PlayersName::DefaultName() {
    const std::string& text =
        LocalizeManager::Current().GetTextOnce(LocalizeKey::DefaultPlayerName);
    if (IsValid(text)) {
        return text;
    }
    log::Warning("The text table's default player name \"{}\" is no valid name; using \"{}\"", text,
                 FallbackName);
    return std::string(FallbackName);
}

}  // namespace vt
