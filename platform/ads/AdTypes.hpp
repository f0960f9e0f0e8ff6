#pragma once
// The values that travel between the game and the advert SDK: the request, the
// errors of a load or a show, the reward of a rewarded advert, the answer of the
// SDK's initialisation, and the six events an advert raises.
//
// An SDK may raise every event, the initialisation answer included, on a thread
// of its own. A handler therefore only hands its work to the main thread
// (MainThreadRelay) and touches nothing itself.

#include <functional>
#include <map>
#include <string>

namespace vt::ads {

// A plain advert request: the game asks for no keywords and no targeting.
struct AdRequest {};

enum class AdFormat { Interstitial, Rewarded };

// Why an advert did not load or did not show.
struct AdError {
    // The codes the game's advert SDK answers with.
    static constexpr int InternalError = 0;
    static constexpr int InvalidRequest = 1;
    static constexpr int NetworkError = 2;
    static constexpr int NoFill = 3;
    static constexpr int NotReady = 4;        // shown before it loaded, or shown twice
    static constexpr int AlreadyShowing = 5;  // another advert holds the screen

    int Code = InternalError;
    std::string Message;
};

// What a rewarded advert gives when it has been watched to its end.
struct Reward {
    std::string Type;
    double Amount = 0;
};

enum class AdapterState { NotReady, Ready };

// The answer of the SDK's initialisation: the state of each advert network
// adapter it carries. The game starts its loads whatever the states say.
struct InitializationStatus {
    std::map<std::string, AdapterState> Adapters;
};

// The handlers of one advert. Any of them may be empty. They may be called on a
// thread of the SDK's own, never while the caller holds a lock of the SDK.
struct AdEvents {
    std::function<void()> Loaded;
    std::function<void(const AdError&)> FailedToLoad;
    std::function<void()> Opening;
    std::function<void()> Closed;
    std::function<void(const AdError&)> FailedToShow;
    // Rewarded adverts only.
    std::function<void(const Reward&)> EarnedReward;
};

}  // namespace vt::ads
