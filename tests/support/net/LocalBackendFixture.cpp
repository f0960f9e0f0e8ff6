/*
 * Gives each fixture a temporary folder of its own, writes the given tables into it, starts a
 * backend on it, and removes the folder at the end.
 */
#include "support/net/LocalBackendFixture.hpp"

#include <atomic>
#include <fstream>

#include <unistd.h>

namespace vt::testing {

LocalBackendFixture::LocalBackendFixture(
    const std::function<void(backend::BackendOptions&)>& adjust,
    const std::map<std::string, std::string>& tables) {
    // Tells apart the fixtures of one process: in process 4321 the first two use vt-backend-4321-0
    // and vt-backend-4321-1.
    static std::atomic<int> counter{0};
    _folder = std::filesystem::temp_directory_path() /
              ("vt-backend-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // The system can reuse a process id, so a folder left under the same name is cleared first.
    std::filesystem::remove_all(_folder);
    std::filesystem::create_directories(_folder / "tables");
    for (const auto& [name, text] : tables) {
        std::ofstream(_folder / "tables" / (name + ".json"), std::ios::binary) << text;
    }
    backend::BackendOptions options;
    options.db = (_folder / "backend.sqlite").string();
    options.tablesDir = _folder / "tables";
    options.control = true;
    options.threads = 8;
    // Comes after the defaults so that it can replace them, as ServeGameContent does with
    // tablesDir.
    if (adjust) {
        adjust(options);
    }
    _backend = std::make_unique<backend::LocalBackend>(std::move(options));
    _backend->Start();
    _baseUrl = _backend->BaseUrl();
}

LocalBackendFixture::~LocalBackendFixture() {
    // The backend goes before the folder that holds its default database.
    _backend.reset();
    // With an error code given, a failed removal is not thrown out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

std::vector<backend::RequestRecord> LocalBackendFixture::RequestsTo(std::string_view path) const {
    std::vector<backend::RequestRecord> found;
    for (backend::RequestRecord& record : _backend->Requests()) {
        if (record.path == path) {
            found.push_back(std::move(record));
        }
    }
    return found;
}

}  // namespace vt::testing
