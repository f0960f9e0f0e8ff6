/*
 * Turns an image's settings into at most one draw command per Draw call. When the whole picture
 * covers the rectangle and no modifier wants triangles, Draw adds a plain sprite command;
 * otherwise BuildMesh picks the builder for the type, the modifiers change its triangles, and the
 * result is moved into a mesh command. The mesh is rebuilt from the current fields on each such
 * call, so the setters have nothing to invalidate. The codecs at the top read the enums and the
 * border from JSON.
 */
#include "ui/widgets/Image.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/GameObject.hpp"

namespace vt::engine {
template <>
struct FieldCodec<ui::ImageType> {
    static void Read(const nlohmann::json& value, ui::ImageType& out, FieldReader& reader) {
        static const std::array<std::pair<const char*, ui::ImageType>, 3> names{{
            {"Simple", ui::ImageType::Simple},
            {"Sliced", ui::ImageType::Sliced},
            {"Filled", ui::ImageType::Filled},
        }};
        ReadEnumByName(value, out, reader, names);
    }
};
template <>
struct FieldCodec<ui::FillMethod> {
    static void Read(const nlohmann::json& value, ui::FillMethod& out, FieldReader& reader) {
        static const std::array<std::pair<const char*, ui::FillMethod>, 3> names{{
            {"Horizontal", ui::FillMethod::Horizontal},
            {"Vertical", ui::FillMethod::Vertical},
            {"Radial360", ui::FillMethod::Radial360},
        }};
        ReadEnumByName(value, out, reader, names);
    }
};
template <>
struct FieldCodec<ui::ImageBorder> {
    static void Read(const nlohmann::json& value, ui::ImageBorder& out, FieldReader& reader) {
        static const char* const names[] = {"left", "bottom", "right", "top"};
        // Starts from the current border. Since out is assigned only after a successful read, a
        // malformed value leaves it as it was.
        float numbers[4] = {out.left, out.bottom, out.right, out.top};
        if (!detail::ReadNumbers(value, numbers, 4, names)) {
            reader.Warn("expected [left, bottom, right, top]");
            return;
        }
        // Negative widths read from the data become 0, so [-5, 10, 10, 10] gives a left border of
        // 0.
        out = {std::max(numbers[0], 0.0F), std::max(numbers[1], 0.0F), std::max(numbers[2], 0.0F),
               std::max(numbers[3], 0.0F)};
    }
};
}  // namespace vt::engine

namespace vt::ui {

using engine::Color;
using engine::RectF;

void Image::Draw(DrawContext& context) {
    const RectF rect = ScreenRect();
    if (rect.width <= 0 || rect.height <= 0) {
        return;
    }
    // A filled image at amount 1 shows the whole picture, so it can take the same short way as a
    // simple one. Sliced never can, because its corners and middle scale differently.
    const bool plain = _type == ImageType::Simple || (_type == ImageType::Filled && _fillAmount >= 1);
    if (plain && !HasModifiers()) {
        engine::DrawCommand command = MakeCommand(context, engine::DrawKind::Sprite);
        command.assetKey = _sprite.Key();
        command.sprite = _sprite.Get();  // a picture made at run time carries its pixels
        context.list.Add(std::move(command));
        return;
    }
    auto mesh = std::make_shared<UiMesh>();
    // Built with alpha 1 to keep the group alpha out of the vertices; MakeCommand puts it on the
    // command.
    BuildMesh(*mesh, 1);
    ApplyModifiers(*mesh);
    // A filled image at amount 0 produces no triangles. The test comes after the modifiers because
    // they may add or remove some.
    if (mesh->indices.empty()) {
        return;
    }
    engine::DrawCommand command = MakeCommand(context, engine::DrawKind::Mesh);
    command.assetKey = _sprite.Key();
    command.sprite = _sprite.Get();
    // The command shares ownership of this mesh, so the triangles stay valid in the list after
    // Draw returns. The buffers are moved, which leaves the working mesh with nothing to reuse.
    auto drawn = std::make_shared<engine::DrawMesh>();
    drawn->vertices = std::move(mesh->vertices);
    drawn->indices = std::move(mesh->indices);
    command.mesh = std::move(drawn);
    context.list.Add(std::move(command));
}

void Image::BuildMesh(UiMesh& mesh, float alpha) const {
    Color color = DrawnColor();
    color.a *= alpha;
    switch (_type) {
        case ImageType::Sliced: BuildSliced(mesh, color); return;
        case ImageType::Filled: BuildFilled(mesh, color); return;
        case ImageType::Simple: break;
    }
    mesh.AddQuad(ScreenRect(), color);
}

// Cuts the rectangle and the picture into a 3 by 3 grid with matching lines and draws each cell as
// a quad. Corners keep the border size, edges stretch along one axis and the centre along both.
void Image::BuildSliced(UiMesh& mesh, Color color) const {
    const RectF rect = ScreenRect();
    const float scale = Owner().GetTransform().Rect().canvasScale;
    // The borders keep their size; a rectangle smaller than both borders shrinks
    // them in proportion so the corners meet instead of overlapping.
    float left = _border.left * scale;
    float right = _border.right * scale;
    float bottom = _border.bottom * scale;
    float top = _border.top * scale;
    // For a width of 30 and scaled borders of 20 and 20, k is 0.75 and both become 15, leaving a
    // middle column of width 0. The second test keeps the divisor positive.
    if (left + right > rect.width && left + right > 0) {
        const float k = rect.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > rect.height && bottom + top > 0) {
        const float k = rect.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    // A missing native size falls back to 1, so the divisions below never divide by zero.
    const float w = _nativeSize.x > 0 ? _nativeSize.x : 1;
    const float h = _nativeSize.y > 0 ? _nativeSize.y : 1;
    const std::array<float, 4> xs{rect.x, rect.x + left, rect.XMax() - right, rect.XMax()};
    const std::array<float, 4> ys{rect.y, rect.y + bottom, rect.YMax() - top, rect.YMax()};
    // Texture lines use the unscaled border over the native size: a border of 20 on a 100 pixel
    // picture cuts at 0.2 and 0.8. They ignore the shrinking above, so a squeezed corner still
    // shows its whole piece of the picture.
    const std::array<float, 4> us{0, _border.left / w, 1 - _border.right / w, 1};
    const std::array<float, 4> vs{0, _border.bottom / h, 1 - _border.top / h, 1};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            mesh.AddQuad({xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]}, color,
                         {us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]});
        }
    }
}

