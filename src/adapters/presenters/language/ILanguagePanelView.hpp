#pragma once
// One language button: the language's flag and its name.

#include "engine/Math.hpp"

namespace vt {

class ILanguagePanelView {
public:
    virtual ~ILanguagePanelView() = default;
    virtual void SetFlagColor(engine::Color color) = 0;
    virtual void SetNameColor(engine::Color color) = 0;
};

}  // namespace vt
