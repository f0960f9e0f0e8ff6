// One player's game, in-process with every real layer, the local backend on
// loopback and the content as the packer ships it, driven by taps and typed
// text: the first start with its download, the title, a new game and its
// prologue with the name typed, the welcome the clock starts, a save from the
// menu and its load, a night in the bed, the walk through two doors to the
// galley, a chat with the cook and the event a later talk with him starts,
// the months passed by the debug console's "next day", the last night, the
// year's ending with its credits and ending page, and the title again. After
// each step the files the game keeps are read back through the data layer and
// the backend's own records are looked at. The frames run ahead of the real
// clock (GameWorld::fastFrames).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "DeviceRecords.hpp"
#include "GameWorld.hpp"
#include "ads/LocalAdsSdk.hpp"
#include "app/Game.hpp"
#include "backend/LocalBackend.hpp"
#include "contentcheck/RoomPlan.hpp"
#include "data/datastores/CloudUserRecords.hpp"
#include "data/datastores/LocalUserDataStore.hpp"
#include "data/io/DataFileLayout.hpp"
#include "debug/options/VantorelOptions.hpp"
#include "domain/EnumTraits.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "di/Context.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "storage/UserDataDirectory.hpp"
#include "tasks/FrameScheduler.hpp"
#include "support/engine/SceneTaps.hpp"
#include "ui/views/UiView.hpp"
#include "views/field/PlayerFigureView.hpp"
#include "engine/core/GameObject.hpp"

namespace vt::e2e {
namespace {

constexpr const char* Boot = "Common/Boot/BootScreen/";

class Journey : public ::testing::Test {
protected:
    // Every save slot and the system record, as the device's store reads them.
    UserData DeviceRecords() { return ReadDeviceRecords(world.DataFolder()); }

    // The device id the game logged in with (its own file), empty when none.
    std::string DeviceId() {
        std::ifstream in(DataFileLayout::FileIn(DataFileLayout::GameDataDirectory(world.DataFolder()),
                                                DataFileLayout::DeviceIdName));
        std::ostringstream text;
        text << in.rdbuf();
        std::string id = text.str();
        if (id.size() >= 2 && id.front() == '"' && id.back() == '"') {
            id = id.substr(1, id.size() - 2);
        }
        return id;
    }

    // The player's cloud copies as the backend holds them; none before a login.
    std::optional<CloudUserValues> CloudValues() {
        const std::optional<backend::PlayerData> data =
            world.Backend().Backend().Store().UserDataOfDevice(DeviceId());
        if (!data) {
            return std::nullopt;
        }
        CloudUserValues values;
        for (const auto& [key, value] : data->values) {
            values[key] = value.value;
        }
        return values;
    }

    // The content bundles in the device's cache.
    std::size_t CachedBundles() {
        std::size_t count = 0;
        std::error_code error;
        for (const auto& entry :
             std::filesystem::directory_iterator(DataFileLayout::ContentCacheDirectory(world.DataFolder()), error)) {
            count += entry.path().extension() == ".zip" ? 1 : 0;
        }
        return count;
    }

    std::size_t RequestsTo(std::string_view path) { return world.Backend().RequestsTo(path).size(); }

    // Steps until the object at `path` is shown; prints the screen when it never is.
    ::testing::AssertionResult WaitShown(const std::string& path,
                                         std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        if (world.StepUntil([&] { return world.Shown(path); }, limit)) {
            return ::testing::AssertionSuccess();
        }
        const std::string scene = path.substr(0, path.find('/'));
        return ::testing::AssertionFailure() << path << " is not shown; on the screen of " << scene << ":\n"
                                             << world.Describe(scene);
    }

