/*
 * Checks how weather is drawn for the coming day, how it moves from tomorrow to today, and when
 * today's weather is published. Fixed draws make single results predictable, and a seeded source
 * covers repeatability and odds. Subscribers get today's weather after each change, even if the
 * change was to tomorrow or left today the same.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "domain/GameDate.hpp"
#include "domain/IReloadable.hpp"
#include "domain/RandomSource.hpp"
#include "domain/Weather.hpp"
#include "domain/entities/WeatherEntity.hpp"

namespace vt {
namespace {

constexpr Weather Sunny{Weather::Type::Sunny};
constexpr Weather Rainy{Weather::Type::Rainy};
constexpr Weather Snowy{Weather::Type::Snowy};

// Answers the given draws in turn and counts the calls.
class FixedDraws final : public IRandomSource {
public:
    explicit FixedDraws(std::vector<std::int32_t> draws) : _draws(std::move(draws)) {}
    std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive) override {
        EXPECT_EQ(minInclusive, 0);
        EXPECT_EQ(maxExclusive, 10);
        // The modulo starts the list again when it runs out, so one value can answer any number of
        // calls. The list must not be empty, as that would divide by zero.
        return _draws.at(calls++ % _draws.size());
    }
    std::size_t calls = 0;

private:
    std::vector<std::int32_t> _draws;
};

TEST(WeatherEntity, TheDrawFollowsTheMonthOfTheComingDay) {
    // Drawn for the day after `today`: Satsuki's tomorrow is Minaduki, the rainy
    // season; Shiwasu's tomorrow is Mutsuki, winter.
    struct Case {
        GameDate today;
        std::int32_t draw;
        Weather expected;
    };
    // Draws 0 to 2 bring rain, or snow when tomorrow is a winter month, and draws from 3 up bring
    // sun. The month is that of tomorrow: Kisaragi with draw 2 gives rain because Yayoi is past
    // winter. Satsuki gives rain even with draw 9, since Minaduki ignores the draw.
    const std::vector<Case> cases = {
        {GameDate::Satsuki, 0, Rainy},   {GameDate::Satsuki, 9, Rainy},
        {GameDate::Shiwasu, 2, Snowy},   {GameDate::Shiwasu, 3, Sunny},
        {GameDate::Mutsuki, 0, Snowy},   {GameDate::Shimoduki, 1, Snowy},
        {GameDate::Kisaragi, 2, Rainy},  {GameDate::Kisaragi, 3, Sunny},
        {GameDate::Minaduki, 2, Rainy},  {GameDate::Minaduki, 9, Sunny},
        {GameDate::Kannaduki, 0, Rainy}, {GameDate::Kannaduki, 5, Sunny},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.today.MonthValue()) + " draw " + std::to_string(c.draw));
        FixedDraws random({c.draw});
        EXPECT_EQ(WeatherEntity::SetWeatherAtRandom(c.today, random), c.expected);
        EXPECT_EQ(random.calls, 1u);  // drawn also when the month decides alone
    }
}

TEST(WeatherEntity, UpdateDayMovesTomorrowToTodayDrawsTheNextAndPublishesToday) {
    auto random = std::make_shared<FixedDraws>(std::vector<std::int32_t>{0, 9});
    WeatherEntity weather(Sunny, Snowy, random);
    std::vector<Weather> published;
    auto subscription = weather.TodayWeatherObservable().Subscribe(
        [&](const Weather& w) { published.push_back(w); });
    EXPECT_TRUE(published.empty());  // nothing is replayed

    weather.UpdateDay(GameDate::Mutsuki);  // tomorrow is Kisaragi, winter, draw 0
    EXPECT_EQ(weather.TodayWeather(), Snowy);
    EXPECT_EQ(weather.TomorrowWeather(), Snowy);
    weather.UpdateDay(GameDate::Kisaragi);  // tomorrow is Yayoi, draw 9
    // This snow was drawn by the first update, whereas the first update's own today came from the
    // constructor. The value is the same, yet it is published again.
    EXPECT_EQ(weather.TodayWeather(), Snowy);
    EXPECT_EQ(weather.TomorrowWeather(), Sunny);
    EXPECT_EQ(published, (std::vector<Weather>{Snowy, Snowy}));
}

TEST(WeatherEntity, ChangingEitherDayPublishesToday) {
    WeatherEntity weather(std::make_shared<FixedDraws>(std::vector<std::int32_t>{0}));
    EXPECT_EQ(weather.TodayWeather(), Sunny);
    EXPECT_EQ(weather.TomorrowWeather(), Sunny);
    std::vector<Weather> published;
    auto subscription = weather.TodayWeatherObservable().Subscribe(
        [&](const Weather& w) { published.push_back(w); });

    // Only tomorrow changes, but the stream still sends today's weather, which is the unchanged
    // Sunny. ChangeWeather below works the other way round and leaves tomorrow at Rainy.
    weather.SetTomorrowWeather(Rainy);
    EXPECT_EQ(weather.TomorrowWeather(), Rainy);
    weather.ChangeWeather(Snowy);
    EXPECT_EQ(weather.TomorrowWeather(), Rainy);
    EXPECT_EQ(published, (std::vector<Weather>{Sunny, Snowy}));
}

TEST(WeatherEntity, ReloadCopiesBothDaysAndPublishesToday) {
    WeatherEntity weather;
    std::vector<Weather> published;
    auto subscription = weather.TodayWeatherObservable().Subscribe(
        [&](const Weather& w) { published.push_back(w); });
    WeatherEntity slot(Rainy, Snowy);
    weather.Reload(&slot);
    EXPECT_EQ(weather.TodayWeather(), Rainy);
    EXPECT_EQ(weather.TomorrowWeather(), Snowy);
    EXPECT_EQ(published, std::vector<Weather>{Rainy});

    weather.Reload(nullptr);
    struct Other final : IReloadable {
        void Reload(const IReloadable*) override {}
    } other;
    weather.Reload(&other);
    // Neither null nor a reloadable of another class publishes, so the count stays at the one from
    // the slot.
    EXPECT_EQ(published.size(), 1u);
}

TEST(WeatherEntity, ASeededSourceGivesTheSameYearAndTheExpectedOdds) {
    // A year of days from one seed is the same every run.
    auto year = [](std::uint64_t seed) {
        // Each call builds its own source, so two equal years depend on the seed alone. The first
        // day noted is the starting Sunny that stood as tomorrow, and the last draw is never
        // noted.
        WeatherEntity weather(std::make_shared<RandomSource>(seed));
        std::vector<Weather> days;
        for (std::int32_t month = 0; month < GameDate::MonthCount; ++month) {
            weather.UpdateDay(GameDate(month));
            days.push_back(weather.TodayWeather());
        }
        return days;
    };
    EXPECT_EQ(year(7), year(7));

    // Over many draws: about 7 in 10 sunny, and never snow outside winter.
    RandomSource random(2024);
    std::map<Weather::Type, int> autumn;
    std::map<Weather::Type, int> winter;
    constexpr int Draws = 20000;
    for (int i = 0; i < Draws; ++i) {
        // Haduki's tomorrow lies outside winter and Shiwasu's lies in it, so the two maps count
        // rain and snow separately.
        ++autumn[WeatherEntity::SetWeatherAtRandom(GameDate::Haduki, random).WeatherType()];
        ++winter[WeatherEntity::SetWeatherAtRandom(GameDate::Shiwasu, random).WeatherType()];
    }
    // Three draws in ten are not sunny, hence 0.7 and 0.3. Over 20000 draws the standard deviation
    // is about 0.003, so a margin of 0.02 is wide, and the fixed seed repeats the same counts in
    // every run.
    EXPECT_NEAR(autumn[Weather::Type::Sunny] / double(Draws), 0.7, 0.02);
    EXPECT_NEAR(autumn[Weather::Type::Rainy] / double(Draws), 0.3, 0.02);
    // Indexing the map adds a zero count for a type that was never drawn, so the comparison also
    // works when the key is absent.
    EXPECT_EQ(autumn[Weather::Type::Snowy], 0);
    EXPECT_NEAR(winter[Weather::Type::Snowy] / double(Draws), 0.3, 0.02);
    EXPECT_EQ(winter[Weather::Type::Rainy], 0);
}

}  // namespace
}  // namespace vt
