// Saving and loading from the screens, end to end on the device: taps on the
// save and load screens' own buttons, the real save and load rules, the real
// controllers and presenters, the screenshot device with the real JPEG codec,
// the scenario engine's parameter table, and the data layer writing its files
// into a temporary data directory. The cloud is a fake account.
//
// A first session saves every slot (three by the player, three automatically);
// a second session, built afresh over the same folder as after a restart of
// the game, reads them back, marks the newest, and loads each one.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include "data/io/DataFileLayout.hpp"
#include "support/adapters/SaveLoadSession.hpp"
#include "support/adapters/SaveScreens.hpp"
#include "support/scenario/ScenarioHarness.hpp"

namespace vt::testing {
namespace {

const LocalDateTime FirstSave = MakeLocalDateTime(2026, 12, 29, 18, 0, 0);

// What marks a slot's save: its HP, its month and the scenario's flag.
void MarkWorld(SaveLoadSession& session, scenario::ScenarioEngine& scenario, std::int32_t slot) {
    session.saveDataEntity->GameFieldEnum = SceneName::Deck;
    session.saveDataEntity->Hp = 10 + slot;
    session.saveDataEntity->Month = slot;
    session.saveDataEntity->Hour = 9;
    scenario.Params().Set<std::int32_t>("saved_slot", slot);
}

TEST(SaveLoadScreens, EverySlotSavedFromTheScreensLoadsBackAfterARestart) {
    SaveScreens screens;
    scenario::testing::ScenarioHarness scenario;
    fakes::FakeCloudAccount account;
    {
        SaveLoadSession first(screens, scenario.engine, account, FirstSave);
        // The player's slots, by tap and confirmation, a minute apart; slot 4 last.
        for (std::int32_t slot : {5, 3, 4}) {
            MarkWorld(first, scenario.engine, slot);
            first.clock->Advance(std::chrono::minutes(1));
            screens.SetOpen("Save", true);
            ASSERT_TRUE(screens.TapSlot("Save", slot));
            EXPECT_EQ(first.views->Calls.back(), "SetMessage " + std::to_string(slot));
            ASSERT_TRUE(screens.Tap("SaveConfirm"));
            ASSERT_TRUE(first.UntilSaved());
            screens.SetOpen("Save", false);
        }
        // The automatic ones: the event start, the room change, the 10-second tick.
        MarkWorld(first, scenario.engine, 0);
        first.saveController->AutoSaveStartEvent();
        ASSERT_TRUE(first.UntilSaved());
        MarkWorld(first, scenario.engine, 2);
        first.saveController->AutoSaveChangeScene();
        ASSERT_TRUE(first.UntilSaved());
        MarkWorld(first, scenario.engine, 1);
        const auto saves = first.Hides();
        screens.harness.Advance(10'000);
        first.Frames(5);
        ASSERT_EQ(first.Hides(), saves + 1) << "one auto-save in ten seconds";
        // The newest mark follows the player's last save.
        for (std::int32_t slot = 0; slot < 6; ++slot) {
            for (const auto& card : first.CardsOf(slot)) {
                EXPECT_EQ(card->IsNew, slot == 4) << "slot " << slot;
            }
        }
    }

    // What the device holds: every slot's record, snapshot, parameters and picture.
    const auto& root = screens.data->Path();
    for (std::int32_t slot = 0; slot < 6; ++slot) {
        EXPECT_TRUE(std::filesystem::exists(DataFileLayout::SlotFile(DataFileLayout::SaveDataDirectory(root), slot)));
        EXPECT_TRUE(std::filesystem::exists(DataFileLayout::EventFile(DataFileLayout::SaveDataDirectory(root), slot)));
        EXPECT_TRUE(std::filesystem::exists(DataFileLayout::SlotFile(DataFileLayout::ScenarioParamsDirectory(root), slot)));
        // The capture device and the data layer agree on where the pictures lie.
        EXPECT_EQ(screens.PicturePath(slot), DataFileLayout::SlotFile(DataFileLayout::SaveImageDirectory(root), slot));
        const auto picture = screens.Picture(slot);
        ASSERT_TRUE(picture) << "slot " << slot << " has no picture";
        EXPECT_EQ(picture->width, 133);
        EXPECT_EQ(picture->height, 75);
    }

    // A restart: the cards are filled from the device, then each slot is loaded.
    scenario.engine.Params().Set<std::int32_t>("saved_slot", -1);
    SaveLoadSession second(screens, scenario.engine, account, FirstSave + std::chrono::hours(1));
    for (std::int32_t slot = 0; slot < 6; ++slot) {
        for (const auto& card : second.CardsOf(slot)) {
            ASSERT_TRUE(card->Shown) << "slot " << slot;
            EXPECT_EQ(card->Shown->Hp, 10 + slot);
            EXPECT_EQ(card->IsNew, slot == 4) << "slot " << slot;
        }
    }
    screens.SetOpen("Load", true);
    for (std::int32_t slot : {3, 0, 5, 1, 4, 2}) {
        ASSERT_TRUE(screens.TapSlot("Load", slot));
        EXPECT_EQ(second.views->Calls.back(), "PopUp");
        ASSERT_TRUE(screens.Tap("LoadConfirm"));
        second.Frames(30);
        EXPECT_EQ(scenario.engine.Params().Get<std::int32_t>("saved_slot"), slot);
        EXPECT_EQ(second.saveDataEntity->Hp, 10 + slot) << "slot " << slot;
        EXPECT_EQ(second.timeEntity->DateReactiveProperty().Value().MonthValue(), slot) << "slot " << slot;
    }
}

}  // namespace
}  // namespace vt::testing
