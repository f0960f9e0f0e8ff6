#pragma once
// The picture guide opened from the bookshelf in the player's room.

#include "rx/Observable.hpp"

namespace vt {

class ITutorialView {
public:
    virtual ~ITutorialView() = default;
    // True when the guide has opened, false when it has closed.
    virtual rx::Observable<bool> ShowingObservable() const = 0;
    // Builds the pages in the current language.
    virtual void Construct() = 0;
    // Opens the guide at its first page.
    virtual void ShowView() = 0;
};

}  // namespace vt
