// The settings screen in the whole game: the sliders show the volumes the
// device keeps (the system record), a volume the player sets there is stored
// when the screen closes, and the next start shows it again. In-process with
// every real layer, the local backend and the packed content; the sliders sit
// in the Common scene and the view that shows the volumes on them in the
// Scenario scene, so this is where the two scenes' binding is seen at work.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>

#include "DeviceRecords.hpp"
#include "GameWorld.hpp"
#include "app/Game.hpp"
#include "domain/SystemData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "ui/events/EventSystem.hpp"
#include "ui/layout/RectTransform.hpp"
#include "ui/widgets/Slider.hpp"

namespace vt::e2e {
namespace {

const std::string Boot = "Common/Boot/BootScreen/";
const std::string Title = "Common/Screens/Title";
const std::string Settings = "Common/Screens/Settings";
const std::string MusicSlider = "Panel/BGMSlider";
const std::string EffectsSlider = "Panel/SESlider";

// The system record as the device's store reads it.
SystemData DeviceSystemRecord(GameWorld& world) { return ReadDeviceRecords(world.DataFolder()).System; }

ui::Slider& SliderAt(GameWorld& world, const std::string& slider) {
    engine::GameObject* object = world.Game().Common()->Find("Screens/Settings/" + slider);
    EXPECT_NE(object, nullptr) << slider;
    return *object->Get<ui::Slider>();
}

// A finger put down `along` the slider (0 its left end, 1 its right) and lifted.
void TouchAlong(GameWorld& world, const std::string& slider, float along) {
    engine::GameObject* object = world.Game().Common()->Find("Screens/Settings/" + slider);
    ASSERT_NE(object, nullptr) << slider;
    const engine::RectF rect = ui::RectTransform(*object).ScreenRect();
    const engine::Vector2 at{rect.x + rect.width * along, rect.y + rect.height / 2};
    world.Game().PostPointer(ui::PointerPhase::Down, 0, at);
    world.Game().PostPointer(ui::PointerPhase::Up, 0, at);
    world.StepUntil([] { return false; }, std::chrono::milliseconds(100));
}

void OpenSettings(GameWorld& world) {
    ASSERT_TRUE(world.StepUntil([&] { return world.Game().TitleShown() && world.Shown(Title); }))
        << world.Describe("Common");
    ASSERT_TRUE(world.TapWhenReady(Title + "/SettingsButton"));
    ASSERT_TRUE(world.StepUntil([&] { return world.Shown(Settings); })) << world.Describe("Common");
}

TEST(SettingsVolumes, TheSlidersShowTheStoredVolumesAndKeepWhatThePlayerSetsForTheNextStart) {
    GameWorld world;
    world.StartGame();
    world.fastFrames = std::chrono::milliseconds(50);
    ASSERT_TRUE(world.StepUntil([&] { return world.Shown(Boot + "DownloadPrompt"); })) << world.Describe("Common");
    ASSERT_TRUE(world.TapWhenReady(Boot + "DownloadPrompt/Panel/Ok"));
    OpenSettings(world);

    // A first start keeps the record's own volumes, which the scene's
    // sliders (full by default) now show.
    EXPECT_FLOAT_EQ(SliderAt(world, MusicSlider).Value(), SystemData::DefaultVolume);
    EXPECT_FLOAT_EQ(SliderAt(world, EffectsSlider).Value(), SystemData::DefaultVolume);

    TouchAlong(world, MusicSlider, 0.2F);
    TouchAlong(world, EffectsSlider, 0.9F);
    ASSERT_TRUE(world.TapWhenReady(Settings + "/Panel/Close"));
    ASSERT_TRUE(world.StepUntil([&] {
        const SystemData stored = DeviceSystemRecord(world);
        return std::abs(stored.BgmVolume - 0.2F) < 0.02F && std::abs(stored.SeVolume - 0.9F) < 0.02F;
    }, std::chrono::seconds(10)))
        << "stored " << DeviceSystemRecord(world).BgmVolume << " / " << DeviceSystemRecord(world).SeVolume;
    world.EndGame();

    // The next start reads them back and shows them when the screen opens.
    world.StartGame();
    OpenSettings(world);
    EXPECT_NEAR(SliderAt(world, MusicSlider).Value(), 0.2F, 0.02F);
    EXPECT_NEAR(SliderAt(world, EffectsSlider).Value(), 0.9F, 0.02F);
}

}  // namespace
}  // namespace vt::e2e
