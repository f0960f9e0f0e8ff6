// The random tap tester plays the whole game headless with its clock sped up:
// it must run day after day without a crash (the sanitizer build checks every
// access), without an error in its log, and without its memory growing from
// one in-game day to the next.
//
// Soak.OneInGameDay runs in every build (to the end of the first in-game
// day, or 200 s: a day not reached is reported, not failed);
// SoakLong.AcceleratedYear is the long run (label soak, scripts/soak),
// through the twelve days of a year or as many as VT_SOAK_DAYS says.
//
// Knobs (environment): VT_SOAK_DAYS, VT_SOAK_TIME_SCALE (game seconds per
// real second), VT_SOAK_SEED (the fingers' seed), VT_SOAK_REAL_LIMIT (real
// seconds for the whole run), VT_SOAK_REPORT (a file that gets the per-day
// table as CSV and the warnings seen), VT_SOAK_STALL (real seconds the game's
// clock may stand still before the screen is shown: the open windows, the
// texts on them and a picture, beside the report), VT_SOAK_STALL_LIMIT (real
// seconds of a still clock that end the run as failed), VT_SOAK_NUDGE (real
// seconds of a still clock after which the fingers rest and the run, as a
// player who has had enough would, presses "Close" and "No" until the clock
// runs; 0: never), VT_SOAK_REST (real seconds of play after the fingers
// stop, before the game ends).
#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "SoakWorld.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/render/ScreenCapture.hpp"
#include "sdl/ImageCodec.hpp"
#include "ui/views/UiView.hpp"
#include "ui/UiSystem.hpp"
#include "ui/events/EventSystem.hpp"
#include "ui/widgets/Button.hpp"
#include "support/engine/SceneTaps.hpp"
#include "ui/widgets/Text.hpp"
#include "ads/LocalAdsSdk.hpp"
#include "debug/taptester/DefaultDebugTapper.hpp"
#include "di/Context.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "engine/core/Scene.hpp"
#include "rx/Subscription.hpp"
#include "tasks/FrameScheduler.hpp"

