/*
 * Connects the achievements views to the rules: row taps are answered here through the message
 * view, while ending taps are forwarded through `_clickedEndingSubject`. Both spawn methods add
 * their subscriptions to `_disposable`, which `ResetItem` leaves untouched.
 */
#include "adapters/presenters/achievement/AchievementPresenter.hpp"

#include <vector>

#include "domain/EnumTraits.hpp"
#include "log/Log.hpp"

namespace vt {

// The open stream is taken from the member because the parameter has been moved from by then; this
// needs `_openObservable` to stay declared after the view.
AchievementPresenter::AchievementPresenter(
    std::shared_ptr<IAchievementItemContainerView> achievementItemContainerView,
    std::shared_ptr<IAchievementMessageView> achievementMessageView,
    std::shared_ptr<ISystemEndingsItemContainerView> systemEndingsItemContainerView)
    : _achievementItemContainerView(std::move(achievementItemContainerView)),
      _achievementMessageView(std::move(achievementMessageView)),
      _systemEndingsItemContainerView(std::move(systemEndingsItemContainerView)),
      _openObservable(_systemEndingsItemContainerView->OpenObservable()) {}

AchievementPresenter::~AchievementPresenter() {
    Dispose();
}

void AchievementPresenter::Dispose() {
    _disposable.Dispose();
}

void AchievementPresenter::SpawnAchievementItems(
    const std::vector<AchievementItem>& achievementItem) {
    std::vector<rx::Observable<AchievementItem>> rows;
    rows.reserve(achievementItem.size());
    for (const auto& item : achievementItem) {
        rows.push_back(_achievementItemContainerView->Construct(item));
    }
    // Captures the shared pointer instead of `this`, so the handler itself keeps the message view
    // alive.
    auto showMessage = [view = _achievementMessageView](const AchievementItem& clicked) {
        view->Show(clicked.message);
    };
    rx::Merge(std::move(rows)).Subscribe(showMessage).AddTo(_disposable);
}

void AchievementPresenter::SpawnEndingItem(CharacterEnum character,
                                           const std::vector<std::string>& titles) {
    _systemEndingsItemContainerView->Construct(character, titles);
    // `Construct` appends, so the new block's stream is the last. Taking only that one avoids
    // subscribing earlier blocks again: three characters in a row use streams 0, 1 and 2.
    const auto& blocks = _systemEndingsItemContainerView->ClickedCollection();
    // `back()` on an empty vector is undefined behaviour.
    if (blocks.empty()) {
        log::Warning("The endings collection added no block for {}", EnumName(character));
        return;
    }
    blocks.back()
        .Subscribe([this](const std::string& title) { _clickedEndingSubject.OnNext(title); })
        .AddTo(_disposable);
}

void AchievementPresenter::ResetItem() {
    _achievementItemContainerView->DestroyAll();
    _systemEndingsItemContainerView->DestroyAll();
}

void AchievementPresenter::ShowMessage(const std::string& message) {
    _achievementMessageView->Show(message);
}

}  // namespace vt
