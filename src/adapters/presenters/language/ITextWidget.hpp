#pragma once
// A text on screen that a localised widget fills.

#include <string>

namespace vt {

class ITextWidget {
public:
    virtual ~ITextWidget() = default;
    virtual void SetText(const std::string& text) = 0;
};

}  // namespace vt
