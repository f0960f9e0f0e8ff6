/*
 * Runs the debug options against real entities and compares what each write does to the entity, to
 * the save data and to the published events. OptionsWorld looks an option up by its display name,
 * and the tests then call its Read, Write or Press. Hp and interest options show the save copy,
 * which can differ from the entity after clamping, so tests for these set both values first and
 * check both afterwards. TouchWorld adds a console and a tap tester for the two options that need
 * them.
 */
#include "debug/options/VantorelOptions.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "console/DebugConsole.hpp"
#include "domain/EventKeyExtend.hpp"
#include "domain/PauseSignals.hpp"
#include "engine/core/GameObject.hpp"
#include "rx/Subscription.hpp"
#include "support/engine/EngineHarness.hpp"
#include "support/playthrough/PlayWorld.hpp"

using vt::CharacterEnum;
using vt::EventKey;
using vt::GameDate;
using vt::GameTime;
using vt::Weather;
using vt::debug::DefaultDebugTapper;
using vt::debug::VantorelOptions;
using vt::testing::PlayWorld;

namespace {

// The options over a daily world of real entities and rules.
struct OptionsWorld {
    PlayWorld world;
    std::shared_ptr<vt::console::DebugConsole> console;
    // Built from the entities inside world, so world has to be declared first.
    VantorelOptions options;

    // A null bus means the world's own one. To run without any bus, pass withBus false, which wins
    // over the first argument.
    explicit OptionsWorld(std::shared_ptr<vt::di::SignalBus> bus = nullptr, bool withBus = true)
        : options(world.event, world.hp, world.relationship, world.saveData, world.time, world.weather,
                  withBus ? (bus != nullptr ? bus : world.signalBus) : nullptr, {}, {}) {}

