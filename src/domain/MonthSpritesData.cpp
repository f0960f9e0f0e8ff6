/*
 * Looks up month pictures by name or by position, giving null when there is none.
 */
#include "domain/MonthSpritesData.hpp"

#include <cstddef>

namespace vt {

engine::SpriteRef MonthSpritesData::FindByName(std::string_view monthsName) const {
    for (const auto& sprite : monthSpriteList) {
        if (sprite.monthsName == monthsName) {
            return sprite.image;
        }
    }
    return nullptr;
}

engine::SpriteRef MonthSpritesData::ForMonth(GameDate date, Language language) const {
    // Any language but Japanese takes the second half: month index 2 is entry 2 in Japanese and 14
    // otherwise.
    const std::size_t offset = language == Language::Japanese ? 0 : GameDate::MonthCount;
    const std::size_t index = static_cast<std::size_t>(date.MonthValue()) + offset;
    return index < monthSpriteList.size() ? monthSpriteList[index].image : nullptr;
}

}  // namespace vt
