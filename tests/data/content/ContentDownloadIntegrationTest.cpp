// The content system with the storage download provider, against the
// in-process local backend serving what vt-pack made, and its faults.
#include <gtest/gtest.h>

#include <fstream>

#include "content/ContentErrors.hpp"
#include "content/TextAssets.hpp"
#include "log/Log.hpp"
#include "pack/Packer.hpp"
#include "support/content/ContentDownloadWorld.hpp"

namespace vt {
namespace {

namespace fs = std::filesystem;

// The parent folders are made first because ofstream does not create them; binary mode keeps line
// ends as written, so sizes are the same on each platform.
void WriteText(const fs::path& path, std::string_view text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Packs a small content folder into `out`: one chapter bundle (with the
// retry count asked for) and one art bundle.
content::Catalog PackInto(const fs::path& source, const fs::path& out, int retryCount) {
    // The retry count is spliced into the JSON as a bare number. Both bundles carry the label
    // "default", which lets the tests fetch them together by that one key.
    WriteText(source / "pack.json",
              R"({"options":{"retryCount":)" + std::to_string(retryCount) +
                  R"(,"timeout":30,"redirectLimit":0},"local":["text/"],"exclude":["tables/"],)"
                  R"("bundles":[{"name":"scenario","include":["scenario/"],"labels":["default"]},)"
                  R"({"name":"art","include":["sprites/"],"labels":["default"]}]})");
    WriteText(source / "scenario/01-prologue.tsv", "label\tprologue\n" + std::string(4000, 'x'));
    // Not a real picture: it is loaded back as raw bytes, and its length of 3000 is checked after
    // a restart.
    WriteText(source / "sprites/rooms/deck.png", std::string(3000, '\x7f'));
    WriteText(source / "text/Localize.csv", "Key,ja,en\n");
    pack::PackOptions options;
    options.content = source;
    options.out = out;
    return pack::Pack(options).catalog;
}

struct DownloadWorld : testing::ContentDownloadWorld {
    explicit DownloadWorld(int retryCount = 2, std::string token = "local-storage-token")
        : ContentDownloadWorld([retryCount](const fs::path& scratch,
                                            const fs::path& served) { return PackInto(scratch / "build", served, retryCount); },
                               std::move(token)) {}
};

// InitializeAsync is not called here: the first size query has to bring the catalog itself, which
// is why the count at the end is three and not two.
TEST(ContentDownloadIntegrationTest, DownloadsVerifiesCachesAndLoads) {
    DownloadWorld world;
    EXPECT_EQ(world.Run(world.system.GetDownloadSizeAsync("default")),
              world.Bundle("scenario").size + world.Bundle("art").size);
    world.Run(world.system.DownloadDependenciesAsync("default"));
    EXPECT_TRUE(world.cache.Contains(world.Bundle("scenario").hash));
    EXPECT_TRUE(world.cache.Contains(world.Bundle("art").hash));
    const auto chapter =
        world.Run(world.system.LoadAssetAsync<content::ChapterAsset>("scenario/01-prologue"));
    EXPECT_TRUE(chapter->text.starts_with("label\tprologue\n"));
    EXPECT_EQ(world.Run(world.system.GetDownloadSizeAsync("default")), 0u);
    // The catalog and two bundles, nothing downloaded twice.
    EXPECT_EQ(world.Downloads(), 3u);
}

// A cut-off body and a body shorter than the bundle are each one failed
// attempt: the next one brings the verified bundle into the cache.
TEST(ContentDownloadIntegrationTest, RetriesATruncatedOrShortDownloadAndCachesTheVerifiedBundle) {
    struct Case {
        const char* fault;
        int retryCount;
    };
    for (const Case& c : {Case{R"({"rules":[{"path":"/2/files/download","times":1,"truncate":100}]})", 2},
                          Case{R"({"rules":[{"path":"/2/files/download","times":1,"short":50}]})", 1}}) {
        SCOPED_TRACE(c.fault);
        DownloadWorld world(c.retryCount);
        // The catalog comes from the same path as the bundles, so it is fetched before the fault
        // is set; otherwise it would use up the single faulty answer.
        world.Run(world.system.InitializeAsync());
        world.backend.SetFaults(c.fault);
        const std::size_t before = world.Downloads();
        world.Run(world.system.DownloadDependenciesAsync("scenario/01-prologue"));
        // One spoiled attempt and one good one make two, so even a retry count of 1 is enough.
        EXPECT_EQ(world.Downloads() - before, 2u);
        EXPECT_TRUE(world.cache.Contains(world.Bundle("scenario").hash));
    }
}

// A catalog answered whole but cut short or garbled on the way is a failed
// attempt like a bundle that misses its hash: the next attempt brings it, so
// one bad answer does not fail a first start.
TEST(ContentDownloadIntegrationTest, RetriesACatalogThatCameCutShortOrGarbled) {
    struct Case {
        const char* fault;
        std::size_t downloads;
    };
    // The expected count is the number of spoiled answers plus the good one: 2 + 1 = 3 for the
    // short body, 1 + 1 = 2 for the garbled one.
    for (const Case& c : {Case{R"({"rules":[{"path":"/2/files/download","times":2,"short":40}]})", 3},
                          Case{R"({"rules":[{"path":"/2/files/download","times":1,"garbage":true}]})", 2}}) {
        SCOPED_TRACE(c.fault);
        DownloadWorld world;
        // Set before InitializeAsync, so that the fault meets the catalog and not a bundle.
        world.backend.SetFaults(c.fault);
        world.Run(world.system.InitializeAsync());
        EXPECT_EQ(world.Downloads(), c.downloads);
        EXPECT_EQ(world.Run(world.system.GetDownloadSizeAsync("default")),
                  world.Bundle("scenario").size + world.Bundle("art").size);
    }
}

TEST(ContentDownloadIntegrationTest, FailsAfterOneAttemptWithRetryCountZeroAndTheExactText) {
    DownloadWorld world(0);
    world.Run(world.system.InitializeAsync());
    world.backend.SetFaults(R"({"rules":[{"path":"/2/files/download","status":503}]})");
    const std::size_t before = world.Downloads();
    const std::string failure = world.Failure(world.system.DownloadDependenciesAsync("scenario/01-prologue"));
    EXPECT_EQ(world.Downloads() - before, 1u);
    // The status line is followed by the body the backend sent, then the URL and the opening brace
    // of the header block. Only this prefix is compared exactly; the content type is searched for
    // in what follows.
    const std::string start = "[503] HTTP/1.1 503 Service Unavailable: "
                              R"({"error":{".tag":"injected"},"error_summary":"injected/"})"
                              "\nDownload failed : " + world.backend.Url("/2/files/download") + "\n{\n";
    EXPECT_EQ(failure.substr(0, start.size()), start) << failure;
    EXPECT_NE(failure.find("\"Content-Type\": \"application/json\""), std::string::npos) << failure;
    EXPECT_FALSE(world.cache.Contains(world.Bundle("scenario").hash));
}

TEST(ContentDownloadIntegrationTest, AWrongTokenAndAMissingFileAreRefused) {
    DownloadWorld world(0);
    world.Run(world.system.InitializeAsync());

    // A second provider on the same client, scheduler and network, differing in its token. It is
    // asked directly, so neither the content system nor the cache takes part.
    CustomAssetBundleProvider wrongToken(world.http, world.scheduler, world.network,
                                         world.Storage("not-the-token"));
    const std::string unauthorized =
        world.Failure(wrongToken.ProvideAsync(world.Bundle("scenario"), nullptr, {}));
    EXPECT_EQ(unauthorized.rfind("[401] ", 0), 0u) << unauthorized;
    EXPECT_NE(unauthorized.find("invalid_access_token"), std::string::npos);
    EXPECT_EQ(unauthorized.find("not-the-token"), std::string::npos);

    // A copy of a real entry with only its id changed, so the refusal can come from nothing but
    // the path.
    content::BundleEntry missing = world.Bundle("scenario");
    missing.id = "vt-content://local/bundles/missing.zip";
    const std::string notFound = world.Failure(world.provider->ProvideAsync(missing, nullptr, {}));
    // The backend answers a missing path with 409 and names the reason in the body, so code that
    // looks for 404 would not recognise it.
    EXPECT_EQ(notFound.rfind("[409] ", 0), 0u) << notFound;
    EXPECT_NE(notFound.find("path/not_found/"), std::string::npos);
}

TEST(ContentDownloadIntegrationTest, WaitsWhileOfflineThenDownloads) {
    DownloadWorld world(0);
    // Must be set before InitializeAsync starts, or the catalog request could go out at once.
    world.network.Value = NetworkReachability::NotReachable;
    tasks::Task<> init = world.system.InitializeAsync();
    // Frames are stepped by hand for a fixed number, since the task must be seen still waiting:
    // neither finished nor failed, and with no request sent.
    for (int frame = 0; frame < 30; ++frame) {
        world.scheduler.StepFrame();
    }
    EXPECT_FALSE(init.IsCompleted());
    EXPECT_EQ(world.Downloads(), 0u);
    world.network.Value = NetworkReachability::LocalAreaNetwork;
    // The same task is carried on, not a new one, which shows that the wait ends by itself once
    // the network returns. The one download is the catalog.
    world.Run(std::move(init));
    EXPECT_EQ(world.Downloads(), 1u);
}

TEST(ContentDownloadIntegrationTest, PlaysOnWithACompleteCacheWhenTheBackendIsDown) {
    DownloadWorld world;
    world.Run(world.system.DownloadDependenciesAsync("default"));
    world.backend.Stop();

    // A new cache object over the same folder, with a new content system, plays the part of a
    // restart: what was held in memory is gone and only the files on disk remain. With the backend
    // stopped, InitializeAsync has to succeed without it too.
    content::BundleCache cache(world.CacheFolder());
    content::ContentSystem restarted(world.scheduler, *world.provider, cache);
    world.Run(restarted.InitializeAsync());
    const auto chapter =
        world.Run(restarted.LoadAssetAsync<content::ChapterAsset>("scenario/01-prologue"));
    EXPECT_TRUE(chapter->text.starts_with("label\tprologue\n"));
    const auto picture = world.Run(restarted.LoadAssetAsync<content::RawAsset>("sprites/rooms/deck"));
    EXPECT_EQ(picture->bytes.size(), 3000u);
}

TEST(ContentDownloadIntegrationTest, TheTokenReachesNoLogFailureTextOrRequestLog) {
    const std::string token = "STORAGE-TOKEN-SECRET-0815";
    // Created before the world and read after the world is destroyed, so messages logged during
    // start and shutdown are searched as well.
    log::Capture capture;
    std::vector<std::string> failures;
    {
        DownloadWorld world(1, token);
        world.Run(world.system.InitializeAsync());
        // Three faulty answers against two attempts (one try and one retry), so the download has
        // to fail.
        world.backend.SetFaults(R"({"rules":[{"path":"/2/files/download","times":1,"truncate":10},
                                            {"path":"/2/files/download","times":2,"status":503}]})");
        failures.push_back(world.Failure(world.system.DownloadDependenciesAsync("scenario/01-prologue")));
        // One faulty answer is still unused; clearing the rules keeps it from spoiling the next
        // download.
        world.backend.SetFaults(R"({"rules":[]})");
        world.Run(world.system.DownloadDependenciesAsync("default"));
        // The wrong token begins with the real one, so the single search for the real token would
        // find a leak of either.
        CustomAssetBundleProvider wrong(world.http, world.scheduler, world.network,
                                        world.Storage(token + "-wrong"));
        failures.push_back(world.Failure(wrong.ProvideAsync(world.Bundle("art"), nullptr, {})));
        for (const auto& record : world.backend.Requests()) {
            const std::string line = record.method + " " + record.path + " " + record.fault;
            EXPECT_EQ(line.find(token), std::string::npos) << line;
        }
    }
    // Guards against an empty pass: without captured warnings the loop below would prove nothing.
    EXPECT_GT(capture.Count(log::Severity::Warning), 1);
    for (const auto& entry : capture.Entries()) {
        EXPECT_EQ(entry.message.find(token), std::string::npos) << entry.message;
    }
    for (const std::string& failure : failures) {
        // The leading bracket opens the status code, which shows that the text comes from a
        // refused or broken download and not from some other error.
        EXPECT_EQ(failure.rfind("[", 0), 0u) << failure;
        EXPECT_EQ(failure.find(token), std::string::npos) << failure;
    }
}

}  // namespace
}  // namespace vt
