#pragma once
// A recording fake of the advert after sleeping.

#include "support/presenters/FakeInterstitialAdsPresenter.hpp"
#include "usecases/ports/presenters/ISleepInterstitialAdsPresenter.hpp"

namespace vt::fakes {

using FakeSleepInterstitialAdsPresenter =
    FakeInterstitialAdsPresenter<ISleepInterstitialAdsPresenter>;

}  // namespace vt::fakes