// Cuts the position and the texture coordinates by the same share, so the visible part stays in
// place and is not squashed as the amount changes.
void Image::BuildFilled(UiMesh& mesh, Color color) const {
    const RectF rect = ScreenRect();
    const float amount = _fillAmount;
    if (amount <= 0) {
        return;
    }
    if (_fillMethod == FillMethod::Horizontal) {
        const float width = rect.width * amount;
        const float x = _fillOrigin == 0 ? rect.x : rect.XMax() - width;
        // From the right at amount 0.25 on a width of 200, the quad is the last 50 units and shows
        // u from 0.75 to 1.
        const float u = _fillOrigin == 0 ? 0 : 1 - amount;
        mesh.AddQuad({x, rect.y, width, rect.height}, color, {u, 0, amount, 1});
        return;
    }
    if (_fillMethod == FillMethod::Vertical) {
        const float height = rect.height * amount;
        const float y = _fillOrigin == 0 ? rect.y : rect.YMax() - height;
        const float v = _fillOrigin == 0 ? 0 : 1 - amount;
        mesh.AddQuad({rect.x, y, rect.width, height}, color, {0, v, 1, amount});
        return;
    }
    // Radial: a fan from the centre, clockwise from the top, through points on
    // the rectangle's edge, in steps of at most 1/32 of a turn.
    const engine::Vector2 centre{rect.x + rect.width / 2, rect.y + rect.height / 2};
    // The mesh may already hold vertices, so the fan's indices count from here rather than from 0.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({centre, color, {0.5F, 0.5F}});
    // An amount of 0.25 gives 8 steps, so 9 edge points and 8 triangles. At least one step is kept
    // because the loop divides by this number.
    const int steps = std::max(1, static_cast<int>(std::ceil(amount * 32)));
    for (int i = 0; i <= steps; ++i) {
        const float turn = amount * static_cast<float>(i) / static_cast<float>(steps);
        const float angle = turn * 2 * 3.14159265F;
        const float dx = std::sin(angle);
        const float dy = std::cos(angle);
        // Out to the edge of the rectangle along that direction.
        const float reach = 1 / std::max(std::fabs(dx), std::fabs(dy));
        // The larger of the two components is scaled to 1, which puts the point on the edge of a
        // unit square; a quarter turn lands at u 1, v 0.5. The same u and v then place the vertex
        // in the rectangle, so picture and shape stay aligned when it is not square.
        const float u = 0.5F + dx * reach / 2;
        const float v = 0.5F + dy * reach / 2;
        mesh.vertices.push_back({{rect.x + u * rect.width, rect.y + v * rect.height}, color, {u, v}});
        if (i > 0) {
            // The centre sits at first and edge point i at first + 1 + i, so this triangle joins
            // points i - 1 and i. Point 0 has no predecessor and adds no triangle.
            const auto index = static_cast<std::uint32_t>(first + i);
            mesh.AddTriangle(first, index, index + 1);
        }
    }
}

void Image::Describe(engine::ComponentType<Image>& type) {
    DescribeGraphic(type);
    type.Field("sprite", &Image::_sprite)
        .Field("type", &Image::_type)
        .Field("fillMethod", &Image::_fillMethod)
        .Field("fillAmount", &Image::_fillAmount)
        .Field("fillOrigin", &Image::_fillOrigin)
        .Field("border", &Image::_border)
        .Field("nativeSize", &Image::_nativeSize);
}

}  // namespace vt::ui
