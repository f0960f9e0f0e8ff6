#pragma once
// The ending: the credits, then the ending screen with the year's events.

#include <map>
#include <string>
#include <vector>

#include "domain/Enumerations.hpp"
#include "domain/GameDate.hpp"
#include "rx/Observable.hpp"
#include "rx/Unit.hpp"
#include "tasks/Task.hpp"

namespace vt {

class IEndingPresenter {
public:
    virtual ~IEndingPresenter() = default;
    // Rolls the credits; completes when they have finished.
    virtual tasks::Task<> PlayAsync() = 0;
    // Shows the ending screen.
    virtual tasks::Task<> ShowAsync(std::string endingCharacter, std::string endingTitle,
                                    std::string endingComment, EndingFigure endingFigure,
                                    std::string timeText, bool isNew,
                                    std::map<GameDate, std::vector<std::string>> eventMap,
                                    std::vector<RelationshipRank> interestColorList) = 0;
    // The player closed the ending screen.
    virtual rx::Observable<rx::Unit> FinishObservable() const = 0;
};

}  // namespace vt
