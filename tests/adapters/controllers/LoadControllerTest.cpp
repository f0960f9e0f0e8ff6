/*
 * Drives a LoadController through taps on fake slot buttons and a confirm button, recording what
 * its two streams send. A slot tap may produce a confirmation request, and the later LoadConfirm
 * tap produces the load of the slot picked last. Slots have to be enabled through SetEnableSlots
 * before a tap on them counts, so the tests enable first, tap second and confirm last.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/adapters/SaveScreens.hpp"
#include "adapters/controllers/LoadController.hpp"
#include "rx/Subscription.hpp"

namespace vt::testing {
namespace {

// The load controller over the load screen's own slot buttons and dialog.
struct LoadWorld : SaveScreens {
    // Runs after the members below are initialised, so the controller and both watches already
    // exist when the screen opens.
    LoadWorld() { SetOpen("Load", true); }

    LoadController controller{Slots(), LoadConfirm()};
    // Both lists stand before the watches because the callbacks write into them; members are
    // destroyed in reverse order, so the subscriptions end first.
    std::vector<std::int32_t> confirmations;
    std::vector<std::int32_t> loads;
    rx::Subscription confirmWatch = controller.PopUpConfirmObservable().Subscribe(
        [this](std::int32_t slot) { confirmations.push_back(slot); });
    rx::Subscription loadWatch = controller.LoadObservable().Subscribe(
        [this](std::int32_t slot) { loads.push_back(slot); });
};

TEST(LoadController, OnlySlotsHoldingASaveCanBePicked) {
    const struct {
        std::vector<std::int32_t> enabled;
        std::vector<int> taps;
        std::vector<std::int32_t> confirmations;
        std::int32_t loaded;
    } table[] = {
        {{}, {3}, {}, 0},                   // never saved: no dialog
        {{3}, {3, 5}, {3}, 3},              // the tap on the empty slot leaves slot 3 picked
        {{0, 1, 2, 3, 4, 5}, {1, 4}, {1, 4}, 4},
    };
    for (const auto& row : table) {
        LoadWorld world;
        for (std::int32_t slot : row.enabled) {
            world.controller.SetEnableSlots(slot);
        }
        for (int slot : row.taps) {
            ASSERT_TRUE(world.TapSlot("Load", slot));
        }
        EXPECT_EQ(world.confirmations, row.confirmations);
        EXPECT_TRUE(world.loads.empty()) << "a tap on a slot only asks";
        ASSERT_TRUE(world.Tap("LoadConfirm"));
        // The confirm button sends a slot even when none was picked: the first row expects 0, the
        // value held before a tap is accepted.
        EXPECT_EQ(world.loads, std::vector<std::int32_t>{row.loaded});
    }
}

TEST(LoadController, ASlotSavedDuringTheRunCanBePickedAtOnce) {
    LoadWorld world;
    ASSERT_TRUE(world.TapSlot("Load", 4));
    EXPECT_TRUE(world.confirmations.empty());
    world.controller.SetEnableSlots(4);  // the save into slot 4 finished
    ASSERT_TRUE(world.TapSlot("Load", 4));
    ASSERT_TRUE(world.Tap("LoadConfirm"));
    // One entry for two taps: the tap made before the slot was enabled is dropped, not kept for
    // later.
    EXPECT_EQ(world.confirmations, std::vector<std::int32_t>{4});
    EXPECT_EQ(world.loads, std::vector<std::int32_t>{4});
}

TEST(LoadController, SaveModeSlotsPickNothingToLoad) {
    LoadWorld world;
    // Slot 4 is enabled so that the screen's mode is the one thing left that can stop the tap.
    world.controller.SetEnableSlots(4);
    world.SetOpen("Load", false);
    world.SetOpen("Save", true);
    ASSERT_TRUE(world.TapSlot("Save", 4));
    EXPECT_TRUE(world.confirmations.empty());
}

}  // namespace
}  // namespace vt::testing