    std::vector<vt::console::OptionDefinition> Options() { return options.Options(); }
    vt::console::OptionDefinition Option(const std::string& displayName) {
        // Kept in a local because the search needs one list with stable iterators. The result is
        // returned as a copy, since the list ends with this call.
        const std::vector<vt::console::OptionDefinition> all = Options();
        const auto found = std::find_if(all.begin(), all.end(),
                                        [&](const auto& option) { return option.displayName == displayName; });
        if (found == all.end()) {
            // ADD_FAILURE is used because the fatal GoogleTest assertions work only in functions
            // returning void. The test goes on with an empty definition and is still reported as
            // failed.
            ADD_FAILURE() << "no option " << displayName;
            return {};
        }
        return *found;
    }
};

TEST(VantorelOptions, PauseAndResumeStopAndRunTheWorld) {
    OptionsWorld world;
    ASSERT_TRUE(world.world.IsPlayRunning());
    world.options.Pause();
    EXPECT_FALSE(world.world.IsPlayRunning());
    world.options.Resume();
    EXPECT_TRUE(world.world.IsPlayRunning());

    // With no bus there is nobody to tell, so Pause must be harmless and the world keeps running.
    OptionsWorld withoutBus(nullptr, false);
    withoutBus.options.Pause();
    EXPECT_TRUE(withoutBus.world.IsPlayRunning());
}

// The entity applies its own rules while the save copy takes the written number. In the last case
// 0 is written during an event: the entity stops at 1, the save copy holds 0, and the option reads
// back 0.
TEST(VantorelOptions, HpGoesThroughTheEntityAndTheSaveCopyHoldsWhatWasSet) {
    struct Case {
        const char* what;
        std::int32_t hp;
        bool inEvent;
        std::int32_t written;
        std::int32_t entity;
        int publishes;
    };
    const Case cases[] = {
        {"lower", 50, false, 30, 30, 1},
        {"raise", 50, false, 80, 80, 1},
        {"the value shown republishes it", 50, false, 50, 50, 1},
        {"an event keeps its floor of 1", 50, true, 0, 1, 1},
    };
    for (const Case& c : cases) {
        OptionsWorld world;
        world.world.SetHp(c.hp);
        // Entity and save copy start out equal, as the option works with both.
        world.world.saveData->Hp = c.hp;
        if (c.inEvent) {
            world.world.hp->SetEvent(vt::HpEntity::HpEvent::Start);
        }
        // Not reset after subscribing, so the expected count of 1 also requires that the
        // subscription alone delivers nothing.
        int published = 0;
        auto subscription = world.world.hp->ChangeHpObservable().Subscribe([&](vt::Hp) { ++published; });
        world.Option("HpChange").Write(c.written);
        EXPECT_EQ(world.world.hp->Value().GetIntValue(), c.entity) << c.what;
        EXPECT_EQ(world.world.saveData->Hp, c.written) << c.what;
        EXPECT_EQ(world.Option("HpChange").Read(), c.written) << c.what;
        EXPECT_EQ(published, c.publishes) << c.what;
    }
}

// Writing a value that is already there is not a no-op. It passes through the entity again, and at
// 0 outside an event that means a collapse.
TEST(VantorelOptions, WritingTheShownHpOfZeroOutsideAnEventCollapses) {
    OptionsWorld world;
    world.world.SetHp(0);
    world.world.saveData->Hp = 0;
    int collapses = 0;
    auto subscription = world.world.hp->CollapseObservable().Subscribe([&](vt::rx::Unit) { ++collapses; });
    world.Option("HpChange").Write(0);
    EXPECT_EQ(collapses, 1);
}

TEST(VantorelOptions, TheHpOptionKeepsWithinItsRange) {
    OptionsWorld world;
    // 250 is limited to 100 before it is stored, so even the save copy, which otherwise keeps the
    // written number, stays in range.
    world.Option("HpChange").Write(250);
    EXPECT_EQ(world.world.saveData->Hp, 100);
}

TEST(VantorelOptions, DateIncrementMovesToTheNextDayAndFillsHp) {
    OptionsWorld world;
    // The step goes from Shiwasu to Mutsuki, the old names of the twelfth and first months, so the
    // date has to wrap round instead of running off the end.
    world.world.SetClock(GameDate::Shiwasu, GameTime(15, 0));
    world.world.SetHp(40);
    world.Option("DateIncrement").Press();
    EXPECT_EQ(world.world.Today(), GameDate::Mutsuki);
    EXPECT_EQ(world.world.hp->Value().GetIntValue(), 100);
}

// The date moves when the resulting time is exactly 0:00, not whenever the hour goes from 23 to 0.
// So 23:15 with hour 0 becomes 0:15 on the same date, while 23:00 with hour 0, or 0:30 with minute
// 0, lands on midnight and moves Uduki to Satsuki.
TEST(VantorelOptions, TheClockOptionsMoveOneFieldAndOnlyMidnightMovesTheDate) {
    struct Case {
        const char* what;
        GameTime start;
        const char* option;
        std::int32_t value;
        GameTime expected;
        bool nextDay;
    };
    const Case cases[] = {
        {"hour forward", GameTime(10, 30), "Hour", 15, GameTime(15, 30), false},
        {"hour back", GameTime(10, 30), "Hour", 6, GameTime(6, 30), false},
        {"23 to 0 with minutes", GameTime(23, 15), "Hour", 0, GameTime(0, 15), false},
        {"23:00 to 0 is midnight", GameTime(23, 0), "Hour", 0, GameTime(0, 0), true},
        {"minute back", GameTime(12, 45), "Minute", 5, GameTime(12, 5), false},
        {"00:30 to minute 0 is midnight", GameTime(0, 30), "Minute", 0, GameTime(0, 0), true},
    };
    for (const Case& c : cases) {
        OptionsWorld world;
        world.world.SetClock(GameDate::Uduki, c.start);
        int times = 0;
        auto subscription = world.world.time->TimeReactiveProperty().Subscribe([&](GameTime) { ++times; });
        times = 0;  // the replay of the current value
        world.Option(c.option).Write(c.value);
        EXPECT_EQ(world.world.Now(), c.expected) << c.what;
        EXPECT_EQ(world.world.Today(), c.nextDay ? GameDate::Satsuki : GameDate::Uduki) << c.what;
        // One write publishes one time, even at midnight when the date changes with it.
        EXPECT_EQ(times, 1) << c.what;
        EXPECT_EQ(world.Option(c.option).Read(),
                  std::string(c.option) == "Hour" ? c.expected.HourValue() : c.expected.MinuteValue());
    }
}

TEST(VantorelOptions, WeatherChangesTodayOnlyAndPublishesIt) {
    OptionsWorld world;
    // Read before the write, so the check below can show that changing today leaves the forecast
    // as it was.
    const Weather tomorrow = world.world.weather->TomorrowWeather();
    std::vector<Weather> published;
    auto subscription =
        world.world.weather->TodayWeatherObservable().Subscribe([&](Weather w) { published.push_back(w); });
    const auto option = world.Option("Weather");
    ASSERT_EQ(option.choices, (std::vector<std::string>{"Sunny", "Rainy", "Snowy"}));
    // The written number is a zero-based index into choices, so 2 selects "Snowy".
    option.Write(2);
    EXPECT_EQ(world.world.weather->TodayWeather(), Weather(Weather::Type::Snowy));
    EXPECT_EQ(world.world.weather->TomorrowWeather(), tomorrow);
    EXPECT_EQ(published, (std::vector<Weather>{Weather(Weather::Type::Snowy)}));
    EXPECT_EQ(world.Option("Weather").Read(), 2);
}

// The entity moves by written minus saved, not to the written value. With entity 80 and save copy
// 20, writing 50 adds 30 and the resulting 110 is clamped to 100. With 10 and 60, writing 0
// subtracts 60 and stops at 0. The save copy takes the written value in either case.
TEST(VantorelOptions, InterestTakesTheDifferenceFromTheSaveCopy) {
    struct Case {
        const char* what;
        std::int32_t entity;
        std::int32_t saved;
        std::int32_t written;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"lowered by 20", 50, 50, 30, 30},
        {"the value shown changes nothing", 50, 50, 50, 50},
        {"raised", 50, 50, 95, 95},
        {"applied to the entity's own value, clamped", 80, 20, 50, 100},
        {"lowered below zero clamps", 10, 60, 0, 0},
    };
    for (const Case& c : cases) {
        OptionsWorld world;
        // Raises the interest from its starting value of 0, so afterwards the entity holds exactly
        // c.entity.
        world.world.relationship->Up(CharacterEnum::Benten, vt::Interest(c.entity));
        world.world.saveData->Interests[CharacterEnum::Benten] = c.saved;
        world.Option("Benten").Write(c.written);
        EXPECT_EQ(world.world.relationship->Map().Get(CharacterEnum::Benten).Value(), c.expected) << c.what;
        EXPECT_EQ(world.world.saveData->Interests[CharacterEnum::Benten], c.written) << c.what;
        // A second character stands in for the rest: the change must reach only the one whose
        // option was written.
        EXPECT_EQ(world.world.relationship->Map().Get(CharacterEnum::Ebisu).Value(), 0) << c.what;
    }
}

