// The local backend's file-storage download: the token, the argument header
// and the checks that keep every request inside the content folder.
#include <gtest/gtest.h>

#include <fstream>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "http/CurlHttpClient.hpp"
#include "support/net/LocalBackendFixture.hpp"
#include "support/net/PumpUntil.hpp"

namespace vt {
namespace {

namespace fs = std::filesystem;

// Sets up a content folder, a backend that serves it and a client to ask it. The order of the
// members matters: the backend's set-up function uses root, and http takes the scheduler, so each
// must be declared after what it needs.
struct StorageWorld {
    fs::path root = fs::temp_directory_path() / ("vt-storage-" + std::to_string(::getpid()));
    testing::LocalBackendFixture backend{[this](backend::BackendOptions& options) {
        // Clears what an earlier run with the same process id may have left; otherwise creating
        // the symlink would throw because it already exists.
        fs::remove_all(root);
        fs::create_directories(root / "content/bundles");
        std::ofstream(root / "content/bundles/a.zip", std::ios::binary) << "zip bytes";
        // Lies beside the content folder, not in it, and is the target that the path cases below
        // try to reach.
        std::ofstream(root / "secret.txt", std::ios::binary) << "outside";
        // The link's own path is inside the content folder while its target is outside, so a check
        // of the path text alone would let it through.
        fs::create_symlink(root / "secret.txt", root / "content/bundles/link.zip");
        options.contentDir = root / "content";
    }};
    tasks::ManualFrameScheduler scheduler;
    http::CurlHttpClient http{scheduler};

    ~StorageWorld() { fs::remove_all(root); }

    // Sends just the headers it is given, so a test can leave one out. The request runs only while
    // the scheduler is pumped, so the result is read after PumpUntil.
    http::Response Get(std::vector<http::Header> headers) {
        http::Request request;
        request.url = backend.Url("/2/files/download");
        request.headers = std::move(headers);
        tasks::Task<http::Response> task = http.SendAsync(std::move(request));
        EXPECT_TRUE(testing::PumpUntil(scheduler, task));
        return task.Result();
    }
    // The default token is the one the backend accepts, so a test names a token only when it wants
    // a refusal.
    http::Response Download(const std::string& argument, const std::string& token = "local-storage-token") {
        return Get({{"Authorization", "Bearer " + token}, {"Dropbox-API-Arg", argument}});
    }
};

TEST(StorageEndpointIntegrationTest, ServesAFileInsideTheContentFolder) {
    StorageWorld world;
    const http::Response response = world.Download(R"({"path":"/bundles/a.zip"})");
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.Text(), "zip bytes");
    // Stops the test if the header is missing, since the next line dereferences the pointer.
    ASSERT_NE(response.FindHeader("Dropbox-API-Result"), nullptr);
    const auto result = nlohmann::json::parse(*response.FindHeader("Dropbox-API-Result"));
    EXPECT_EQ(result["name"], "a.zip");
    EXPECT_EQ(result["path_display"], "/bundles/a.zip");
    // The length of the text "zip bytes", 9 characters with the space.
    EXPECT_EQ(result["size"], 9);
    EXPECT_EQ(*response.FindHeader("Content-Type"), "application/octet-stream");
}

TEST(StorageEndpointIntegrationTest, RefusesBadTokensArgumentsAndPaths) {
    StorageWorld world;
    EXPECT_EQ(world.Download(R"({"path":"/bundles/a.zip"})", "wrong").status, 401);
    // A request with no Authorization header gets the same 401 as one with a wrong token.
    EXPECT_EQ(world.Get({{"Dropbox-API-Arg", R"({"path":"/bundles/a.zip"})"}}).status, 401);
    const std::string bad(world.Download("{not json").Text());
    // rfind with position 0 looks only at the start of the text, so this tests that the body
    // begins with the message.
    EXPECT_EQ(bad.rfind("Error in call to API function \"files/download\": ", 0), 0u) << bad;
    // 400 is for an argument of the wrong form: no leading slash, a path that is not a string, or
    // no object. 409 is for a well-formed path that leads to no file to serve. The doubled
    // backslashes are JSON escapes and reach the backend as single ones.
    const struct {
        const char* argument;
        int status;
    } cases[] = {
        {R"({"path":"bundles/a.zip"})", 400},
        {R"({"path":7})", 400},
        {R"([])", 400},
        {R"({"path":"/bundles/../../secret.txt"})", 409},
        {R"({"path":"/bundles/..\\..\\secret.txt"})", 409},
        {R"({"path":"/bundles/a.zip\u0000x"})", 409},
        {R"({"path":"/bundles/link.zip"})", 409},  // a link that leads outside
        {R"({"path":"/bundles/missing.zip"})", 409},
        {R"({"path":"/bundles"})", 409},
        {R"({"path":"/"})", 409},
    };
    for (const auto& c : cases) {
        const http::Response response = world.Download(c.argument);
        EXPECT_EQ(response.status, c.status) << c.argument;
        if (c.status == 409) {
            // Paths that lead outside get the same kind of answer as a missing file, so the reply
            // does not show that the outside file exists.
            EXPECT_NE(response.Text().find("path/not_found/"), std::string::npos) << c.argument;
        }
    }
}

}  // namespace
}  // namespace vt
