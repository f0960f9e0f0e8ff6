/*
 * Cuts each preferred locale at its first separator and lets the first one that yields a
 * two-letter code decide; later locales matter when earlier ones fail.
 */
#include "views/shell/PreferredLocaleLanguage.hpp"

#include <cctype>

namespace vt {

std::string PreferredLocaleLanguage::LanguageCode() const {
    if (!_locales) {
        return {};
    }
    for (const std::string& locale : _locales()) {
        if (std::string code = CodeOf(locale); !code.empty()) {
            return code;
        }
    }
    return {};
}

std::string PreferredLocaleLanguage::CodeOf(const std::string& locale) {
    // With no separator, npos makes substr keep the whole string: "fr" stays "fr", "en_US" gives
    // "en", and "fil-PH" gives "fil", which the size check refuses.
    const std::string language = locale.substr(0, locale.find_first_of("-_.@"));
    if (language.size() != 2) {
        return {};
    }
    std::string code;
    for (const char c : language) {
        // The cast matters: isalpha and tolower are undefined for a negative char.
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            return {};
        }
        code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return code;
}

}  // namespace vt
