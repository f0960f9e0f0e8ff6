// The save and load screens on their real views and scene: the slot cards
// filled by the real slot presenter (screenshot or icon, texts, the "new"
// mark, event captions), redrawn after a language switch; the taps on the
// cards and on the confirmations as the devices report them; the screens'
// close; the "saving" overlay.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ScreensWorld.hpp"
#include "ui/layout/RectTransform.hpp"
#include "adapters/controllers/ILoadConfirmDialogDevice.hpp"
#include "adapters/controllers/ISaveConfirmDialogDevice.hpp"
#include "adapters/controllers/ISlotDevice.hpp"
#include "adapters/devices/CaptureScreenDevice.hpp"
#include "adapters/presenters/save/LoadPresenter.hpp"
#include "adapters/presenters/save/SavePresenter.hpp"
#include "adapters/presenters/save/SaveSlotPresenter.hpp"
#include "domain/GameDate.hpp"
#include "storage/Files.hpp"
#include "ui/widgets/Image.hpp"
#include "views/save/SaveWaitingView.hpp"
#include "views/save/SlotQuestion.hpp"

namespace vt {
namespace {

using test::ScreensWorld;

// Fills the save and load screens with records and follows the player's taps from the cards to the
// confirmations. SaveWorld loads the screens once and builds the slot, save and load presenters on
// views from the same context. One slot presenter feeds the cards of both screens, so the tests
// read the same record in two places. Opening, closing and popups are animated, so a test runs the
// world before it reads a state or taps. Taps come out as events on the devices, and the tests
// then call the presenters themselves to put up the question.
SaveData Daily(const std::string& name, std::int32_t month, std::int32_t hour, std::int32_t minute,
               SceneName room, std::map<std::int32_t, Weather::Type> weather, const std::string& savedAt) {
    // Fields not set here keep their defaults, among them BaseScene. A save made inside an event
    // needs that one set by the caller.
    SaveData save;
    save.PlayersName = name;
    save.Month = month;
    save.Hour = hour;
    save.Minute = minute;
    save.SceneName = room;
    // Keyed by month. The card shows the entry for the save's own month, so a save in month 2 with
    // weather only for month 0 shows none.
    save.Weather = std::move(weather);
    save.DateTime = savedAt;
    return save;
}

// An event key alone does not make a save an event save: slot 3 below carries one and still counts
// as free play.
EventSaveData InEvent(EventKey key) {
    EventSaveData event;
    event.EventKey = key;
    return event;
}

class SaveWorld : public ScreensWorld {
public:
    // Load has to come before the presenters, which take their views from the context it sets up.
    // The boot screen is hidden so that the tests can work with the screens behind it.
    SaveWorld() {
        Load();
        HideBoot();
        // Takes the cards of both screens at once, which is why a single SetData fills the save
        // screen and the load screen alike.
        slots = std::make_shared<SaveSlotPresenter>(Context().ResolveAll<ISlotView>());
        save = std::make_shared<SavePresenter>(Context().Resolve<ISaveView>(), Context().Resolve<ISaveConfirmDialogView>(),
                                               Context().Resolve<ISaveWaitingView>());
        load = std::make_shared<LoadPresenter>(Context().Resolve<ILoadView>(), Context().Resolve<ILoadConfirmDialogView>());
    }

