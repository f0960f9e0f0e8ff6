#pragma once
// The picture guide of the player's room. Its pages are built once, when the
// Daily scene loads, in the language then current; the guide's open state is
// relayed to the daily menu rules, which keep play paused while it is open.

#include <memory>
#include <utility>

#include "adapters/presenters/StreamRelay.hpp"
#include "adapters/presenters/tutorial/ITutorialView.hpp"
#include "di/Lifecycle.hpp"
#include "rx/CompositeDisposable.hpp"
#include "rx/Subject.hpp"
#include "usecases/ports/presenters/ITutorialPresenter.hpp"

namespace vt {

class TutorialPresenter final : public ITutorialPresenter, public di::IDisposable {
public:
    explicit TutorialPresenter(std::shared_ptr<ITutorialView> tutorialView)
        : _tutorialView(std::move(tutorialView)) {
        RelayTo(_tutorialView->ShowingObservable(), _isOpenSubject, _disposable);
        _tutorialView->Construct();
    }

    rx::Observable<bool> IsOpenObservable() const override { return _isOpenSubject.AsObservable(); }
    void ShowTutorial() override { _tutorialView->ShowView(); }

    void Dispose() override { _disposable.Dispose(); }

private:
    std::shared_ptr<ITutorialView> _tutorialView;
    rx::Subject<bool> _isOpenSubject;
    rx::CompositeDisposable _disposable;
};

}  // namespace vt
