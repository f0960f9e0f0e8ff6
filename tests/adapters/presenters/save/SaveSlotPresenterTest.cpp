/*
 * These tests put fake views behind the save and load presenters and read back what the fakes
 * recorded. For the slot presenter, a sparse map of records is widened to a full table and handed
 * over in one call, or one slot is updated afterwards; the tests then look at both screens' cards
 * for the record, the caption and the mark of the newest save. Slots 3 to 5 stand for manual saves
 * and can carry the mark, while the automatic save in slot 1 must not. The last two tests check
 * only the order of the calls that reach a screen's views.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/adapters/FakeSaveViews.hpp"
#include "adapters/presenters/save/LoadPresenter.hpp"
#include "adapters/presenters/save/SavePresenter.hpp"
#include "adapters/presenters/save/SaveSlotPresenter.hpp"

namespace vt::testing {
namespace {

using fakes::FakeSlotView;

// A record saved at that time, in free play or inside an event.
SaveData SavedAt(const std::string& dateTime, SceneName baseScene = SceneName::Daily) {
    SaveData data;
    data.PlayersName = "たろう";
    // The scene stays Deck in every record, even one saved inside an event. Only the base scene
    // tells the two kinds apart, so a caption chosen by this field would fail the caption test.
    data.SceneName = SceneName::Deck;
    data.Hp = 50;
    data.BaseScene = baseScene;
    data.DateTime = dateTime;
    return data;
}

EventSaveData InEvent(EventKey key) {
    EventSaveData data;
    data.EventKey = key;
    return data;
}

// Six slots, the given ones filled, every other one empty.
SlotTable Slots(const std::map<std::int32_t, SlotRecords>& filled) {
    SlotTable table;
    // The table gets an entry for each slot from 0 to 5, and a default record stands for an empty
    // slot. A key outside that range in the map is never looked up, so it has no effect.
    for (std::int32_t slot = 0; slot < 6; ++slot) {
        const auto found = filled.find(slot);
        table[slot] = found == filled.end() ? SlotRecords{} : found->second;
    }
    return table;
}

// The presenter takes captions by slot index, and each text carries its own index, so a caption
// taken from the wrong slot shows up in the comparison.
const std::vector<std::string> Captions = {"c0", "c1", "c2", "c3", "c4", "c5"};

// Both screens' cards: the save screen's six, then the load screen's.
struct Cards {
    Cards() {
        for (int screen = 0; screen < 2; ++screen) {
            for (std::int32_t slot = 0; slot < 6; ++slot) {
                // The push order fixes the layout the tests index by: the card of a slot sits at
                // screen * 6 + slot. Slot 4, for example, has cards 4 and 10.
                views.push_back(std::make_shared<FakeSlotView>(slot));
            }
        }
    }
    std::vector<std::shared_ptr<ISlotView>> Ports() const {
        // The list holds the same fakes under their interface type, so whatever the presenter does
        // to a port can be read from `views`.
        return {views.begin(), views.end()};
    }
    // The slots whose every card shows the mark.
    std::vector<std::int32_t> Marked() const {
        std::vector<std::int32_t> marked;
        for (std::int32_t slot = 0; slot < 6; ++slot) {
            // A slot marked on one screen only is left out of the result and also fails the
            // expectation below, so a mark that reaches just one card cannot pass unnoticed.
            if (views[slot]->IsNew && views[slot + 6]->IsNew) {
                marked.push_back(slot);
            }
            EXPECT_EQ(views[slot]->IsNew, views[slot + 6]->IsNew) << "slot " << slot;
        }
        return marked;
    }
    std::vector<std::shared_ptr<FakeSlotView>> views;
};

TEST(SaveSlotPresenter, TheNewestManualSaveIsMarked) {
    const struct {
        const char* what;
        std::map<std::int32_t, std::string> times;  // slots 3 to 5 saved at these
        std::optional<std::int32_t> newest;
    } table[] = {
        {"later wins", {{5, "2026-03-01 10:00:00"}, {3, "2026-03-01 09:00:00"}}, 5},
        {"by the second", {{3, "2026-03-01 10:00:01"}, {4, "2026-03-01 10:00:00"}}, 3},
        {"across years", {{4, "2027-01-01 00:00:00"}, {5, "2026-12-31 23:59:59"}}, 4},
        {"equal times: the lower slot", {{4, "2026-03-01 10:00:00"}, {5, "2026-03-01 10:00:00"}}, 4},
        {"unreadable is the oldest", {{3, "garbage"}, {4, "2020-01-01 00:00:00"}}, 4},
        {"unreadable after a sound one", {{3, "2020-01-01 00:00:00"}, {5, ""}}, 3},
        {"impossible date", {{3, "2026-02-30 10:00:00"}, {5, "2026-02-28 10:00:00"}}, 5},
        {"all unreadable: the lowest", {{4, "not a time"}, {5, "2026-13-01 10:00:00"}}, 3},
        {"none saved: slot 3, which shows nothing", {}, 3},
    };
    for (const auto& row : table) {
        std::map<std::int32_t, SlotRecords> filled;
        for (const auto& [slot, time] : row.times) {
            filled[slot] = {SavedAt(time), EventSaveData{}};
        }
        // An automatic save later than all of them never takes the mark.
        filled[1] = {SavedAt("2030-01-01 00:00:00"), EventSaveData{}};
        const SlotTable data = Slots(filled);
        // The choice of slot is checked on the bare table first, then through the cards, so a
        // failure shows whether the choice or its display went wrong.
        EXPECT_EQ(SaveSlotPresenter::NewestSlot(data), row.newest) << row.what;

        Cards cards;
        SaveSlotPresenter presenter(cards.Ports());
        presenter.SetData(data, Captions);
        std::vector<std::int32_t> expected;
        // The chosen slot may hold no record, and then no card is marked. In the "all unreadable"
        // row slots 4 and 5 are filled but the answer is 3, which is not in `filled`, so
        // `expected` stays empty.
        if (row.newest && filled.contains(*row.newest)) {
            expected.push_back(*row.newest);
        }
        EXPECT_EQ(cards.Marked(), expected) << row.what;
    }
}

TEST(SaveSlotPresenter, AnEmptySlotLeavesItsCardsAsTheyWere) {
    Cards cards;
    SaveSlotPresenter presenter(cards.Ports());
    presenter.SetData(Slots({{5, {SavedAt("2026-03-01 10:00:00"), {}}},
                             {3, {SavedAt("2026-03-01 09:00:00"), {}}}}),
                      Captions);
    // Views 4 and 10 are the two cards of slot 4, the one manual slot without a record here. Both
    // must be checked, as each screen has its own card.
    EXPECT_FALSE(cards.views[4]->Shown);
    EXPECT_FALSE(cards.views[10]->Shown);
    EXPECT_TRUE(cards.views[3]->Shown);
    EXPECT_EQ(cards.Marked(), std::vector<std::int32_t>{5});
}

TEST(SaveSlotPresenter, OnlySlotsSavedInsideAnEventGetTheirCaption) {
    Cards cards;
    SaveSlotPresenter presenter(cards.Ports());
    // Each record differs from the captioned one in a single condition: slot 2 has an event key
    // but a Daily base scene, slot 4 an Event base scene but the EMPTY key. Only slot 0 meets both
    // conditions.
    presenter.SetData(
        Slots({{0, {SavedAt("2026-03-01 10:00:00", SceneName::Event), InEvent(EventKey::B_SOSURU)}},
               {2, {SavedAt("2026-03-01 10:00:00", SceneName::Daily), InEvent(EventKey::B_SOSURU)}},
               {4, {SavedAt("2026-03-01 10:00:00", SceneName::Event), InEvent(EventKey::EMPTY)}}}),
        Captions);
    for (int screen = 0; screen < 2; ++screen) {
        EXPECT_EQ(cards.views[screen * 6 + 0]->Caption, "c0");
        EXPECT_EQ(cards.views[screen * 6 + 2]->Caption, "") << "saved in free play";
        EXPECT_EQ(cards.views[screen * 6 + 4]->Caption, "") << "saved with no event";
    }
    // The caption follows the record, never before it.
    EXPECT_EQ(cards.views[0]->Calls, (std::vector<std::string>{"SetSaveData", "SetEventSaveData c0"}));
}

TEST(SaveSlotPresenter, AMissingCaptionShowsTheSlotWithoutOne) {
    Cards cards;
    SaveSlotPresenter presenter(cards.Ports());
    // Slot 5 indexes past the end of a two-entry caption list. The presenter has to check the
    // length before it reads, and still show the record itself.
    presenter.SetData(
        Slots({{5, {SavedAt("2026-03-01 10:00:00", SceneName::Event), InEvent(EventKey::B_SOSURU)}}}),
        {"c0", "c1"});
    EXPECT_TRUE(cards.views[5]->Shown);
    EXPECT_EQ(cards.views[5]->Caption, "");
}

TEST(SaveSlotPresenter, AManualSaveTakesTheMarkAndAnAutomaticOneLeavesIt) {
    Cards cards;
    SaveSlotPresenter presenter(cards.Ports());
    presenter.SetData(Slots({{3, {SavedAt("2026-03-01 09:00:00"), {}}},
                             {5, {SavedAt("2026-03-01 10:00:00"), {}}}}),
                      Captions);
    ASSERT_EQ(cards.Marked(), std::vector<std::int32_t>{5});

    // 11:00 in slot 4 beats 10:00 in slot 5, so the mark has to appear on cards 4 and 10 and also
    // leave cards 5 and 11.
    presenter.SetDataSlot(SavedAt("2026-03-01 11:00:00"), 4);
    EXPECT_EQ(cards.Marked(), std::vector<std::int32_t>{4});
    EXPECT_EQ(cards.views[4]->Shown->DateTime, "2026-03-01 11:00:00");
    EXPECT_EQ(cards.views[10]->Shown->DateTime, "2026-03-01 11:00:00");

    // This save is an hour later than the marked one, so only its being in an automatic slot keeps
    // the mark where it is. The record must still reach both cards.
    presenter.SetDataSlot(SavedAt("2026-03-01 12:00:00"), 1);
    EXPECT_EQ(cards.Marked(), std::vector<std::int32_t>{4}) << "an auto-save moves no mark";
    EXPECT_FALSE(cards.views[1]->IsNew);
    EXPECT_EQ(cards.views[7]->Shown->DateTime, "2026-03-01 12:00:00");

    // Slot 1's record has a Daily base scene, yet the caption is expected: this call passes on the
    // text it is given, whereas the full update leaves such a record without one.
    presenter.SetEventDataSlot(InEvent(EventKey::B_SOSURU), "Benten[x]", 1);
    EXPECT_EQ(cards.views[1]->Caption, "Benten[x]");
    EXPECT_EQ(cards.views[7]->Caption, "Benten[x]");
    EXPECT_EQ(cards.views[4]->Caption, "");
}

TEST(SavePresenter, TheOverlayIsInvisibleWhenAskedToBeClear) {
    // One fake plays all three view roles, so its single call list shows the order across them.
    // The flag of ShowDialog decides between "ClearMaskShow" for true and "Show" for false.
    auto views = std::make_shared<fakes::FakeSaveScreenViews>();
    SavePresenter presenter(views, views, views);
    presenter.Open();
    presenter.SetConfirmMessage(4);
    presenter.ShowDialog(true);
    presenter.HideDialog();
    presenter.ShowDialog(false);
    presenter.HideDialog();
    EXPECT_EQ(views->Calls, (std::vector<std::string>{"Open", "SetMessage 4", "ClearMaskShow",
                                                      "Hide", "Show", "Hide"}));
}

TEST(LoadPresenter, TheConfirmationIsWrittenBeforeItPopsUp) {
    auto views = std::make_shared<fakes::FakeSaveScreenViews>();
    // The same object serves as both views; with two fakes, the order of SetMessage and PopUp
    // could not be compared.
    LoadPresenter presenter(views, views);
    presenter.Open();
    presenter.PopUpConfirm(3);
    EXPECT_EQ(views->Calls, (std::vector<std::string>{"Open", "SetMessage 3", "PopUp"}));
}

}  // namespace
}  // namespace vt::testing
