/*
 * Runs the UI's share of a frame through callbacks registered with the engine. Layout walks the
 * live scenes, writes screen rectangles into the objects and collects the canvases as sorted
 * batches; drawing then reads both, so it shows the state of the last layout. Batches hold handles
 * instead of pointers, which lets drawing skip an object that has gone since. Font faces are
 * cached by key, and messages go to a list of registered hubs.
 */
#include "ui/UiSystem.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/render/Camera2D.hpp"
#include "engine/render/DrawList.hpp"
#include "log/Log.hpp"
#include "ui/events/EventSystem.hpp"
#include "ui/layout/Canvas.hpp"
#include "ui/layout/CanvasGroup.hpp"
#include "ui/layout/CanvasScaler.hpp"
#include "ui/layout/RectMask.hpp"
#include "ui/layout/RectTransform.hpp"
#include "ui/layout/VerticalLayoutGroup.hpp"
#include "ui/views/UiMessages.hpp"
#include "ui/widgets/DrawContext.hpp"
#include "ui/widgets/Graphic.hpp"
#include "ui/widgets/Text.hpp"

namespace vt::ui {
namespace {

// Rectangles that do not meet give size 0, never a negative one: x spans 0..10 and 20..30 give x0
// = 20, x1 = 10 and width 0. DrawTree relies on this to stop at an empty clip.
engine::RectF Intersect(const engine::RectF& a, const engine::RectF& b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.XMax(), b.XMax());
    const float y1 = std::min(a.YMax(), b.YMax());
    return {x0, y0, std::max(0.0F, x1 - x0), std::max(0.0F, y1 - y0)};
}

// Gives null for a missing and for a disabled component alike. It reads only the component's own
// flag, so the tree walks test the object's activity themselves.
template <class T>
T* Enabled(engine::GameObject& object) {
    T* component = object.Get<T>();
    return component != nullptr && component->Enabled() ? component : nullptr;
}

}  // namespace

// The event system receives this object before the members declared after `_events` exist, so its
// constructor must not use them. The callbacks capture `this`, hence the ids kept for the
// destructor.
UiSystem::UiSystem(engine::Engine& engine, IFontLibrary& fonts)
    : _engine(engine), _library(fonts), _events(std::make_unique<EventSystem>(*this)) {
    _slots.push_back(_engine.AddToSlot(engine::FrameSlot::Input, [this] { _events->Process(); }));
    _slots.push_back(_engine.AddToSlot(engine::FrameSlot::Layout, [this] { LayOut(); }));
    _slots.push_back(_engine.AddDrawPass([this](engine::DrawList& list) { Draw(list); }));
    _engine.SetModule<UiSystem>(this);
}

const std::vector<std::string>& UiSystem::DefaultFallbackFonts() {
    static const std::vector<std::string> keys{"fonts/dejavu", "fonts/ipagothic"};
    return keys;
}

FontStack& UiSystem::Fonts() {
    // The flag, not the list, decides: a caller who chose an empty fallback list does not get the
    // defaults.
    if (!_fallbacksChosen) {
        SetFallbackFonts(DefaultFallbackFonts());
    }
    return _stack;
}

UiSystem::~UiSystem() {
    for (const auto id : _slots) {
        _engine.RemoveFromSlot(id);
    }
    _engine.SetModule<UiSystem>(nullptr);
}

const IFontFace* UiSystem::Face(std::string_view key) {
    const auto found = _faces.find(key);
    if (found != _faces.end()) {
        return found->second.get();
    }
    // A failed load is cached as null too, so each key is asked of the library and warned about
    // once.
    std::shared_ptr<const IFontFace> face = _library.Face(key);
    if (!face) {
        log::Warning("Font '{}' could not be loaded; its texts use the fallback fonts", key);
    }
    // Taken before the move below empties `face`; the cache entry then keeps the pointer valid.
    const IFontFace* raw = face.get();
    _faces.emplace(std::string(key), std::move(face));
    return raw;
}

void UiSystem::SetFallbackFonts(const std::vector<std::string>& keys) {
    _fallbacksChosen = true;
    std::vector<std::shared_ptr<const IFontFace>> faces;
    for (const std::string& key : keys) {
        // Called to fill the cache. Face returns a raw pointer, while the stack needs shared
        // ownership, so the entry is looked up again; keys that failed to load are dropped and the
        // rest keep their order.
        Face(key);
        const auto found = _faces.find(key);
        if (found != _faces.end() && found->second) {
            faces.push_back(found->second);
        }
    }
    _stack.SetFallbacks(std::move(faces));
}

