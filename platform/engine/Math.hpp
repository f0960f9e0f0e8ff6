#pragma once
// The engine's value types live in math/; the game's layers include them here.
#include "engine/math/Math.hpp"
