#pragma once
// Finding live objects by path and tapping them as a finger would, over any
// engine and UI (the engine harness and the whole game share these).

#include <string>

#include <gtest/gtest.h>

#include "engine/math/Math.hpp"

namespace vt::engine {
class Engine;
class GameObject;
}
namespace vt::ui {
class UiSystem;
}

namespace vt::test {

// The live object at a path ("Scene/Root/Child"), or null.
engine::GameObject* FindObject(engine::Engine& engine, const std::string& path);
// Every active object of the scene named `scene` (empty: of every scene), one
// line each: its path and, for a text, its first 80 characters. What a failed
// whole-game step prints to show the screen.
std::string DescribeActive(engine::Engine& engine, const std::string& scene = {});
// A press and release at a screen point (origin lower left), dispatched at once.
void TapAt(ui::UiSystem& ui, engine::Vector2 point, int pointerId = 0);
// Taps the middle of the object at `path`; fails when the object is missing,
// not laid out, or another object is hit first there.
::testing::AssertionResult TapObject(ui::UiSystem& ui, const std::string& path, int pointerId = 0);

}  // namespace vt::test
