#pragma once
// Where the content system gets bundles and the catalog from: the storage
// download of the data layer (or a fake in tests). A provider makes its own
// attempts (the bundle's retry count, waiting while offline) and checks a
// bundle's bytes against its hash; it fails with DownloadError after the
// last attempt, or with OperationCanceledException.

#include <cstdint>
#include <memory>
#include <vector>

#include "content/Catalog.hpp"
#include "http/Request.hpp"
#include "tasks/Cancellation.hpp"
#include "tasks/Task.hpp"

namespace vt::content {

class IBundleProvider {
public:
    virtual ~IBundleProvider() = default;
    // The bytes of the bundle, verified against its hash.
    virtual tasks::Task<std::vector<std::uint8_t>> ProvideAsync(
        const BundleEntry& bundle, std::shared_ptr<http::TransferProgress> progress,
        tasks::CancellationToken token) = 0;
    // The bytes of the catalog (at most Catalog::MaxCatalogBytes).
    virtual tasks::Task<std::vector<std::uint8_t>> ProvideCatalogAsync(
        tasks::CancellationToken token) = 0;
};

}  // namespace vt::content
