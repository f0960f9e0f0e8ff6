/*
 * Feeds two sources into one subject, character button taps and watched adverts, so a listener of
 * `CharacterTypeObservable` handles a first opening and a rebuild alike. The constructor makes
 * these subscriptions and hands each rebuilt event list to `WatchRows`, which subscribes to its
 * rows. `ShowDetailedViewAsync` works the other way and pushes data into the view in a fixed
 * order. The subscriptions share one disposable and capture the presenter, so they must end before
 * it does.
 */
#include "adapters/presenters/character/CharacterInfoPresenter.hpp"

#include "domain/EventKeyExtend.hpp"
#include "usecases/ports/system/ILoadedScenes.hpp"

namespace vt {

CharacterInfoPresenter::CharacterInfoPresenter(
    const std::vector<std::shared_ptr<ICharacterButtonView>>& buttons,
    std::shared_ptr<IEventSender> eventSender,
    std::shared_ptr<ICharacterDetailedView> characterDetailedView,
    std::shared_ptr<IEventCondRewardAdView> eventCondRewardAdView,
    std::shared_ptr<const ILoadedScenes> loadedScenes)
    : _eventSender(std::move(eventSender)),
      _characterDetailedView(std::move(characterDetailedView)),
      _eventCondRewardAdView(std::move(eventCondRewardAdView)),
      _loadedScenes(std::move(loadedScenes)) {
    std::vector<rx::Observable<CharacterEnum>> taps;
    taps.reserve(buttons.size());
    for (const auto& button : buttons) {
        taps.push_back(button->CharacterTypeObservable());
    }
    rx::Merge(std::move(taps))
        .Subscribe([this](CharacterEnum character) { _characterTypeSubject.OnNext(character); })
        .AddTo(_disposable);
    _characterDetailedView->UpdateObservable()
        .Subscribe([this](const ICharacterDetailedView::EventRows& rows) { WatchRows(rows); })
        .AddTo(_disposable);
    // A watched reveal advert rebuilds the page of the event's character, which
    // now shows the condition.
    _eventCondRewardAdView->ShowAdObservable()
        .Subscribe([this](EventKey key) {
            _characterTypeSubject.OnNext(EventKeyExtend::GetCharacter(key));
        })
        .AddTo(_disposable);
    _muteObservable = _eventCondRewardAdView->MuteObservable();
}

CharacterInfoPresenter::~CharacterInfoPresenter() {
    Dispose();
}

void CharacterInfoPresenter::Dispose() {
    _disposable.Dispose();
}

// Runs for every rebuilt list and adds to the subscriptions of earlier lists without removing
// them; those fall silent because a row's stream ends when the row is destroyed.
void CharacterInfoPresenter::WatchRows(const ICharacterDetailedView::EventRows& rows) {
    std::vector<rx::Observable<EventKey>> taps;
    taps.reserve(rows.size());
    for (const auto& row : rows) {
        taps.push_back(row->EventKeyObservable());
    }
    // Tested at each tap, not when subscribing, so a row follows the scene count of that moment:
    // with 2 scenes loaded the tap is dropped, with 3 it passes.
    auto duringPlay = [loadedScenes = _loadedScenes](const EventKey&) {
        return loadedScenes->Count() > TitleSceneCount;
    };
    rx::Merge(std::move(taps))
        .Where(duringPlay)
        .Subscribe([this](EventKey key) { _eventCondRewardAdView->ShowPopup(key); })
        .AddTo(_disposable);
}

tasks::Task<> CharacterInfoPresenter::ShowDetailedViewAsync(
    CharacterEnum character, std::string characterName, std::string subName,
    std::string description, std::vector<ScenarioInfo> scenarioInfo,
    std::optional<std::set<EventKey>> reachableEvents,
    std::optional<std::set<EventKey>> watchedEvents) {
    // Holds the view across the waits, also if the presenter goes meanwhile.
    auto view = _characterDetailedView;
    // Portrait and names are awaited first; if that fails, the exception leaves from the wait and
    // the page is neither filled nor opened. Text and rows follow, so the page opens with its
    // content already set.
    auto portrait =
        view->SetCharacterAsync(character, std::move(characterName), std::move(subName));
    co_await portrait;
    view->SetInformation(std::move(description), std::move(scenarioInfo),
                         std::move(reachableEvents), std::move(watchedEvents));
    auto shown = view->ShowAsync();
    co_await shown;
}

void CharacterInfoPresenter::SendMessageBack() {
    _eventSender->SendBackCharacterDetailed();
}

tasks::Task<bool> CharacterInfoPresenter::CanShowCondAsync(EventKey result) {
    return _eventCondRewardAdView->IsWithinOneHourOfWatchingAsync(result);
}

}  // namespace vt
