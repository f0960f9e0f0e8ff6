#pragma once
// Several asset sources read as one: the first that has a path answers it. The
// game reads its local files (beside the program) before the content bundles.

#include <vector>

#include "engine/assets/IAssetSource.hpp"

namespace vt::engine {

class LayeredSource final : public IAssetSource {
public:
    // The sources must outlive this one; earlier ones win.
    explicit LayeredSource(std::vector<const IAssetSource*> sources) : _sources(std::move(sources)) {}

    bool Exists(std::string_view path) const override {
        for (const IAssetSource* source : _sources) {
            if (source->Exists(path)) {
                return true;
            }
        }
        return false;
    }
    std::optional<std::string> Read(std::string_view path) const override {
        for (const IAssetSource* source : _sources) {
            if (std::optional<std::string> text = source->Read(path)) {
                return text;
            }
        }
        return std::nullopt;
    }

private:
    std::vector<const IAssetSource*> _sources;
};

}  // namespace vt::engine
