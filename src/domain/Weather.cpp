/*
 * Finds the display text by matching enum names, so renaming a type without its key yields empty
 * text.
 */
#include "domain/Weather.hpp"

#include "domain/LocalizeKey.hpp"
#include "domain/LocalizeManager.hpp"

namespace vt {

std::string Weather::ToString() const {
    const auto key = EnumFromName<LocalizeKey>(EnumName(_type));
    if (!key) {
        return {};
    }
    return LocalizeManager::Current().GetText(*key);
}

}  // namespace vt
