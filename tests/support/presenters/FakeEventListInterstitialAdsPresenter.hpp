#pragma once
// A recording fake of the advert before an event replay.

#include "support/presenters/FakeInterstitialAdsPresenter.hpp"
#include "usecases/ports/presenters/IEventListInterstitialAdsPresenter.hpp"

namespace vt::fakes {

using FakeEventListInterstitialAdsPresenter =
    FakeInterstitialAdsPresenter<IEventListInterstitialAdsPresenter>;

}  // namespace vt::fakes
