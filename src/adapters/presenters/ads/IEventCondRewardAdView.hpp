#pragma once
// The rewarded advert that reveals the hidden condition of an event on a
// character's detail page: its popup, its advert and the watch stamps of the
// events it unlocked (AdWatchStamps).

#include <string>

#include "domain/EventKey.hpp"
#include "rx/Observable.hpp"
#include "tasks/Task.hpp"

namespace vt {

class IEventCondRewardAdView {
public:
    virtual ~IEventCondRewardAdView() = default;
    // True while the event's condition is unlocked: its advert was watched less
    // than an hour ago (a stamp in the future counts as expired).
    virtual tasks::Task<bool> IsWithinOneHourOfWatchingAsync(EventKey eventKey) = 0;
    // Opens the popup that offers the advert for this event.
    virtual void ShowPopup(EventKey key) = 0;
    virtual void LoadAd(const std::string& adUnitId) = 0;
    // The event whose reward was earned, published once its watch stamp is stored.
    virtual rx::Observable<EventKey> ShowAdObservable() const = 0;
    // True when the advert is about to show, false when it has gone.
    virtual rx::Observable<bool> MuteObservable() const = 0;
};

}  // namespace vt
