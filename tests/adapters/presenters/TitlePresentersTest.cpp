#include "adapters/presenters/title/SettingPresenter.hpp"
#include "adapters/presenters/title/TitlePresenter.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "rx/Subject.hpp"

namespace vt {
namespace {

struct TitleScreen final : ITitleView {
    rx::Subject<rx::Unit> opened;
    int shows = 0;
    rx::Observable<rx::Unit> OpenObservable() const override { return opened.AsObservable(); }
    // The title screen reports that it opened once its transition is over; the
    // boot view also shows it, without this call.
    void ShowView() override { ++shows; }
};

TEST(TitlePresenter, ReportsEveryShowingOfTheTitleHoweverItCame) {
    auto screen = std::make_shared<TitleScreen>();
    TitlePresenter presenter(screen);
    int heard = 0;
    auto subscription = presenter.OpenObservable().Subscribe([&](rx::Unit) { ++heard; });

    screen->opened.OnNext();  // the boot view handed over to the title
    presenter.ShowTitleView();  // a return to the title
    screen->opened.OnNext();
    EXPECT_EQ(screen->shows, 1);
    EXPECT_EQ(heard, 2);
}

struct SettingScreen final : ISettingView {
    int opens = 0;
    int redraws = 0;
    void Open() override { ++opens; }
    void ResetTitle() override { ++redraws; }
};

TEST(SettingPresenter, OpensAndRedrawsTheScreen) {
    auto screen = std::make_shared<SettingScreen>();
    SettingPresenter presenter(screen);
    presenter.ResetTitle();  // hidden: redrawn all the same
    presenter.Open();
    EXPECT_EQ(screen->redraws, 1);
    EXPECT_EQ(screen->opens, 1);
}

}  // namespace
}  // namespace vt
