#pragma once
// Sits on the root under which the scenario's graphic layers are made, and
// turns every canvas made there into a camera-space canvas scaled from the
// 1334 x 750 reference by height, so the layers fit every screen as the rest
// of the interface does. It looks each time the number of children changes to
// one that is not zero (the first look included). Canvases whose object name
// begins with "CharacterSelect_" (the ending selection's own layout) are left
// as they are; the test is case-sensitive.

#include <cstddef>

#include "engine/core/Component.hpp"
#include "engine/core/ComponentType.hpp"

namespace vt {

class CustomScenarioGraphicView final : public engine::Component {
public:
    static constexpr const char* KeepPrefix = "CharacterSelect_";

    static void Describe(engine::ComponentType<CustomScenarioGraphicView>&) {}

    // Converts the canvases below it now.
    void ApplyToCanvases();

protected:
    void Update() override;

private:
    std::size_t _children = 0;
};

}  // namespace vt
