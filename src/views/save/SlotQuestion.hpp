#pragma once
// How the save and load confirmations name a slot, and their question: the
// automatic slots 0 to 2 are AUTO[01] to AUTO[03], the player's slots 3 to 5
// are [01] to [03]; the question is the text table's AskToSave or AskToLoad
// with that label.

#include <cstdint>
#include <string>

#include "domain/LocalizeKey.hpp"

namespace vt {

std::string SlotLabel(std::int32_t number);
// The question of `key` for slot `number` in the current language.
std::string SlotQuestion(LocalizeKey key, std::int32_t number);

}  // namespace vt
