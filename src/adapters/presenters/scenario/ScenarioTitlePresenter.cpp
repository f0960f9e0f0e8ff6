/*
 * Relays event keys from the rows of the character detail page into the presenter's own subject.
 * The constructor sets up the whole path: each update of the rows has their tap streams merged,
 * filtered by the number of loaded scenes and forwarded. Outer and inner subscriptions share
 * `_disposable`, so one call ends them all.
 */
#include "adapters/presenters/scenario/ScenarioTitlePresenter.hpp"

#include <vector>

#include "usecases/ports/system/ILoadedScenes.hpp"

namespace vt {

ScenarioTitlePresenter::ScenarioTitlePresenter(
    std::shared_ptr<IScenarioTitleView> view,
    std::shared_ptr<ICharacterDetailedView> characterDetailedView,
    std::shared_ptr<const ILoadedScenes> loadedScenes)
    : _scenarioTitleView(std::move(view)), _loadedScenes(std::move(loadedScenes)) {
    characterDetailedView->UpdateObservable()
        .Subscribe([this](const ICharacterDetailedView::EventRows& rows) {
            std::vector<rx::Observable<EventKey>> taps;
            taps.reserve(rows.size());
            for (const auto& row : rows) {
                taps.push_back(row->EventKeyObservable());
            }
            // The count is read at each tap, not when the rows arrive: with two scenes loaded a
            // tap passes, with three it is dropped.
            auto atTheTitle = [loadedScenes = _loadedScenes](const EventKey&) {
                return loadedScenes->Count() <= TitleSceneCount;
            };
            rx::Merge(std::move(taps))
                .Where(atTheTitle)
                .Subscribe([this](EventKey key) { _eventKeySubject.OnNext(key); })
                .AddTo(_disposable);
        })
        .AddTo(_disposable);
}

ScenarioTitlePresenter::~ScenarioTitlePresenter() {
    // The callbacks capture `this`, so they must be cut off before the members go.
    Dispose();
}

void ScenarioTitlePresenter::Dispose() {
    _disposable.Dispose();
}

}  // namespace vt
