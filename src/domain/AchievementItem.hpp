#pragma once
// One line of the achievement list: its title, whether it is obtained, and its
// message. Made empty and filled by the achievement list.
//
// JSON: {"title", "isObtained", "message"}.

#include <string>

namespace vt {

struct AchievementItem {
    friend bool operator==(const AchievementItem&, const AchievementItem&) = default;

    std::string title;
    bool isObtained = false;
    std::string message;
};

}  // namespace vt
