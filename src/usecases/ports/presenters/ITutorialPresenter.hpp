#pragma once
// The tutorial pages, opened from the bookshelf in the player's room.

#include "rx/Observable.hpp"

namespace vt {

class ITutorialPresenter {
public:
    virtual ~ITutorialPresenter() = default;
    // The tutorial opened or closed.
    virtual rx::Observable<bool> IsOpenObservable() const = 0;
    // Opens it.
    virtual void ShowTutorial() = 0;
};

}  // namespace vt
