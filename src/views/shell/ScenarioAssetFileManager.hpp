#pragma once
// Where the scenario engine's texts come from: every text it asks for (the
// parameter sheet, the chapters) is a remote asset of the content system,
// downloaded from the storage with its bundle and kept in the bundle cache.
// Its address is the root address followed directly by the key, with no
// separator, so a root without a trailing slash runs into the key.
//
// A load that fails throws, so the engine's boot asks again (after 1 s and
// 2 s) and then gives up with the keys that failed; the boot's wait for the
// downloads ends either way, because a failed load no longer counts as
// running. Pictures and sounds are read by the engine's asset source (the
// local files before the cached bundles), not here.
//
// A component of the Scenario scene, bound as IScenarioAssets.

#include <memory>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/ComponentType.hpp"
#include "scenario/IScenarioAssets.hpp"

namespace vt::content {
class ContentSystem;
}

namespace vt {

class ScenarioAssetFileManager final : public engine::Component, public scenario::IScenarioAssets {
public:
    void Construct(std::shared_ptr<content::ContentSystem> content) { _content = std::move(content); }

    const std::string& RootAddress() const { return _rootAddress; }
    // The address of a key: the root address and the key, joined as they stand.
    std::string GetAddress(const std::string& key) const { return _rootAddress + key; }

    tasks::Task<std::string> LoadTextAsync(std::string address) override;
    bool DownloadsFinished() const override { return _running == 0; }

    static void Describe(engine::ComponentType<ScenarioAssetFileManager>& type);

private:
    std::shared_ptr<content::ContentSystem> _content;
    std::string _rootAddress;
    int _running = 0;
};

}  // namespace vt
