#pragma once
// The content system's download of bundles and of the catalog from the content
// storage (AssetBundleStorage builds each request).
//
// A bundle is tried its retry count + 1 times, one attempt straight after the
// other: each waits while the device is offline (tested once per frame, with
// no limit), then one frame, then sends the request (connect 10 s; the whole
// transfer within the bundle's time-out, none when 0; at most the catalog's
// size in bytes; the bundle's redirect limit). Only a 429 or a 503 delays the
// next attempt, by its Retry-After (at most 30 s). A 200 whose body does not
// match the bundle's hash is a failed attempt too, which catches short bodies.
// A bundle without options gets the defaults: one attempt, no time-out, no
// redirects.
//
// After the last attempt the download fails with DownloadError:
//
//   [{status}] {error}\nDownload failed : {url}\n{response headers as indented JSON}
//
// with status 0 when no answer came; cookies and every *Authorization header
// are left out of it. The catalog is fetched the same way, with 2 retries and
// a 4 MiB limit; a 200 whose body is no catalog (cut short or garbled on the
// way) is a failed attempt too, so one bad answer does not fail the boot.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/IBundleProvider.hpp"
#include "data/content/AssetBundleStorage.hpp"
#include "http/IHttpClient.hpp"
#include "http/Response.hpp"
#include "tasks/FrameScheduler.hpp"
#include "usecases/ports/system/INetworkReachability.hpp"

namespace vt {

class CustomAssetBundleProvider final : public content::IBundleProvider {
public:
    static constexpr std::chrono::milliseconds ConnectTimeout{10'000};
    static constexpr std::chrono::seconds MaxRetryAfter{30};
    static constexpr int CatalogRetryCount = 2;
    static constexpr std::chrono::seconds CatalogTimeout{60};
    static constexpr std::string_view CatalogFile = "/catalog.json";

    CustomAssetBundleProvider(http::IHttpClient& client, tasks::FrameScheduler& scheduler,
                              const INetworkReachability& network,
                              settings::StorageSettings settings);

    tasks::Task<std::vector<std::uint8_t>> ProvideAsync(
        const content::BundleEntry& bundle, std::shared_ptr<http::TransferProgress> progress,
        tasks::CancellationToken token) override;
    tasks::Task<std::vector<std::uint8_t>> ProvideCatalogAsync(tasks::CancellationToken token) override;

    // The failure text of a finished attempt.
    static std::string FailureText(int status, std::string_view error, std::string_view url,
                                   const std::vector<http::Header>& headers);

private:
    struct Attempts {
        std::string id;
        int count = 1;
        http::Limits limits;
        std::optional<std::string> hash;
        bool catalog = false;  // the body must read as a catalog
        std::shared_ptr<http::TransferProgress> progress;
    };
    tasks::Task<std::vector<std::uint8_t>> DownloadAsync(Attempts attempts,
                                                         tasks::CancellationToken token);

    http::IHttpClient& _client;
    tasks::FrameScheduler& _scheduler;
    const INetworkReachability& _network;
    AssetBundleStorage _storage;
};

}  // namespace vt