    // Reads the running scenario as a player does until `done` holds: taps the
    // window to go on, takes the choice whose caption holds `choose` (else the
    // first), answers a text prompt with `typed`. Every line read is kept in
    // `transcript`.
    ::testing::AssertionResult ReadUntil(const std::function<bool()>& done, const std::string& choose = {},
                                         const std::string& typed = {},
                                         std::chrono::milliseconds limit = std::chrono::seconds(40)) {
        const auto start = std::chrono::steady_clock::now();
        while (!done()) {
            if (std::chrono::steady_clock::now() - start > limit * SlowBuildPatience) {
                std::string read;
                for (const std::string& line : transcript) {
                    read += "  " + line + "\n";
                }
                return ::testing::AssertionFailure() << "the scenario did not get there (" << world.Tap(Window).message()
                                                     << "); read so far:\n"
                                                     << read << "on the stage:\n"
                                                     << world.Describe("Scenario") << world.Describe("Event")
                                                     << "the windows and popups up:\n" << world.Describe("Common")
                                                     << "the HUD:\n" << world.Describe("Daily");
            }
            // A line counts as read once it is shown: the game may end the
            // page itself (a sleep ends its chat when the morning comes).
            if (world.Shown(Window + "/Message")) {
                const std::string line = world.TextAt(Window + "/Message");
                if (!line.empty() && (transcript.empty() || transcript.back() != line)) {
                    transcript.push_back(line);
                }
            }
            if (world.Game().Ads().ShownAdvert()) {
                world.Game().Ads().TapClose();
            } else if (world.Shown(InputDialog) && world.Tappable(InputDialog + "/Panel/Ok")) {
                EXPECT_TRUE(world.Tap(InputDialog + "/Panel/Field"));
                world.StepUntil([] { return false; }, std::chrono::milliseconds(50));
                world.Type(typed, true);
                world.StepUntil([] { return false; }, std::chrono::milliseconds(50));
                EXPECT_TRUE(world.Tap(InputDialog + "/Panel/Ok"));
            } else if (world.Tappable(Choice + "1")) {
                std::string pick = Choice + "1";
                for (const char* n : {"1", "2", "3"}) {
                    if (!choose.empty() && world.Tappable(Choice + n) &&
                        world.TextAt(Choice + n + "/Caption").find(choose) != std::string::npos) {
                        pick = Choice + n;
                    }
                }
                transcript.push_back("> " + world.TextAt(pick + "/Caption"));
                EXPECT_TRUE(world.Tap(pick));
            } else if (world.Tappable(Window)) {
                const std::string line = world.TextAt(Window + "/Message");
                if (transcript.empty() || transcript.back() != line) {
                    transcript.push_back(line);
                }
                EXPECT_TRUE(world.Tap(Window));
            }
            world.StepUntil(done, std::chrono::milliseconds(120));
        }
        return ::testing::AssertionSuccess();
    }

    // Steps until the cloud copies, as the backend holds them, satisfy `done`.
    // The game paces its cloud writes to the backend's limit (10 calls in 15 s
    // of frame time), and a run of saves can queue a write for most of that
    // window: the frames are longer while waiting, so the window passes in a
    // few dozen frames however slowly a loaded machine makes them.
    ::testing::AssertionResult WaitForCloud(const std::function<bool(const UserData&)>& done) {
        const std::optional<std::chrono::milliseconds> frames = world.fastFrames;
        world.fastFrames = std::chrono::milliseconds(250);
        struct Restore {
            GameWorld& world;
            std::optional<std::chrono::milliseconds> frames;
            ~Restore() { world.fastFrames = frames; }
        } restore{world, frames};
        UserData last;
        if (world.StepUntil(
                [&] {
                    const std::optional<CloudUserValues> values = CloudValues();
                    if (!values) {
                        return false;
                    }
                    last = CloudUserRecords::DecodeUserData(*values);
                    return done(last);
                },
                std::chrono::seconds(20))) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "the cloud copies never got there";
    }

    template <class List, class Item>
    static bool Contains(const List& list, const Item& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    }

