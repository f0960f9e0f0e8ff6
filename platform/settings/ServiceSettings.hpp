#pragma once
// Where the game's services are and the secrets they need: the cloud backend,
// the content storage, the bug-report webhook, the table service, the size of
// the content cache and the advert units.
//
// Read once at start from a JSON file (the path in VT_SETTINGS, else
// settings.json beside the data directory); single values can be overridden by
// environment variables named after their key path (VT_CLOUD_BASE_URL, ...).
// Without a file, the defaults point at a local backend on 127.0.0.1:8931, so a
// developer's build never talks to production by accident. A file that does not
// parse is reported by its path and the byte offset of the fault, never by its
// text, because the text holds secrets; the defaults are used then.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "settings/Secret.hpp"

namespace vt::settings {

struct CloudSettings {
    // May hold "{TitleId}", replaced from `titleId` (the production form is
    // "https://{TitleId}.playfabapi.com").
    std::string baseUrl = "http://127.0.0.1:8931";
    std::string titleId = "LOCAL";

    // The base address with the title id put in.
    std::string ResolvedBaseUrl() const;
};

struct StorageSettings {
    std::string downloadUrl = "http://127.0.0.1:8931/2/files/download";
    std::string catalogPath = "vt-content://local";
    Secret token{"local-storage-token"};
};

struct BugReportSettings {
    Secret webhookUrl{
        "http://127.0.0.1:8931/api/v7/webhooks/000000000000000000/local-webhook-token"};
};

struct TablesSettings {
    std::string apiHost = "http://127.0.0.1:8931";
    Secret key{"local-table-key"};
};

struct ContentSettings {
    std::uint64_t cacheMaxBytes = 1ull << 30;
};

// How the device reaches the network on the desktop: "auto" (a local network
// when the cloud host is loopback or a network interface is up, else none),
// "offline", "carrier" or "lan". VT_NETWORK overrides it.
struct NetworkSettings {
    std::string reachability = "auto";
};

// The game's page in the application store, which the boot screen's error
// popup opens (an update usually ends a maintenance). VT_STORE_PAGE_URL
// overrides it.
struct StoreSettings {
    std::string pageUrl = "https://vantorel.example/store";
};

// The advert units of the build: two interstitial adverts (after sleeping,
// before an event replay) and three rewarded ones. The defaults are the local
// stand-in SDK's test units.
struct AdsSettings {
    std::string sleepInterstitialUnitId = "local-interstitial-sleep";
    std::string eventListInterstitialUnitId = "local-interstitial-event-list";
    std::string autoSaveRewardUnitId = "local-rewarded-auto-save";
    std::string eventConditionRewardUnitId = "local-rewarded-event-condition";
    std::string weatherChangeRewardUnitId = "local-rewarded-weather-change";
};

// The in-game debug console: always there in debug builds; in a release build
// only when `enabled` (a tester's build). With `unloadOnClose` closing the
// console frees its panel instead of hiding it.
struct DebugConsoleSettings {
    bool enabled = false;
    bool unloadOnClose = false;
};

// A settings text that cannot be used; the message names where, never what.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Looks one environment variable up; no value when it is not set.
using Environment = std::function<std::optional<std::string>(std::string_view name)>;

struct ServiceSettings {
    CloudSettings cloud;
    StorageSettings storage;
    BugReportSettings bugReport;
    TablesSettings tables;
    ContentSettings content;
    AdsSettings ads;
    DebugConsoleSettings debugConsole;
    NetworkSettings network;
    StoreSettings store;

    // The file's values over the defaults. Members the file lacks keep their
    // defaults; unknown members are ignored. Throws SettingsError naming
    // `origin` and the byte offset when the text is no JSON object, or a value
    // has the wrong type.
    static ServiceSettings Parse(std::string_view text, std::string_view origin);

    // The variables of `environment` that are set, over `base`.
    static ServiceSettings WithOverrides(ServiceSettings base, const Environment& environment);

    // What the game runs with: the file (when it exists) over the defaults,
    // then the environment. A file that cannot be read or parsed is logged as
    // an error by path and offset, and the defaults are used.
    static ServiceSettings Load(const std::filesystem::path& file, const Environment& environment);

    // The file the game reads: VT_SETTINGS when set, else settings.json beside
    // the data directory.
    static std::filesystem::path FilePath(const std::filesystem::path& dataDirectory,
                                          const Environment& environment);

    // The process environment.
    static Environment ProcessEnvironment();
};

}  // namespace vt::settings
