/*
 * Records the credits and the ending screen as two separate awaitable calls, and offers a subject
 * for the screen's closing. The test controls three independent moments: the end of PlayAsync, the
 * end of ShowAsync and the publish on FinishSubject. Completing one triggers none of the others.
 */
#pragma once
// A recording fake of the credits and the ending screen; the test finishes
// each and closes the screen by publishing.

#include <map>
#include <string>
#include <vector>

#include "rx/Subject.hpp"
#include "support/FakeCalls.hpp"
#include "usecases/ports/presenters/IEndingPresenter.hpp"

namespace vt::fakes {

class FakeEndingPresenter final : public IEndingPresenter {
public:
    using EventMap = std::map<GameDate, std::vector<std::string>>;

    TaskCalls<void> PlayAsyncCalls;
    // The strings before the figure are character, title and comment, and the one after it is the
    // time text. As all four share a type, a mix-up among them would compile and show up only in
    // the recorded values.
    TaskCalls<void, std::string, std::string, std::string, EndingFigure, std::string, bool,
              EventMap, std::vector<RelationshipRank>>
        ShowAsyncCalls;
    // Unit carries no data; the publish itself is the signal.
    rx::Subject<rx::Unit> FinishSubject;

    tasks::Task<> PlayAsync() override { return PlayAsyncCalls.Invoke(); }
    tasks::Task<> ShowAsync(std::string endingCharacter, std::string endingTitle,
                            std::string endingComment, EndingFigure endingFigure,
                            std::string timeText, bool isNew, EventMap eventMap,
                            std::vector<RelationshipRank> interestColorList) override {
        return ShowAsyncCalls.Invoke(std::move(endingCharacter), std::move(endingTitle),
                                     std::move(endingComment), endingFigure, std::move(timeText),
                                     isNew, std::move(eventMap), std::move(interestColorList));
    }
    rx::Observable<rx::Unit> FinishObservable() const override {
        return FinishSubject.AsObservable();
    }
};

}  // namespace vt::fakes
