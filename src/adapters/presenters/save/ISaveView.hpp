#pragma once
// The save screen.

namespace vt {

class ISaveView {
public:
    virtual ~ISaveView() = default;
    virtual void Open() = 0;
};

}  // namespace vt
