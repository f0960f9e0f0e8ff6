#pragma once
// The achievements screen: achievement rows, each person's ending titles and a
// message line for a tapped ending.

#include <string>
#include <vector>

#include "domain/AchievementItem.hpp"
#include "domain/Enumerations.hpp"
#include "rx/Observable.hpp"
#include "rx/Unit.hpp"

namespace vt {

class IAchievementPresenter {
public:
    virtual ~IAchievementPresenter() = default;
    // Fills the achievement rows.
    virtual void SpawnAchievementItems(const std::vector<AchievementItem>& achievementItem) = 0;
    // Fills one person's row of ending titles.
    virtual void SpawnEndingItem(CharacterEnum character,
                                 const std::vector<std::string>& titles) = 0;
    // Removes the rows of the last opening.
    virtual void ResetItem() = 0;
    // The achievements screen was opened.
    virtual rx::Observable<rx::Unit> OpenObservable() const = 0;
    // The title of a tapped ending.
    virtual rx::Observable<std::string> ClickedEndingObservable() const = 0;
    // Shows the message line.
    virtual void ShowMessage(const std::string& message) = 0;
};

}  // namespace vt
