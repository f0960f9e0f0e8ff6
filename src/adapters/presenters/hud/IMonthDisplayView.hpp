#pragma once
// The HUD's month.

#include <string>

namespace vt {

class IMonthDisplayView {
public:
    virtual ~IMonthDisplayView() = default;
    // Shows the month whose name is `monthText` ("睦月", "Jan").
    virtual void SetText(const std::string& monthText) = 0;
};

}  // namespace vt
