// The room dressing on a small headless scene: the tint through the day (and
// pinned by the scene), a gradient with no usable colour, the deck's rain and
// snow, the cafeteria's dish, and the table that becomes the dining table.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "adapters/presenters/atmosphere/AtmospherePresenter.hpp"
#include "adapters/presenters/atmosphere/FoodPresenter.hpp"
#include "domain/GameTime.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/PostProcessVolume.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "log/Log.hpp"
#include "support/engine/EngineHarness.hpp"
#include "views/atmosphere/AtmosphereView.hpp"
#include "views/atmosphere/AtmosphereViews.hpp"
#include "views/atmosphere/DiningTableView.hpp"
#include "views/atmosphere/FoodView.hpp"
#include "views/atmosphere/WeatherView.hpp"
#include "views/field/FieldViews.hpp"
#include "views/field/NoticeIconView.hpp"
#include "views/field/TriggerPropView.hpp"

namespace vt {
namespace {

// Both arguments are pasted into the JSON as they are, so they must be valid JSON themselves:
// "0.5" becomes a number and the gradient an array. Rain, snow and dish start inactive, so a test
// that finds one active knows that the view switched it on.
std::string DressingScene(const std::string& setTime, const std::string& gradient) {
    return R"({ "scene": "Cafeteria", "objects": [
  { "id": "camera", "name": "Camera", "tag": "MainCamera", "position": [0, 0, -10],
    "components": [ { "type": "Camera2D" }, { "type": "PostProcessVolume", "fields": { "profile": "fx/Dressing" } },
      { "type": "AtmosphereView", "fields": { "postProcessVolume": "#camera/PostProcessVolume", "setTime": )" +
           setTime + R"(, "effectGradient": )" + gradient + R"( } } ] },
  { "id": "rain", "name": "Rain", "active": false }, { "id": "snow", "name": "Snow", "active": false },
  { "name": "Weather", "components": [ { "type": "WeatherView", "fields": { "rain": "#rain", "snow": "#snow" } } ] },
  { "id": "dish", "name": "Dish", "active": false, "components": [ { "type": "SpriteRenderer" },
      { "type": "FoodView", "fields": { "foodSpriteRenderer": "#dish/SpriteRenderer",
          "foodSprites": ["sprites/food/0", "sprites/food/1", "sprites/food/2", "sprites/food/3",
                          "sprites/food/4", "sprites/food/5", "sprites/food/6"] } } ] },
  { "id": "table", "name": "Table", "components": [ { "type": "Collider2D", "fields": { "isTrigger": true } },
      { "type": "TriggerPropView", "fields": { "propKey": "Table" } } ] },
  { "id": "tableIcon", "parent": "table", "name": "Icon", "layer": "UI", "components": [ { "type": "NoticeIconView" } ] },
  { "name": "DiningTable", "components": [ { "type": "DiningTableView", "fields": { "triggerPropView": "#table/TriggerPropView" } } ] } ] })";
}

// Times are fractions of the day: dark blue at its start, white at noon and dark red at its end.
// Three clearly different colours let a test tell from the tint which time was used.
constexpr const char* DayGradient =
    R"([ { "time": 0, "color": "#000040FF" }, { "time": 0.5, "color": "#FFFFFFFF" }, { "time": 1, "color": "#400000FF" } ])";

// A fresh scene for each test or case, with the fixed time and the gradient as the two things that
// vary.
struct DressingWorld {
    explicit DressingWorld(const std::string& setTime = "0", const std::string& gradient = DayGradient) {
        // Both sets of views are needed before the scene loads, as it mixes room dressing with the
        // table and its notice icon.
        RegisterAtmosphereViews(harness.Registry());
        RegisterFieldViews(harness.Registry());
        // The vignette starts with a colour that is not in DayGradient, so a tint that was never
        // touched can be recognised.
        harness.AddFile("fx/Dressing.profile.json", R"({ "vignette": { "enabled": true, "color": "#112233" } })");
        // One file for each of the seven keys under "foodSprites".
        for (int i = 0; i < 7; ++i) {
            harness.AddFile("sprites/food/" + std::to_string(i) + ".png", "");
        }
        harness.AddScene("Cafeteria", DressingScene(setTime, gradient));
        scene = harness.Load("Cafeteria");
        harness.Step();
    }
    template <class View>
    std::shared_ptr<View> ViewAt(const std::string& path) {
        // Get yields a plain pointer, while the presenters take shared ownership; Self supplies
        // the shared pointer. The word template is required because the type depends on View.
        return harness.Find("Cafeteria/" + path)->Get<View>()->template Self<View>();
    }
    // For objects that must exist. To check that one is gone, use harness.Find, which gives a null
    // pointer.
    engine::GameObject& Object(const std::string& path) { return *harness.Find("Cafeteria/" + path); }
    engine::Color Vignette() { return Object("Camera").Get<engine::PostProcessVolume>()->Profile().vignette.color; }

    test::EngineHarness harness;
    std::shared_ptr<engine::Scene> scene;
};

TEST(AtmosphereView, TheTintFollowsTheClockUnlessTheSceneFixesItsTime) {
    struct Case {
        const char* setTime;
        GameTime time;
        engine::Color tint;
    };
    // The blue is 0x40 / 255 = 64 / 255, about 0.25098.
    const engine::Color midnight{0, 0, 0.25098F, 1};
    const engine::Color noonish{1, 1, 1, 1};
    // A setTime of 0 follows the clock, while 0.5 holds the tint at noon whatever the time. 23:59
    // has to reach the end of the gradient: at 1439 / 1440 of the day, linear blending would leave
    // green near 0.0014, outside the tolerance of 0.001.
    const Case cases[] = {
        {"0", GameTime(0, 0), midnight},
        {"0", GameTime(23, 59), {0.25098F, 0, 0, 1}},
        {"0.5", GameTime(0, 0), noonish},
        {"0.5", GameTime(23, 59), noonish},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so a tint left by the previous case cannot pass for a result.
        DressingWorld world(c.setTime);
        AtmospherePresenter presenter(world.ViewAt<AtmosphereView>("Camera"));
        presenter.SetTime(c.time);
        const engine::Color tint = world.Vignette();
        EXPECT_NEAR(tint.r, c.tint.r, 1e-3F) << c.setTime << " " << c.time.ToString();
        EXPECT_NEAR(tint.g, c.tint.g, 1e-3F) << c.setTime << " " << c.time.ToString();
        EXPECT_NEAR(tint.b, c.tint.b, 1e-3F) << c.setTime << " " << c.time.ToString();
    }
}

TEST(AtmosphereView, AGradientWithoutAColourLeavesTheTintWithAWarning) {
    // Two ways to have no usable colour: no stops at all, and stops whose colours are an unknown
    // word and a number.
    for (const char* gradient : {"[]", R"([ { "time": 0, "color": "dusk" }, { "time": 1, "color": 12 } ])"}) {
        // Opened before the world is built, so a warning given while the scene loads is counted
        // too.
        log::Capture capture;
        DressingWorld world("0", gradient);
        world.ViewAt<AtmosphereView>("Camera")->SetTime(0.3F);
        world.ViewAt<AtmosphereView>("Camera")->SetTime(0.6F);
        const engine::Color tint = world.Vignette();
        // Red 0x11 and blue 0x33 are those of the profile's own #112233, so neither SetTime call
        // changed the tint.
        EXPECT_NEAR(tint.r, 0x11 / 255.0F, 1e-3F) << gradient;
        EXPECT_NEAR(tint.b, 0x33 / 255.0F, 1e-3F) << gradient;
        // Two times were set but one warning is expected, so the view must not repeat it on every
        // change of time.
        EXPECT_EQ(capture.Count(log::Severity::Warning, "the tint stays"), 1) << gradient;
    }
}

TEST(WeatherView, AtMostOneOfRainAndSnowShowsAndNothingIsLeftAfterDisposal) {
    DressingWorld world;
    auto weather = world.ViewAt<WeatherView>("Weather");
    weather->Snow();
    EXPECT_TRUE(world.Object("Snow").ActiveSelf());
    // Called without Sun in between: switching on the rain has to switch off the snow by itself.
    weather->Rain();
    EXPECT_TRUE(world.Object("Rain").ActiveSelf());
    EXPECT_FALSE(world.Object("Snow").ActiveSelf());
    weather->Sun();
    EXPECT_FALSE(world.Object("Rain").ActiveSelf());
    weather->Dispose();
    // The objects are looked up only after a frame, which lets their destruction take effect.
    world.harness.Step();
    EXPECT_EQ(world.harness.Find("Cafeteria/Rain"), nullptr);
    EXPECT_EQ(world.harness.Find("Cafeteria/Snow"), nullptr);
    // The rain and snow objects are gone now, so these calls must do nothing. There is nothing to
    // compare; the test passes by getting through them, the second Dispose included.
    weather->Rain();
    weather->Snow();
    weather->Dispose();
}

TEST(FoodViews, AMealShowsItsDishAndMakesTheTableTheDiningTableUntilCleared) {
    DressingWorld world;
    auto table = world.ViewAt<TriggerPropView>("Table");
    table->Initialize();
    // Collects the keys in order, so the one comparison at the end covers both touches.
    std::vector<PropKey> touched;
    auto sub = table->TouchedPropObservable().Subscribe([&](PropKey key) { touched.push_back(key); });
    FoodPresenter presenter(world.ViewAt<FoodView>("Dish"), world.ViewAt<DiningTableView>("DiningTable"));

    // AppleGreen selects index 3 of "foodSprites", the sprite expected below.
    presenter.SetDishes(FoodKey::AppleGreen);
    EXPECT_TRUE(world.Object("Dish").ActiveSelf());
    EXPECT_EQ(world.Object("Dish").Get<engine::SpriteRenderer>()->GetSprite(),
              world.harness.Engine().Services().Assets().LoadSprite("sprites/food/3"));
    // The icon is a child of the table, and touching it makes the table publish its current key.
    // The first touch falls while the dish is served and gives DiningTable; the second, after
    // ClearDishes, gives Table again.
    world.ViewAt<NoticeIconView>("Table/Icon")->OnTouch();
    presenter.ClearDishes();
    EXPECT_FALSE(world.Object("Dish").ActiveSelf());
    world.ViewAt<NoticeIconView>("Table/Icon")->OnTouch();
    EXPECT_EQ(touched, (std::vector<PropKey>{PropKey::DiningTable, PropKey::Table}));
}

}  // namespace
}  // namespace vt
