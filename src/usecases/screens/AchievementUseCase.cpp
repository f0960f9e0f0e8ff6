/*
 * Fills the achievement screen each time it opens and answers a click on an ending with that
 * ending's comment. Open reads the system data afresh, so what was unlocked since the last opening
 * shows up without a subscription to it. A click brings back only the title text, not the key, so
 * the endings are searched again by title to find the comment. Both streams are handled from
 * Initialize until Dispose.
 */
#include "usecases/screens/AchievementUseCase.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "domain/EnumTraits.hpp"
#include "domain/EventKeyExtend.hpp"
#include "domain/entities/SystemDataEntity.hpp"
#include "log/Log.hpp"
#include "usecases/ports/presenters/IAchievementPresenter.hpp"
#include "usecases/ports/repositories/IAchievementItemRepository.hpp"
#include "usecases/ports/repositories/IEndingInfoRepository.hpp"
#include "usecases/ports/repositories/IEventContentRepository.hpp"

namespace vt {

AchievementUseCase::AchievementUseCase(
    std::shared_ptr<const SystemDataEntity> systemDataEntity,
    std::shared_ptr<IAchievementPresenter> achievementPresenter,
    std::shared_ptr<const IEndingInfoRepository> endingInfoRepository,
    std::shared_ptr<const IEventContentRepository> eventContentRepository,
    std::shared_ptr<IAchievementItemRepository> achievementItemRepository)
    : _systemDataEntity(std::move(systemDataEntity)),
      _achievementPresenter(std::move(achievementPresenter)),
      _endingInfoRepository(std::move(endingInfoRepository)),
      _eventContentRepository(std::move(eventContentRepository)),
      _achievementItemRepository(std::move(achievementItemRepository)) {
    // Tests the members, since the parameters have been moved from by now. The other methods rely
    // on this and use the pointers unchecked.
    if (!_systemDataEntity || !_achievementPresenter || !_endingInfoRepository ||
        !_eventContentRepository || !_achievementItemRepository) {
        throw std::invalid_argument("AchievementUseCase needs every collaborator");
    }
}

void AchievementUseCase::Initialize() {
    // Both handlers capture a plain this, so the subscriptions must end before the object is
    // destroyed.
    _achievementPresenter->OpenObservable().Subscribe([this] { Open(); }).AddTo(_disposables);
    _achievementPresenter->ClickedEndingObservable()
        .Where([](const std::string& title) { return title != UnseenEndingTitle; })
        .Subscribe([this](const std::string& title) {
            try {
                _achievementPresenter->ShowMessage(ConvertEventTitleTextToDescription(title));
            } catch (const std::exception& error) {
                // A title the screen was never given, or a comment row missing:
                // the message line stays as it was.
                log::Warning("No comment for the ending titled \"{}\": {}", title, error.what());
            }
        })
        .AddTo(_disposables);
}

void AchievementUseCase::Dispose() {
    _disposables.Dispose();
}

// Keys follow the enum's member order, which fixes the order of the titles on screen. A character
// without endings gives an empty list.
std::vector<EventKey> AchievementUseCase::EndingKeys(CharacterEnum person) {
    std::vector<EventKey> keys;
    for (const auto& member : EnumMembers<EventKey>()) {
        if (EventKeyExtend::IsEnding(member.value) &&
            EventKeyExtend::GetCharacter(member.value) == person) {
            keys.push_back(member.value);
        }
    }
    return keys;
}

std::string AchievementUseCase::ConvertEventTitleTextToDescription(const std::string& title) const {
    // Members come in ascending value order, so two endings sharing a title
    // resolve to the lower key.
    for (const auto& member : EnumMembers<EventKey>()) {
        const EventKey key = member.value;
        if (EventKeyExtend::IsEnding(key) && _eventContentRepository->Title(key) == title) {
            // A title "A" whose comment is "B" gives "【A】 B".
            return "【" + title + "】 " + _endingInfoRepository->Comment(key);
        }
    }
    throw std::out_of_range("no ending is titled \"" + title + "\"");
}

void AchievementUseCase::Open() {
    _achievementPresenter->ShowMessage("");
    // The reset comes before both kinds of spawn, as a later one would act on the new items too.
    _achievementPresenter->ResetItem();
    _achievementPresenter->SpawnAchievementItems(
        _achievementItemRepository->GetList(_systemDataEntity->EventList()));
    for (const auto& person : EnumMembers<CharacterEnum>()) {
        _achievementPresenter->SpawnEndingItem(person.value, EndingTitles(person.value));
    }
}

std::vector<std::string> AchievementUseCase::EndingTitles(CharacterEnum person) const {
    const std::vector<EventKey>& seen = _systemDataEntity->EndingList();
    std::vector<std::string> titles;
    for (const EventKey key : EndingKeys(person)) {
        const bool isSeen = std::find(seen.begin(), seen.end(), key) != seen.end();
        // An unseen ending keeps its place in the list: with three endings and only the second
        // seen, the result is placeholder, title, placeholder. The order of the seen list has no
        // effect.
        titles.push_back(isSeen ? _eventContentRepository->Title(key)
                                : std::string(UnseenEndingTitle));
    }
    return titles;
}

}  // namespace vt
