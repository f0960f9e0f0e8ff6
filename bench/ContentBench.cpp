// Loading an asset out of a cached bundle: the target is under 1 ms for a
// 100 KB entry. Two cases: the bundle already open (another handle holds it),
// and the bundle opened from its cache file for the load (read, then the zip
// opened; the hash is checked once per run, before the loop).
#include <benchmark/benchmark.h>

#include <random>

#include "content/ContentNames.hpp"
#include "content/ContentSystem.hpp"
#include "content/TextAssets.hpp"
#include "log/Log.hpp"
#include "pack/ZipWriter.hpp"
#include "storage/TemporaryDataDirectory.hpp"

namespace {

using namespace vt;

// Serves one bundle and its catalog from memory.
class MemoryProvider final : public content::IBundleProvider {
public:
    content::Catalog catalog;
    std::vector<std::uint8_t> zip;

    tasks::Task<std::vector<std::uint8_t>> ProvideAsync(const content::BundleEntry&,
                                                        std::shared_ptr<http::TransferProgress>,
                                                        tasks::CancellationToken) override {
        co_return zip;
    }
    tasks::Task<std::vector<std::uint8_t>> ProvideCatalogAsync(tasks::CancellationToken) override {
        const std::string text = catalog.ToText();
        co_return std::vector<std::uint8_t>(text.begin(), text.end());
    }
};

struct World {
    storage::TemporaryDataDirectory directory;
    MemoryProvider provider;
    tasks::ManualFrameScheduler scheduler;
    std::unique_ptr<content::BundleCache> cache;
    std::unique_ptr<content::ContentSystem> system;

    explicit World(std::size_t entryBytes, bool compressible) {
        log::SetConsoleEnabled(false);
        std::string text(entryBytes, 'a');
        if (!compressible) {
            std::mt19937 random(7);
            for (char& c : text) {
                c = static_cast<char>('a' + random() % 26);
            }
        }
        std::vector<pack::ZipInput> inputs{{"text/big.txt", {text.begin(), text.end()}, true}};
        for (int i = 0; i < 50; ++i) {
            const std::string small = "entry " + std::to_string(i);
            inputs.push_back({"text/small-" + std::to_string(i) + ".txt", {small.begin(), small.end()}, true});
        }
        provider.zip = pack::WriteZip(inputs);
        content::BundleEntry bundle;
        bundle.name = "text";
        bundle.hash = content::BundleHash(provider.zip);
        bundle.size = provider.zip.size();
        bundle.id = "vt-content://local/bundles/text.zip";
        provider.catalog.AddBundle(bundle);
        provider.catalog.AddAsset({"text/big", content::AssetKind::Text, "text", "text/big.txt", {}});
        provider.catalog.AddAsset({"text/small-0", content::AssetKind::Text, "text", "text/small-0.txt", {}});
        cache = std::make_unique<content::BundleCache>(directory.Path() / "ContentCache");
        system = std::make_unique<content::ContentSystem>(scheduler, provider, *cache);
        tasks::Task<> download = system->DownloadDependenciesAsync("text/big");
        while (!download.IsCompleted()) {
            scheduler.StepFrame();
        }
        download.Result();
    }

    content::AssetHandle<content::TextAsset> Load(const char* key) {
        tasks::Task<content::AssetHandle<content::TextAsset>> load =
            system->LoadAssetAsync<content::TextAsset>(key);
        if (!load.IsCompleted()) {
            std::abort();  // a cached load completes without a frame
        }
        return load.Result();
    }
};

void BM_LoadFromOpenBundle(benchmark::State& state) {
    World world(static_cast<std::size_t>(state.range(0)), state.range(1) == 0);
    const auto holder = world.Load("text/small-0");
    for (auto _ : state) {
        auto handle = world.Load("text/big");
        benchmark::DoNotOptimize(handle->text.data());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadFromOpenBundle)->Args({100 << 10, 0})->Args({100 << 10, 1})->Unit(benchmark::kMicrosecond);

void BM_LoadOpeningTheCachedBundle(benchmark::State& state) {
    World world(static_cast<std::size_t>(state.range(0)), state.range(1) == 0);
    world.Load("text/small-0");  // the once-per-run hash check
    for (auto _ : state) {
        auto handle = world.Load("text/big");  // released at the end: the bundle closes
        benchmark::DoNotOptimize(handle->text.data());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadOpeningTheCachedBundle)->Args({100 << 10, 0})->Args({100 << 10, 1})->Unit(benchmark::kMicrosecond);

// The zip read alone, for comparison: what the content system adds on top.
void BM_ReadEntryOnly(benchmark::State& state) {
    World world(static_cast<std::size_t>(state.range(0)), state.range(1) == 0);
    const auto bundle = world.cache->Open(world.provider.catalog.Bundles()[0].hash,
                                          std::chrono::system_clock::now());
    for (auto _ : state) {
        auto bytes = bundle->Read("text/big.txt");
        benchmark::DoNotOptimize(bytes->data());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadEntryOnly)->Args({100 << 10, 0})->Args({100 << 10, 1})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