TEST(VantorelOptions, EventFlagsCoverEveryStoryEventAndSectionInKeyOrder) {
    const auto flags = VantorelOptions::EventFlags();
    ASSERT_EQ(flags.size(), 124U);
    EXPECT_EQ(flags.front().key, EventKey::G_OPENING_S01);
    EXPECT_EQ(flags.front().propertyName, "GOpeningS01");
    EXPECT_EQ(flags.back().key, EventKey::J_GOKA);
    for (std::size_t i = 0; i < flags.size(); ++i) {
        const EventKey key = flags[i].key;
        EXPECT_FALSE(vt::EventKeyExtend::IsEnding(key)) << vt::EnumName(key);
        EXPECT_FALSE(vt::EventKeyExtend::IsPartEvent(key)) << vt::EnumName(key);
        EXPECT_NE(key, EventKey::EMPTY);
        EXPECT_NE(key, EventKey::G_HATSUYUME);
        if (i > 0) {
            // Strictly less, so the check rules out duplicates as well as a wrong order.
            EXPECT_LT(vt::ToInt(flags[i - 1].key), vt::ToInt(key));
        }
    }
    OptionsWorld world;
    const auto renamed = world.Option("H_ANYANOTOMOSHIBI");
    // The name and the display name are separate data and cannot be derived from each other. This
    // option shows one event key but is named after another, E_KANNADUKI_S02 has a name in mixed
    // case, and D_GOCHISO uses the same spelling for both.
    EXPECT_EQ(renamed.name, "H_DONDENGAESHI");
    EXPECT_EQ(renamed.sortOrder, 5140);
    EXPECT_EQ(renamed.category, "Event");
    EXPECT_EQ(world.Option("E_KANNADUKI_S02").name, "EKannadukiS02");
    EXPECT_EQ(world.Option("D_GOCHISO").name, "D_GOCHISO");
}

TEST(VantorelOptions, AnEventFlagRecordsTheEventTodayOnceAndCannotBeCleared) {
    OptionsWorld world;
    world.world.SetClock(GameDate::Fumiduki, GameTime(9, 0));
    // The number of Fumiduki as DoneOn and ExecutedEventMap count days. On the same scale Uduki,
    // used further down, is 3.
    const std::int32_t today = 6;

    world.Option("E_KANNADUKI_S01").Write(1);
    EXPECT_EQ(world.world.DoneOn(today), (std::vector<EventKey>{EventKey::E_KANNADUKI_S01}));
    EXPECT_EQ(world.world.saveData->ExecutedEventMap[today], (std::vector<EventKey>{EventKey::E_KANNADUKI_S01}));
    EXPECT_EQ(world.Option("E_KANNADUKI_S01").Read(), 1);
    // A section and its whole event have separate flags, so recording the section does not mark
    // the event as done.
    EXPECT_EQ(world.Option("E_KANNADUKI").Read(), 0);

    // Writing 0 is accepted but changes nothing: a recorded event stays recorded.
    world.Option("E_KANNADUKI_S01").Write(0);
    EXPECT_EQ(world.Option("E_KANNADUKI_S01").Read(), 1);

    // Already recorded on an earlier day: it stays there.
    world.world.event->AddToMap(GameDate::Uduki, EventKey::D_GOCHISO);
    world.Option("D_GOCHISO").Write(1);
    // The list for today is unchanged, so an event recorded on an earlier day is neither moved nor
    // entered a second time.
    EXPECT_EQ(world.world.DoneOn(today), (std::vector<EventKey>{EventKey::E_KANNADUKI_S01}));
    EXPECT_EQ(world.world.DoneOn(3), (std::vector<EventKey>{EventKey::D_GOCHISO}));

    world.Option("H_ANYANOTOMOSHIBI").Write(1);
    EXPECT_EQ(world.world.DoneOn(today).back(), EventKey::H_ANYANOTOMOSHIBI);
}