    // Taps a door where the room's picture draws it (the plan's door to
    // `room`), then the door's icon once the walk there lights it; free play
    // goes on in the room behind it.
    void WalkThroughDoor(const std::string& door, const std::string& room) {
        const std::string here = door.substr(0, door.find('/'));
        std::ifstream planFile(std::filesystem::path(VT_CONTENT_DIR) / "rooms" / (here + ".plan.json"));
        const contentcheck::RoomPlan plan =
            contentcheck::RoomPlan::Parse(nlohmann::ordered_json::parse(planFile, nullptr, false));
        const auto planned = std::find_if(plan.doors.begin(), plan.doors.end(),
                                          [&](const contentcheck::Door& d) { return d.to == room; });
        ASSERT_NE(planned, plan.doors.end()) << here << " has no door to " << room;
        const contentcheck::Point drawn = contentcheck::DoorInPicture(plan, *planned).Middle();
        const engine::Vector2 onTheDrawnDoor{static_cast<float>(drawn.x - planned->at.x),
                                             static_cast<float>(drawn.y - planned->at.y)};
        // First to where one arrives through it, as a player walks up to a door
        // that is off the screen, then on the door itself; the icon must be
        // lit where that walk ends, not only on the way.
        // Where the player stands, once no walk is under way, from the arrival.
        const auto standingAway = [&]() -> std::optional<float> {
            const engine::GameObject* figure = test::FindObject(world.Game().Engine(), here + "/Player");
            if (figure == nullptr || figure->Get<PlayerFigureView>()->IsWalking()) {
                return std::nullopt;
            }
            const engine::Vector3 at = figure->GetTransform().Position();
            return std::hypot(at.x - static_cast<float>(planned->arrive.x), at.y - static_cast<float>(planned->arrive.y));
        };
        const engine::Vector2 arrival{static_cast<float>(planned->arrive.x - planned->at.x),
                                      static_cast<float>(planned->arrive.y - planned->at.y)};
        ASSERT_TRUE(world.TapInRoom(door, arrival));
        ASSERT_TRUE(world.StepUntil([&] {
            const auto away = standingAway();
            return away && *away < 0.05F;
        })) << "never walked up to the door in " << here;
        ASSERT_TRUE(world.TapInRoom(door, onTheDrawnDoor));
        ASSERT_TRUE(world.StepUntil([&] {
            const auto away = standingAway();
            return away && *away > 0.1F;
        })) << "the tap on the drawn door in " << here << " never walked";
        ASSERT_TRUE(world.TapWhenReady(door + "/IconCanvas/Icon", std::chrono::seconds(5)));
        ASSERT_TRUE(world.StepUntil([&] {
            return world.Game().Engine().Scenes().Find(room) != nullptr && InDailyPlay();
        })) << "never in " << room << "\n" << world.Describe(room);
        // A door saves slot 2 as it is opened: the room left, in free play.
        const SaveData doorSave = DeviceRecords().Slots.at(2).first;
        EXPECT_FALSE(doorSave.IsEmpty()) << "the door into " << room << " saves slot 2";
        EXPECT_EQ(EnumName(doorSave.SceneName), door.substr(0, door.find('/')));
        EXPECT_EQ(doorSave.BaseScene, SceneName::Daily);
    }

    // Walks to the cabin's bed, inspects it and sleeps till morning; closes
    // the advert that may follow; free play is back in the morning.
    void SleepInTheBed() {
        const std::string bed = "PlayersRoom/Props/PlayersRoomBed";
        ASSERT_TRUE(world.TapInRoom(bed));
        ASSERT_TRUE(world.TapWhenReady(bed + "/IconCanvas/Icon"));
        // "Good night." is read while the screen darkens. On a loaded machine
        // the night can pass before the reading sees that page (the sleep then
        // ends the chat), so the new day ends the reading too; reading on
        // would keep the clock running at the test's pace until HP ran out.
        const auto clock = world.Game().Common()->GetContext()->Resolve<TimeEntity>();
        const GameDate night = clock->DateReactiveProperty().Value();
        ASSERT_TRUE(ReadUntil(
            [&] { return Transcribed("Good night.") || clock->DateReactiveProperty().Value() != night; },
            "Sleep till morning"));
        ASSERT_TRUE(world.StepUntil([&] {
            if (world.Game().Ads().ShownAdvert()) {
                world.Game().Ads().TapClose();
            }
            if (world.Tappable(Window)) {
                EXPECT_TRUE(world.Tap(Window));
            }
            return InDailyPlay() && world.TextAt("Daily/Hud/Panel/ClockPlate/Clock") < "12:00";
        })) << world.Describe("Daily") << world.Describe("Scenario");
    }