void UiSystem::LayOut() {
    _batches.clear();
    for (const auto& scene : _engine.Scenes().Scenes()) {
        if (!scene->IsLive()) {
            continue;
        }
        for (const auto& root : scene->Roots()) {
            Visit(*root);
        }
    }
    // Stability keeps discovery order among equals: orders 5, 0, 5 found as 0, 1, 2 are drawn as
    // 1, 0, 2.
    std::stable_sort(_batches.begin(), _batches.end(),
                     [](const CanvasBatch& a, const CanvasBatch& b) { return a.sortingOrder < b.sortingOrder; });
}

// Searches downwards for the topmost enabled canvas on each branch. From there LayOutChildren
// takes over, so canvases nested in it do not come through here.
void UiSystem::Visit(engine::GameObject& object) {
    if (!object.ActiveInHierarchy() || !object.IsAlive()) {
        return;
    }
    Canvas* canvas = Enabled<Canvas>(object);
    if (canvas == nullptr) {
        for (const auto& child : object.Children()) {
            Visit(*child);
        }
        return;
    }
    // A root canvas covers the screen (a camera canvas its camera's part of it).
    const auto width = static_cast<float>(_engine.ScreenWidth());
    const auto height = static_cast<float>(_engine.ScreenHeight());
    engine::RectF screen{0, 0, width, height};
    if (canvas->Mode() == RenderMode::Camera && canvas->WorldCamera() != nullptr) {
        screen = canvas->WorldCamera()->PixelRect();
    }
    const CanvasScaler* scaler = Enabled<CanvasScaler>(object);
    const float scale = scaler != nullptr ? scaler->ScaleFor(screen.width, screen.height) : 1;
    engine::RectData& rect = object.GetTransform().Rect();
    rect.screenRect = screen;
    rect.canvasScale = scale;
    // Added before its children are walked, so a nested canvas of equal order lands in front. The
    // size is read before the push and is therefore this batch's own index.
    _batches.push_back({object.Handle(), canvas->SortingOrder(), static_cast<int>(_batches.size())});
    const CanvasGroup* group = Enabled<CanvasGroup>(object);
    LayOutChildren(object, scale, {scale, scale}, group != nullptr ? group->Alpha() : 1);
}

void UiSystem::LayOutChildren(engine::GameObject& object, float canvasScale, engine::Vector2 scale,
                              float alpha) {
    // Must come before the loop, so that whatever it changes in the children's rectangles counts
    // in this same pass.
    if (auto* group = Enabled<VerticalLayoutGroup>(object)) {
        group->Arrange(*this);
    }
    const engine::RectF parent = object.GetTransform().Rect().screenRect;
    for (const auto& child : object.Children()) {
        if (!child->ActiveInHierarchy()) {
            continue;
        }
        engine::Transform& transform = child->GetTransform();
        engine::RectData& rect = transform.Rect();
        const engine::Vector3 local = transform.LocalScale();
        // A mirrored object (scale -1) is laid out with 1, which keeps the sign out of the
        // rectangle's size.
        const engine::Vector2 localScale{std::abs(local.x), std::abs(local.y)};
        rect.screenRect = RectTransform::Place(parent, rect, scale, localScale);
        rect.canvasScale = canvasScale;
        if (Canvas* nested = Enabled<Canvas>(*child); nested != nullptr && nested->OverrideSorting()) {
            _batches.push_back({child->Handle(), nested->SortingOrder(), static_cast<int>(_batches.size())});
        }
        float childAlpha = alpha;
        if (const CanvasGroup* group = Enabled<CanvasGroup>(*child)) {
            // With 0.5 from above and 0.8 here the result is 0.4, or 0.8 when parent groups are
            // ignored.
            childAlpha = (group->IgnoreParentGroups() ? 1 : alpha) * group->Alpha();
        }
        if (auto* text = Enabled<Text>(*child); text != nullptr && childAlpha > 0) {
            text->EnsureLayout(*this);
        }
        // Goes on even at alpha 0: rectangles below stay current, and a group that ignores its
        // parents can raise the alpha again. Local scales multiply up (2 with a child at 0.5 gives
        // 1), while `canvasScale` is passed on unchanged.
        LayOutChildren(*child, canvasScale, {scale.x * localScale.x, scale.y * localScale.y}, childAlpha);
    }
}

