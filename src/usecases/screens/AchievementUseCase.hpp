#pragma once
// The achievements screen, open from the title and during play. Every opening
// rebuilds it from the system record: the fourteen achievement rows earned by
// the events ever seen, and for every person (the player first, then Daikoku to
// Jurojin) the titles of its endings, "？？？" for an ending not seen yet. A
// tapped ending title shows "【title】 " and the ending's comment on the
// message line; the placeholder of an unseen ending shows nothing.
//
// Bound once for the whole run. Keeps no state between openings. Main thread
// only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "di/Lifecycle.hpp"
#include "domain/Enumerations.hpp"
#include "domain/EventKey.hpp"
#include "rx/CompositeDisposable.hpp"

namespace vt {

class SystemDataEntity;
class IAchievementPresenter;
class IEndingInfoRepository;
class IEventContentRepository;
class IAchievementItemRepository;

class AchievementUseCase final : public di::IInitializable, public di::IDisposable {
public:
    // The title shown for an ending not seen in any playthrough.
    static constexpr std::string_view UnseenEndingTitle = "？？？";

    AchievementUseCase(std::shared_ptr<const SystemDataEntity> systemDataEntity,
                       std::shared_ptr<IAchievementPresenter> achievementPresenter,
                       std::shared_ptr<const IEndingInfoRepository> endingInfoRepository,
                       std::shared_ptr<const IEventContentRepository> eventContentRepository,
                       std::shared_ptr<IAchievementItemRepository> achievementItemRepository);
    AchievementUseCase(const AchievementUseCase&) = delete;
    AchievementUseCase& operator=(const AchievementUseCase&) = delete;

    void Initialize() override;
    void Dispose() override;

    // The message line for a tapped ending title: "【" + title + "】 " and the
    // comment of the lowest ending key with that title.
    std::string ConvertEventTitleTextToDescription(const std::string& title) const;

    // Every ending key of a person, in ascending key order.
    static std::vector<EventKey> EndingKeys(CharacterEnum person);

private:
    void Open();
    std::vector<std::string> EndingTitles(CharacterEnum person) const;

    std::shared_ptr<const SystemDataEntity> _systemDataEntity;
    std::shared_ptr<IAchievementPresenter> _achievementPresenter;
    std::shared_ptr<const IEndingInfoRepository> _endingInfoRepository;
    std::shared_ptr<const IEventContentRepository> _eventContentRepository;
    std::shared_ptr<IAchievementItemRepository> _achievementItemRepository;
    rx::CompositeDisposable _disposables;
};

}  // namespace vt
