/*
 * Hands the credits and the result screen to their views and returns the views' own tasks. The
 * player's closing of the screen travels separately, from the view through a subject to whoever
 * listens to `FinishObservable`.
 */
#include "adapters/presenters/ending/EndingPresenter.hpp"

namespace vt {

EndingPresenter::EndingPresenter(std::shared_ptr<IEndCreditRollView> endCreditRollView,
                                 std::shared_ptr<IEndingView> endingView)
    : _endCreditRollView(std::move(endCreditRollView)), _endingView(std::move(endingView)) {
    // The handler posts to `_finishSubject`, so the subscription is held in the member declared
    // after it, which is destroyed first.
    _finish = _endingView->FinishObservable().Subscribe(
        [this](const rx::Unit&) { _finishSubject.OnNext(); });
}

tasks::Task<> EndingPresenter::PlayAsync() {
    return _endCreditRollView->PlayMovieAsync();
}

tasks::Task<> EndingPresenter::ShowAsync(std::string endingCharacter, std::string endingTitle,
                                         std::string endingComment, EndingFigure endingFigure,
                                         std::string timeText, bool isNew,
                                         std::map<GameDate, std::vector<std::string>> eventMap,
                                         std::vector<RelationshipRank> interestColorList) {
    return _endingView->ShowAsync(std::move(endingCharacter), std::move(endingTitle),
                                  std::move(endingComment), endingFigure, std::move(timeText),
                                  isNew, std::move(eventMap), std::move(interestColorList));
}

}  // namespace vt
