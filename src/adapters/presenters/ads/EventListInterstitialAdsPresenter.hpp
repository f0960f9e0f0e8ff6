#pragma once
// The interstitial advert slot of the advert that may come before an event
// replayed from the event list (1 replay in 10, the event rules decide).

#include "adapters/presenters/ads/InterstitialAdsPresenter.hpp"
#include "usecases/ports/presenters/IEventListInterstitialAdsPresenter.hpp"

namespace vt {

using EventListInterstitialAdsPresenter =
    InterstitialAdsPresenter<IEventListInterstitialAdsPresenter>;

}  // namespace vt
