/*
 * Loads scenes from JSON text and checks how their values, references, port bindings and assets
 * arrive in components, and what is warned about and kept when the text is wrong. The fixture
 * registers a test component whose description ties field names to members. LoadClock wraps a
 * piece of component text in a full scene, which the tests then search by object name. Faults go
 * through one table, where every case loads the scene, counts warnings, checks the fallback and
 * unloads again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/FieldAttributes.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "log/Log.hpp"
#include "support/engine/EngineHarness.hpp"

using vt::engine::Color;
using vt::engine::Component;
using vt::engine::ComponentHandle;
using vt::engine::ComponentType;
using vt::engine::ObjectHandle;
using vt::engine::Vector2;
using vt::test::EngineHarness;

namespace {

// An empty port interface: the tests use only its type and the address it resolves to.
class IClockView {
public:
    virtual ~IClockView() = default;
};

// A view with one field of every kind a scene file fills.
class ClockView : public Component, public IClockView {
public:
    // Ties the names used under "fields" in a scene file to the members they fill; a name not
    // listed here is reported as an unknown field. The attributes do not limit loading: count is
    // marked read-only, yet a file can set it to 7.
    static void Describe(ComponentType<ClockView>& type) {
        type.Exposes<IClockView>()
            .Field("size", &ClockView::size)
            .Field("count", &ClockView::count, vt::engine::ReadOnlyAttribute{})
            .Field("shown", &ClockView::shown,
                   vt::engine::ConditionalAttribute{"count", true, false})
            .Field("label", &ClockView::label, vt::engine::ConditionalShowAttribute{"shown"})
            .Field("offset", &ClockView::offset)
            .Field("tint", &ClockView::tint)
            .Field("target", &ClockView::target)
            .Field("renderer", &ClockView::renderer)
            .Field("sizes", &ClockView::sizes)
            .Field("onTick", &ClockView::onTick);
    }
    // These defaults do double duty. The reading test writes other values over most of them, so a
    // skipped field shows up, and the fault cases expect them to survive, such as size 12 after
    // "big" was refused.
    float size = 12;
    int count = 3;
    bool shown = true;
    std::string label = "default";
    Vector2 offset{1, 1};
    Color tint{1, 1, 1, 1};
    ObjectHandle target;
    ComponentHandle<vt::engine::SpriteRenderer> renderer;
    std::vector<float> sizes;
    vt::engine::HandlerList onTick;
};

class SceneFileTest : public testing::Test {
protected:
    // Has to happen before any load, or the scene's "ClockView" entries would be reported as an
    // unknown component type.
    SceneFileTest() { harness.Registry().Register<ClockView>("ClockView"); }

    // Loads a one-scene file whose clock object carries `component`, with a
    // second object "other" carrying a sprite renderer.
    std::shared_ptr<vt::engine::Scene> LoadClock(const std::string& component, const std::string& extra = "") {
        // The component text lands inside the clock's list, and extra lands after the clock
        // object, so a non-empty extra must begin with a comma. The clock gets no SpriteRenderer
        // of its own, which the dangling component case relies on. The name "Daily" is used again
        // on every call, and the newest text must be the one that loads.
        harness.AddScene("Daily", R"({ "scene": "Daily", "objects": [
            { "id": "other", "name": "Other", "components": [ { "type": "SpriteRenderer" } ] },
            { "id": "clock", "name": "Clock", "components": [ )" + component + R"( ] } )" + extra + R"( ] })");
        return harness.Load("Daily");
    }

    EngineHarness harness;
};

}  // namespace

TEST_F(SceneFileTest, FieldsOfEveryKindAreRead) {
    const auto scene = LoadClock(R"({ "type": "ClockView", "fields": {
        "size": 28, "count": 7, "shown": false, "label": "時計", "offset": [2, -3],
        "tint": "#FF000080", "target": "#other", "renderer": "#other/SpriteRenderer", "sizes": [1, 2.5] } })");
    ASSERT_NE(scene, nullptr);
    // Find goes by the object's "name", here "Clock", while references in the file use its "id",
    // as in "#other".
    auto* view = scene->Find("Clock")->Get<ClockView>();
    EXPECT_EQ(view->size, 28);
    EXPECT_EQ(view->count, 7);
    EXPECT_FALSE(view->shown);
    EXPECT_EQ(view->label, "時計");
    EXPECT_EQ(view->offset, (Vector2{2, -3}));
    EXPECT_FLOAT_EQ(view->tint.r, 1);
    // The fourth pair of digits in "#FF000080" is alpha: hex 80 is 128, and 128 / 255 is about
    // 0.502.
    EXPECT_NEAR(view->tint.a, 128.0 / 255, 1e-6);
    EXPECT_EQ(view->target.Get(), scene->Find("Other"));
    // A component reference is the object's id, a slash and the component type.
    EXPECT_EQ(view->renderer.Get(), scene->Find("Other")->Get<vt::engine::SpriteRenderer>());
    EXPECT_EQ(view->sizes, (std::vector<float>{1, 2.5F}));
}

// Each bad input: the component list of the clock (or extra objects), the text
// its one warning must hold, and a check of the fallback.
TEST_F(SceneFileTest, EachFaultWarnsOnceNamingFileObjectAndFieldThenFallsBack) {
    // One row of the table. component and extra are passed to LoadClock, warning is a piece of
    // text that the message must contain and may be shorter than the whole message, and fallback
    // runs on the loaded scene.
    struct Case {
        const char* name;
        const char* component;
        const char* extra;
        const char* warning;
        std::function<void(vt::engine::Scene&)> fallback;
    };
    // Looks the component up afresh in each scene, since every case loads a new one.
    const auto view = [](vt::engine::Scene& scene) { return scene.Find("Clock")->Get<ClockView>(); };
    // Each row holds a single fault, so that one warning is the right count. Some rows differ only
    // slightly: "#clock/SpriteRenderer" names a component the clock lacks and is dangling, while
    // "#clock/ClockView" exists but has the wrong type for the field. The value 1e12 is a valid
    // number but does not fit an int, so count stays 3. "component 1" is the first in the list, as
    // the message counts from one. A missing parent costs the object only its place in the tree:
    // "Hand" is still found.
    const Case cases[] = {
        {"unknown field", R"({ "type": "ClockView", "fields": { "txet": 1 } })", "",
         "scenes/Daily.scene.json: clock: ClockView: unknown field 'txet'",
         [&](vt::engine::Scene& s) { EXPECT_EQ(view(s)->size, 12); }},
        {"wrong type", R"({ "type": "ClockView", "fields": { "size": "big" } })", "",
         "scenes/Daily.scene.json: clock: ClockView: field 'size': expected a number",
         [&](vt::engine::Scene& s) { EXPECT_EQ(view(s)->size, 12); }},
        {"integer out of range", R"({ "type": "ClockView", "fields": { "count": 1e12 } })", "",
         "clock: ClockView: field 'count'", [&](vt::engine::Scene& s) { EXPECT_EQ(view(s)->count, 3); }},
        {"bad colour", R"({ "type": "ClockView", "fields": { "tint": "#GG0000" } })", "",
         "clock: ClockView: field 'tint'", [&](vt::engine::Scene& s) { EXPECT_EQ(view(s)->tint.g, 1); }},
        {"dangling object", R"({ "type": "ClockView", "fields": { "target": "#nobody" } })", "",
         "clock: ClockView: field 'target': dangling reference '#nobody'",
         [&](vt::engine::Scene& s) { EXPECT_FALSE(view(s)->target); }},
        {"dangling component", R"({ "type": "ClockView", "fields": { "renderer": "#clock/SpriteRenderer" } })", "",
         "field 'renderer': dangling reference '#clock/SpriteRenderer'",
         [&](vt::engine::Scene& s) { EXPECT_FALSE(view(s)->renderer); }},
        {"component of another type", R"({ "type": "ClockView", "fields": { "renderer": "#clock/ClockView" } })",
         "", "field 'renderer': reference '#clock/ClockView' is of another component type",
         [&](vt::engine::Scene& s) { EXPECT_FALSE(view(s)->renderer); }},
        {"unknown type", R"({ "type": "ClokView" })", "",
         "scenes/Daily.scene.json: clock: unknown component type 'ClokView'",
         [](vt::engine::Scene& s) { EXPECT_TRUE(s.Find("Clock")->Components().empty()); }},
        {"unknown port", R"({ "type": "ClockView", "bind": ["IClokView"] })", "",
         "scenes/Daily.scene.json: clock: ClockView: unknown port 'IClokView'",
         [](vt::engine::Scene& s) { EXPECT_EQ(s.GetContext()->TryResolve<IClockView>(), nullptr); }},
        {"missing parent", R"({ "type": "ClockView" })", R"(, { "id": "hand", "name": "Hand", "parent": "face" })",
         "scenes/Daily.scene.json: hand: parent 'face' not found; made a root",
         [](vt::engine::Scene& s) { EXPECT_NE(s.Find("Hand"), nullptr); }},
        {"unknown object member", R"({ "type": "ClockView" })", R"(, { "id": "x", "name": "X", "colour": 1 })",
         "scenes/Daily.scene.json: x: unknown member 'colour'",
         [](vt::engine::Scene& s) { EXPECT_NE(s.Find("X"), nullptr); }},
        {"component without type", R"({ "fields": {} })", "",
         "scenes/Daily.scene.json: clock: component 1: a component needs a 'type'; skipped",
         [](vt::engine::Scene& s) { EXPECT_TRUE(s.Find("Clock")->Components().empty()); }},
        {"unknown handler", R"({ "type": "ClockView", "fields": { "onTick": ["#clock/ClockView:Nope"] } })", "",
         "clock: ClockView: field 'onTick': unknown handler '#clock/ClockView:Nope'; skipped",
         [&](vt::engine::Scene& s) { EXPECT_TRUE(view(s)->onTick.Empty()); }},
        {"list of the wrong kind", R"({ "type": "ClockView" })",
         R"(, { "id": "o2", "name": "O2", "components": [ { "type": "ClockView", "fields": { "sizes": "many" } } ] })",
         "o2: ClockView: field 'sizes': expected a list",
         [&](vt::engine::Scene& s) { EXPECT_TRUE(s.Find("O2")->Get<ClockView>()->sizes.empty()); }},
        {"bad layer", R"({ "type": "ClockView" })", R"(, { "id": "l", "name": "L", "layer": "Sky" })",
         "scenes/Daily.scene.json: l: unknown layer 'Sky'",
         [](vt::engine::Scene& s) { EXPECT_EQ(s.Find("L")->GetLayer(), vt::engine::Layer::Default); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Created anew in each round and before the load, so the counts start at zero and cover
        // this case alone.
        vt::log::Capture capture;
        const auto scene = LoadClock(test.component, test.extra);
        // None of these faults may fail the load as a whole.
        ASSERT_NE(scene, nullptr);
        // The two counts work together: the first allows one warning in total, the second requires
        // that it carries the expected text. Either alone would let a stray extra warning or a
        // wrong message through.
        EXPECT_EQ(capture.Count(vt::log::Severity::Warning), 1);
        EXPECT_EQ(capture.Count(vt::log::Severity::Warning, test.warning), 1)
            << (capture.Entries().empty() ? std::string("no warning") : capture.Entries().front().message);
        // Must run before the unload, because it reads components of the scene.
        test.fallback(*scene);
        ASSERT_TRUE(harness.Unload(scene));
    }
}

TEST_F(SceneFileTest, BoundPortsAnswerFromTheScenesContext) {
    // Binds the same component under two names, its interface and its own type.
    const auto scene = LoadClock(R"({ "type": "ClockView", "bind": ["IClockView", "ClockView"] })");
    ASSERT_NE(scene, nullptr);
    auto* view = scene->Find("Clock")->Get<ClockView>();
    // ClockView has two bases, so its IClockView part may lie at another address than the
    // component itself. The cast gives the address that the interface lookup has to return.
    EXPECT_EQ(scene->GetContext()->Resolve<IClockView>().get(), static_cast<IClockView*>(view));
    EXPECT_EQ(scene->GetContext()->Resolve<ClockView>().get(), view);
}

TEST_F(SceneFileTest, EditorMarkersStayOnTheRegistryFields) {
    const auto* type = harness.Registry().Find("ClockView");
    ASSERT_NE(type, nullptr);
    const auto* count = type->FindField("count");
    // Asserted first, because the next line reads element 0. The attributes are variants, and
    // std::get below throws if another kind is stored there.
    ASSERT_EQ(count->attributes.size(), 1U);
    EXPECT_TRUE(std::holds_alternative<vt::engine::ReadOnlyAttribute>(count->attributes[0]));
    const auto& shown = std::get<vt::engine::ConditionalAttribute>(type->FindField("shown")->attributes[0]);
    EXPECT_EQ(shown.ConditionalSourceField, "count");
    EXPECT_TRUE(shown.IsShow);
    EXPECT_FALSE(shown.HideInInspector);
    // The default is true, so the false seen above must have come from the third value given in
    // Describe.
    EXPECT_TRUE(vt::engine::ConditionalAttribute{}.HideInInspector);
    EXPECT_EQ(std::get<vt::engine::ConditionalShowAttribute>(type->FindField("label")->attributes[0])
                  .ConditionalSourceField,
              "shown");
    // The fixture registers only ClockView, so this type must come with the harness's registry.
    EXPECT_NE(harness.Registry().Find("VantorelObjectC"), nullptr);
}

TEST_F(SceneFileTest, AssetFieldsLoadTheirPicturesAndTheSceneHoldsThem) {
    // The content is just three letters, not a real picture; the test depends on the sprite's name
    // and the live count, not on its pixels.
    harness.AddFile("sprites/rooms/deck.png", "png");
    vt::log::Capture capture;
    harness.AddScene("Deck", R"({ "objects": [
        { "name": "Floor", "components": [ { "type": "SpriteRenderer", "fields": { "sprite": "sprites/rooms/deck" } } ] },
        { "name": "Hole", "components": [ { "type": "SpriteRenderer", "fields": { "sprite": "sprites/none" } } ] } ] })");
    const auto deck = harness.Load("Deck");
    ASSERT_NE(deck, nullptr);
    EXPECT_EQ(deck->Find("Floor")->Get<vt::engine::SpriteRenderer>()->GetSprite()->name, "sprites/rooms/deck");
    // A sprite that cannot be found is replaced by one named "missing" rather than left null, and
    // the fault is logged against the object and field.
    EXPECT_EQ(deck->Find("Hole")->Get<vt::engine::SpriteRenderer>()->GetSprite()->name, "missing");
    EXPECT_EQ(capture.Count(vt::log::Severity::Warning, "Hole: SpriteRenderer: field 'sprite'"), 1);
    // Only the deck picture counts; the replacement sprite is not included.
    EXPECT_EQ(harness.Engine().Assets().LiveSpriteCount(), 1U);
    ASSERT_TRUE(harness.Unload(deck));
    // The local deck pointer still holds the scene object here, so it is the unload that releases
    // the sprite, not the end of the last pointer.
    EXPECT_EQ(harness.Engine().Assets().LiveSpriteCount(), 0U);
}
