#pragma once
// The title screen for the transit rules: they show it whenever the game
// returns to the title and start the title music each time it has opened. The
// open stream is the view's own, taken once, so a subscriber also hears of the
// first showing at the end of the boot. Bound in the Common scene.

#include <memory>
#include <utility>

#include "adapters/presenters/title/ITitleView.hpp"
#include "usecases/ports/presenters/ITitlePresenter.hpp"

namespace vt {

class TitlePresenter final : public ITitlePresenter {
public:
    explicit TitlePresenter(std::shared_ptr<ITitleView> titleView)
        : _titleView(std::move(titleView)), _openObservable(_titleView->OpenObservable()) {}

    rx::Observable<rx::Unit> OpenObservable() const override { return _openObservable; }
    void ShowTitleView() override { _titleView->ShowView(); }

private:
    std::shared_ptr<ITitleView> _titleView;
    rx::Observable<rx::Unit> _openObservable;
};

}  // namespace vt