    // Free play: the Daily scene's HUD is up, no event is on the stage, the
    // scene fade has cleared and the clock runs (a chat or a menu pauses it,
    // and a talk while paused is not heard).
    bool InDailyPlay() {
        const engine::GameObject* cover = test::FindObject(world.Game().Engine(), "Common/SceneFade/Cover");
        const ui::UiView* fade = cover != nullptr ? cover->Get<ui::UiView>() : nullptr;
        const auto clock = world.Game().Common()->GetContext()->Resolve<TimeEntity>();
        return world.Shown("Daily/Hud/Panel") && !world.Shown(Window) && !clock->IsPaused() &&
               world.Game().Engine().Scenes().Find("Event") == nullptr &&
               (fade == nullptr || fade->State() == ui::UiViewState::NotVisible);
    }

    bool Transcribed(const std::string& words) const {
        for (const std::string& line : transcript) {
            if (line.find(words) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    static inline const std::string& Window = paths::Window;
    static inline const std::string& Choice = paths::Choice;
    static inline const std::string& InputDialog = paths::InputDialog;
    std::vector<std::string> transcript;
    GameWorld world;
};

TEST_F(Journey, FromTheFirstStartThroughAYearToItsEnding) {
    app::Game& game = world.StartGame();
    world.fastFrames = std::chrono::milliseconds(50);

    // The first start: no device id yet, so the game asks before it downloads.
    ASSERT_TRUE(WaitShown(std::string(Boot) + "DownloadPrompt"));
    EXPECT_NE(world.TextAt(std::string(Boot) + "DownloadPrompt/Panel/Message").find("MB"), std::string::npos);
    EXPECT_EQ(CachedBundles(), 0U) << "no bundle is downloaded before the player agrees";
    ASSERT_TRUE(world.TapWhenReady(std::string(Boot) + "DownloadPrompt/Panel/Ok"));

    // The download, then the title.
    ASSERT_TRUE(world.StepUntil([&] { return game.TitleShown(); })) << world.Describe("Common");
    ASSERT_TRUE(WaitShown("Common/Screens/Title"));
    EXPECT_GT(CachedBundles(), 0U);
    EXPECT_FALSE(DeviceId().empty()) << "the login keeps its device id";
    EXPECT_EQ(RequestsTo("/Client/LoginWithAndroidDeviceID"), 1U);
    ASSERT_TRUE(CloudValues().has_value()) << "the backend knows the device";
    const UserData fresh = DeviceRecords();
    for (const auto& [slot, records] : fresh.Slots) {
        EXPECT_TRUE(records.first.IsEmpty()) << "slot " << slot;
    }

    // A new game: the prologue plays in the player's cabin.
    ASSERT_TRUE(world.TapWhenReady(paths::TitleStart));
    ASSERT_TRUE(WaitShown(Window));
    ASSERT_TRUE(ReadUntil([&] { return Transcribed("A long table fills the galley"); }, "Show me around", "Mio"));
    // The question and the answer after the name prompt are pages of their own.
    EXPECT_TRUE(Contains(transcript, std::string("Oh, you're awake! What's your name?")));
    EXPECT_TRUE(Contains(transcript, std::string("Mio, is it? Welcome aboard the Vantorel.")));
    EXPECT_TRUE(Transcribed("> Show me around"));
    {
        // Slot 0 is written as each event begins: now the welcome in the galley.
        const UserData saved = DeviceRecords();
        EXPECT_FALSE(saved.Slots.at(0).first.IsEmpty());
        EXPECT_EQ(saved.Slots.at(0).first.SceneName, SceneName::Cafeteria);
        EXPECT_EQ(saved.Slots.at(0).first.BaseScene, SceneName::Event);
    }

    // The prologue over, the clock starts the welcome at the galley table on
    // its own; at its end the player is in the cabin, in free play.
    ASSERT_TRUE(ReadUntil([&] { return InDailyPlay(); }));
    EXPECT_TRUE(Transcribed("I'm Daikoku, the cook."));
    EXPECT_TRUE(Transcribed("The corridor is closed tonight."));
    // The evening starts at 18:00; the clock has run a moment by the time
    // the screen has cleared.
    const std::string evening = world.TextAt("Daily/Hud/Panel/ClockPlate/Clock");
    EXPECT_GE(evening, "18:00");
    EXPECT_LT(evening, "18:03");
    EXPECT_EQ(world.TextAt("Daily/Menus/SideMenu/PlayersName"), "Mio");
    {
        const SystemData system = DeviceRecords().System;
        EXPECT_EQ(system.PlayersName, "Mio");
        EXPECT_TRUE(Contains(system.EventList, EventKey::G_OPENING_S01));
        EXPECT_TRUE(Contains(system.EventList, EventKey::G_OPENING));
        ASSERT_TRUE(WaitForCloud([&](const UserData& cloud) { return cloud.System.PlayersName == "Mio"; }))
            << "the system record reaches the cloud";
    }

    // A save from the menu into the first of the player's slots.
    ASSERT_TRUE(world.TapWhenReady("Daily/Menus/MenuButton"));
    ASSERT_TRUE(world.TapWhenReady("Daily/Menus/SideMenu/SaveButton"));
    ASSERT_TRUE(world.TapWhenReady("Common/Screens/SaveScreen/Slot3"));
    ASSERT_TRUE(world.TapWhenReady("Common/Popups/SaveConfirm/Panel/Yes"));
    ASSERT_TRUE(world.StepUntil([&] { return !DeviceRecords().Slots.at(3).first.IsEmpty(); },
                                std::chrono::seconds(10)));
    const SlotRecords saved = DeviceRecords().Slots.at(3);
    EXPECT_EQ(saved.first.PlayersName, "Mio");
    EXPECT_EQ(saved.first.SceneName, SceneName::PlayersRoom);
    EXPECT_EQ(saved.first.BaseScene, SceneName::Daily);
    EXPECT_EQ(saved.first.Month, 0);
    EXPECT_EQ(saved.first.Hour, 18);
    EXPECT_TRUE(std::filesystem::is_regular_file(
        DataFileLayout::SlotFile(DataFileLayout::SaveImageDirectory(world.DataFolder()), 3)))
        << "the slot keeps its screenshot";
    ASSERT_TRUE(WaitForCloud([&](const UserData& cloud) { return cloud.Slots.at(3).first == saved.first; }))
        << "the slot's cloud copy equals the device's";
    EXPECT_EQ(world.TextAt("Common/Screens/SaveScreen/Slot3/PlayerName"), "Mio");
    ASSERT_TRUE(world.TapWhenReady("Common/Screens/SaveScreen/Close"));

    // Time goes on, then the load of that slot brings the evening back.
    const std::string later = "18:" + std::to_string(saved.first.Minute + 15);
    ASSERT_LT(saved.first.Minute, 10);
    ASSERT_TRUE(world.TapWhenReady("Daily/Menus/SideMenu/Close"));
    ASSERT_TRUE(world.StepUntil([&] { return world.TextAt("Daily/Hud/Panel/ClockPlate/Clock") >= later; },
                                std::chrono::seconds(20)))
        << world.TextAt("Daily/Hud/Panel/ClockPlate/Clock");
    ASSERT_TRUE(world.TapWhenReady("Daily/Menus/MenuButton"));
    ASSERT_TRUE(world.TapWhenReady("Daily/Menus/SideMenu/LoadButton"));
    ASSERT_TRUE(world.TapWhenReady("Common/Screens/LoadScreen/Slot3"));
    ASSERT_TRUE(world.TapWhenReady("Common/Popups/LoadConfirm/Panel/Yes"));
    ASSERT_TRUE(world.StepUntil([&] { return !InDailyPlay(); }, std::chrono::seconds(5))) << "the load darkens the screen";
    ASSERT_TRUE(world.StepUntil([&] {
        return InDailyPlay() && world.TextAt("Daily/Hud/Panel/ClockPlate/Clock") < later;
    })) << world.Describe("Common");

    // The first night: to bed in the cabin; the next morning is the second month's.
    SleepInTheBed();
    EXPECT_LT(world.TextAt("Daily/Hud/Panel/ClockPlate/Clock"), "12:00");

    // Out through the cabin's door to the corridor and back (the story keeps
    // it shut in the first month), each tap on the door as the player sees
    // it: the cabin's and the galley's in their side walls, the corridor's in
    // its back wall, all off the floor; the walk ends at the floor's edge in
    // front of the door.
    WalkThroughDoor("PlayersRoom/Doors/DoorCorridor", "Corridor");
    WalkThroughDoor("Corridor/Doors/DoorCafeteria", "Cafeteria");

    // In the galley, a word with the cook: in the morning he only chats.
    const std::string daikoku = "Cafeteria/Crew/Daikoku/Talk";
    ASSERT_TRUE(world.TapInRoom(daikoku));
    ASSERT_TRUE(world.TapWhenReady(daikoku + "/IconCanvas/Icon"));
    transcript.clear();
    ASSERT_TRUE(WaitShown(Window));
    ASSERT_TRUE(ReadUntil([&] { return InDailyPlay(); }));
    EXPECT_TRUE(Transcribed("Hungry? You look hungry."));
    EXPECT_EQ(world.Game().Engine().Scenes().Find("Event"), nullptr) << "a chat is no event";

    // From 11:00 the same talk starts his first story event (the debug
    // console's clock gets there at once).
    const auto options = world.Game().Common()->GetContext()->Resolve<debug::VantorelOptions>();
    options->SetHour(11);
    ASSERT_TRUE(world.StepUntil([&] { return world.TextAt("Daily/Hud/Panel/ClockPlate/Clock") >= "11:00"; },
                                std::chrono::seconds(5)));
    ASSERT_TRUE(world.TapWhenReady(daikoku + "/IconCanvas/Icon"));
    transcript.clear();
    ASSERT_TRUE(WaitShown(Window));
    {
        // Slot 0 is written as the event begins, in the galley.
        const SaveData atStart = DeviceRecords().Slots.at(0).first;
        EXPECT_EQ(atStart.SceneName, SceneName::Cafeteria);
        EXPECT_EQ(atStart.BaseScene, SceneName::Event);
        EXPECT_EQ(atStart.Month, 1);
    }
    ASSERT_TRUE(ReadUntil([&] { return InDailyPlay(); }, "It's wonderful!"));
    EXPECT_TRUE(Transcribed("Perfect timing. I needed a taster."));
    EXPECT_TRUE(Transcribed("> It's wonderful!"));
    EXPECT_TRUE(Transcribed("Isn't it! There's seconds, too!"));
    EXPECT_TRUE(Transcribed("It's good to have someone to feed."));
    EXPECT_NE(world.Game().Engine().Scenes().Find("Cafeteria"), nullptr) << "the event ends where it began";
    {
        const SystemData system = DeviceRecords().System;
        EXPECT_TRUE(Contains(system.EventList, EventKey::D_FURUMAUMONO)) << "the event is marked as seen";
        ASSERT_TRUE(WaitForCloud([&](const UserData& cloud) {
            return Contains(cloud.System.EventList, EventKey::D_FURUMAUMONO);
        })) << "the seen event reaches the cloud's system record";
    }

    // Back to the cabin for the rest of the year.
    WalkThroughDoor("Cafeteria/Doors/DoorCorridor", "Corridor");
    WalkThroughDoor("Corridor/Doors/DoorPlayersRoom", "PlayersRoom");

    // The days pass by the debug console's "next day" until the last month,
    // whose night in the bed ends the year.
    for (int day = 1; day < 11; ++day) {
        options->DateIncrement();
        world.StepUntil([] { return false; }, std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(world.StepUntil([&] { return InDailyPlay(); }));
    const std::string bed = "PlayersRoom/Props/PlayersRoomBed";
    ASSERT_TRUE(world.TapInRoom(bed));
    ASSERT_TRUE(world.TapWhenReady(bed + "/IconCanvas/Icon"));
    transcript.clear();
    // The year's last sleep hands over to the ending, which may darken the
    // screen before the chat's "Good night." is up.
    ASSERT_TRUE(ReadUntil([&] { return Transcribed("Good night.") || Transcribed("The first dream of the year."); },
                          "Sleep till morning"));

    // The year's end: with no one's promise kept, the first dream.
    ASSERT_TRUE(ReadUntil([&] { return Transcribed("You wake at home"); }, "", "", std::chrono::seconds(60)));
    EXPECT_TRUE(Transcribed("The first dream of the year."));
    EXPECT_TRUE(DeviceRecords().System.EndingList.empty()) << "an ending counts once its screen is reached";

    // The credits roll; SKIP ends them during their first pair of notes.
    const std::string credits = "Common/Screens/Credits";
    ASSERT_TRUE(ReadUntil([&] { return world.Shown(credits); }));
    ASSERT_TRUE(world.TapWhenReady(credits + "/Skip"));
    std::vector<std::string> notes;
    ASSERT_TRUE(world.StepUntil([&] {
        notes.push_back(world.TextAt(credits + "/LeftTop"));
        return world.Shown("Common/Screens/Ending");
    })) << world.Describe("Common");
    EXPECT_FALSE(Contains(notes, "Art and Sound")) << "the skipped notes never show";
    EXPECT_FALSE(Contains(notes, "And"));

    // The ending page: the dream's title, new, with the year's events.
    const std::string ending = "Common/Screens/Ending";
    EXPECT_EQ(world.TextAt(ending + "/Title"), "「The First Dream」");
    EXPECT_EQ(world.TextAt(ending + "/Character"), "") << "the player's own ending names no one";
    EXPECT_NE(world.TextAt(ending + "/Comment").find("You wake at home"), std::string::npos);
    EXPECT_TRUE(world.Shown(ending + "/Figure/New"));
    EXPECT_NE(world.Describe("Common").find("\"Through the Steam\""), std::string::npos)
        << "the galley event is listed under its month";
    {
        const SystemData system = DeviceRecords().System;
        EXPECT_EQ(system.EndingList, std::vector<EventKey>{EventKey::G_HATSUYUME});
        EXPECT_TRUE(Contains(system.EventList, EventKey::G_HATSUYUME));
        ASSERT_TRUE(WaitForCloud([&](const UserData& cloud) {
            return Contains(cloud.System.EndingList, EventKey::G_HATSUYUME);
        })) << "the ending reaches the cloud's system record";
    }

    // Closing it brings the title back.
    ASSERT_TRUE(world.TapWhenReady(ending + "/Close"));
    ASSERT_TRUE(WaitShown("Common/Screens/Title"));
    EXPECT_FALSE(world.Shown(ending));
    EXPECT_EQ(world.Game().Engine().Scenes().Find("Daily"), nullptr) << "no play scene is left under the title";
    EXPECT_EQ(world.Game().Engine().Scenes().Find("PlayersRoom"), nullptr);
    EXPECT_EQ(DeviceRecords().System.PlayersName, "Mio") << "the player's name stays for the next voyage";
}

}  // namespace
}  // namespace vt::e2e
