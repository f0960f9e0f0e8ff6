#pragma once
// The month pictures of the calendar and of the month display, a designer asset.
//
// The views expect 24 entries: 0 to 11 the months Mutsuki to Shiwasu in
// Japanese, 12 to 23 the same months in English, each named with the text
// `GameDate` gives for that month in that language. The month display finds its
// picture by name, the calendar by index (plus 12 in English).
//
// JSON form: {"monthSpriteList": [...]}; a month sprite's picture has no JSON
// form of its own.

#include <string>
#include <string_view>
#include <vector>

#include "domain/Enumerations.hpp"
#include "domain/GameDate.hpp"
#include "engine/Sprite.hpp"

namespace vt {

// One month picture and the month text it stands for. Two are equal when their
// names are equal and they hold the very same picture.
struct MonthSprite {
    std::string monthsName;
    engine::SpriteRef image;

    const std::string& MonthsName() const { return monthsName; }
    const engine::SpriteRef& Image() const { return image; }

    friend bool operator==(const MonthSprite&, const MonthSprite&) = default;
};

struct MonthSpritesData {
    std::vector<MonthSprite> monthSpriteList;

    // The picture of the first entry named `monthsName`; null when none is.
    engine::SpriteRef FindByName(std::string_view monthsName) const;
    // The calendar's picture of `date` in `language` (by index, English after
    // the twelve Japanese ones); null when the list is too short.
    engine::SpriteRef ForMonth(GameDate date, Language language) const;

    friend bool operator==(const MonthSpritesData&, const MonthSpritesData&) = default;
};

}  // namespace vt