void UiSystem::Draw(engine::DrawList& list) {
    for (const CanvasBatch& batch : _batches) {
        engine::GameObject* root = batch.root.Get();
        if (root == nullptr || !root->ActiveInHierarchy()) {
            continue;
        }
        DrawContext context{list, *this, 1, false, {}};
        // A nested canvas keeps the alpha and mask of what is above it.
        for (engine::GameObject* up = root->Parent(); up != nullptr; up = up->Parent()) {
            if (auto* group = Enabled<CanvasGroup>(*up)) {
                // Only ancestors are counted here, as DrawTree applies the root's own group. A
                // group that ignores its parents still adds its own alpha before the climb ends.
                context.alpha *= group->Alpha();
                if (group->IgnoreParentGroups()) {
                    break;
                }
            }
        }
        // A separate climb to the top, because ignoring parent groups does not lift the masks
        // above.
        for (engine::GameObject* up = root->Parent(); up != nullptr; up = up->Parent()) {
            if (Enabled<RectMask>(*up) != nullptr) {
                const engine::RectF rect = up->GetTransform().Rect().screenRect;
                context.clip = context.clipped ? Intersect(context.clip, rect) : rect;
                context.clipped = true;
            }
        }
        DrawTree(*root, context, true);
    }
}

void UiSystem::DrawTree(engine::GameObject& object, DrawContext& context, bool isRoot) {
    if (!object.ActiveInHierarchy() || !object.IsAlive()) {
        return;
    }
    // The batch's own canvas is exempt; otherwise a nested one would return here and never be
    // drawn.
    if (!isRoot) {
        if (Canvas* nested = Enabled<Canvas>(object); nested != nullptr && nested->OverrideSorting()) {
            return;  // drawn as a batch of its own
        }
    }
    // A copy, so this object's alpha and clip reach its children but not its siblings.
    DrawContext inner = context;
    if (auto* group = Enabled<CanvasGroup>(object)) {
        inner.alpha = (group->IgnoreParentGroups() ? 1 : context.alpha) * group->Alpha();
    }
    if (inner.alpha <= 0) {
        return;  // nothing of an invisible group is drawn
    }
    if (inner.clipped && (inner.clip.width <= 0 || inner.clip.height <= 0)) {
        return;
    }
    for (const auto& component : object.Components()) {
        if (!component->IsActiveAndEnabled()) {
            continue;
        }
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
            graphic->Draw(inner);
        }
    }
    // Set after the object's own graphics are drawn, so a mask clips its children and not itself.
    if (Enabled<RectMask>(object) != nullptr) {
        const engine::RectF rect = object.GetTransform().Rect().screenRect;
        inner.clip = inner.clipped ? Intersect(inner.clip, rect) : rect;
        inner.clipped = true;
    }
    for (const auto& child : object.Children()) {
        DrawTree(*child, inner, false);
    }
}

void UiSystem::BeginTextInput(engine::RectF where) {
    _textInputActive = true;
    if (_textInput.begin) {
        _textInput.begin(where);
    }
}

void UiSystem::EndTextInput() {
    if (!_textInputActive) {
        return;
    }
    // Cleared before the callback, so a nested call from it returns at once.
    _textInputActive = false;
    if (_textInput.end) {
        _textInput.end();
    }
}

void UiSystem::AddMessages(UiMessages* messages) {
    // Hubs are held unowned and once each, so a message is not delivered twice. A hub must be
    // removed before it is destroyed.
    if (std::find(_messages.begin(), _messages.end(), messages) == _messages.end()) {
        _messages.push_back(messages);
    }
}

void UiSystem::RemoveMessages(UiMessages* messages) {
    std::erase(_messages, messages);
}

bool UiSystem::Send(std::string_view message) {
    bool any = false;
    // Handlers may add or remove hubs while this runs, so the loop walks a copy; a hub added
    // meanwhile misses this message.
    const std::vector<UiMessages*> hubs = _messages;
    for (UiMessages* hub : hubs) {
        if (std::find(_messages.begin(), _messages.end(), hub) == _messages.end()) {
            continue;  // removed by an earlier handler
        }
        // Deliver stands first because `||` would skip it once `any` is true, and later hubs would
        // get nothing.
        any = hub->Deliver(message) || any;
    }
    return any;
}

}  // namespace vt::ui
