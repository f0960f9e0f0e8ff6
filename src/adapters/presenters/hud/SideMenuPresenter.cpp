/*
 * Fills in fallback header texts and joins each stream of the view to one of the presenter's own
 * subjects, so callers subscribe to the subjects and never to the view.
 */
#include "adapters/presenters/hud/SideMenuPresenter.hpp"

#include <utility>

#include "adapters/presenters/StreamRelay.hpp"

namespace vt {

SideMenuPresenter::SideMenuPresenter(std::shared_ptr<ISideMenuView> sideMenuView)
    : _sideMenuView(std::move(sideMenuView)) {}

void SideMenuPresenter::Construct(const std::string& playersName, const std::string& title) {
    // Each text falls back on its own: an empty name with a set title shows "？？？" beside that
    // title.
    _sideMenuView->Construct(playersName.empty() ? std::string(UnknownName) : playersName,
                             title.empty() ? std::string(UnknownTitle) : title);
}

void SideMenuPresenter::Initialize() {
    // The relays share one _disposable, so a single Dispose ends them together.
    RelayTo(_sideMenuView->IsOpenObservable(), _isOpenSubject, _disposable);
    RelayTo(_sideMenuView->OnClickSaveObservable(), _saveSubject, _disposable);
    RelayTo(_sideMenuView->OnClickLoadObservable(), _loadSubject, _disposable);
    RelayTo(_sideMenuView->OnClickSettingObservable(), _settingSubject, _disposable);
    RelayTo(_sideMenuView->OnClickEventObservable(), _eventSubject, _disposable);
    RelayTo(_sideMenuView->OnClickTitleObservable(), _titleSubject, _disposable);
}

}  // namespace vt
