#pragma once
// An empty component the scene files may carry; it does nothing and is kept so
// that such files load without warnings.

#include "engine/core/Component.hpp"

namespace vt::engine {

class VantorelObjectC final : public Component {};

}  // namespace vt::engine
