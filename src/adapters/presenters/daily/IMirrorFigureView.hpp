#pragma once
// The view port of the player's image in the store room's mirror, which faces
// as the player faces.

#include "domain/Direction.hpp"
#include "tasks/Task.hpp"

namespace vt {

class IMirrorFigureView {
public:
    virtual ~IMirrorFigureView() = default;
    // Completes when the turn has been applied; `Empty` changes nothing.
    virtual tasks::Task<> SetDirectionAsync(Direction direction) = 0;
};

}  // namespace vt
