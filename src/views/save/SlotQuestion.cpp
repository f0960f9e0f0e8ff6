/*
 * Chooses the label by a single threshold and passes it as the text's only argument: 2 becomes
 * AUTO[03], 3 becomes [01].
 */
#include "views/save/SlotQuestion.hpp"

#include <vector>

#include <fmt/format.h>

#include "domain/LocalizeManager.hpp"

namespace vt {

std::string SlotLabel(std::int32_t number) {
    return number <= 2 ? fmt::format("AUTO[{:02}]", number + 1) : fmt::format("[{:02}]", number - 2);
}

std::string SlotQuestion(LocalizeKey key, std::int32_t number) {
    return LocalizeManager::Current().GetText(key, std::vector<std::string>{SlotLabel(number)});
}

}  // namespace vt
