#pragma once
// Files held in memory by path: scenes and data written as strings in tests.

#include <map>
#include <string>

#include "engine/assets/IAssetSource.hpp"

namespace vt::engine {

class MemorySource final : public IAssetSource {
public:
    void Add(std::string path, std::string content) { _files[std::move(path)] = std::move(content); }
    void Remove(const std::string& path) { _files.erase(path); }
    bool Exists(std::string_view path) const override {
        return _files.find(std::string(path)) != _files.end();
    }
    std::optional<std::string> Read(std::string_view path) const override {
        const auto found = _files.find(std::string(path));
        if (found == _files.end()) {
            return std::nullopt;
        }
        return found->second;
    }

private:
    std::map<std::string, std::string> _files;
};

}  // namespace vt::engine
