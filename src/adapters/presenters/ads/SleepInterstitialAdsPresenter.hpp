#pragma once
// The interstitial advert slot of the advert that may follow a night's sleep
// (in 3 nights out of 10, the sleep rules decide).

#include "adapters/presenters/ads/InterstitialAdsPresenter.hpp"
#include "usecases/ports/presenters/ISleepInterstitialAdsPresenter.hpp"

namespace vt {

using SleepInterstitialAdsPresenter = InterstitialAdsPresenter<ISleepInterstitialAdsPresenter>;

}  // namespace vt
