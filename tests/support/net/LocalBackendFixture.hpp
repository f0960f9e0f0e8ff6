#pragma once
// The local backend run in-process for a test: on 127.0.0.1 with a free port,
// with the control routes, a temporary folder for its database and tables, and
// the faults and request log at hand. Stop() makes it "down" (Refused).

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "backend/LocalBackend.hpp"

namespace vt::testing {

class LocalBackendFixture {
public:
    // `adjust` changes the options before the backend starts.
    explicit LocalBackendFixture(
        const std::function<void(backend::BackendOptions&)>& adjust = {},
        const std::map<std::string, std::string>& tables = {});
    ~LocalBackendFixture();
    LocalBackendFixture(const LocalBackendFixture&) = delete;
    LocalBackendFixture& operator=(const LocalBackendFixture&) = delete;

    std::string BaseUrl() const { return _baseUrl; }
    std::string Url(std::string_view path) const { return _baseUrl + std::string(path); }
    void SetFaults(std::string_view json) { _backend->SetFaults(json); }
    std::vector<backend::RequestRecord> Requests(std::uint64_t since = 0) const {
        return _backend->Requests(since);
    }
    // Requests to this path (exactly), in order.
    std::vector<backend::RequestRecord> RequestsTo(std::string_view path) const;
    void Stop() { _backend->Stop(); }
    backend::LocalBackend& Backend() { return *_backend; }
    const std::filesystem::path& Folder() const { return _folder; }

private:
    std::filesystem::path _folder;
    std::unique_ptr<backend::LocalBackend> _backend;
    std::string _baseUrl;
};

}  // namespace vt::testing
