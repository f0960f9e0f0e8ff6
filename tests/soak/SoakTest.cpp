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
// table as CSV and the warnings seen).
#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "SoakWorld.hpp"
#include "ads/LocalAdsSdk.hpp"
#include "debug/options/VantorelOptions.hpp"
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
};

SoakSettings FromEnvironment(SoakSettings settings) {
    settings.days = static_cast<int>(EnvironmentNumber("VT_SOAK_DAYS", settings.days));
    settings.timeScale = static_cast<double>(
        EnvironmentNumber("VT_SOAK_TIME_SCALE", static_cast<std::int64_t>(settings.timeScale)));
    settings.seed = static_cast<std::uint32_t>(EnvironmentNumber("VT_SOAK_SEED", settings.seed));
    settings.realLimit = std::chrono::seconds(EnvironmentNumber("VT_SOAK_REAL_LIMIT", settings.realLimit.count()));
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
        auto options = common->TryResolve<debug::VantorelOptions>();
        auto tapper = common->TryResolve<debug::DefaultDebugTapper>();
        auto time = game.Project().Resolve<TimeEntity>();
        const auto release = [&] {
            options.reset();
            tapper.reset();
            time.reset();
        };
        if (options == nullptr || tapper == nullptr) {
            release();
            FAIL() << "no debug options or no tap tester in the Common scene";
        }

        // The fingers play from the boot on (its download prompt included),
        // as the "RandomTouch" option of the debug console starts them; the
        // clock is sped up once the title screen has come.
        tapper->Reseed(_settings.seed);
        options->StartTouch();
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
        const bool reached = _world.Step(std::chrono::duration_cast<std::chrono::milliseconds>(limit),
                                         [&] { return days >= _settings.days; });
        dates = {};
        options->FinishTouch();
        // Let what the last taps began come to rest before the game ends: an
        // advert left on the screen is closed and a few seconds of play let the
        // flows it held finish. A game torn down inside such a wait leaks its
        // object graph, a teardown fault followed apart from the soak.
        _world.Step(std::chrono::seconds(5), [&] {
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
        release();
        _world.EndGame();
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

private:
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
        _samples.push_back(sample);
        // As it goes, so a run that dies still shows how far it came.
        std::cout << fmt::format("soak day {}: month {}, {:.1f} s, {} frames, {:.1f} MB resident, ", sample.day,
                                 sample.month, sample.realSeconds, sample.frames, sample.residentMb)
                  << fmt::format("{} warnings, {} errors\n", sample.warnings, sample.errors) << std::flush;
    }

    void Report(std::int64_t frames, std::chrono::steady_clock::duration took) {
        std::ostringstream table;
        table << "day,month,real_s,frames,rss_mb,warnings,errors\n";
        for (const DaySample& s : _samples) {
            table << fmt::format("{},{},{:.1f},{},{:.1f},{},{}\n", s.day, s.month, s.realSeconds, s.frames,
                                 s.residentMb, s.warnings, s.errors);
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
            fmt::format("soak: {} in-game days asked, time scale {}, seed {}, {} frames in {:.1f} s\n",
                        _settings.days, _settings.timeScale, _settings.seed, frames,
                        std::chrono::duration<double>(took).count());
        std::cout << summary << table.str() << "warnings by message:\n" << warnings.str() << std::flush;
        if (const char* path = std::getenv("VT_SOAK_REPORT"); path != nullptr && *path != '\0') {
            std::ofstream(path) << "# " << summary << table.str() << "# warnings by message\n" << warnings.str();
        }
    }

    SoakSettings _settings;
    SoakWorld _world;
    std::vector<DaySample> _samples;
    std::map<std::string, int> _warnings;
    std::vector<std::string> _errors;
};

TEST(Soak, OneInGameDay) {
    SoakRun run(
        FromEnvironment({.days = 1, .timeScale = 240, .seed = 40, .realLimit = 200s, .requireDays = false}));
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

}  // namespace
}  // namespace vt::soak