    // Writes to the place the capture device itself names for the slot, so the cards look there
    // with no special path for tests. The span only looks into the string, so the string must live
    // until the write returns.
    void PlantPicture(std::int32_t slot, const std::string& bytes) const {
        storage::WriteWholeFile(CaptureScreenDevice::PictureDirectory(data->Path()),
                                CaptureScreenDevice::PicturePath(data->Path(), slot),
                                std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    }
    // Slot 0 saved at an event's start without a picture, slot 3 in free play
    // with one, slot 5 the newest manual save; the rest empty.
    void FillThreeSlots() {
        // Not real image data: the text names a size, and the card is later expected to show a
        // sprite 133 wide.
        PlantPicture(3, "picture 133x75");
        SlotTable table;
        // Gives all six slots an entry first, so the ones not filled below are present but hold
        // default records.
        for (std::int32_t slot = 0; slot < 6; ++slot) {
            table[slot] = {SaveData(), EventSaveData()};
        }
        SaveData opening = Daily("Oku", 1, 6, 0, SceneName::Deck, {{1, Weather::Type::Rainy}}, "2026-12-28 21:00:00");
        // This is what makes the caption appear. Slots 0 and 3 hold the same event key, but only
        // slot 0 is based in an event.
        opening.BaseScene = SceneName::Event;
        table[0] = {opening, InEvent(EventKey::E_TSURUMONO)};
        table[3] = {Daily("Oku", 0, 7, 5, SceneName::Deck, {{0, Weather::Type::Sunny}}, "2026-12-29 09:00:00"),
                    InEvent(EventKey::E_TSURUMONO)};
        // An hour later than slot 3, which makes this the newest manual save. Its only weather is
        // for another month, to cover the blank weather text.
        table[5] = {Daily("Taro", 2, 12, 30, SceneName::Cafeteria, {{0, Weather::Type::Sunny}}, "2026-12-29 10:00:00"),
                    EventSaveData()};
        // One caption for each slot, in slot order. Only the first slot has one to show.
        slots->SetData(table, {"Ebisu[The Catch]", "", "", "", "", ""});
    }
    // Ends with a slash so a child's name can be added directly. The path of the card itself is
    // this one without its last character.
    std::string Card(const std::string& screen, std::int32_t slot) const {
        return "Screens/" + screen + "/Slot" + std::to_string(slot) + "/";
    }

    std::shared_ptr<SaveSlotPresenter> slots;
    std::shared_ptr<SavePresenter> save;
    std::shared_ptr<LoadPresenter> load;
};

TEST(SaveScreens, ThreeFilledSlotsShowTheirRecordsOnBothScreensWithTheNewestManualSaveMarked) {
    SaveWorld world;
    world.FillThreeSlots();
    for (const char* screen : {"SaveScreen", "LoadScreen"}) {
        const std::string daily = world.Card(screen, 3);
        EXPECT_EQ(world.TextAt(daily + "RealTime"), "2026-12-29 09:00:00") << screen;
        EXPECT_EQ(world.TextAt(daily + "PlayerName"), "Oku");
        EXPECT_EQ(world.TextAt(daily + "Month"), GameDate(0).ToString(Language::English));
        EXPECT_EQ(world.TextAt(daily + "Time"), "07:05");
        EXPECT_EQ(world.TextAt(daily + "Room"), "Deck");
        EXPECT_EQ(world.TextAt(daily + "Weather"), "Sunny");
        // Checks the sprite and then its image before the width is read, so a card without a
        // picture fails the test instead of crashing it.
        const engine::SpriteRef& shot = world.Get<ui::Image>(daily + "ScreenShot").Sprite();
        ASSERT_TRUE(shot && shot->image);
        EXPECT_EQ(shot->image->width, 133);
        EXPECT_FALSE(world.Active(daily + "NoScreenShot"));
        EXPECT_FALSE(world.Active(daily + "EventInfo"));  // saved in free play: no caption
        EXPECT_FALSE(world.Active(daily + "New"));

        const std::string newest = world.Card(screen, 5);
        EXPECT_TRUE(world.Active(newest + "New"));
        EXPECT_EQ(world.TextAt(newest + "Weather"), "");  // no weather for its month
        // Without a picture the card falls back on a portrait: the player's for a save outside an
        // event, and the event's own for slot 0 further down.
        EXPECT_EQ(world.Get<ui::Image>(newest + "ScreenShot").SpriteKey(), "sprites/icons/player");
        EXPECT_TRUE(world.Active(newest + "NoScreenShot"));
        // The note stands clear of the portrait shown instead of the picture
        // and of the card's other texts, inside the card.
        world.harness.Step();  // lays the note out now it is shown
        // Measures when it is called, so it has to follow the frame that lays the note out.
        const auto rectOf = [&](const std::string& path) { return ui::RectTransform(*world.Find(path)).ScreenRect(); };
        const engine::RectF note = rectOf(newest + "NoScreenShot/Note");
        const engine::RectF card = rectOf(newest.substr(0, newest.size() - 1));
        for (const char* other : {"ScreenShot", "ShotMount", "RealTime", "SlotLabel", "Month", "Time", "Room", "Weather",
                                  "EventInfo"}) {
            EXPECT_FALSE(note.Overlaps(rectOf(newest + other))) << other;
        }
        // All four edges are compared, since a note can stand clear of its neighbours and still
        // hang over the card's border. The message prints both rectangles to show by how much.
        EXPECT_TRUE(note.x >= card.x && note.XMax() <= card.XMax() && note.y >= card.y && note.YMax() <= card.YMax())
            << note.x << "," << note.y << " " << note.width << "x" << note.height << " in " << card.x << "," << card.y
            << " " << card.width << "x" << card.height;

        const std::string event = world.Card(screen, 0);
        EXPECT_EQ(world.TextAt(event + "EventInfo"), "Ebisu[The Catch]");
        EXPECT_TRUE(world.Active(event + "EventInfo"));
        EXPECT_EQ(world.Get<ui::Image>(event + "ScreenShot").SpriteKey(), "sprites/icons/ebisu");
        // The mark belongs to manual saves. Slot 0 is an automatic one and never gets it here.
        EXPECT_FALSE(world.Active(event + "New"));

        const std::string empty = world.Card(screen, 4);
        EXPECT_EQ(world.TextAt(empty + "PlayerName"), "");  // as the scene made it
    }
}

TEST(SaveScreens, ASaveIntoAnotherManualSlotMovesTheMarkAndALanguageSwitchRedrawsTheNames) {
    SaveWorld world;
    world.FillThreeSlots();
    // An hour newer than slot 5, so the mark has to move here, on both screens.
    world.slots->SetDataSlot(Daily("Oku", 3, 9, 0, SceneName::Cafeteria, {{3, Weather::Type::Rainy}},
                                   "2026-12-29 11:00:00"),
                             4);
    // Ten seconds newer again, but slot 1 is automatic. The mark must stay on slot 4, so the
    // newest time alone does not decide.
    world.slots->SetDataSlot(Daily("Oku", 3, 9, 10, SceneName::Cafeteria, {}, "2026-12-29 11:00:10"), 1);
    EXPECT_TRUE(world.Active(world.Card("LoadScreen", 4) + "New"));
    EXPECT_FALSE(world.Active(world.Card("LoadScreen", 5) + "New"));
    EXPECT_FALSE(world.Active(world.Card("SaveScreen", 1) + "New"));

    world.localize->ChangeLanguage(Language::Japanese);
    for (const auto& view : world.Context().ResolveAll<ISlotView>()) {
        // The switch is followed by an explicit redraw of each card, because nothing in this world
        // does it for the test. The redraw works from the records the cards already hold.
        view->ResetDisplay();
    }
    const std::string card = world.Card("SaveScreen", 4);
    EXPECT_EQ(world.TextAt(card + "Month"), GameDate(3).ToString(Language::Japanese));
    EXPECT_EQ(world.TextAt(card + "Room"), "食堂");
    EXPECT_EQ(world.TextAt(card + "Weather"), "雨");
    // The mark must survive a redraw where it belongs and must not return where it was taken away.
    EXPECT_TRUE(world.Active(card + "New"));
    EXPECT_FALSE(world.Active(world.Card("SaveScreen", 5) + "New"));  // removed for good
    // The caption was handed over as finished text, so a language switch leaves it as it is.
    EXPECT_EQ(world.TextAt(world.Card("SaveScreen", 0) + "EventInfo"), "Ebisu[The Catch]");
}

TEST(SaveScreens, TappingACardReachesItsDeviceAndTheConfirmationAsksAboutThatSlot) {
    SaveWorld world;
    std::vector<std::int32_t> saves;
    std::vector<std::int32_t> loads;
    rx::CompositeDisposable subscriptions;
    // Listens to the devices of both screens together, so an event from the wrong screen or card
    // would also land in these lists.
    for (const auto& device : world.Context().ResolveAll<ISlotDevice>()) {
        device->ClickedSaveObservable().Subscribe([&](std::int32_t slot) { saves.push_back(slot); }).AddTo(subscriptions);
        device->ClickedLoadObservable().Subscribe([&](std::int32_t slot) { loads.push_back(slot); }).AddTo(subscriptions);
    }
    int saveConfirmed = 0;
    world.Context().Resolve<ISaveConfirmDialogDevice>()->SaveConfirmedObservable().Subscribe([&](rx::Unit) {
        ++saveConfirmed;
    }).AddTo(subscriptions);

    world.save->Open();
    world.Run(500);
    EXPECT_EQ(world.State("Screens/SaveScreen"), ui::UiViewState::Visible);
    ASSERT_TRUE(world.Tap("Screens/SaveScreen/Slot4"));
    ASSERT_TRUE(world.Tap("Screens/SaveScreen/Slot1"));  // an automatic slot takes no tap
    // The tap on slot 1 does hit something, so the tap's own result proves little. The list shows
    // that only slot 4 was reported.
    EXPECT_EQ(saves, std::vector<std::int32_t>{4});

    world.save->SetConfirmMessage(4);
    world.Run(400);
    EXPECT_EQ(world.State("Popups/SaveConfirm"), ui::UiViewState::Visible);
    // Manual slots start at 3, so slot 4 is the second of them and reads [02].
    EXPECT_EQ(world.TextAt("Popups/SaveConfirm/Panel/Question"), "Save to [02]?");
    ASSERT_TRUE(world.Tap("Popups/SaveConfirm/Panel/Yes"));
    world.Run(400);
    EXPECT_EQ(saveConfirmed, 1);
    EXPECT_EQ(world.State("Popups/SaveConfirm"), ui::UiViewState::NotVisible);

    ASSERT_TRUE(world.Tap("Screens/SaveScreen/Close"));
    world.Run(500);
    world.load->Open();
    world.Run(500);
    // The same automatic slot that ignored a tap on the save screen answers here: it can be
    // loaded, but not saved over by hand.
    ASSERT_TRUE(world.Tap("Screens/LoadScreen/Slot1"));
    EXPECT_EQ(loads, std::vector<std::int32_t>{1});
    world.load->PopUpConfirm(1);
    world.Run(400);
    EXPECT_EQ(world.TextAt("Popups/LoadConfirm/Panel/Question"), "Load AUTO[02]?");
    ASSERT_TRUE(world.Tap("Popups/LoadConfirm/Panel/No"));
    world.Run(400);
    EXPECT_EQ(world.State("Popups/LoadConfirm"), ui::UiViewState::NotVisible);
}

TEST(SaveScreens, TheConfirmationsNameTheAutomaticAndTheManualSlots) {
    ScreensWorld world;
    // Slots 0 to 2 are automatic and numbered slot + 1; slots 3 to 5 are manual and numbered slot
    // - 2. So slot 2 reads AUTO[03] and slot 3 starts again at [01].
    const std::vector<std::string> labels{"AUTO[01]", "AUTO[02]", "AUTO[03]", "[01]", "[02]", "[03]"};
    for (std::int32_t slot = 0; slot < 6; ++slot) {
        EXPECT_EQ(SlotLabel(slot), labels[static_cast<std::size_t>(slot)]);
        EXPECT_EQ(SlotQuestion(LocalizeKey::AskToLoad, slot), "Load " + labels[static_cast<std::size_t>(slot)] + "?");
    }
}

TEST(SaveScreens, ClosingTheSaveScreenKeepsTheAutomaticCardsShutAndTheLoadScreenKeepsItsAdvertButtons) {
    SaveWorld world;
    world.save->Open();
    world.Run(500);
    ASSERT_TRUE(world.Tap("Screens/SaveScreen/Close"));
    // Partway through the closing animation. No card may take a tap now, or a save could be
    // started on a screen that is going away.
    world.Run(100);
    for (int slot = 0; slot < 6; ++slot) {
        EXPECT_FALSE(world.Get<ui::Button>("Screens/SaveScreen/Slot" + std::to_string(slot)).Interactable());
    }
    world.Run(500);
    EXPECT_EQ(world.State("Screens/SaveScreen"), ui::UiViewState::NotVisible);
    for (int slot = 0; slot < 6; ++slot) {
        // After the close only the manual cards, 3 to 5, are enabled again. Switching all of them
        // on would open the automatic slots to saving by hand.
        EXPECT_EQ(world.Get<ui::Button>("Screens/SaveScreen/Slot" + std::to_string(slot)).Interactable(), slot > 2)
            << slot;
    }

    // Set by hand, as no advert presenter runs in this world. With one watch button on and the
    // other off, the test can tell each button's own state coming back from all of them being
    // enabled.
    world.Get<ui::Button>("Screens/LoadScreen/AdGuard0/Mask/WatchAd").SetInteractable(true);
    world.load->Open();
    world.Run(500);
    ASSERT_TRUE(world.Tap("Screens/LoadScreen/Close"));
    world.Run(600);
    EXPECT_TRUE(world.Get<ui::Button>("Screens/LoadScreen/AdGuard0/Mask/WatchAd").Interactable());
    EXPECT_FALSE(world.Get<ui::Button>("Screens/LoadScreen/AdGuard2/Mask/WatchAd").Interactable());
    for (int slot = 0; slot < 6; ++slot) {
        EXPECT_TRUE(world.Get<ui::Button>("Screens/LoadScreen/Slot" + std::to_string(slot)).Interactable());
    }
}

TEST(SaveScreens, TheSavingOverlaySlidesItsTextAwayOrStaysClearAndBlocksTapsEitherWay) {
    SaveWorld world;
    // Held through the whole test, so the number of running slides can also be read while the
    // overlay is hidden.
    auto& waiting = world.Get<SaveWaitingView>("Popups/SaveWaiting");
    world.save->Open();
    world.Run(500);

    world.save->ShowDialog(false);
    world.Run(200);
    EXPECT_EQ(world.State("Popups/SaveWaiting"), ui::UiViewState::Visible);
    EXPECT_GT(waiting.RunningSlides(), 0U);
    EXPECT_FALSE(world.Tap("Screens/SaveScreen/Slot4"));  // the overlay is in front
    world.Run(300);
    auto& text = world.Get<ui::Text>("Popups/SaveWaiting/Saving");
    // The characters slide to the left one after another, so the first has the smaller offset
    // because it has already gone further.
    EXPECT_LT(text.CharacterOffset(0).x, text.CharacterOffset(3).x);  // the first characters lead
    world.save->HideDialog();
    world.Run(300);
    // Hiding must also stop the slides, or they would go on moving text that nobody sees.
    EXPECT_EQ(waiting.RunningSlides(), 0U);
    EXPECT_EQ(world.State("Popups/SaveWaiting"), ui::UiViewState::NotVisible);

    // The clear form: the text is off and the background has no opacity, yet the same tap as
    // before must still be stopped.
    world.save->ShowDialog(true);
    world.Run(200);
    EXPECT_FALSE(text.Enabled());
    EXPECT_FLOAT_EQ(world.Get<ui::Image>("Popups/SaveWaiting").GetColor().a, 0);
    EXPECT_FALSE(world.Tap("Screens/SaveScreen/Slot4"));
    world.save->HideDialog();

    // A show hidden at once never starts its slide under the hidden overlay.
    world.save->ShowDialog(false);
    // No frame runs between show and hide, so a slide due to start a little later has to notice
    // that the overlay is gone already.
    world.save->HideDialog();
    world.Run(400);
    EXPECT_EQ(waiting.RunningSlides(), 0U);
    // The clear showing took the alpha to 0. The normal one after it has to restore the overlay's
    // own value, even when it is hidden at once.
    EXPECT_NEAR(world.Get<ui::Image>("Popups/SaveWaiting").GetColor().a, 0.5F, 0.01F);  // its own colour back
}

}  // namespace
}  // namespace vt