namespace vt::soak {
namespace {

using namespace std::chrono_literals;

struct SoakSettings {
    int days = 1;
    double timeScale = 120;
    std::uint32_t seed = 40;
    std::chrono::seconds realLimit{300};
    // Whether not reaching the days fails the run; the short run only
    // reports it (the game may stall in a screen the fingers cannot leave,
    // and a busy machine plays slower), and still fails on a crash or error.
    bool requireDays = true;
    // Real time the game's clock may stand still before the screen is
    // described (once a stall); the clock pauses in menus and events, which
    // the fingers leave within a few real seconds.
    std::chrono::seconds stallReport{60};
    // A clock that stands still this long ends the run as failed: the fingers
    // are caught somewhere they will not leave.
    std::chrono::seconds stallLimit{900};
    // A clock still this long (after the stall is described) gets a player's
    // help: the fingers rest while the run presses the "Close" and "No"
    // buttons a finger can reach (and an advert's close) until the clock
    // runs. The random fingers leave a screen through its small close button
    // only by chance, and some screens keep them for many minutes (the save
    // screen: its slots, two fifths of the screen, each ask again; its close
    // button is a two-hundredth), long after the screen has been shown to
    // work. A screen that such presses do not leave still ends the run at the
    // stall limit.
    std::chrono::seconds nudgeAfter{120};
    // Play after the fingers stop, before the game ends.
    std::chrono::seconds rest{5};
    // Ends the game at once, without the rest, the first time the advert
    // after sleeping (the game's only full-screen advert between scenes) is
    // up: a flow left waiting there must not keep the game's objects alive.
    bool endAtSleepAdvert = false;
};

SoakSettings FromEnvironment(SoakSettings settings) {
    settings.days = static_cast<int>(EnvironmentNumber("VT_SOAK_DAYS", settings.days));
    settings.timeScale = static_cast<double>(
        EnvironmentNumber("VT_SOAK_TIME_SCALE", static_cast<std::int64_t>(settings.timeScale)));
    settings.seed = static_cast<std::uint32_t>(EnvironmentNumber("VT_SOAK_SEED", settings.seed));
    settings.realLimit = std::chrono::seconds(EnvironmentNumber("VT_SOAK_REAL_LIMIT", settings.realLimit.count()));
    settings.stallReport = std::chrono::seconds(EnvironmentNumber("VT_SOAK_STALL", settings.stallReport.count()));
    settings.stallLimit = std::chrono::seconds(EnvironmentNumber("VT_SOAK_STALL_LIMIT", settings.stallLimit.count()));
    settings.nudgeAfter = std::chrono::seconds(EnvironmentNumber("VT_SOAK_NUDGE", settings.nudgeAfter.count()));
    settings.rest = std::chrono::seconds(EnvironmentNumber("VT_SOAK_REST", settings.rest.count()));
    return settings;
}

// One in-game day of the run, as sampled when it ended.
struct DaySample {
    int day = 0;        // 0: the title screen, before the fingers started
    int month = 0;      // the month the day ended in
    double realSeconds = 0;
    std::int64_t frames = 0;
    double residentMb = 0;
    int warnings = 0;
    int errors = 0;
    std::string scenes;  // the scenes loaded then, "Common Title ..."
};

double Megabytes(std::uint64_t bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

class SoakRun {
public:
    explicit SoakRun(SoakSettings settings) : _settings(settings) {}

    void Run() {
        log::SetConsoleEnabled(false);
        const auto start = std::chrono::steady_clock::now();
        app::Game& game = _world.StartGame();
        ASSERT_TRUE(_world.Step(60s, [&] { return game.Common() != nullptr; }))
            << "the Common scene never came; the log:\n" << LastLines(40);
        di::Context* common = game.Common()->GetContext();
        ASSERT_NE(common, nullptr);
        // What the run holds of the game goes before the game does.
        auto tapper = common->TryResolve<debug::DefaultDebugTapper>();
        auto time = game.Project().Resolve<TimeEntity>();
        const auto release = [&] {
            tapper.reset();
            time.reset();
        };
        if (tapper == nullptr) {
            release();
            FAIL() << "no tap tester in the Common scene";
        }

        // The fingers play from the boot on (its download prompt included);
        // the clock is sped up once the title screen has come. They are
        // switched on as the console's "RandomTouch" option does, without the
        // resume of play that option also makes (it undoes the console's own
        // pause): fired at the boot, that resume would run the game's clock on
        // the title screen, and the run would count days nobody played.
        tapper->Reseed(_settings.seed);
        tapper->SetEnabled(true);
        // What the UI took while the clock stood still: presses the event
        // system took, and events a handler took (the stall report's).
        rx::Subscription presses = game.Ui().Events().PressObservable().Subscribe(
            [this](const ui::PointerPress&) { ++_stillPresses; });
        rx::Subscription dispatches = game.Ui().Events().DispatchObservable().Subscribe(
            [this](const ui::PointerDispatched&) { ++_stillDispatches; });
        if (!_world.Step(120s, [&] { return game.TitleShown(); })) {
            release();
            FAIL() << "the title screen never came; the log:\n" << LastLines(40);
        }
        Sample(0, time->DateReactiveProperty().Value().MonthValue(), start);
        game.Scheduler().SetTimeScale(_settings.timeScale);

        // A day ends when the date moves one day on, as it does at midnight
        // or after sleeping; a loaded save that moves the date elsewhere
        // starts counting from there.
        int days = 0;
        GameDate last = time->DateReactiveProperty().Value();
        rx::Subscription dates = time->DateReactiveProperty().Subscribe([&](const GameDate& date) {
            GameDate next = last;
            ++next;
            if (date == next) {
                ++days;
                Sample(days, date.MonthValue(), start);
            }
            last = date;
        });
        const auto limit = _settings.realLimit - std::chrono::duration_cast<std::chrono::seconds>(
                                                     std::chrono::steady_clock::now() - start);
        const auto sleepAdvertUp = [&] {
            const std::optional<ads::TestAdvert> advert = game.Ads().ShownAdvert();
            return advert && advert->Format == ads::AdFormat::Interstitial;
        };
        const bool stepped = _world.Step(std::chrono::duration_cast<std::chrono::milliseconds>(limit), [&] {
            WatchClock(*time, *tapper);
            _endedAtSleepAdvert = _settings.endAtSleepAdvert && sleepAdvertUp();
            return days >= _settings.days || StuckTooLong() || _endedAtSleepAdvert;
        });
        _capture.reset();
        const bool reached = stepped && days >= _settings.days;
        if (StuckTooLong()) {
            std::cout << "soak: the game's clock stood still for " << _settings.stallLimit.count()
                      << " s; the run ends there\n";
        }
        dates = {};
        tapper->SetEnabled(false);
        // Let what the last taps began come to rest before the game ends: an
        // advert left on the screen is closed and a few seconds of play let the
        // flows it held finish. A game torn down inside such a wait leaks its
        // object graph, a teardown fault followed apart from the soak.
        _world.Step(_endedAtSleepAdvert ? 0s : _settings.rest, [&] {
            if (game.Ads().ShownAdvert()) {
                game.Ads().TapClose();
            }
            return false;
        });
        const std::int64_t frames = game.FrameCount();
        // What the fingers last did, to find where a failing run went wrong.
        std::string taps = tapper->LogText();
        const std::size_t tail = LastLinesStart(taps, 30);
        const std::string lastTaps = taps.substr(tail);
        // Nothing of the game may outlive it: a flow left waiting that still
        // held its use cases would keep the whole graph alive.
        presses = {};
        dispatches = {};
        const std::weak_ptr<TimeEntity> timeLeft = time;
        release();
        _world.EndGame();
        EXPECT_TRUE(timeLeft.expired()) << "the game's objects outlived the game (a flow left waiting holds them)";
        TakeLog();
        log::SetConsoleEnabled(true);

        Report(frames, std::chrono::steady_clock::now() - start);
        if (!reached && !_settings.requireDays) {
            std::cout << "soak: only " << days << " of " << _settings.days << " in-game days; the last taps:\n"
                      << lastTaps << std::flush;
        }
        EXPECT_TRUE(reached || !_settings.requireDays) << "only " << days << " of " << _settings.days << " in-game days in "
                             << _settings.realLimit.count() << " s; the last taps:\n" << lastTaps;
        for (const std::string& error : _errors) {
            ADD_FAILURE() << "error logged: " << error;
        }
        if (!_errors.empty()) {
            std::cout << "the last taps:\n" << lastTaps;
        }
    }

    const std::vector<DaySample>& Samples() const { return _samples; }
    // Whether the run ended with the advert after sleeping up.
    bool EndedAtSleepAdvert() const { return _endedAtSleepAdvert; }
    // How many times the game's clock stood still longer than VT_SOAK_STALL.
    int Stalls() const { return _stalls; }

private:
    bool StuckTooLong() const {
        return _clockSeen && std::chrono::steady_clock::now() - _clockMoved >= _settings.stallLimit;
    }

    // Called after every frame: notes when the game's clock last moved, and
    // once it has stood still for the stall time describes the screen.
    void WatchClock(const TimeEntity& time, debug::DefaultDebugTapper& tapper) {
        const auto now = std::chrono::steady_clock::now();
        const GameDate date = time.DateReactiveProperty().Value();
        const GameTime clock = time.TimeReactiveProperty().Value();
        if (_capture && _capture->IsCompleted()) {
            WriteStallPicture(_capture->Result());
            _capture.reset();
        }
        if (!_clockSeen || date != _clockDate || clock != _clockTime) {
            _clockSeen = true;
            _clockDate = date;
            _clockTime = clock;
            _clockMoved = now;
            _stallReported = false;
            _stillPresses = 0;
            _stillDispatches = 0;
            _helpGivenUp = false;
            if (_helping) {
                _helping = false;
                tapper.SetEnabled(true);
            }
            return;
        }
        if (_helpGivenUp && now - _gaveUpAt >= _settings.nudgeAfter) {
            _helpGivenUp = false;  // the fingers may have opened something again
        }
        if (_stallReported && _settings.nudgeAfter.count() > 0 && now - _clockMoved >= _settings.nudgeAfter &&
            !_helpGivenUp) {
            Help(date, clock, tapper, now);
        }
        if (_stallReported || now - _clockMoved < _settings.stallReport) {
            return;
        }
        _stallReported = true;
        ++_stalls;
        std::string text = fmt::format("soak: stall {}: the game's clock has stood at month {} {:02}:{:02} for {} s",
                                       _stalls, date.MonthValue(), clock.HourValue(), clock.MinuteValue(),
                                       _settings.stallReport.count());
        text += time.IsPaused() ? " (paused)\n" : " (running)\n";
        text += "the windows on the screen:\n" + ShownWindows() + Fingers(tapper);
        text += fmt::format("since the clock stopped the UI took {} presses, and handlers {} pointer events\n",
                            _stillPresses, _stillDispatches);
        text += "the last taps:\n";
        const std::string taps = tapper.LogText();
        text += taps.substr(LastLinesStart(taps, 20));
        text += "the log since the last day:\n" + LastLines(30);
        std::cout << text << std::flush;
        if (const std::filesystem::path file = StallFile(".txt"); !file.empty()) {
            std::ofstream(file) << text << "\nevery active object:\n" << test::DescribeActive(_world.Game().Engine());
            std::cout << "soak: the screen is described in " << file.string() << "\n" << std::flush;
        }
        _capture.emplace(_world.Game().Engine().Capture().CaptureScreenAsync());
    }

    // A player's help for a clock that will not move: the fingers rest
    // (stopped where they stand) while what is open is closed, one press
    // every half second, and play on once the clock runs again. When there is
    // nothing left to press for ten seconds and the clock still stands (the
    // title, a page of the story), the fingers go on, and are helped again
    // after as long once more; the stall limit decides.
    void Help(const GameDate& date, const GameTime& clock, debug::DefaultDebugTapper& tapper,
              std::chrono::steady_clock::time_point now) {
        if (!_helping) {
            _helping = true;
            ++_helps;
            _lastNudge = now - NudgeEvery;
            _lastPressed = now;
            tapper.SetEnabled(false);
            std::cout << fmt::format("soak: help {}: the clock still at month {} {:02}:{:02}; the fingers rest while "
                                     "what is open is closed\n",
                                     _helps, date.MonthValue(), clock.HourValue(), clock.MinuteValue())
                      << std::flush;
        }
        if (now - _lastNudge < NudgeEvery) {
            return;
        }
        _lastNudge = now;
        if (Nudge()) {
            _lastPressed = now;
        } else if (now - _lastPressed >= std::chrono::seconds(10)) {
            _helping = false;
            _helpGivenUp = true;
            _gaveUpAt = now;
            tapper.SetEnabled(true);
            std::cout << "soak: nothing more to close and the clock still stands; the fingers go on\n" << std::flush;
        }
    }

    // Presses, as a player would, the close button of an advert, else the
    // first "Close" or "No" button that a press on its middle reaches
    // (nothing in front of it), front windows first; false when there is none.
    bool Nudge() {
        if (_world.Game().Ads().ShownAdvert()) {
            ++_nudges;
            std::cout << "soak: pressed the advert's close button\n" << std::flush;
            return _world.Game().Ads().TapClose();
        }
        ui::EventSystem& events = _world.Game().Ui().Events();
        const std::vector<ui::CanvasBatch>& batches = _world.Game().Ui().Batches();
        for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
            engine::GameObject* root = batch->root.Get();
            if (root == nullptr) {
                continue;
            }
            for (ui::Button* button : root->GetInChildren<ui::Button>(false)) {
                const engine::GameObject& object = button->Owner();
                if ((object.Name() != "Close" && object.Name() != "No") || !button->IsInteractable()) {
                    continue;
                }
                const engine::RectF rect = object.GetTransform().Rect().screenRect;
                const std::vector<ui::RaycastHit> hits =
                    events.RaycastAll({rect.x + rect.width / 2, rect.y + rect.height / 2});
                bool reached = false;
                for (const engine::GameObject* up = hits.empty() ? nullptr : hits.front().Object(); up != nullptr;
                     up = up->Parent()) {
                    reached = reached || up == &object;
                }
                if (!reached) {
                    continue;
                }
                ++_nudges;
                std::cout << "soak: pressed " << object.Path() << "\n" << std::flush;
                button->Click();
                return true;
            }
        }
        return false;
    }

    // Beside the report: "<report>.stall-<n><extension>"; empty without one.
    std::filesystem::path StallFile(const std::string& extension) const {
        const char* path = std::getenv("VT_SOAK_REPORT");
        if (path == nullptr || *path == '\0') {
            return {};
        }
        return std::string(path) + ".stall-" + std::to_string(_stalls) + extension;
    }

    void WriteStallPicture(const engine::Image& picture) const {
        if (const std::filesystem::path file = StallFile(".png"); !file.empty() && picture.width > 0) {
            std::ofstream(file, std::ios::binary) << sdl::ImageCodec().EncodePng(picture);
            std::cout << "soak: the screen's picture is " << file.string() << "\n" << std::flush;
        }
    }

    // Every window not hidden, with its state and the texts shown on it.
    std::string ShownWindows() {
        std::string lines;
        if (_world.Game().Ads().ShownAdvert()) {
            lines += "  the advert panel, over everything\n";
        }
        for (const auto& scene : _world.Game().Engine().Scenes().Scenes()) {
            for (const auto& root : scene->Roots()) {
                for (const ui::UiView* view : root->GetInChildren<ui::UiView>(false)) {
                    if (view->State() == ui::UiViewState::NotVisible) {
                        continue;
                    }
                    static constexpr std::array<const char*, 4> States{"Visible", "NotVisible", "Showing", "Hiding"};
                    lines += fmt::format("  {} [{} {}]\n", view->Owner().Path(), view->TypeName(),
                                         States.at(static_cast<std::size_t>(view->State())));
                    for (const ui::Text* shown : view->Owner().GetInChildren<ui::Text>(false)) {
                        if (!shown->GetText().empty()) {
                            lines += "      \"" + shown->GetText().substr(0, 80) + "\"\n";
                        }
                    }
                    for (const ui::Button* button : view->Owner().GetInChildren<ui::Button>(false)) {
                        lines += "      button " + ButtonReach(*button) + "\n";
                    }
                }
            }
        }
        return lines;
    }

    // A button's name, whether it takes taps, and what a press on its middle
    // reaches first: what keeps a finger from it.
    std::string ButtonReach(const ui::Button& button) {
        const engine::GameObject& object = button.Owner();
        const engine::RectF rect = object.GetTransform().Rect().screenRect;
        const std::vector<ui::RaycastHit> hits =
            _world.Game().Ui().Events().RaycastAll({rect.x + rect.width / 2, rect.y + rect.height / 2});
        const engine::GameObject* front = hits.empty() ? nullptr : hits.front().Object();
        return fmt::format("{}{}: a press on it reaches {}", object.Name(),
                           button.IsInteractable() ? "" : " (not interactable)",
                           front == nullptr ? std::string("nothing") : front->Path());
    }

    // Each finger: pressed or not, where, and whether the UI holds its press.
    std::string Fingers(const debug::DefaultDebugTapper& tapper) {
        const ui::EventSystem& events = _world.Game().Ui().Events();
        std::string lines = fmt::format("the fingers (multi-touch {}):\n", events.MultiTouchEnabled() ? "on" : "off");
        for (const debug::DebugTapper::Tap& tap : tapper.Taps()) {
            lines += fmt::format("  {}: {} at ({:.0f}, {:.0f}){}\n", tap.PointerId, tap.Pressed ? "pressed" : "up",
                                 tap.Position.x, tap.Position.y, events.IsPressed(tap.PointerId) ? ", held by the UI" : "");
        }
        for (int id = 0; id < debug::DebugTapper::FirstPointerId; ++id) {
            if (events.IsPressed(id)) {
                lines += fmt::format("  pointer {} (not a finger) is held by the UI\n", id);
            }
        }
        return lines;
    }

    // Where the last `count` lines of a text begin.
    static std::size_t LastLinesStart(const std::string& text, int count) {
        std::size_t at = text.size();
        for (int i = 0; i <= count && at > 0; ++i) {
            const std::size_t newline = text.rfind('\n', at - 1);
            if (newline == std::string::npos) {
                return 0;
            }
            at = newline;
        }
        return at == text.size() ? at : at + 1;
    }

    std::string LastLines(std::size_t count) const {
        const std::vector<log::Entry>& entries = _world.Log().Entries();
        std::string text;
        for (std::size_t i = entries.size() > count ? entries.size() - count : 0; i < entries.size(); ++i) {
            text += std::string(log::SeverityName(entries[i].severity)) + ": " + entries[i].message + "\n";
        }
        return text;
    }

    // The log entries since the last call, counted and forgotten, so a long
    // run holds none of them.
    std::pair<int, int> TakeLog() {
        int warnings = 0;
        int errors = 0;
        for (const log::Entry& entry : _world.Log().Entries()) {
            if (entry.severity == log::Severity::Warning) {
                warnings += entry.count;
                _warnings[entry.message.substr(0, 160)] += entry.count;
            } else if (entry.severity == log::Severity::Error) {
                errors += entry.count;
                if (_errors.size() < 20) {
                    _errors.push_back(entry.message);
                }
            }
        }
        _world.Log().Clear();
        return {warnings, errors};
    }

    void Sample(int day, int month, std::chrono::steady_clock::time_point start) {
        const auto [warnings, errors] = TakeLog();
        DaySample sample;
        sample.day = day;
        sample.month = month;
        sample.realSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        sample.frames = _world.Game().FrameCount();
        sample.residentMb = Megabytes(ResidentBytes());
        sample.warnings = warnings;
        sample.errors = errors;
        for (const auto& scene : _world.Game().Engine().Scenes().Scenes()) {
            sample.scenes += (sample.scenes.empty() ? "" : " ") + scene->Name();
        }
        _samples.push_back(sample);
        _dayScreens += fmt::format("day {}:\n", day) + ShownWindows();
        // As it goes, so a run that dies still shows how far it came.
        std::cout << fmt::format("soak day {}: month {}, {:.1f} s, {} frames, {:.1f} MB resident, ", sample.day,
                                 sample.month, sample.realSeconds, sample.frames, sample.residentMb)
                  << fmt::format("{} warnings, {} errors; scenes {}\n", sample.warnings, sample.errors, sample.scenes)
                  << std::flush;
    }

    void Report(std::int64_t frames, std::chrono::steady_clock::duration took) {
        std::ostringstream table;
        table << "day,month,real_s,frames,rss_mb,warnings,errors,scenes\n";
        for (const DaySample& s : _samples) {
            table << fmt::format("{},{},{:.1f},{},{:.1f},{},{},{}\n", s.day, s.month, s.realSeconds, s.frames,
                                 s.residentMb, s.warnings, s.errors, s.scenes);
        }
        std::ostringstream warnings;
        std::vector<std::pair<int, std::string>> byCount;
        for (const auto& [message, count] : _warnings) {
            byCount.emplace_back(count, message);
        }
        std::sort(byCount.rbegin(), byCount.rend());
        for (const auto& [count, message] : byCount) {
            warnings << fmt::format("{:>7}  {}\n", count, message);
        }
        const std::string summary =
            fmt::format("soak: {} in-game days asked, time scale {}, seed {}, {} frames in {:.1f} s; "
                        "{} stalls described, {} helped with {} presses\n",
                        _settings.days, _settings.timeScale, _settings.seed, frames,
                        std::chrono::duration<double>(took).count(), _stalls, _helps, _nudges);
        std::cout << summary << table.str() << "warnings by message:\n" << warnings.str() << std::flush;
        if (const char* path = std::getenv("VT_SOAK_REPORT"); path != nullptr && *path != '\0') {
            std::ofstream(path) << "# " << summary << table.str() << "# warnings by message\n" << warnings.str()
                                << "# the windows on the screen as each day ended\n" << _dayScreens;
        }
    }

    SoakSettings _settings;
    SoakWorld _world;
    std::vector<DaySample> _samples;
    std::map<std::string, int> _warnings;
    std::vector<std::string> _errors;
    std::string _dayScreens;
    bool _clockSeen = false;
    GameDate _clockDate;
    GameTime _clockTime;
    std::chrono::steady_clock::time_point _clockMoved;
    bool _stallReported = false;
    int _stalls = 0;
    static constexpr std::chrono::milliseconds NudgeEvery{500};
    bool _helping = false;
    bool _helpGivenUp = false;
    std::chrono::steady_clock::time_point _gaveUpAt;
    int _helps = 0;
    int _nudges = 0;
    std::chrono::steady_clock::time_point _lastNudge;
    std::chrono::steady_clock::time_point _lastPressed;
    int _stillPresses = 0;
    bool _endedAtSleepAdvert = false;
    int _stillDispatches = 0;
    std::optional<tasks::Task<engine::Image>> _capture;
};

TEST(Soak, OneInGameDay) {
    // CI's short run helps sooner: a menu the fingers keep to would otherwise
    // take most of its 200 s before the first night is reached.
    SoakRun run(FromEnvironment({.days = 1,
                                 .timeScale = 240,
                                 .seed = 40,
                                 .realLimit = 200s,
                                 .requireDays = false,
                                 .stallReport = 30s,
                                 .nudgeAfter = 40s}));
    run.Run();
}

TEST(SoakLong, AcceleratedYear) {
    SoakRun run(FromEnvironment({.days = 12, .timeScale = 240, .seed = 40, .realLimit = 6h}));
    run.Run();
    // Memory stays flat: once two days are played (caches, the content's
    // first loads, the sanitizer's quarantine filling), the year's end may
    // hold at most a tenth more than then, and 64 MB.
    const std::vector<DaySample>& samples = run.Samples();
    if (samples.size() > 3) {
        const double settled = samples[2].residentMb;
        EXPECT_LT(samples.back().residentMb, settled * 1.1 + 64) << "resident memory grew over the year";
    }
}

// The fingers play until the advert after sleeping is up (three nights in
// ten draw it), and the game ends right there: whatever waited on it must
// unwind and free the game's objects (the run checks that nothing of the game
// outlives it; the sanitizer build's leak check sees the rest).
TEST(SoakLong, AGameEndedUnderTheAdvertAfterSleepingLeavesNothingBehind) {
    SoakRun run(FromEnvironment(
        {.days = 10000, .timeScale = 240, .seed = 40, .realLimit = 1200s, .requireDays = false, .endAtSleepAdvert = true}));
    run.Run();
    EXPECT_TRUE(run.EndedAtSleepAdvert()) << "no advert after sleeping came in the time allowed";
}

}  // namespace
}  // namespace vt::soak
