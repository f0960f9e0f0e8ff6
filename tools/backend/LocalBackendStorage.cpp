// The content storage's download endpoint: the files under `--content` (the
// packer's output: catalog.json and bundles/), behind the storage token.
//
// The path comes from the request, so it is checked before it touches the
// file system: no "..", no backslash, no NUL, and once resolved (symbolic
// links included) it must still lie inside the content folder. Anything else,
// and a file that is not there, is the storage's "not found".
#include <httplib.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "backend/LocalBackend.hpp"

namespace vt::backend {
namespace {

using Json = nlohmann::json;

// Files larger than this are not served (no bundle of ours is).
constexpr std::uintmax_t MaxServedBytes = std::uintmax_t{256} << 20;

void StorageJson(httplib::Response& response, int status, const Json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

void NotFound(httplib::Response& response) {
    StorageJson(response, 409,
                {{"error_summary", "path/not_found/"},
                 {"error", {{".tag", "path"}, {"path", {{".tag", "not_found"}}}}}});
}

void BadArgument(httplib::Response& response, const std::string& why) {
    response.status = 400;
    response.set_content("Error in call to API function \"files/download\": " + why, "text/plain");
}

// The file inside `root` that `path` ("/bundles/x.zip") names, or nothing.
std::optional<std::filesystem::path> Resolve(const std::filesystem::path& root,
                                             const std::string& path) {
    if (path.find("..") != std::string::npos || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    std::error_code error;
    const std::filesystem::path base = std::filesystem::weakly_canonical(root, error);
    if (error) {
        return std::nullopt;
    }
    const std::filesystem::path target =
        std::filesystem::weakly_canonical(base / std::filesystem::path(path).relative_path(), error);
    if (error) {
        return std::nullopt;
    }
    const auto [baseEnd, targetAt] =
        std::mismatch(base.begin(), base.end(), target.begin(), target.end());
    if (baseEnd != base.end() || !std::filesystem::is_regular_file(target, error)) {
        return std::nullopt;
    }
    return target;
}

}  // namespace

void LocalBackend::InstallStorageRoutes() {
    const Handler download = [this](const httplib::Request& request, httplib::Response& response,
                                    Exchange&) {
        if (request.get_header_value("Authorization") != "Bearer " + _options.storageToken) {
            StorageJson(response, 401,
                        {{"error_summary", "invalid_access_token/"},
                         {"error", {{".tag", "invalid_access_token"}}}});
            return;
        }
        if (!request.has_header("Dropbox-API-Arg")) {
            BadArgument(response, "Missing request header \"Dropbox-API-Arg\".");
            return;
        }
        const Json argument = Json::parse(request.get_header_value("Dropbox-API-Arg"), nullptr, false);
        if (argument.is_discarded() || !argument.is_object()) {
            BadArgument(response,
                        "HTTP header \"Dropbox-API-Arg\": could not decode input as JSON");
            return;
        }
        const auto path = argument.find("path");
        if (path == argument.end() || !path->is_string() ||
            !path->get<std::string>().starts_with("/")) {
            BadArgument(response, "HTTP header \"Dropbox-API-Arg\": path: the path must begin "
                                  "with \"/\"");
            return;
        }
        const std::string wanted = path->get<std::string>();
        const std::optional<std::filesystem::path> file =
            _options.contentDir ? Resolve(*_options.contentDir, wanted) : std::nullopt;
        std::error_code error;
        const std::uintmax_t size = file ? std::filesystem::file_size(*file, error) : 0;
        if (!file || error || size > MaxServedBytes) {
            NotFound(response);
            return;
        }
        std::ifstream in(*file, std::ios::binary);
        std::string body(static_cast<std::size_t>(size), '\0');
        in.read(body.data(), static_cast<std::streamsize>(body.size()));
        if (static_cast<std::uintmax_t>(in.gcount()) != size) {
            NotFound(response);
            return;
        }
        const Json result = {{"name", file->filename().string()},
                             {"path_display", wanted},
                             {"size", size}};
        response.status = 200;
        response.set_header("Dropbox-API-Result",
                            result.dump(-1, ' ', true, Json::error_handler_t::replace));
        response.set_content(std::move(body), "application/octet-stream");
    };
    Route("GET", "/2/files/download", Service::Storage, download);
    Route("POST", "/2/files/download", Service::Storage, download);
}

}  // namespace vt::backend
