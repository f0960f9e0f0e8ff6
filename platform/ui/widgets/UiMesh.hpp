#pragma once
// The triangles of a widget while it is built, in screen pixels: what a mesh
// effect (gradient, shine) rewrites before the widget is drawn.

#include <cstdint>
#include <vector>

#include "engine/math/Math.hpp"
#include "engine/render/DrawCommand.hpp"

namespace vt::ui {

struct UiMesh {
    std::vector<engine::DrawVertex> vertices;
    std::vector<std::uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    // A quad of `rect` with the texture part `uv` (0 to 1, origin lower left).
    void AddQuad(const engine::RectF& rect, engine::Color color, const engine::RectF& uv = {0, 0, 1, 1});
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
    }
};

inline void UiMesh::AddQuad(const engine::RectF& rect, engine::Color color, const engine::RectF& uv) {
    if (rect.width <= 0 || rect.height <= 0) {
        return;
    }
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back({{rect.x, rect.y}, color, {uv.x, uv.y}});
    vertices.push_back({{rect.x, rect.YMax()}, color, {uv.x, uv.YMax()}});
    vertices.push_back({{rect.XMax(), rect.YMax()}, color, {uv.XMax(), uv.YMax()}});
    vertices.push_back({{rect.XMax(), rect.y}, color, {uv.XMax(), uv.y}});
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

}  // namespace vt::ui
