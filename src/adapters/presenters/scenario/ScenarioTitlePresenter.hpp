#pragma once
// The scenario engine as the title screen uses it: the new-game reset of the
// engine (parameters to their defaults, the scenario from its beginning), and
// the events tapped on a character's detail page opened from the title, which
// the event runner replays. Only taps made at the title count (fewer than three
// scenes loaded); during play the same rows offer the reveal advert instead
// (CharacterInfoPresenter).
//
// One instance in the Scenario scene for the whole run; `Dispose` (or the
// destructor) ends its subscriptions. Main thread only.

#include <memory>

#include "adapters/presenters/character/ICharacterDetailedView.hpp"
#include "adapters/presenters/scenario/IScenarioTitleView.hpp"
#include "di/Lifecycle.hpp"
#include "rx/CompositeDisposable.hpp"
#include "rx/Subject.hpp"
#include "usecases/ports/presenters/IScenarioTitlePresenter.hpp"

namespace vt {

class ILoadedScenes;

class ScenarioTitlePresenter final : public IScenarioTitlePresenter, public di::IDisposable {
public:
    // More scenes than these means a room and a base scene are loaded: play.
    static constexpr std::int32_t TitleSceneCount = 2;

    ScenarioTitlePresenter(std::shared_ptr<IScenarioTitleView> view,
                           std::shared_ptr<ICharacterDetailedView> characterDetailedView,
                           std::shared_ptr<const ILoadedScenes> loadedScenes);
    ~ScenarioTitlePresenter() override;
    ScenarioTitlePresenter(const ScenarioTitlePresenter&) = delete;
    ScenarioTitlePresenter& operator=(const ScenarioTitlePresenter&) = delete;

    rx::Observable<EventKey> EventKeyObservable() const override {
        return _eventKeySubject.AsObservable();
    }
    void GameStart() override { _scenarioTitleView->GameStart(); }
    void JumpLabel(const std::string& label) override { _scenarioTitleView->JumpLabel(label); }

    void Dispose() override;

private:
    std::shared_ptr<IScenarioTitleView> _scenarioTitleView;
    std::shared_ptr<const ILoadedScenes> _loadedScenes;
    rx::Subject<EventKey> _eventKeySubject;
    rx::CompositeDisposable _disposable;
};

}  // namespace vt
