#pragma once
// Builds the download request of a file in the content storage: a GET on the
// storage's download endpoint with, in this order, the bearer token in
// "Authorization", "Content-Type: application/octet-stream" and the file's
// path as the JSON argument in "Dropbox-API-Arg". The path is the catalog id
// with every occurrence of the catalog base address removed; an id without it
// is sent unchanged.
//
// The token is a Secret: it goes into the header and nowhere else.

#include <string>
#include <string_view>

#include "http/Request.hpp"
#include "settings/ServiceSettings.hpp"

namespace vt {

class AssetBundleStorage {
public:
    explicit AssetBundleStorage(settings::StorageSettings settings);

    // The request for the file whose catalog id is `url`.
    http::Request CreateWebRequest(std::string_view url) const;
    // The storage path of a catalog id.
    std::string StoragePath(std::string_view url) const;
    // The compact JSON object {"path": key}; non-ASCII is escaped as \uXXXX
    // (headers are ASCII) and invalid UTF-8 replaced.
    static std::string GetDropboxApiArgValue(std::string_view key);

    const std::string& DownloadUrl() const { return _settings.downloadUrl; }
    const std::string& CatalogPath() const { return _settings.catalogPath; }

private:
    settings::StorageSettings _settings;
};

}  // namespace vt
