/*
 * Turns the live scenes into draw commands, one camera after another. For each camera, Collect
 * walks the object trees and gathers borrowed pointers to the sprite renderers and particle
 * systems on its layers, the sprites are sorted, and ScreenRect places each picture in the
 * camera's pixel rectangle. The order of the commands is the order of layering: sprites, then
 * particles, then the effects, then the fade, so a step moved here changes what covers what.
 * Nothing is kept between calls.
 */
#include "engine/render/DrawListBuilder.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/render/Camera2D.hpp"
#include "engine/render/ColorFade.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/PostProcessVolume.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace vt::engine {
namespace {

// A sprite with its sort coordinate, read once before sorting, so the comparison needs no
// transform lookups.
struct Visible {
    const SpriteRenderer* renderer;
    float axis;
    std::size_t sequence;
};

// Walks depth first, an object before its children, which gives the hierarchy order that sorting
// ties fall back on. An inactive object ends the walk for its whole subtree.
void Collect(const GameObject& object, LayerMask mask, std::vector<const SpriteRenderer*>& sprites,
             std::vector<const ParticleSystem*>& particles) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    // The mask decides for this object's own components only: the children are visited below even
    // when their parent's layer is hidden, since each may be on a different layer.
    if ((MaskOf(object.GetLayer()) & mask) != 0) {
        for (const auto& component : object.Components()) {
            if (!component->IsActiveAndEnabled()) {
                continue;
            }
            if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(component.get())) {
                sprites.push_back(sprite);
            } else if (const auto* system = dynamic_cast<const ParticleSystem*>(component.get())) {
                particles.push_back(system);
            }
        }
    }
    for (const auto& child : object.Children()) {
        Collect(*child, mask, sprites, particles);
    }
}

// Centres a world-sized box on its projected middle. At 0.01 units per pixel, a 2 x 1 unit box
// becomes 200 x 100 pixels, and its lower left corner lies 100 left of and 50 below the middle.
RectF ScreenRect(const Camera2D& camera, const RectF& pixels, Vector2 center, Vector2 worldSize) {
    const float perPixel = camera.UnitsPerPixelIn(pixels);
    const Vector2 middle = camera.WorldToPixel({center.x, center.y, 0}, pixels);
    // Without a positive scale the division has no meaning, so the box shrinks to zero size at its
    // middle.
    const float width = perPixel > 0 ? worldSize.x / perPixel : 0;
    const float height = perPixel > 0 ? worldSize.y / perPixel : 0;
    return {middle.x - width / 2, middle.y - height / 2, width, height};
}

// Reads the volume on the camera's own object; without one, or with it disabled, the camera adds
// no effects. Each enabled effect becomes one command over the full pixel rectangle.
void AddEffects(const Camera2D& camera, const RectF& pixels, DrawList& list) {
    const auto* volume = camera.Owner().Get<PostProcessVolume>();
    if (volume == nullptr || !volume->IsActiveAndEnabled()) {
        return;
    }
    const PostProcessProfile& profile = volume->Profile();
    const auto add = [&](EffectKind effect, Vector2 values, Color color) {
        DrawCommand command;
        command.kind = DrawKind::Effect;
        command.objectPath = camera.Owner().Path();
        command.assetKey = volume->ProfileKey();
        command.text = EffectName(effect);
        command.screenRect = pixels;
        command.effect = effect;
        command.values = values;
        command.color = color;
        list.Add(std::move(command));
    };
    // Depth of field and grading act on the picture itself, bloom on its bright
    // parts, the vignette darkens the edges last.
    if (profile.depthOfField.enabled) {
        add(EffectKind::DepthOfField, {profile.depthOfField.focusDistance, 0}, Color{});
    }
    if (profile.colorGrading.enabled) {
        add(EffectKind::ColorGrading, {}, profile.colorGrading.colorFilter);
    }
    if (profile.bloom.enabled) {
        add(EffectKind::Bloom, {profile.bloom.intensity, profile.bloom.threshold}, Color{});
    }
    if (profile.vignette.enabled) {
        add(EffectKind::Vignette, {profile.vignette.intensity, 0}, profile.vignette.color);
    }
}

}  // namespace

// Starts the list afresh, then lets BuildCamera append for each enabled camera. Lower depths come
// first, so a camera of depth 1 draws over one of depth 0; the stable sort keeps cameras of equal
// depth in the engine's order.
void DrawListBuilder::Build(const Engine& engine, DrawList& list) {
    list.Clear();
    std::vector<Camera2D*> cameras;
    for (Camera2D* camera : engine.Cameras()) {
        if (camera->IsActiveAndEnabled()) {
            cameras.push_back(camera);
        }
    }
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera2D* a, const Camera2D* b) { return a->Depth() < b->Depth(); });
    for (const Camera2D* camera : cameras) {
        BuildCamera(engine, *camera, camera->PixelRect(), list);
    }
}

