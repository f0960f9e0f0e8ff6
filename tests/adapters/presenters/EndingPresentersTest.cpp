// The ending presenters: credits, the result screen and its close, and the
// ending candidate chosen on the selection screen.

#include <gtest/gtest.h>

#include <vector>

#include "adapters/presenters/ending/EndingPresenter.hpp"
#include "adapters/presenters/ending/EndingSelectPresenter.hpp"
#include "rx/CompositeDisposable.hpp"
#include "support/FakeCalls.hpp"

namespace vt::testing {
namespace {

class FakeEndCreditRollView final : public IEndCreditRollView {
public:
    // Each call gets a task that stays pending until the test calls Complete or Fail, so the test
    // decides when the movie ends.
    fakes::TaskCalls<void> PlayMovieAsyncCalls;
    tasks::Task<> PlayMovieAsync() override { return PlayMovieAsyncCalls.Invoke(); }
};

class FakeEndingView final : public IEndingView {
public:
    // One entry is kept for each ShowAsync call. It holds its own copies, so the test can compare
    // them after the call has returned.
    struct Shown {
        std::string endingCharacter, endingTitle, endingComment;
        EndingFigure endingFigure;
        std::string timeText;
        bool isNew;
        std::map<GameDate, std::vector<std::string>> eventMap;
        std::vector<RelationshipRank> interestColorList;
    };
    std::vector<Shown> shown;
    fakes::TaskCalls<void> ShowAsyncCalls;
    // Closing the screen is kept apart from ShowAsyncCalls. A test can therefore complete the
    // showing without closing, and tell which of the two the presenter reacts to.
    rx::Subject<rx::Unit> FinishSubject;

    tasks::Task<> ShowAsync(std::string endingCharacter, std::string endingTitle,
                            std::string endingComment, EndingFigure endingFigure,
                            std::string timeText, bool isNew,
                            std::map<GameDate, std::vector<std::string>> eventMap,
                            std::vector<RelationshipRank> interestColorList) override {
        // The values fill Shown by position. Character, title and comment are all strings, so a
        // changed order in the struct would still compile and mix them up.
        shown.push_back({endingCharacter, endingTitle, endingComment, endingFigure, timeText, isNew,
                         eventMap, interestColorList});
        return ShowAsyncCalls.Invoke();
    }
    rx::Observable<rx::Unit> FinishObservable() const override {
        return FinishSubject.AsObservable();
    }
};

class FakeEndingSelectCharacterView final : public IEndingSelectCharacterView {
public:
    // The test plays the part of the player by pushing a character into this subject.
    rx::Subject<CharacterEnum> Picks;
    rx::Observable<CharacterEnum> CharacterObservable() const override {
        return Picks.AsObservable();
    }
};

TEST(EndingPresenter, CreditsThenAScreenThatCompletesWhenShownAndFinishesWhenClosed) {
    auto credits = std::make_shared<FakeEndCreditRollView>();
    auto screen = std::make_shared<FakeEndingView>();
    EndingPresenter presenter(credits, screen);
    // Declared before the subscriptions, so it is destroyed after them and the reference held by
    // the lambda stays valid.
    int finishes = 0;
    rx::CompositeDisposable subscriptions;
    presenter.FinishObservable()
        .Subscribe([&](const rx::Unit&) { ++finishes; })
        .AddTo(subscriptions);

    auto play = presenter.PlayAsync();
    // The task has to stay open while the movie runs. It then completes directly inside
    // Complete(), as no scheduler or frame is involved here.
    EXPECT_FALSE(play.IsCompleted());
    credits->PlayMovieAsyncCalls.Complete();
    EXPECT_TRUE(play.IsCompleted());

    // One date carries two titles, so the comparison below covers both the key and the order of
    // the list under it.
    std::map<GameDate, std::vector<std::string>> events{{GameDate(0), {"Breakfast", "Deck walk"}}};
    auto show = presenter.ShowAsync("Ebisu", "Fair winds", "A comment", EndingFigure::Goddess,
                                    "2024-05-03 14:03", true, events,
                                    {RelationshipRank::Black, RelationshipRank::Transparent});
    // Completing the view's task means the screen is up. ShowAsync must end at this point and must
    // not wait for the player to close it.
    screen->ShowAsyncCalls.Complete();
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_EQ(finishes, 0);  // shown, not closed
    // A fatal check, because the next line reads element 0 and would be out of bounds on an empty
    // list.
    ASSERT_EQ(screen->shown.size(), 1U);
    const auto& shown = screen->shown[0];
    EXPECT_EQ(shown.endingCharacter, "Ebisu");
    EXPECT_EQ(shown.endingTitle, "Fair winds");
    EXPECT_EQ(shown.endingComment, "A comment");
    EXPECT_EQ(shown.endingFigure, EndingFigure::Goddess);
    EXPECT_EQ(shown.timeText, "2024-05-03 14:03");
    EXPECT_TRUE(shown.isNew);
    EXPECT_EQ(shown.eventMap, events);
    EXPECT_EQ(shown.interestColorList.size(), 2U);

    // Two closes must be counted as two: the relay neither stops after the first one nor merges
    // them.
    screen->FinishSubject.OnNext();
    screen->FinishSubject.OnNext();
    EXPECT_EQ(finishes, 2);
}

TEST(EndingPresenter, AFailureOfTheCreditsReachesTheRules) {
    auto credits = std::make_shared<FakeEndCreditRollView>();
    EndingPresenter presenter(credits, std::make_shared<FakeEndingView>());
    auto play = presenter.PlayAsync();
    // The movie fails after PlayAsync has already returned, so the error cannot come out of that
    // call. It is kept in the task and thrown when Result() is asked for.
    credits->PlayMovieAsyncCalls.Fail(std::make_exception_ptr(std::runtime_error("no credits")));
    EXPECT_THROW(play.Result(), std::runtime_error);
}

TEST(EndingSelectPresenter, EachPickOfAnyCandidateArrivesOnceTaggedWithItsCharacter) {
    auto benten = std::make_shared<FakeEndingSelectCharacterView>();
    auto hotei = std::make_shared<FakeEndingSelectCharacterView>();
    EndingSelectPresenter presenter({benten, hotei});
    std::vector<CharacterEnum> picks;
    rx::CompositeDisposable subscriptions;
    presenter.CharacterObservable()
        .Subscribe([&](CharacterEnum c) { picks.push_back(c); })
        .AddTo(subscriptions);
    // The picks come in the opposite order to the list given to the presenter. The expected vector
    // therefore shows the order of arrival, and its exact length shows that no pick is doubled.
    hotei->Picks.OnNext(CharacterEnum::Hotei);
    benten->Picks.OnNext(CharacterEnum::Benten);
    EXPECT_EQ(picks, std::vector<CharacterEnum>({CharacterEnum::Hotei, CharacterEnum::Benten}));

    // With no candidates there is nothing to merge. Building the presenter and subscribing must
    // still work, and no value may arrive.
    EndingSelectPresenter none({});
    bool any = false;
    none.CharacterObservable().Subscribe([&](CharacterEnum) { any = true; }).AddTo(subscriptions);
    EXPECT_FALSE(any);
}

}  // namespace
}  // namespace vt::testing
