#pragma once
// The message line of the achievements screen.

#include <string>

namespace vt {

class IAchievementMessageView {
public:
    virtual ~IAchievementMessageView() = default;
    // Shows the text; the empty text clears the line.
    virtual void Show(const std::string& text) = 0;
};

}  // namespace vt