// Does not clear the list or check that the camera is enabled; both are up to the caller.
// Positions follow from the given rectangle, not from the camera's own PixelRect, which lets the
// same camera be drawn at another size.
void DrawListBuilder::BuildCamera(const Engine& engine, const Camera2D& cameraRef, const RectF& pixels,
                                  DrawList& list) {
    const Camera2D* camera = &cameraRef;
    std::vector<const SpriteRenderer*> sprites;
    std::vector<const ParticleSystem*> particles;
    std::vector<Visible> visible;
    {
        sprites.clear();
        particles.clear();
        for (const auto& scene : const_cast<Engine&>(engine).Scenes().Scenes()) {
            // Scenes that are not live are passed over with all their objects.
            if (!scene->IsLive()) {
                continue;
            }
            for (const auto& root : scene->Roots()) {
                Collect(*root, camera->CullingMask(), sprites, particles);
            }
        }
        visible.clear();
        const bool byY = camera->GetSortAxis() == SortAxis::Y;
        for (const SpriteRenderer* sprite : sprites) {
            const Vector3 position = sprite->Owner().GetTransform().Position();
            visible.push_back({sprite, byY ? position.y : position.z, visible.size()});
        }
        // Back to front: lower layer and order first; then farther first (larger z,
        // or higher y in the rooms); ties keep hierarchy order.
        std::stable_sort(visible.begin(), visible.end(), [](const Visible& a, const Visible& b) {
            // The axis counts only when layer and order are both equal. Sorting by y, a figure at
            // y 2 comes before one at y -1, so the lower one is drawn over it.
            if (a.renderer->SortingLayer() != b.renderer->SortingLayer()) {
                return a.renderer->SortingLayer() < b.renderer->SortingLayer();
            }
            if (a.renderer->SortingOrder() != b.renderer->SortingOrder()) {
                return a.renderer->SortingOrder() < b.renderer->SortingOrder();
            }
            return a.axis > b.axis;
        });
        for (const Visible& entry : visible) {
            const SpriteRenderer& sprite = *entry.renderer;
            const Transform& transform = sprite.Owner().GetTransform();
            const Affine2D& world = transform.WorldMatrix();
            // The lengths of the matrix's two axis vectors give the scale whatever the rotation.
            // They are never negative, so a mirrored axis loses its sign here: a = -2, b = 0 gives
            // 2.
            const Vector2 scale{std::hypot(world.a, world.b), std::hypot(world.c, world.d)};
            DrawCommand command;
            command.kind = DrawKind::Sprite;
            command.objectPath = sprite.Owner().Path();
            // A renderer without a picture still adds its command, with an empty key and a null
            // sprite.
            command.assetKey = sprite.DrawnSprite() ? sprite.DrawnSprite()->name : std::string();
            command.screenRect = ScreenRect(*camera, pixels, transform.Position().XY(),
                                            {sprite.Size().x * scale.x, sprite.Size().y * scale.y});
            command.color = sprite.GetColor();
            // A negative determinant means the transform mirrors the picture, which the scale
            // above cannot show. The two flips cancel: with scale (-2, 1) the determinant is -2,
            // so an unflipped sprite is drawn flipped and a flipped one is drawn plain.
            command.flipX = sprite.FlipX() != (world.Determinant() < 0);
            command.flipY = sprite.FlipY();
            command.sprite = sprite.DrawnSprite();
            list.Add(std::move(command));
        }
        // Particles take no part in the sprite sorting: they follow all of this camera's sprites,
        // system by system in the order collected. Their size is used as world units, without the
        // transform's scale.
        for (const ParticleSystem* system : particles) {
            for (const Particle& particle : system->Particles()) {
                DrawCommand command;
                command.kind = DrawKind::Particles;
                command.objectPath = system->Owner().Path();
                command.screenRect =
                    ScreenRect(*camera, pixels, particle.position, {system->ParticleSize(), system->ParticleSize()});
                command.color = system->ColorOf(particle);
                list.Add(std::move(command));
            }
        }
        AddEffects(*camera, pixels, list);
        // Added last, so it also covers the effects. Strength scales the colour's own alpha: alpha
        // 1 at strength 0.25 gives 0.25, and strength 0 adds no command.
        if (const auto* fade = camera->Owner().Get<ColorFade>();
            fade != nullptr && fade->IsActiveAndEnabled() && fade->Strength() > 0) {
            DrawCommand command;
            command.kind = DrawKind::Fade;
            command.objectPath = camera->Owner().Path();
            command.screenRect = pixels;
            command.color = fade->GetColor();
            command.color.a *= fade->Strength();
            list.Add(std::move(command));
        }
    }
}

}  // namespace vt::engine
