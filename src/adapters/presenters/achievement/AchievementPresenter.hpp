#pragma once
// The achievements screen: the fourteen achievement rows (a tap on an obtained
// one shows its message), the endings collection by character (a tap on a
// title is passed to the rules, which show its comment) and the message line.
// Each opening rebuilds both lists; the subscriptions of destroyed rows stay
// silent. One instance in the Common scene for the whole run; `Dispose` (or the
// destructor) ends its subscriptions. Main thread only.

#include <memory>

#include "adapters/presenters/achievement/IAchievementItemContainerView.hpp"
#include "adapters/presenters/achievement/IAchievementMessageView.hpp"
#include "adapters/presenters/achievement/ISystemEndingsItemContainerView.hpp"
#include "di/Lifecycle.hpp"
#include "rx/CompositeDisposable.hpp"
#include "rx/Subject.hpp"
#include "usecases/ports/presenters/IAchievementPresenter.hpp"

namespace vt {

class AchievementPresenter final : public IAchievementPresenter, public di::IDisposable {
public:
    AchievementPresenter(
        std::shared_ptr<IAchievementItemContainerView> achievementItemContainerView,
        std::shared_ptr<IAchievementMessageView> achievementMessageView,
        std::shared_ptr<ISystemEndingsItemContainerView> systemEndingsItemContainerView);
    ~AchievementPresenter() override;
    AchievementPresenter(const AchievementPresenter&) = delete;
    AchievementPresenter& operator=(const AchievementPresenter&) = delete;

    void SpawnAchievementItems(const std::vector<AchievementItem>& achievementItem) override;
    void SpawnEndingItem(CharacterEnum character, const std::vector<std::string>& titles) override;
    void ResetItem() override;
    rx::Observable<rx::Unit> OpenObservable() const override { return _openObservable; }
    rx::Observable<std::string> ClickedEndingObservable() const override {
        return _clickedEndingSubject.AsObservable();
    }
    void ShowMessage(const std::string& message) override;

    void Dispose() override;

private:
    std::shared_ptr<IAchievementItemContainerView> _achievementItemContainerView;
    std::shared_ptr<IAchievementMessageView> _achievementMessageView;
    std::shared_ptr<ISystemEndingsItemContainerView> _systemEndingsItemContainerView;
    rx::Observable<rx::Unit> _openObservable;
    rx::Subject<std::string> _clickedEndingSubject;
    rx::CompositeDisposable _disposable;
};

}  // namespace vt
