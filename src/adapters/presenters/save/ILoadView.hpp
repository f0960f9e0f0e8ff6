#pragma once
// The load screen.

namespace vt {

class ILoadView {
public:
    virtual ~ILoadView() = default;
    virtual void Open() = 0;
};

}  // namespace vt
