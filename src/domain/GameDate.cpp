/*
 * Turns a date into its month's name, in a given language or the one current at the call.
 */
#include "domain/GameDate.hpp"

#include "domain/LocalizeManager.hpp"

namespace vt {

std::string GameDate::ToString() const {
    return ToString(LocalizeManager::Current().CurrentLanguage());
}

std::string GameDate::ToString(Language language) const {
    // Any language other than Japanese gets the English names.
    const auto& names = language == Language::Japanese ? MonthNames : MonthNamesEnglish;
    return std::string(names[static_cast<std::size_t>(_month)]);
}

}  // namespace vt
