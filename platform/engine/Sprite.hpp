#pragma once
// Pictures live in render/; the game's layers include them here.
#include "engine/render/Sprite.hpp"
