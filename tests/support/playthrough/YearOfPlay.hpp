#pragma once
// A whole in-game year played headless through the rules: a small set of
// designer tables (one or two clock events a month, two of whose scenarios
// name an ending candidate, and the endings of the new year's first morning)
// and a player who starts a new game at the title and lives each day until
// bedtime: most nights in bed, one night until collapsing, the next past
// midnight until falling asleep, and the day after that with a nap in the
// afternoon. The last night in bed ends the year; the player picks Daikoku's
// ending, and the year is over when the ending screen is shown.
//
// The player stands in for the adapters: it ends each scenario when it has
// played its commands, picks on the ending-selection screen and lies down in
// bed. Everything else is the game's own rules over the fakes of `PlayWorld`.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "domain/EventKey.hpp"
#include "domain/GameDate.hpp"
#include "domain/GameTime.hpp"
#include "domain/Hp.hpp"
#include "domain/Weather.hpp"
#include "support/playthrough/PlayWorld.hpp"

namespace vt::testing {

// One event of the year's tables: when it may start (by the clock, anywhere),
// where it plays and what its scenario does.
struct YearEvent {
    EventKey key;
    GameDate month;
    GameTime from;
    GameTime to;
    SceneName first;
    SceneName last;
    std::string title;
    // The "_endingSelect" commands of its scenario.
    std::vector<CharacterEnum> endingCandidates;
    // A "Time" command adding this span; 00:00 for none.
    GameTime addTime{0, 0};
};

// How the player ends a day.
enum class YearNight { Bed, Collapse, StayUp, NapThenBed };

struct YearOfPlay {
    // The story events of the year, by month, the opening excepted.
    static const std::vector<YearEvent>& Events();
    // The endings that may start on the new year's first morning.
    static const std::vector<EventKey>& Endings();
    static YearNight NightOf(GameDate day);
    // Bedtime on a day the player goes to bed.
    static constexpr GameTime Bedtime{20, 0};
    // The nap: at 14:00, for two hours.
    static constexpr GameTime NapTime{14, 0};
    static constexpr GameTime NapLength{2, 0};
    static constexpr CharacterEnum Pick = CharacterEnum::Daikoku;

    // Puts the year's rows into the world's tables.
    static void InstallTables(PlayWorld& world);

    struct Morning {
        GameDate date;
        GameTime time;
        Hp hp;
        Weather weather;
    };
    struct Log {
        // Each scenario played, with the day it started on.
        std::vector<std::pair<GameDate, EventKey>> played;
        // Every ignition the judge made, in order.
        std::vector<EventKey> ignitions;
        // Each morning the player got up (the HUD came back).
        std::vector<Morning> mornings;
        // The weather drawn for each day, as forecast the day before.
        std::map<GameDate, Weather> forecasts;
        std::vector<std::string> selections;
        std::int64_t frames = 0;
        bool handedOver = false;
    };

    // Plays from the title (the world must be built `AtTitle` with the tables
    // installed) until the ending screen is shown, or gives up after a
    // generous number of frames (then `handedOver` is false).
    static Log Play(PlayWorld& world);
};

}  // namespace vt::testing
