#pragma once
// The end credits.

#include "tasks/Task.hpp"

namespace vt {

class IEndCreditRollView {
public:
    virtual ~IEndCreditRollView() = default;
    // Shows the credits, plays them, hides them; completes once they are hidden,
    // also when the player skipped them.
    virtual tasks::Task<> PlayMovieAsync() = 0;
};

}  // namespace vt
