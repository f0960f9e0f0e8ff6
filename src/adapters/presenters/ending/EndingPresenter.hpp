#pragma once
// Carries the year-end ending from the ending rules to the screen: rolls the
// credits, shows the ending result screen, and tells the rules when the player
// has closed it (they then return to the title). Showing completes once the
// screen is up, not when it is closed. One instance in the Common scene for the
// whole run; failures of the views reach the rules unchanged.

#include <memory>

#include "adapters/presenters/ending/IEndCreditRollView.hpp"
#include "adapters/presenters/ending/IEndingView.hpp"
#include "rx/Subject.hpp"
#include "rx/Subscription.hpp"
#include "usecases/ports/presenters/IEndingPresenter.hpp"

namespace vt {

class EndingPresenter final : public IEndingPresenter {
public:
    EndingPresenter(std::shared_ptr<IEndCreditRollView> endCreditRollView,
                    std::shared_ptr<IEndingView> endingView);

    tasks::Task<> PlayAsync() override;
    tasks::Task<> ShowAsync(std::string endingCharacter, std::string endingTitle,
                            std::string endingComment, EndingFigure endingFigure,
                            std::string timeText, bool isNew,
                            std::map<GameDate, std::vector<std::string>> eventMap,
                            std::vector<RelationshipRank> interestColorList) override;
    rx::Observable<rx::Unit> FinishObservable() const override {
        return _finishSubject.AsObservable();
    }

private:
    std::shared_ptr<IEndCreditRollView> _endCreditRollView;
    std::shared_ptr<IEndingView> _endingView;
    rx::Subject<rx::Unit> _finishSubject;
    // Lives as long as the presenter.
    rx::Subscription _finish;
};

}  // namespace vt
