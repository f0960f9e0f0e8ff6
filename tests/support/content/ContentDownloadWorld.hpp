/*
 * Builds a whole content delivery chain as one object: the packer writes bundles into a folder, a
 * local backend serves it, and a content system fetches from there through the provider and a
 * cache. Members are built in declaration order, later ones from those above, so reordering them
 * breaks construction. Tests hand tasks to Run or Failure, which pump the shared scheduler until
 * the task ends.
 */
#pragma once
// Packed content served by the in-process local backend and downloaded through
// the storage provider into a fresh cache: the whole delivery path a phone takes,
// on loopback. The world's packer fills `served` (the backend's content folder)
// and returns the catalog it wrote.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "content/ContentSystem.hpp"
#include "data/content/CustomAssetBundleProvider.hpp"
#include "http/CurlHttpClient.hpp"
#include "storage/TemporaryDataDirectory.hpp"
#include "support/net/LocalBackendFixture.hpp"
#include "support/net/PumpUntil.hpp"
#include "support/system/FakeNetworkReachability.hpp"

namespace vt::testing {

class ContentDownloadWorld {
public:
    // (scratch folder, served folder) -> the catalog written into the served folder.
    using Packer = std::function<content::Catalog(const std::filesystem::path&, const std::filesystem::path&)>;

    // The packer runs before the backend is built, so the served folder is filled first. The
    // lambda copies the token; storage is declared after backend, so the move into Storage leaves
    // that copy whole and both sides hold the same token.
    explicit ContentDownloadWorld(const Packer& pack, std::string token = "local-storage-token")
        : catalog(pack(directory.Path(), Served())),
          backend([this, token](backend::BackendOptions& options) {
              options.contentDir = Served();
              options.storageToken = token;
          }),
          storage(Storage(std::move(token))) {}

    storage::TemporaryDataDirectory directory;
    content::Catalog catalog;
    LocalBackendFixture backend;
    tasks::ManualFrameScheduler scheduler;
    http::CurlHttpClient http{scheduler};
    fakes::FakeNetworkReachability network;
    settings::StorageSettings storage;
    std::unique_ptr<CustomAssetBundleProvider> provider = MakeProvider();
    content::BundleCache cache{CacheFolder()};
    content::ContentSystem system{scheduler, *provider, cache};

    std::filesystem::path Served() const { return directory.Path() / "content-out"; }
    std::filesystem::path CacheFolder() const { return directory.Path() / "ContentCache"; }

    // Reads the backend's URL, so it can only be called once backend is built.
    settings::StorageSettings Storage(std::string token) const {
        settings::StorageSettings settings;
        settings.downloadUrl = backend.Url("/2/files/download");
        settings.catalogPath = "vt-content://local";
        settings.token = settings::Secret(std::move(token));
        return settings;
    }
    std::unique_ptr<CustomAssetBundleProvider> MakeProvider() {
        return std::make_unique<CustomAssetBundleProvider>(http, scheduler, network, storage);
    }
    const content::BundleEntry& Bundle(const std::string& name) const { return *catalog.FindBundle(name); }
    // Counts requests, not bundles: compare the number before and after a load to see whether the
    // cache answered.
    std::size_t Downloads() const { return backend.RequestsTo("/2/files/download").size(); }

    template <typename T>
    T Run(tasks::Task<T> task) {
        // A task that does not finish in time fails the test here, yet the code still goes on to
        // Result.
        EXPECT_TRUE(PumpUntil(scheduler, task));
        return task.Result();
    }
    void Run(tasks::Task<> task) {
        EXPECT_TRUE(PumpUntil(scheduler, task));
        task.Result();
    }
    // Relies on Result rethrowing the task's exception; the value of a task that succeeds is
    // dropped.
    template <typename T>
    std::string Failure(tasks::Task<T> task) {
        try {
            Run(std::move(task));
        } catch (const std::exception& error) {
            return error.what();
        }
        return "(no failure)";
    }
};

}  // namespace vt::testing
