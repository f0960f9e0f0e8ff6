#pragma once
// The ending result screen: who the ending is with, its title and comment, its
// figure, when it was reached, the year's events month by month and the
// relationship colours of the seven characters.

#include <map>
#include <string>
#include <vector>

#include "domain/Enumerations.hpp"
#include "domain/GameDate.hpp"
#include "rx/Observable.hpp"
#include "rx/Unit.hpp"
#include "tasks/Task.hpp"

namespace vt {

class IEndingView {
public:
    virtual ~IEndingView() = default;
    // Fills and shows the screen; completes once it is shown.
    virtual tasks::Task<> ShowAsync(std::string endingCharacter, std::string endingTitle,
                                    std::string endingComment, EndingFigure endingFigure,
                                    std::string timeText, bool isNew,
                                    std::map<GameDate, std::vector<std::string>> eventMap,
                                    std::vector<RelationshipRank> interestColorList) = 0;
    // The player closed the screen.
    virtual rx::Observable<rx::Unit> FinishObservable() const = 0;
};

}  // namespace vt
