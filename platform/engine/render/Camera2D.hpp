#pragma once
// An orthographic camera: it sees orthographicSize world units above and below
// its position (3.75: 750 px at 100 px per unit), drawn into its viewport (a
// rectangle of the screen in 0..1, origin lower left), in depth order with the
// other cameras, showing the layers of its culling mask. Within a sorting layer
// and order, pictures sort along its sort axis: z by default (farther first), y
// in the rooms (higher first, so lower figures stand in front).

#include "engine/core/Component.hpp"
#include "engine/core/FieldCodec.hpp"
#include "engine/core/Layer.hpp"
#include "engine/math/Math.hpp"
#include "engine/math/RectInt.hpp"
#include "engine/render/Image.hpp"

namespace vt::engine {

enum class SortAxis { Z, Y };

// The layers a camera shows, in a scene file `"cullingLayers": ["Default", "Room"]`;
// every layer when the field is absent. A room camera and the scenario's camera
// each show their own layers, so nothing is drawn twice.
struct CullingLayers {
    LayerMask mask = AllLayers;
};

template <>
struct FieldCodec<CullingLayers> {
    static void Read(const nlohmann::json& value, CullingLayers& out, FieldReader& reader) {
        if (!value.is_array()) {
            reader.Warn("expected a list of layer names");
            return;
        }
        LayerMask mask = 0;
        for (const auto& item : value) {
            const auto layer = item.is_string() ? ParseLayer(item.get_ref<const std::string&>()) : std::nullopt;
            if (!layer) {
                reader.Warn("no such layer: " + item.dump());
                continue;
            }
            mask |= MaskOf(*layer);
        }
        out.mask = mask;
    }
};

class Camera2D : public Component {
public:
    template <class Type>
    static void Describe(Type& type) {
        type.Field("orthographicSize", &Camera2D::_orthographicSize)
            .Field("depth", &Camera2D::_depth)
            .Field("clearColor", &Camera2D::_clearColor)
            .Field("cullingLayers", &Camera2D::_culling)
            .Field("sortByY", &Camera2D::_sortByY);
    }

    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size > 0 ? size : 0.01F; }
    // The viewport in 0..1 of the screen.
    RectF Viewport() const { return _viewport; }
    void SetViewport(RectF viewport) { _viewport = viewport; }
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    LayerMask CullingMask() const { return _culling.mask; }
    void SetCullingMask(LayerMask mask) { _culling.mask = mask; }
    Color ClearColor() const { return _clearColor; }
    SortAxis GetSortAxis() const { return _sortByY ? SortAxis::Y : SortAxis::Z; }
    void SetSortAxis(SortAxis axis) { _sortByY = axis == SortAxis::Y; }

    // The viewport in screen pixels.
    RectF PixelRect() const;
    // The same in whole pixels, each edge rounded to the nearest pixel (what a
    // capture of this camera's picture reads).
    RectInt PixelRectInt() const;
    Vector2 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector2 screen) const;
    // World units per screen pixel.
    float UnitsPerPixel() const;
    // The same for the camera drawn into `pixels` (a viewport of any target).
    float UnitsPerPixelIn(const RectF& pixels) const;
    Vector2 WorldToPixel(Vector3 world, const RectF& pixels) const;

    // This camera alone drawn into a fresh width x height picture (its whole
    // view, the picture filling the target), through the engine's renderer; a
    // clear picture when there is none.
    Image RenderToImage(int width, int height) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _orthographicSize = 3.75F;
    RectF _viewport{0, 0, 1, 1};
    float _depth = 0;
    CullingLayers _culling;
    Color _clearColor{0, 0, 0, 1};
    bool _sortByY = false;
};

}  // namespace vt::engine
