/*
 * Listens for the character picked on the presenter and runs one detached coroutine per pick,
 * which gathers the names, description and event list and hands them over in a single call. The
 * event list is prepared by one child coroutine per entry, and these are joined before the view is
 * shown. Requests write to no member, so several can run side by side; the lifetime token is what
 * ties them to Dispose. The object has to be owned by a shared_ptr, because each coroutine keeps
 * it alive through its own copy.
 */
#include "usecases/screens/CharacterInfoUseCase.hpp"

#include <algorithm>
#include <exception>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "domain/EnumTraits.hpp"
#include "domain/EventKey.hpp"
#include "domain/LocalizeManager.hpp"
#include "domain/entities/EventEntity.hpp"
#include "domain/entities/SystemDataEntity.hpp"
#include "log/Log.hpp"
#include "tasks/Awaiters.hpp"
#include "tasks/TaskExceptions.hpp"
#include "tasks/WhenAll.hpp"
#include "usecases/ports/presenters/ICharacterInfoPresenter.hpp"
#include "usecases/ports/repositories/ICharacterInfoRepository.hpp"
#include "usecases/ports/repositories/IEventContentRepository.hpp"
#include "usecases/ports/system/ILoadedScenes.hpp"

namespace vt {

CharacterInfoUseCase::CharacterInfoUseCase(
    std::shared_ptr<const EventEntity> eventEntity,
    std::shared_ptr<const SystemDataEntity> systemDataEntity,
    std::shared_ptr<ICharacterInfoPresenter> characterInfoPresenter,
    std::shared_ptr<const ICharacterInfoRepository> characterInfoRepository,
    std::shared_ptr<const IEventContentRepository> eventContentRepository,
    std::shared_ptr<const ILoadedScenes> loadedScenes,
    std::shared_ptr<const LocalizeManager> localize, tasks::FrameScheduler& scheduler)
    : _eventEntity(std::move(eventEntity)),
      _systemDataEntity(std::move(systemDataEntity)),
      _characterInfoPresenter(std::move(characterInfoPresenter)),
      _characterInfoRepository(std::move(characterInfoRepository)),
      _eventContentRepository(std::move(eventContentRepository)),
      _loadedScenes(std::move(loadedScenes)),
      _localize(std::move(localize)),
      _scheduler(scheduler) {
    // The members are checked, not the parameters, which the initialiser list has already moved
    // from.
    if (!_eventEntity || !_systemDataEntity || !_characterInfoPresenter ||
        !_characterInfoRepository || !_eventContentRepository || !_loadedScenes || !_localize) {
        throw std::invalid_argument("CharacterInfoUseCase needs every collaborator");
    }
}

void CharacterInfoUseCase::Initialize() {
    // The subscription holds only a weak pointer, since it is kept in a member and a strong one
    // would make the object own itself.
    _characterInfoPresenter->CharacterTypeObservable()
        .Subscribe([weak = weak_from_this()](CharacterEnum character) {
            // weak_from_this gives an empty pointer when no shared_ptr owns the object, so that
            // mistake shows as the throw at a pick, not during Initialize.
            if (auto self = weak.lock()) {
                ShowAsync(std::move(self), character).Forget();
            } else {
                throw std::logic_error("CharacterInfoUseCase must be owned by a std::shared_ptr");
            }
        })
        .AddTo(_disposables);
}

// Subscriptions go first so that no new request can start, then the token ends the requests still
// waiting.
void CharacterInfoUseCase::Dispose() {
    _disposables.Dispose();
    _lifetime.Dispose();
}

// Static, with the owner passed by value: the coroutine frame holds that copy, so the members stay
// valid across every co_await even if the last outside owner lets go.
tasks::Task<> CharacterInfoUseCase::ShowAsync(std::shared_ptr<CharacterInfoUseCase> self,
                                              CharacterEnum character) {
    const tasks::CancellationToken token = self->_lifetime.Token();
    // Named before the co_await: g++ 12 destroys a lambda temporary of a
    // co_await expression twice.
    const auto charactersReady = [table = self->_characterInfoRepository] {
        return table->IsReady();
    };
    const auto contentReady = [table = self->_eventContentRepository] { return table->IsReady(); };
    try {
        // Both tables are needed before going on: the first feeds the texts and the list here, the
        // second feeds the titles looked up in ProcessEntryAsync.
        co_await tasks::WaitUntil(self->_scheduler, charactersReady, token);
        co_await tasks::WaitUntil(self->_scheduler, contentReady, token);

        const ICharacterInfoRepository& characters = *self->_characterInfoRepository;
        std::string name = characters.CharacterName(character);
        // The Japanese screen shows the romanised name beside the Japanese one.
        std::string subName =
            self->_localize->IsEnglish() ? std::string() : std::string(EnumName(character));
        std::string description = characters.Description(character);

        // Every entry is worked on at once (each may ask whether its condition
        // is unlocked); the list keeps the table's order.
        std::vector<tasks::Task<ScenarioInfo>> entries;
        for (const ScenarioInfo& info : characters.ScenarioInfoList(character)) {
            entries.push_back(ProcessEntryAsync(self, info));
        }
        std::vector<ScenarioInfo> scenarioInfo = co_await tasks::WhenAll(std::move(entries));
        // The entries are not given the token, so a Dispose during their wait is noticed here,
        // before anything more is read or shown.
        token.ThrowIfCancellationRequested();

        // An unset value means there is no playthrough, which differs from an empty set, meaning a
        // playthrough with no such events.
        std::optional<std::set<EventKey>> reachable;
        std::optional<std::set<EventKey>> watched;
        // With 2 scenes loaded both sets stay unset; with 3 they are filled.
        if (self->_loadedScenes->Count() > TitleSceneCount) {
            reachable = self->_eventEntity->ReachableEvents();
            // Creates the empty set before the loop, so a playthrough without any finished event
            // still passes a set. The loop then drops the dates and merges the keys of all days,
            // an event listed on two days counting once.
            watched.emplace();
            for (const auto& [date, keys] : self->_eventEntity->EventMap()) {
                watched->insert(keys.begin(), keys.end());
            }
        }
        co_await self->_characterInfoPresenter->ShowDetailedViewAsync(
            character, std::move(name), std::move(subName), std::move(description),
            std::move(scenarioInfo), std::move(reachable), std::move(watched));
    } catch (const tasks::OperationCanceledException&) {
        // Cancellation is an expected end and has its own handler, so it is logged as information
        // and not as an error.
        log::Info("The detail view of {} was not shown: the screen went away", EnumName(character));
    } catch (const std::exception& error) {
        log::Error("The detail view of {} could not be shown: {}", EnumName(character),
                   error.what());
    }
}

// Takes the entry by value, so the title and the hiding are applied to the coroutine's own copy
// and not to the element of the repository's list. It ends early for an entry with nothing to
// hide, and only an unseen event goes on to ask the presenter.
tasks::Task<ScenarioInfo> CharacterInfoUseCase::ProcessEntryAsync(
    std::shared_ptr<CharacterInfoUseCase> self, ScenarioInfo info) {
    const std::optional<EventKey> key = EnumFromName<EventKey>(info.EventKey());
    if (!key) {
        co_return info;  // no event of the game: shown as the table gives it
    }
    info.SetTitle(self->_eventContentRepository->Title(*key));
    // This list comes from the system record, not from the current playthrough, so an event seen
    // in an earlier run keeps its title in a new one.
    const std::vector<EventKey>& seen = self->_systemDataEntity->EventList();
    if (std::find(seen.begin(), seen.end(), *key) != seen.end()) {
        co_return info;
    }
    info.HideTitle();
    // Asked only for unseen events, and it may suspend; the other entries do not wait for this
    // answer, but the view does.
    const bool canShowCondition = co_await self->_characterInfoPresenter->CanShowCondAsync(*key);
    if (!canShowCondition) {
        info.HideCondition();
    }
    co_return info;
}

}  // namespace vt
