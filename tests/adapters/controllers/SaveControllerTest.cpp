/*
 * Checks when a SaveController asks for a save and for which slot, by recording its confirmation
 * and save streams. Requests come from three sources: a slot tap followed by the confirm button,
 * the two direct auto-save calls, and a timer of about ten seconds. The number of loaded scenes
 * gates the direct calls and the confirmation, while an open slot screen holds back the timer.
 * Time moves only when a test advances the harness, so the exact lists of saves can be compared.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/adapters/SaveScreens.hpp"
#include "adapters/controllers/SaveController.hpp"
#include "rx/Subscription.hpp"

namespace vt::testing {
namespace {

// The save controller over the save screens' own devices.
struct SaveWorld : SaveScreens {
    using SaveScreens::SaveScreens;

    SaveController controller{AutoSave(), SaveConfirm(), Slots(), Capture(), scenes};
    // Filled by the watches below, which therefore have to be declared after both lists and the
    // controller.
    std::vector<std::int32_t> confirmations;
    std::vector<std::int32_t> saves;
    rx::Subscription confirmWatch =
        controller.PopUpConfirmObservable().Subscribe([this](std::int32_t slot) {
            confirmations.push_back(slot);
        });
    rx::Subscription saveWatch = controller.SaveObservable().Subscribe(
        [this](std::int32_t slot) { saves.push_back(slot); });
};

TEST(SaveController, AConfirmationSavesTheSlotTappedLast) {
    const struct {
        std::vector<int> taps;
        std::int32_t saved;
    } table[] = {{{4}, 4}, {{3, 5}, 5}, {{5, 3}, 3}};
    for (const auto& row : table) {
        SaveWorld world;
        world.SetOpen("Save", true);
        for (int slot : row.taps) {
            ASSERT_TRUE(world.TapSlot("Save", slot));
        }
        // Unlike the save, which takes just the last slot, the dialog is asked for on both taps: 3
        // then 5 gives confirmations 3, 5 and one save of 5.
        EXPECT_EQ(world.confirmations, std::vector<std::int32_t>(row.taps.begin(), row.taps.end()));
        EXPECT_TRUE(world.saves.empty()) << "a tap on a slot only asks";
        ASSERT_TRUE(world.Tap("SaveConfirm"));
        EXPECT_EQ(world.saves, std::vector<std::int32_t>{row.saved});
    }
}

TEST(SaveController, LoadModeSlotsAskForNoSave) {
    SaveWorld world;
    world.SetOpen("Load", true);
    ASSERT_TRUE(world.TapSlot("Load", 4));
    ASSERT_TRUE(world.Tap("SaveConfirm"));
    EXPECT_TRUE(world.confirmations.empty());
    // The tap on a load-mode slot leaves the pick untouched, so confirming still sends the initial
    // 0 and not 4.
    EXPECT_EQ(world.saves, std::vector<std::int32_t>{0}) << "the slot picked before any tap";
}

TEST(SaveController, SavesAreAskedForOnlyDuringAPlaythrough) {
    const struct {
        std::int32_t scenes;
        std::vector<std::int32_t> saves;
    } table[] = {
        {fakes::FakeLoadedScenes::Title, {}},
        {3, {}},  // halfway through a scene change
        {fakes::FakeLoadedScenes::Playing, {0, 2, 4}},
    };
    for (const auto& row : table) {
        SaveWorld world;
        // The count has to be set before the calls below, since they are judged by it.
        world.scenes->SceneCount = row.scenes;
        // In a playthrough the three requests arrive in call order: this one saves slot 0, the
        // scene change slot 2 and the confirmed tap slot 4, hence {0, 2, 4}.
        world.controller.AutoSaveStartEvent();
        world.controller.AutoSaveChangeScene();
        world.SetOpen("Save", true);
        ASSERT_TRUE(world.TapSlot("Save", 4));
        ASSERT_TRUE(world.Tap("SaveConfirm"));
        EXPECT_EQ(world.saves, row.saves) << row.scenes << " scenes";
    }
}

TEST(SaveController, TheAutoSaveWaitsWhileTheSlotsAreOnScreen) {
    const struct {
        const char* open;
        std::vector<std::int32_t> saves;
    } table[] = {{nullptr, {1, 1}}, {"Save", {}}, {"Load", {}}};
    for (const auto& row : table) {
        SaveWorld world;
        if (row.open != nullptr) {
            world.SetOpen(row.open, true);
        }
        // Stops just short of the first turn of the timer; the next advance brings the clock to
        // 20'100 ms, past the turns at about 10 and 20 seconds, which gives two saves of slot 1.
        world.harness.Advance(9'900);
        EXPECT_TRUE(world.saves.empty());
        world.harness.Advance(10'200);
        EXPECT_EQ(world.saves, row.saves) << (row.open ? row.open : "nothing") << " open";
    }
}

TEST(SaveController, TheAutoSaveComesBackWhenTheScreenCloses) {
    SaveWorld world;
    world.SetOpen("Save", true);
    world.harness.Advance(10'100);
    EXPECT_TRUE(world.saves.empty());
    world.SetOpen("Save", false);
    // The clock now stands at 20'100 ms. One save is expected, so the turn that passed while the
    // screen was open is not made up in addition.
    world.harness.Advance(10'000);
    EXPECT_EQ(world.saves, std::vector<std::int32_t>{1});
}

TEST(SaveController, DisposedItAsksForNothing) {
    SaveWorld world;
    world.controller.Dispose();
    world.SetOpen("Save", true);
    // The tap itself must still land; what Dispose ends is the controller's answer to it.
    ASSERT_TRUE(world.TapSlot("Save", 4));
    ASSERT_TRUE(world.Tap("SaveConfirm"));
    // Closed before time moves on, because an open screen would hold the auto-save back by itself
    // and hide whether Dispose stopped the timer.
    world.SetOpen("Save", false);
    world.harness.Advance(10'100);
    EXPECT_TRUE(world.confirmations.empty());
    EXPECT_TRUE(world.saves.empty());
}

}  // namespace
}  // namespace vt::testing
