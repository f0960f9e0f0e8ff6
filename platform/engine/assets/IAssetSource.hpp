#pragma once
// Where the asset store finds files by path ("scenes/Daily.scene.json"): a
// directory of built content, in-memory files in tests, or content bundles.

#include <optional>
#include <string>
#include <string_view>

namespace vt::engine {

class IAssetSource {
public:
    virtual ~IAssetSource() = default;
    virtual bool Exists(std::string_view path) const = 0;
    // The file's bytes, or nothing when there is no such file.
    virtual std::optional<std::string> Read(std::string_view path) const = 0;
};

}  // namespace vt::engine
