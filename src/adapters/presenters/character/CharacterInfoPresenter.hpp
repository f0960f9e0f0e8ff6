#pragma once
// A character's detail page during play and from the title. A tap on any
// character button asks the rules for that character's page, which this
// presenter then fills and shows. During play (more than two scenes loaded) a
// tap on an event row offers the rewarded advert that reveals the event's
// hidden condition; once it has been watched, the character's page is asked
// for again so that it shows the condition. Rows tapped from the title are the
// title's replay presenter's (ScenarioTitlePresenter).
//
// One instance in the Common scene for the whole run; `Dispose` (or the
// destructor) ends its subscriptions. Failures of the views and of the advert
// check reach the caller unchanged. Main thread only.

#include <memory>
#include <vector>

#include "adapters/presenters/ads/IEventCondRewardAdView.hpp"
#include "adapters/presenters/character/ICharacterButtonView.hpp"
#include "adapters/presenters/character/ICharacterDetailedView.hpp"
#include "adapters/presenters/character/IEventSender.hpp"
#include "di/Lifecycle.hpp"
#include "rx/CompositeDisposable.hpp"
#include "rx/Subject.hpp"
#include "usecases/ports/presenters/ICharacterInfoPresenter.hpp"

namespace vt {

class ILoadedScenes;

class CharacterInfoPresenter final : public ICharacterInfoPresenter, public di::IDisposable {
public:
    // The scenes loaded at the title; more means a playthrough is in progress.
    static constexpr std::int32_t TitleSceneCount = 2;

    CharacterInfoPresenter(const std::vector<std::shared_ptr<ICharacterButtonView>>& buttons,
                           std::shared_ptr<IEventSender> eventSender,
                           std::shared_ptr<ICharacterDetailedView> characterDetailedView,
                           std::shared_ptr<IEventCondRewardAdView> eventCondRewardAdView,
                           std::shared_ptr<const ILoadedScenes> loadedScenes);
    ~CharacterInfoPresenter() override;
    CharacterInfoPresenter(const CharacterInfoPresenter&) = delete;
    CharacterInfoPresenter& operator=(const CharacterInfoPresenter&) = delete;

    rx::Observable<CharacterEnum> CharacterTypeObservable() const override {
        return _characterTypeSubject.AsObservable();
    }
    rx::Observable<bool> MuteObservable() const override { return _muteObservable; }
    tasks::Task<> ShowDetailedViewAsync(CharacterEnum character, std::string characterName,
                                        std::string subName, std::string description,
                                        std::vector<ScenarioInfo> scenarioInfo,
                                        std::optional<std::set<EventKey>> reachableEvents,
                                        std::optional<std::set<EventKey>> watchedEvents) override;
    void SendMessageBack() override;
    tasks::Task<bool> CanShowCondAsync(EventKey result) override;

    void Dispose() override;

private:
    void WatchRows(const ICharacterDetailedView::EventRows& rows);

    rx::Subject<CharacterEnum> _characterTypeSubject;
    rx::Observable<bool> _muteObservable;
    std::shared_ptr<IEventSender> _eventSender;
    std::shared_ptr<ICharacterDetailedView> _characterDetailedView;
    std::shared_ptr<IEventCondRewardAdView> _eventCondRewardAdView;
    std::shared_ptr<const ILoadedScenes> _loadedScenes;
    rx::CompositeDisposable _disposable;
};

}  // namespace vt
