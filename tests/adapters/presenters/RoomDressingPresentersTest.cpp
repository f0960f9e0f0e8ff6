/*
 * Checks how the room's tint, the weather outside and the dining table follow what the game tells
 * their presenters. Each presenter runs against a view that writes down the calls it gets, and the
 * tests compare those records, including their order. The tint and table presenters are tested
 * with fresh objects alone, but the current weather is shared by all weather presenters and
 * outlives each of them, so its tests reset it around every run.
 */
#include "adapters/presenters/atmosphere/AtmospherePresenter.hpp"
#include "adapters/presenters/atmosphere/FoodPresenter.hpp"
#include "adapters/presenters/atmosphere/OutsideWeatherPresenter.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vt {
namespace {

struct RecordingTint final : IAtmosphereView {
    std::vector<float> times;
    void SetTime(float time) override { times.push_back(time); }
};

TEST(AtmospherePresenter, PassesTheFractionOfTheDay) {
    auto view = std::make_shared<RecordingTint>();
    AtmospherePresenter presenter(view);
    presenter.SetTime(GameTime(0, 0));
    presenter.SetTime(GameTime(12, 0));
    presenter.SetTime(GameTime(23, 59));
    ASSERT_EQ(view->times.size(), 3U);
    EXPECT_EQ(view->times[0], 0.0F);
    // The fraction is the minute of the day over 1439, the last minute, and not over 1440. Noon is
    // therefore 720/1439, slightly more than a half, and 23:59 gives exactly 1.
    EXPECT_FLOAT_EQ(view->times[1], 720.0F / 1439.0F);
    EXPECT_EQ(view->times[2], 1.0F);  // exactly: the tint's last key is at 1
}

struct RecordingWeather final : IWeatherView {
    std::vector<std::string> calls;
    void Sun() override { calls.emplace_back("sun"); }
    void Rain() override { calls.emplace_back("rain"); }
    void Snow() override { calls.emplace_back("snow"); }
    void Dispose() override { calls.emplace_back("dispose"); }
};

class OutsideWeatherPresenterTest : public ::testing::Test {
protected:
    // The current weather is static, so a value left by one test would be the first thing the next
    // test's presenter shows. Resetting on both sides also protects tests outside this fixture.
    void SetUp() override { OutsideWeatherPresenter::ResetCurrentWeather(); }
    void TearDown() override { OutsideWeatherPresenter::ResetCurrentWeather(); }
};

TEST_F(OutsideWeatherPresenterTest, ShowsEachWeatherByItsType) {
    auto view = std::make_shared<RecordingWeather>();
    OutsideWeatherPresenter presenter(view);
    presenter.ChangeWeather(Weather(Weather::Type::Rainy));
    presenter.ChangeWeather(Weather(Weather::Type::Snowy));
    presenter.ChangeWeather(Weather(Weather::Type::Sunny));
    // The first "sun" is the first visit's weather, shown at construction.
    EXPECT_EQ(view->calls, (std::vector<std::string>{"sun", "rain", "snow", "sun"}));
}

TEST_F(OutsideWeatherPresenterTest, ADeckLoadedAgainShowsTheLastWeatherBeforeTheRulesSpeak) {
    auto first = std::make_shared<RecordingWeather>();
    {
        OutsideWeatherPresenter visit(first);
        visit.ChangeWeather(Weather(Weather::Type::Rainy));
        visit.Dispose();  // the deck's rules end as the player leaves
        // After Dispose the view gets no more calls, yet the change is still remembered in the
        // shared weather. That is why "snow" is missing from the first record and is the first
        // call in the second.
        visit.ChangeWeather(Weather(Weather::Type::Snowy));  // a change while away
    }
    EXPECT_EQ(first->calls, (std::vector<std::string>{"sun", "rain", "dispose"}));

    auto second = std::make_shared<RecordingWeather>();
    OutsideWeatherPresenter again(second);
    EXPECT_EQ(second->calls, std::vector<std::string>{"snow"});
    EXPECT_EQ(OutsideWeatherPresenter::CurrentWeather().WeatherType(), Weather::Type::Snowy);
}

// One object plays both views, so food and table calls land in a single list and their order
// relative to each other can be checked.
struct RecordingTable final : IFoodView, IDiningTableView {
    std::vector<std::string> calls;
    void ShowImage(bool isShowing) override { calls.push_back(isShowing ? "show food" : "hide food"); }
    void SetFood(FoodKey key) override { calls.push_back("food " + EnumName(key)); }
    void SwitchOn(bool isOn) override { calls.push_back(isOn ? "DiningTable" : "Table"); }
};

TEST(FoodPresenter, ServingMakesTheTableADiningTableAndClearingMakesItATableAgain) {
    auto table = std::make_shared<RecordingTable>();
    FoodPresenter presenter(table, table);
    const FoodKey dish = FoodKey::AppleOrange;
    presenter.SetDishes(dish);
    presenter.ClearDishes();
    // The food is set before it is shown, so the previous dish does not appear for a moment, and
    // the table switches after the food in both directions.
    EXPECT_EQ(table->calls, (std::vector<std::string>{"food " + EnumName(dish), "show food", "DiningTable",
                                                      "hide food", "Table"}));
}

}  // namespace
}  // namespace vt
