/*
 * Checks how a bundle id and the storage settings become a download request, and how a failed
 * download is put into words. The id loses its catalog path, the rest travels as JSON in a header,
 * and the failure text repeats response headers except those that may carry credentials.
 */
#include <gtest/gtest.h>

#include "data/content/AssetBundleStorage.hpp"
#include "data/content/CustomAssetBundleProvider.hpp"

namespace vt {
namespace {

settings::StorageSettings Storage() {
    settings::StorageSettings storage;
    storage.downloadUrl = "https://content.example.test/2/files/download";
    storage.catalogPath = "vt-content://local";
    storage.token = settings::Secret(std::string(64, 'T'));
    return storage;
}

TEST(AssetBundleStorageTest, BuildsTheDownloadRequestWithItsHeadersInOrder) {
    const AssetBundleStorage storage(Storage());
    const http::Request request = storage.CreateWebRequest("vt-content://local/bundles/a-1.zip");
    EXPECT_EQ(request.method, http::Method::Get);
    EXPECT_EQ(request.url, "https://content.example.test/2/files/download");
    // Headers are compared by index, so a change of order fails here as well as a change of value.
    ASSERT_EQ(request.headers.size(), 3u);
    EXPECT_EQ(request.headers[0], (http::Header{"Authorization", "Bearer " + std::string(64, 'T')}));
    EXPECT_EQ(request.headers[1], (http::Header{"Content-Type", "application/octet-stream"}));
    EXPECT_EQ(request.headers[2], (http::Header{"Dropbox-API-Arg", R"({"path":"/bundles/a-1.zip"})"}));
    EXPECT_EQ(request.logName, "storage/download");
}

TEST(AssetBundleStorageTest, RemovesEveryOccurrenceOfTheCatalogPath) {
    const AssetBundleStorage storage(Storage());
    const struct {
        const char* id;
        const char* path;
    } cases[] = {
        {"vt-content://local/bundles/a.zip", "/bundles/a.zip"},
        {"/other/place/a.zip", "/other/place/a.zip"},  // sent unchanged
        {"vt-content://localvt-content://local/x", "/x"},
        {"/a/vt-content://local/b", "/a//b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(storage.StoragePath(c.id), c.path) << c.id;
    }
}

TEST(AssetBundleStorageTest, WritesTheArgumentAsCompactAsciiJson) {
    EXPECT_EQ(AssetBundleStorage::GetDropboxApiArgValue("/a b/\"q\".zip"), R"({"path":"/a b/\"q\".zip"})");
    EXPECT_EQ(AssetBundleStorage::GetDropboxApiArgValue("/日本.zip"), R"({"path":"/\u65e5\u672c.zip"})");
    EXPECT_EQ(AssetBundleStorage::GetDropboxApiArgValue(std::string("/\xff.zip")),
              R"({"path":"/\ufffd.zip"})");
}

TEST(AssetBundleStorageTest, FailureTextLeavesCredentialsOut) {
    const std::string text = CustomAssetBundleProvider::FailureText(
        404, "HTTP/1.1 404 Not Found", "https://content.example.test/2/files/download",
        {{"Content-Type", "application/json"}, {"Set-Cookie", "s=1"}, {"WWW-Authorization", "x"},
         {"Cookie", "c"}});
    EXPECT_EQ(text,
              "[404] HTTP/1.1 404 Not Found\nDownload failed : "
              "https://content.example.test/2/files/download\n{\n  \"Content-Type\": \"application/json\"\n}");
    // Without headers the brace block is left out, but the line break after the URL stays.
    EXPECT_EQ(CustomAssetBundleProvider::FailureText(0, "Refused", "u", {}), "[0] Refused\nDownload failed : u\n");
}

}  // namespace
}  // namespace vt
