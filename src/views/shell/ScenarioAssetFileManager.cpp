/*
 * Loads the scenario's texts through the content system and counts the loads under way, the count
 * DownloadsFinished() reads.
 */
#include "views/shell/ScenarioAssetFileManager.hpp"

#include <stdexcept>

#include "content/ContentSystem.hpp"
#include "content/TextAssets.hpp"

namespace vt {

tasks::Task<std::string> ScenarioAssetFileManager::LoadTextAsync(std::string address) {
    auto self = Self<ScenarioAssetFileManager>();
    // Checked before the count goes up, so this failure leaves nothing to take back.
    if (_content == nullptr) {
        throw std::logic_error("The scenario's assets have no content system to load " + address);
    }
    ++_running;
    // Lowers the count on return and on a throw out of the await alike. With two loads running and
    // one failing, the count goes 2, 1, then 0 when the other ends.
    struct Done {
        int& running;
        ~Done() { --running; }
    } done{_running};
    tasks::Task<content::AssetHandle<content::TextAsset>> load =
        _content->LoadAssetAsync<content::TextAsset>(address, DestroyToken());
    const content::AssetHandle<content::TextAsset> text = co_await load;
    co_return text->text;
}

void ScenarioAssetFileManager::Describe(engine::ComponentType<ScenarioAssetFileManager>& type) {
    type.Exposes<scenario::IScenarioAssets>()
        .Exposes<ScenarioAssetFileManager>()
        .Field("rootAddress", &ScenarioAssetFileManager::_rootAddress)
        .Inject<&ScenarioAssetFileManager::Construct>();
}

}  // namespace vt
