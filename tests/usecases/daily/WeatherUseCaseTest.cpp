/*
 * Runs a real WeatherUseCase with real clock and weather entities, a fake command and presenter,
 * and a random source that repeats one number. Midnight on the clock rolls the weather, and
 * publications of today's weather are written to the save data's history. An advert is requested
 * through the command and played by the presenter, whose subjects report the pause and the reward
 * back to the rule. The rule turns the pause into signals on the bus, which the fixture records in
 * order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "di/SignalBus.hpp"
#include "rx/Subscription.hpp"
#include "domain/GameDate.hpp"
#include "domain/GameTime.hpp"
#include "domain/IRandomSource.hpp"
#include "domain/PauseSignals.hpp"
#include "domain/Weather.hpp"
#include "domain/entities/SaveDataEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "domain/entities/WeatherEntity.hpp"
#include "log/Log.hpp"
#include "support/commands/FakeCommands.hpp"
#include "support/presenters/FakeWeatherChangePresenter.hpp"
#include "tasks/FrameScheduler.hpp"
#include "usecases/daily/WeatherUseCase.hpp"

namespace vt {
namespace {

constexpr Weather Sunny{Weather::Type::Sunny};
constexpr Weather Rainy{Weather::Type::Rainy};
constexpr Weather Snowy{Weather::Type::Snowy};

// Every draw gives the same number; 9 is sunny wherever the month allows.
class SameDraw final : public IRandomSource {
public:
    explicit SameDraw(std::int32_t draw) : _draw(draw) {}
    // The bounds are ignored, so a test has to pick a draw that makes sense for the month being
    // rolled.
    std::int32_t Range(std::int32_t, std::int32_t) override { return _draw; }

private:
    std::int32_t _draw;
};

class WeatherUseCaseTest : public ::testing::Test {
protected:
    // Member initialisers run before this body, so signalBus already exists although it is
    // declared further down. Subscribing here rather than in Start keeps each signal recorded
    // once, however often a test calls Start.
    WeatherUseCaseTest() {
        signalBus->DeclareSignal<PauseSignal>();
        signalBus->DeclareSignal<ResumeSignal>();
        _pauses = signalBus->Subscribe<PauseSignal>(
            [this](const PauseSignal&) { signals.push_back("pause"); });
        _resumes = signalBus->Subscribe<ResumeSignal>(
            [this](const ResumeSignal&) { signals.push_back("resume"); });
    }

    // The clock starts at 23:59, so TimeIncrement(1) is enough to begin a new day. The draw
    // matters only when a new tomorrow is rolled; today and tomorrow begin as passed in.
    void Start(GameDate date, Weather today, Weather tomorrow, std::int32_t draw = 9) {
        timeEntity = std::make_shared<TimeEntity>(scheduler, date, GameTime(23, 59));
        timeEntity->Initialize();
        weatherEntity =
            std::make_shared<WeatherEntity>(today, tomorrow, std::make_shared<SameDraw>(draw));
        useCase = std::make_unique<WeatherUseCase>(signalBus, saveDataEntity, timeEntity,
                                                   weatherEntity, command, presenter);
        useCase->Initialize();
    }

    // Looks a day up by its month number, counted from 0. Reading with at does not add an entry
    // for a month that is absent.
    Weather::Type History(std::int32_t month) const {
        return saveDataEntity->WeatherHistory.at(month);
    }

    tasks::ManualFrameScheduler scheduler;
    std::shared_ptr<di::SignalBus> signalBus = std::make_shared<di::SignalBus>();
    std::shared_ptr<SaveDataEntity> saveDataEntity = std::make_shared<SaveDataEntity>();
    std::shared_ptr<fakes::FakeCommandChangeWeather> command =
        std::make_shared<fakes::FakeCommandChangeWeather>();
    std::shared_ptr<fakes::FakeWeatherChangePresenter> presenter =
        std::make_shared<fakes::FakeWeatherChangePresenter>();
    std::shared_ptr<TimeEntity> timeEntity;
    std::shared_ptr<WeatherEntity> weatherEntity;
    std::unique_ptr<WeatherUseCase> useCase;
    // Holds "pause" and "resume" in order of arrival, so one comparison checks both their number
    // and their order.
    std::vector<std::string> signals;

private:
    // The handlers push into signals through this, so these are declared after it and destroyed
    // before it.
    rx::Subscription _pauses;
    rx::Subscription _resumes;
};

TEST_F(WeatherUseCaseTest, OnlyANewDayRollsTheWeatherAndBothDaysGoIntoTheHistory) {
    Start(GameDate::Uduki, Sunny, Snowy);
    // The day under way keeps its weather.
    EXPECT_EQ(weatherEntity->TodayWeather(), Sunny);
    EXPECT_EQ(weatherEntity->TomorrowWeather(), Snowy);

    // The date goes from month 3 to 4: Snowy, until now tomorrow's weather, becomes today's, and a
    // new tomorrow is drawn for month 5. That one is Rainy even though the draw is 9.
    timeEntity->TimeIncrement(1);  // midnight: Satsuki

    // Today is what was drawn the day before; tomorrow is Minaduki, the rainy season.
    EXPECT_EQ(weatherEntity->TodayWeather(), Snowy);
    EXPECT_EQ(weatherEntity->TomorrowWeather(), Rainy);
    EXPECT_EQ(History(4), Weather::Type::Snowy);
    EXPECT_EQ(History(5), Weather::Type::Rainy);
    EXPECT_EQ(History(3), Weather::Type::Sunny);  // earlier days stay as they were
}

TEST_F(WeatherUseCaseTest, AfterTheLastMonthTomorrowIsKeptUnderTwelve) {
    // Shimoduki is month 10, so midnight leads to 11 and the day after gets key 12, not Mutsuki's
    // own 0. With draw 0 Mutsuki comes out Snowy.
    Start(GameDate::Shimoduki, Rainy, Snowy, 0);
    timeEntity->TimeIncrement(1);  // Shiwasu; tomorrow is drawn for Mutsuki, winter

    EXPECT_EQ(History(11), Weather::Type::Snowy);
    // A fatal check, so the lookup below is not reached when the entry is missing.
    ASSERT_TRUE(saveDataEntity->WeatherHistory.contains(12));
    EXPECT_EQ(History(12), Weather::Type::Snowy);
}

TEST_F(WeatherUseCaseTest, EveryPublicationOfTodayRewritesTodayAndTomorrow) {
    Start(GameDate::Fumiduki, Sunny, Sunny);
    weatherEntity->SetTomorrowWeather(Rainy);  // republishes today's weather
    EXPECT_EQ(History(6), Weather::Type::Sunny);
    EXPECT_EQ(History(7), Weather::Type::Rainy);

    // Today is month 6 and tomorrow month 7. Changing today to Snowy writes both entries again,
    // and month 7 keeps the Rainy set above.
    weatherEntity->ChangeWeather(Snowy);
    EXPECT_EQ(History(6), Weather::Type::Snowy);
    EXPECT_EQ(History(7), Weather::Type::Rainy);
}

TEST_F(WeatherUseCaseTest, TheAdvertRewardFlipsTodaysWeather) {
    struct Case {
        GameDate date;
        Weather today;
        Weather after;
    };
    // Rainy and Snowy both turn Sunny whatever the month. Sunny turns Snowy in Kisaragi and
    // Shiwasu, but Rainy in Yayoi, Minaduki and Shimoduki, so the date decides the result.
    const std::vector<Case> cases = {
        {GameDate::Yayoi, Rainy, Sunny},     {GameDate::Kisaragi, Sunny, Snowy},
        {GameDate::Yayoi, Sunny, Rainy},     {GameDate::Mutsuki, Snowy, Sunny},
        {GameDate::Shiwasu, Sunny, Snowy},   {GameDate::Minaduki, Sunny, Rainy},
        {GameDate::Shimoduki, Sunny, Rainy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.date.MonthValue()));
        Start(c.date, c.today, Sunny);

        // No advert was requested here: the presenter's completion alone triggers the flip.
        // Tomorrow's weather must stay as it was.
        presenter->CompletedSubject.OnNext(rx::Unit{});

        EXPECT_EQ(weatherEntity->TodayWeather(), c.after);
        EXPECT_EQ(weatherEntity->TomorrowWeather(), Sunny);
        EXPECT_EQ(History(c.date.MonthValue()), c.after.WeatherType());
    }
}

TEST_F(WeatherUseCaseTest, TheAdvertPausesTheWorldWhileItHoldsTheScreen) {
    Start(GameDate::Yayoi, Rainy, Sunny);
    // Called on the clock directly, not sent over the bus, so it adds no "resume" to the recorded
    // signals.
    timeEntity->Resume(ResumeSignal{});

    command->PlayAd();
    ASSERT_EQ(presenter->PlayAdAsyncCalls.Count(), 1u);
    // The reward arrives while the world is still paused. It changes the weather but must add no
    // signal between the pause and the resume.
    presenter->PauseSubject.OnNext(true);
    presenter->CompletedSubject.OnNext(rx::Unit{});
    presenter->PauseSubject.OnNext(false);
    presenter->PlayAdAsyncCalls.Complete();

    EXPECT_EQ(signals, (std::vector<std::string>{"pause", "resume"}));
    EXPECT_EQ(weatherEntity->TodayWeather(), Sunny);
}

TEST_F(WeatherUseCaseTest, AnAdvertWithoutRewardChangesNothingAndAFailedOneIsLogged) {
    Start(GameDate::Yayoi, Rainy, Sunny);
    log::Capture capture;

    // This call ends without CompletedSubject firing, so there is no reward and Rainy stays. The
    // next one ends in an exception, which has to reach the log exactly once.
    command->PlayAd();
    presenter->PlayAdAsyncCalls.Complete();
    command->PlayAd();
    presenter->PlayAdAsyncCalls.Fail(std::make_exception_ptr(std::runtime_error("no fill")));

    EXPECT_EQ(weatherEntity->TodayWeather(), Rainy);
    EXPECT_EQ(capture.Count(log::Severity::Error, "no fill"), 1);
    // The rule goes on serving later requests.
    command->PlayAd();
    // Count includes calls that have already ended: one completed, one failed and the one just
    // opened make 3.
    EXPECT_EQ(presenter->PlayAdAsyncCalls.Count(), 3u);
    presenter->PlayAdAsyncCalls.Complete();
}

TEST_F(WeatherUseCaseTest, AnOpenAdvertKeepsItsPresenterAfterTheRuleIsGone) {
    Start(GameDate::Yayoi, Rainy, Sunny);
    command->PlayAd();
    // A weak pointer does not keep the presenter alive. Once the use case and the fixture's own
    // pointer are gone, lock succeeds only if the open advert call still owns the presenter.
    const std::weak_ptr<fakes::FakeWeatherChangePresenter> held = presenter;

    useCase->Dispose();
    useCase.reset();
    presenter.reset();

    const auto open = held.lock();
    ASSERT_NE(open, nullptr);
    // The advert ends after the use case was destroyed, so its continuation must not touch it. The
    // local pointer keeps the presenter alive until Complete has returned.
    open->PlayAdAsyncCalls.Complete();
}

TEST_F(WeatherUseCaseTest, AfterDisposeNothingReachesTheRule) {
    Start(GameDate::Uduki, Sunny, Snowy);
    useCase->Dispose();

    // Midnight passes on the clock, yet today's weather stays Sunny, because it is the rule that
    // rolls it. The lines after this try the rule's other inputs in turn.
    timeEntity->TimeIncrement(1);
    command->PlayAd();
    presenter->PauseSubject.OnNext(true);
    presenter->CompletedSubject.OnNext(rx::Unit{});

    EXPECT_EQ(weatherEntity->TodayWeather(), Sunny);
    EXPECT_EQ(presenter->PlayAdAsyncCalls.Count(), 0u);
    EXPECT_TRUE(signals.empty());
    // Tomorrow, month 4, was passed in as Snowy. Sunny is expected because neither Start nor the
    // midnight wrote the entry, so it still has the value SaveDataEntity began with.
    EXPECT_EQ(History(4), Weather::Type::Sunny);
}

}  // namespace
}  // namespace vt
