/*
 * Turns a room's scene into its display text by finding the text key spelled the same.
 */
#include "domain/GameField.hpp"

#include "domain/LocalizeKey.hpp"
#include "domain/LocalizeManager.hpp"

namespace vt {

std::string GameField::ToString() const {
    const auto key = EnumFromName<LocalizeKey>(EnumName(_scene));
    if (!key) {
        return {};
    }
    return LocalizeManager::Current().GetText(*key);
}

}  // namespace vt
