/*
 * Plays a year by polling the fakes of a `PlayWorld` in one loop and answering whatever waits
 * there. `InstallTables` must have filled the rows from `Events` and `Endings` before `Play`
 * starts the game. Each turn looks for the ending screen, logs a new morning, then answers a
 * waiting scenario or selection; with none waiting it runs a frame or, in free play, follows
 * `NightOf` to go to bed or let a minute pass. `PlayScenario` reads the same `Events` table, so an
 * event's conditions and commands come from one entry.
 */
#include "support/playthrough/YearOfPlay.hpp"

#include "domain/PauseSignals.hpp"
#include "rx/CompositeDisposable.hpp"

namespace vt::testing {

namespace {

// Far more frames than a year takes; a year that has not ended by then is stuck.
constexpr std::int64_t FrameLimit = 400000;

// Gives null for a key outside `Events`, such as the opening or an ending, whose scenarios then
// play no commands. The pointer stays valid because the table is a static const vector.
const YearEvent* FindEvent(EventKey key) {
    for (const YearEvent& event : YearOfPlay::Events()) {
        if (event.key == key) {
            return &event;
        }
    }
    return nullptr;
}

// The scenario of an event, as the scenario engine would play its commands.
void PlayScenario(PlayWorld& world, EventKey key) {
    const YearEvent* event = FindEvent(key);
    if (!event) {
        return;
    }
    // Duplicates are passed on as they stand: E_TSURUMONO names Ebisu twice, so the command is
    // called twice.
    for (const CharacterEnum candidate : event->endingCandidates) {
        world.commandEndingSelect->AddEndingCharacter(candidate);
    }
    if (event->addTime != GameTime(0, 0)) {
        world.commandChangeTime->AddTime(event->addTime);
    }
}

// Free play: the clock runs in daily mode and nothing is on its way.
bool InFreePlay(const PlayWorld& world) {
    // While this is false `Play` runs single frames, so no bedtime is considered during a scene
    // change or an event.
    return world.IsPlayRunning() && world.scene->BaseScene() == SceneName::Daily &&
           !world.transit->IsBusy() && !world.runner->IsBusy();
}

}  // namespace

const std::vector<YearEvent>& YearOfPlay::Events() {
    using C = CharacterEnum;
    using S = SceneName;
    // B_AYATSURUMONO, for example, has a window on Uduki from 10:00 to 12:00, opens in the
    // Archive, leaves the player in the Corridor and adds one hour to the clock.
    static const std::vector<YearEvent> events{
        {EventKey::D_GOCHISO, GameDate::Kisaragi, {10, 0}, {12, 0}, S::Cafeteria, S::Cafeteria,
         "A Feast", {C::Daikoku}, {0, 0}},
        {EventKey::E_TSURUMONO, GameDate::Yayoi, {9, 0}, {11, 0}, S::Deck, S::Deck, "The Catch",
         {C::Ebisu, C::Ebisu}, {0, 0}},
        {EventKey::B_AYATSURUMONO, GameDate::Uduki, {10, 0}, {12, 0}, S::Archive, S::Corridor,
         "Strings", {}, {1, 0}},
        {EventKey::V_MAMORUMONO, GameDate::Satsuki, {7, 0}, {8, 0}, S::Cockpit, S::Cockpit,
         "The Guard", {}, {0, 0}},
        {EventKey::H_SHIRUMONO, GameDate::Minaduki, {10, 0}, {11, 0}, S::StoreRoom, S::Corridor,
         "Knowing", {}, {0, 0}},
        {EventKey::F_SHIRUSUMONO, GameDate::Minaduki, {15, 0}, {17, 0}, S::Deck, S::Deck,
         "Signs", {}, {0, 0}},
        {EventKey::J_SUBERUMONO, GameDate::Fumiduki, {11, 0}, {13, 0}, S::Basement, S::Corridor,
         "The Ruler", {}, {0, 0}},
        {EventKey::D_KURIYA, GameDate::Haduki, {8, 0}, {9, 0}, S::Cafeteria, S::Cafeteria,
         "The Kitchen", {}, {0, 0}},
        {EventKey::E_AMESHITATARU, GameDate::Nagatsuki, {13, 0}, {14, 0}, S::Deck, S::Deck,
         "Dripping Rain", {}, {0, 0}},
        {EventKey::B_KANOJONOSHINEN, GameDate::Kannaduki, {16, 0}, {18, 0}, S::Archive,
         S::PlayersRoom, "Her Faith", {}, {0, 0}},
        {EventKey::V_FUKANSEKAI, GameDate::Shimoduki, {6, 30}, {7, 30}, S::Deck, S::Corridor,
         "The View", {}, {0, 0}},
        {EventKey::H_ZENAKUNOHAKARI, GameDate::Shiwasu, {18, 0}, {19, 0}, S::Cafeteria,
         S::Corridor, "The Scales", {}, {0, 0}},
    };
    return events;
}

const std::vector<EventKey>& YearOfPlay::Endings() {
    static const std::vector<EventKey> endings{EventKey::D_KOWARERUKOTONONAI,
                                               EventKey::E_HINOMIKO, EventKey::G_HATSUYUME};
    return endings;
}

YearNight YearOfPlay::NightOf(GameDate day) {
    if (day == GameDate::Yayoi) {
        return YearNight::Collapse;
    }
    if (day == GameDate::Uduki) {
        return YearNight::StayUp;
    }
    if (day == GameDate::Satsuki) {
        return YearNight::NapThenBed;
    }
    return YearNight::Bed;
}

void YearOfPlay::InstallTables(PlayWorld& world) {
    // The opening plays in the player's room.
    world.contents->Rows[EventKey::G_OPENING_S01] =
        PlayWorld::Content(SceneName::PlayersRoom, SceneName::PlayersRoom, "Departure");
    for (const YearEvent& event : Events()) {
        PlayWorld::ConditionRow& row = world.conditions->Rows[event.key];
        // Reset to a default row first, so that nothing of a row already there survives in the
        // fields not set below.
        row = PlayWorld::ConditionRow{};
        row.StartGameDate = row.EndGameDate = event.month;
        row.StartGameTime = event.from;
        row.EndGameTime = event.to;
        world.contents->Rows[event.key] = PlayWorld::Content(event.first, event.last, event.title);
    }
    for (const EventKey ending : Endings()) {
        PlayWorld::ConditionRow& row = world.conditions->Rows[ending];
        row = PlayWorld::ConditionRow{};
        row.StartGameDate = row.EndGameDate = GameDate::Mutsuki;
        // The endings share one window, so date and time alone do not choose between them.
        row.StartGameTime = row.EndGameTime = GameTime::InitialTime;
        world.contents->Rows[ending] =
            PlayWorld::Content(SceneName::Deck, SceneName::Deck, "Ending " + EnumName(ending));
    }
    world.characterInfo->Names[CharacterEnum::Daikoku] = "Daikoku";
    world.characterInfo->Names[CharacterEnum::Ebisu] = "Ebisu";
    for (const EventKey ending : Endings()) {
        world.endingInfo->Comments[ending] = "The end of " + EnumName(ending);
        world.endingInfo->Figures[ending] = EndingFigure::Human;
    }
}

YearOfPlay::Log YearOfPlay::Play(PlayWorld& world) {
    Log log;
    rx::CompositeDisposable listening;
    // Subscribed before the game starts, so that ignitions from the first one on are logged. The
    // callbacks hold a reference to `log`, which is therefore declared before `listening`.
    for (const auto& [key, ignition] : world.story->IgniteObservables()) {
        ignition.Subscribe([&log](const EventKey& ignited) { log.ignitions.push_back(ignited); })
            .AddTo(listening);
    }

    world.titleButtons->GameStartSubject.OnNext({});
    // The baseline is taken after the start signal: only HUD shows beyond this count are logged as
    // mornings.
    std::size_t mornings = world.hud->ShowCalls.Count();
    bool napped = false;
    while (log.frames < FrameLimit) {
        if (world.endingPresenter->ShowAsyncCalls.Count() > 0) {
            log.handedOver = true;
            break;
        }
        if (world.hud->ShowCalls.Count() > mornings) {
            mornings = world.hud->ShowCalls.Count();
            log.mornings.push_back(
                {world.Today(), world.Now(), world.hp->Value(), world.weather->TodayWeather()});
        }
        // The commands run before `Complete`, while the scenario still counts as playing. The loop
        // then starts over without running a frame or adding to `frames`, so a follow-up that is
        // already waiting is answered at once.
        if (world.eventPresenter->PlayAsyncCalls.WaitingCount() > 0) {
            const EventKey key = world.eventPresenter->PlayAsyncCalls.Last();
            log.played.emplace_back(world.Today(), key);
            PlayScenario(world, key);
            world.eventPresenter->PlayAsyncCalls.Complete();
            continue;
        }
        if (world.eventPresenter->PlayFromLabelAsyncCalls.WaitingCount() > 0) {
            log.selections.push_back(world.eventPresenter->PlayFromLabelAsyncCalls.Last());
            // The pick is published before the selection scenario is completed, so the choice is
            // known by the time the scenario ends.
            world.endingSelect->CharacterSubject.OnNext(Pick);
            world.eventPresenter->PlayFromLabelAsyncCalls.Complete();
            continue;
        }
        if (!InFreePlay(world)) {
            world.Frames(1);
            ++log.frames;
            continue;
        }

        // Written on every free-play turn, so an entry ends up with the last forecast seen for its
        // key.
        log.forecasts[world.Today() + GameDate(0)] = world.weather->TomorrowWeather();
        const GameTime now = world.Now();
        switch (NightOf(world.Today())) {
            case YearNight::Bed:
                // The second test catches the hours after midnight that lie before `InitialTime`,
                // which a comparison with `Bedtime` alone would miss.
                if (now >= Bedtime || now < GameTime::InitialTime) {
                    world.GoToBed();
                    continue;
                }
                break;
            case YearNight::Collapse:
            // Neither night has a bedtime: the minutes just go on, and the game's rules decide
            // when the day ends.
            case YearNight::StayUp:
                break;
            case YearNight::NapThenBed:
                // Without `napped` the player would lie down again on waking: a nap from 14:00 to
                // 16:00 still leaves the clock past `NapTime`. One flag for the whole run is
                // enough, as `NightOf` gives this night to a single date.
                if (!napped && now >= NapTime) {
                    napped = true;
                    world.GoToBed(NapLength);
                    continue;
                }
                if (now >= Bedtime) {
                    world.GoToBed();
                    continue;
                }
                break;
        }
        world.PlayMinutes(1);
        // A played minute counts as one here, like a single waiting frame, so `frames` measures
        // turns of the loop against `FrameLimit`.
        ++log.frames;
    }
    return log;
}

}  // namespace vt::testing
