#pragma once
// Files of a directory (content/build/) by path below it. A path that would leave
// the directory (absolute, or with a ".." part) names no file.

#include <filesystem>

#include "engine/assets/IAssetSource.hpp"

namespace vt::engine {

class DirectorySource final : public IAssetSource {
public:
    explicit DirectorySource(std::filesystem::path root) : _root(std::move(root)) {}
    bool Exists(std::string_view path) const override;
    std::optional<std::string> Read(std::string_view path) const override;

private:
    std::optional<std::filesystem::path> Resolve(std::string_view path) const;
    std::filesystem::path _root;
};

}  // namespace vt::engine
