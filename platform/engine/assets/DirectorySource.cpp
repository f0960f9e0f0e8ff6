/*
 * Maps relative paths onto files under one root, with every lookup passing through Resolve first.
 */
#include "engine/assets/DirectorySource.hpp"

#include <fstream>
#include <sstream>

namespace vt::engine {

std::optional<std::filesystem::path> DirectorySource::Resolve(std::string_view path) const {
    const std::filesystem::path relative{std::string(path)};
    if (path.empty() || relative.is_absolute() || path.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    // Compares whole path parts: "a/../b" is refused, while "a..b" is an ordinary name.
    for (const auto& part : relative) {
        if (part == "..") {
            return std::nullopt;
        }
    }
    return _root / relative;
}

bool DirectorySource::Exists(std::string_view path) const {
    const auto full = Resolve(path);
    // The error_code overload reports a failed lookup as false instead of throwing.
    std::error_code error;
    return full && std::filesystem::is_regular_file(*full, error);
}

std::optional<std::string> DirectorySource::Read(std::string_view path) const {
    const auto full = Resolve(path);
    if (!full) {
        return std::nullopt;
    }
    // Binary mode keeps the bytes unchanged on platforms that translate line endings, which
    // pictures depend on.
    std::ifstream in(*full, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

}  // namespace vt::engine