// Gives the console a panel to show without pausing anything itself, so the running state depends
// only on the options called by the test.
class PlainTab final : public vt::console::IConsoleTab {
public:
    std::string Title() const override { return "Plain"; }
};

// The tap tester and the console, for the random-touch options.
struct TouchWorld {
    PlayWorld world;
    vt::test::EngineHarness harness;
    std::shared_ptr<vt::console::DebugConsole> console;
    // Does not own the component, which lives on an object of the loaded scene. It is valid only
    // as long as harness keeps that scene.
    DefaultDebugTapper* tapper = nullptr;
    std::unique_ptr<VantorelOptions> options;

    explicit TouchWorld(bool unloadOnClose, bool withBus = true) {
        console = std::make_shared<vt::console::DebugConsole>(vt::console::ConsoleSettings{true, unloadOnClose});
        console->AddTab([] { return std::make_unique<PlainTab>(); });
        harness.AddScene("Common", R"({"scene": "Common", "objects": [{"id": "t", "name": "TapTester"}]})");
        // EXPECT is needed because the ASSERT macros return from the function and do not compile
        // in a constructor.
        EXPECT_NE(harness.Load("Common"), nullptr);
        auto* object = harness.Find("Common/TapTester");
        object->Add<DefaultDebugTapper>(1U);
        tapper = object->Get<DefaultDebugTapper>();
        // Starts switched off, so that Enabled() turning true can only be the work of StartTouch.
        tapper->SetEnabled(false);
        options = std::make_unique<VantorelOptions>(
            world.event, world.hp, world.relationship, world.saveData, world.time, world.weather,
            withBus ? world.signalBus : nullptr, TapperHandle(), console);
    }
    // The handle is made from shared ownership, which shared_from_this supplies as a base type,
    // hence the cast. It may be called only once tapper is set, so the constructor builds the
    // options last.
    vt::engine::ComponentHandle<DefaultDebugTapper> TapperHandle() const {
        return vt::engine::ComponentHandle<DefaultDebugTapper>(
            std::static_pointer_cast<DefaultDebugTapper>(tapper->shared_from_this()));
    }
};

TEST(VantorelOptions, StartAndFinishTouchSwitchTheTesterResumeAndCloseThePanel) {
    for (const bool unloadOnClose : {false, true}) {
        TouchWorld touch(unloadOnClose);
        touch.console->Show();
        // Paused by hand first, since otherwise the world would already be running and the check
        // for the resume would prove nothing.
        touch.options->Pause();
        touch.options->StartTouch();
        EXPECT_TRUE(touch.tapper->Enabled());
        EXPECT_TRUE(touch.world.IsPlayRunning());
        EXPECT_FALSE(touch.console->IsVisible());
        // Closing hides the console in both modes, but the panel survives only if the console does
        // not unload on close. The Show() that follows therefore either reuses the panel or builds
        // a new one.
        EXPECT_EQ(touch.console->HasPanel(), !unloadOnClose);

        touch.console->Show();
        touch.options->Pause();
        touch.options->FinishTouch();
        EXPECT_FALSE(touch.tapper->Enabled());
        EXPECT_TRUE(touch.world.IsPlayRunning());
        EXPECT_FALSE(touch.console->IsVisible());
    }
}

// Only the resume depends on the bus. Switching the tester and closing the console must not be
// skipped along with it.
TEST(VantorelOptions, WithoutASignalBusTheTouchOptionsStillSwitchAndClose) {
    TouchWorld touch(false, false);
    touch.console->Show();
    touch.options->StartTouch();
    EXPECT_TRUE(touch.tapper->Enabled());
    EXPECT_FALSE(touch.console->IsVisible());
}

}  // namespace
