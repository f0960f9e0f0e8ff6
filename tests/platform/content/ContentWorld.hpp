#pragma once
// Small content for the content system's tests: zip bundles made by the
// packer's writer, a catalog listing them, and a bundle provider that serves
// them from memory (or fails, or holds a download until the test lets it go).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/Catalog.hpp"
#include "content/ContentErrors.hpp"
#include "content/ContentNames.hpp"
#include "content/IBundleProvider.hpp"
#include "pack/ZipWriter.hpp"
#include "tasks/TaskCompletionSource.hpp"

namespace vt::content::testing {

inline std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

inline std::vector<std::uint8_t> Zip(const std::map<std::string, std::string>& entries) {
    std::vector<pack::ZipInput> inputs;
    for (const auto& [name, text] : entries) {
        inputs.push_back({name, Bytes(text), true});
    }
    return pack::WriteZip(inputs);
}

// A catalog and the bytes of its bundles.
struct ContentSet {
    Catalog catalog;
    std::map<std::string, std::vector<std::uint8_t>> bundles;  // by hash

    // Adds a bundle of entries, each entry an asset keyed by its path without
    // the extension, of `kind`. Answers the bundle's hash.
    std::string Add(const std::string& name, const std::map<std::string, std::string>& entries,
                    AssetKind kind = AssetKind::Text, std::vector<std::string> labels = {"default"},
                    std::vector<std::string> dependencies = {}) {
        std::vector<std::uint8_t> zip = Zip(entries);
        BundleEntry bundle;
        bundle.name = name;
        bundle.hash = BundleHash(zip);
        bundle.size = zip.size();
        bundle.id = "vt-content://local/bundles/" + name + "-" + bundle.hash + ".zip";
        bundle.labels = labels;
        bundle.dependencies = std::move(dependencies);
        const std::string hash = bundle.hash;
        catalog.AddBundle(bundle);
        for (const auto& [entry, text] : entries) {
            AssetEntry asset;
            asset.key = entry.substr(0, entry.rfind('.'));
            asset.kind = kind;
            asset.bundle = name;
            asset.entry = entry;
            asset.labels = labels;
            catalog.AddAsset(asset);
        }
        bundles[hash] = std::move(zip);
        return hash;
    }
};

class FakeBundleProvider final : public IBundleProvider {
public:
    explicit FakeBundleProvider(ContentSet& content) : _content(content) {}

    bool Offline = false;
    // Downloads wait for Release() while set.
    bool Hold = false;
    std::map<std::string, int> Provided;  // calls by bundle name
    int CatalogCalls = 0;

    tasks::Task<std::vector<std::uint8_t>> ProvideAsync(const BundleEntry& bundle,
                                                        std::shared_ptr<http::TransferProgress>,
                                                        tasks::CancellationToken) override {
        ++Provided[bundle.name];
        const std::string hash = bundle.hash;
        if (Hold) {
            auto gate = std::make_shared<tasks::TaskCompletionSource<>>();
            _gates.push_back(gate);
            tasks::Task<> wait = gate->Task();
            co_await wait;
        }
        if (Offline) {
            throw DownloadError("[0] Refused\nDownload failed : offline\n");
        }
        co_return _content.bundles.at(hash);
    }

    tasks::Task<std::vector<std::uint8_t>> ProvideCatalogAsync(tasks::CancellationToken) override {
        ++CatalogCalls;
        if (Offline) {
            throw DownloadError("[0] Refused\nDownload failed : offline\n");
        }
        co_return Bytes(_content.catalog.ToText());
    }

    void ReleaseAll() {
        auto gates = std::move(_gates);
        for (const auto& gate : gates) {
            gate->SetResult();
        }
    }

private:
    ContentSet& _content;
    std::vector<std::shared_ptr<tasks::TaskCompletionSource<>>> _gates;
};

}  // namespace vt::content::testing
