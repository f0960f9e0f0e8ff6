/*
 * Shows that the outside view gets today's weather as soon as the use case is initialised and
 * again at each later publication, until Dispose releases the presenter and ends the listening.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "domain/Weather.hpp"
#include "domain/entities/WeatherEntity.hpp"
#include "support/presenters/FakeOutsideWeatherPresenter.hpp"
#include "usecases/daily/OutsideWeatherUseCase.hpp"

namespace vt {
namespace {

constexpr Weather Sunny{Weather::Type::Sunny};
constexpr Weather Rainy{Weather::Type::Rainy};
constexpr Weather Snowy{Weather::Type::Snowy};

TEST(OutsideWeatherUseCase, TheDeckShowsTodaysWeatherAtOnceThenEveryPublication) {
    // Today and tomorrow differ, so showing the wrong one would fail the test.
    auto weather = std::make_shared<WeatherEntity>(Snowy, Sunny);
    auto presenter = std::make_shared<fakes::FakeOutsideWeatherPresenter>();
    OutsideWeatherUseCase useCase(weather, presenter);

    useCase.Initialize();
    // Snow is shown before any weather change is published.
    EXPECT_EQ(presenter->ChangeWeatherCalls.All(), (std::vector<Weather>{Snowy}));

    weather->ChangeWeather(Rainy);
    weather->SetTomorrowWeather(Snowy);  // republishes today's
    EXPECT_EQ(presenter->ChangeWeatherCalls.All(), (std::vector<Weather>{Snowy, Rainy, Rainy}));
}

TEST(OutsideWeatherUseCase, DisposeReleasesThePresenterOnceAndStopsListening) {
    auto weather = std::make_shared<WeatherEntity>(Sunny, Sunny);
    auto presenter = std::make_shared<fakes::FakeOutsideWeatherPresenter>();
    OutsideWeatherUseCase useCase(weather, presenter);
    useCase.Initialize();

    useCase.Dispose();
    useCase.Dispose();
    // Published after the end, so the one call counted below is the sunny weather shown by
    // Initialize. The second Dispose must not release the presenter again.
    weather->ChangeWeather(Rainy);

    EXPECT_EQ(presenter->DisposeCalls.Count(), 1u);
    EXPECT_EQ(presenter->ChangeWeatherCalls.Count(), 1u);
}

}  // namespace
}  // namespace vt
