#pragma once
// The UI module of one engine. It plugs into the frame unknown to the kernel: in
// the layout slot it lays out every canvas top-down (canvas scaler, anchors,
// layout groups, texts), in a draw pass after the cameras it adds the canvases'
// widgets to the frame in sorting order, and in the input slot its event system
// raycasts and dispatches. Components reach it through
// Services().GetEngine().Module<ui::UiSystem>().
//
// It owns the font stack (the global fallback list) and the message hub of the
// scenes' "messages" lists. It must outlive the scenes of its engine, or be
// destroyed before the engine runs another frame.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/ObjectHandle.hpp"
#include "engine/math/Math.hpp"
#include "ui/text/FontStack.hpp"
#include "ui/text/IFontLibrary.hpp"

namespace vt::engine {
class DrawList;
class GameObject;
}  // namespace vt::engine

namespace vt::ui {

class Canvas;
class EventSystem;
class UiMessages;
struct DrawContext;

// A canvas drawn as one piece: a root canvas, or a nested one that sets its own
// sorting order.
struct CanvasBatch {
    engine::ObjectHandle root;
    int sortingOrder = 0;
    int sequence = 0;  // discovery order; later is in front among equal orders
};

class UiSystem {
public:
    UiSystem(engine::Engine& engine, IFontLibrary& fonts);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    engine::Engine& GetEngine() const { return _engine; }
    EventSystem& Events() { return *_events; }
    // The font stack texts are laid out with. Until SetFallbackFonts chooses
    // the fallback list, the first use takes the default one below (asked of
    // the library only then, so a program that chooses its own before any
    // text is laid out never looks for faces it does not ship).
    FontStack& Fonts();
    static const std::vector<std::string>& DefaultFallbackFonts();
    IFontLibrary& FontLibrary() { return _library; }
    // The face of an asset key, kept for the life of the system (null when it
    // cannot be loaded).
    const IFontFace* Face(std::string_view key);
    // Replaces the global fallback list by face keys, in order.
    void SetFallbackFonts(const std::vector<std::string>& keys);

    // Lays out every canvas now (the layout slot does this every frame).
    void LayOut();
    // Canvases in drawing order (back to front) after the last layout.
    const std::vector<CanvasBatch>& Batches() const { return _batches; }
    void Draw(engine::DrawList& list);

    // Text entry: a field that takes the keyboard tells the back end where it
    // stands (for the IME's window), and when it lets go.
    struct TextInputListener {
        std::function<void(engine::RectF)> begin;
        std::function<void()> end;
    };
    void SetTextInputListener(TextInputListener listener) { _textInput = std::move(listener); }
    void BeginTextInput(engine::RectF where);
    void EndTextInput();
    bool TextInputActive() const { return _textInputActive; }

    // Messages by name to the handlers the loaded scenes list.
    void AddMessages(UiMessages* messages);
    void RemoveMessages(UiMessages* messages);
    // Sends a message to every UiMessages component of the loaded scenes; false
    // when none lists it.
    bool Send(std::string_view message);

private:
    void Visit(engine::GameObject& object);
    // `alpha`: the canvas groups' alpha at `object`. A text under an invisible
    // group is not laid out: nothing of it is drawn, and its first drawn frame
    // lays it out (a hidden screen's long text costs nothing until shown).
    void LayOutChildren(engine::GameObject& object, float canvasScale, engine::Vector2 scale, float alpha);
    void DrawTree(engine::GameObject& object, DrawContext& context, bool isRoot);

    engine::Engine& _engine;
    IFontLibrary& _library;
    FontStack _stack;
    bool _fallbacksChosen = false;
    std::map<std::string, std::shared_ptr<const IFontFace>, std::less<>> _faces;
    std::unique_ptr<EventSystem> _events;
    std::vector<CanvasBatch> _batches;
    std::vector<UiMessages*> _messages;
    std::vector<engine::Engine::SlotId> _slots;
    TextInputListener _textInput;
    bool _textInputActive = false;
};

}  // namespace vt::ui
