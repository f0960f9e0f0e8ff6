#include "data/content/AssetBundleStorage.hpp"

#include <nlohmann/json.hpp>

namespace vt {

AssetBundleStorage::AssetBundleStorage(settings::StorageSettings settings)
    : _settings(std::move(settings)) {}

std::string AssetBundleStorage::StoragePath(std::string_view url) const {
    std::string path(url);
    const std::string& base = _settings.catalogPath;
    if (base.empty()) {
        return path;
    }
    for (std::size_t at = path.find(base); at != std::string::npos; at = path.find(base, at)) {
        path.erase(at, base.size());
    }
    return path;
}

std::string AssetBundleStorage::GetDropboxApiArgValue(std::string_view key) {
    const nlohmann::json argument = {{"path", std::string(key)}};
    return argument.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
}

http::Request AssetBundleStorage::CreateWebRequest(std::string_view url) const {
    http::Request request;
    request.method = http::Method::Get;
    request.url = _settings.downloadUrl;
    request.headers.push_back({"Authorization", "Bearer " + _settings.token.Reveal()});
    request.headers.push_back({"Content-Type", "application/octet-stream"});
    request.headers.push_back({"Dropbox-API-Arg", GetDropboxApiArgValue(StoragePath(url))});
    request.logName = "storage/download";
    return request;
}

}  // namespace vt
