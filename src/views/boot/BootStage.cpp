/*
 * Carries out the engine's boot steps as coroutines and keeps on the component what a repeated
 * call needs: the scene operation, both font faces and a flag for the finished install. The font
 * steps go through LoadFace, which turns a missing face into an exception, while the scene step
 * polls a shared operation and passes its error on. ScenarioLoadsFinished changes nothing and
 * reads the scene as it stands at each call.
 */
#include "views/boot/BootStage.hpp"

#include <stdexcept>

#include "domain/EnumTraits.hpp"
#include "domain/Enumerations.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/EngineServices.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/SceneOperation.hpp"
#include "log/Log.hpp"
#include "tasks/Awaiters.hpp"
#include "ui/UiSystem.hpp"
#include "views/shell/ScenarioEngineStarter.hpp"

namespace vt {

namespace {

std::string ScenarioSceneName() {
    return std::string(EnumName(SceneName::Scenario));
}

}  // namespace

std::shared_ptr<const ui::IFontFace> BootStage::LoadFace(const std::string& key) const {
    ui::UiSystem* ui = Services().GetEngine().Module<ui::UiSystem>();
    std::shared_ptr<const ui::IFontFace> face = ui != nullptr ? ui->FontLibrary().Face(key) : nullptr;
    if (!face) {
        throw std::runtime_error("the boot font '" + key + "' could not be loaded");
    }
    return face;
}

tasks::Task<> BootStage::PreloadFontAsync() {
    auto self = Self<BootStage>();
    // Loaded and let go at once: its bundle is then in the cache.
    LoadFace(_customLogoTypeGothicFontRef);
    co_return;
}

tasks::Task<> BootStage::LoadScenarioSceneAsync() {
    auto self = Self<BootStage>();
    engine::SceneManager& scenes = Services().Scenes();
    // A load that is pending or has succeeded is reused, so a second call waits on the same
    // operation; a new one starts only when there is none or the last one failed.
    if (!_sceneLoad || _sceneLoad->Error()) {
        const std::shared_ptr<engine::Scene> loaded = scenes.Find(ScenarioSceneName());
        if (loaded && loaded->IsLoaded()) {
            co_return;
        }
        _sceneLoad = scenes.LoadAdditive(ScenarioSceneName());
    }
    // The local copy ties this call to its own operation, even if another call replaces the member
    // during the wait.
    const std::shared_ptr<engine::SceneOperation> load = _sceneLoad;
    auto done = [load] { return load->IsDone(); };
    co_await tasks::WaitUntil(Services().Scheduler(), done, DestroyToken());
    // The failed operation stays in the member, and its error is what lets the next call start
    // afresh.
    if (load->Error()) {
        std::rethrow_exception(load->Error());
    }
}

bool BootStage::ScenarioLoadsFinished() const {
    const std::shared_ptr<engine::Scene> scene = Services().Scenes().Find(ScenarioSceneName());
    if (!scene || !scene->IsLoaded()) {
        return false;
    }
    for (const auto& root : scene->Roots()) {
        // The first starter found decides; later ones are not asked.
        for (ScenarioEngineStarter* starter : root->GetInChildren<ScenarioEngineStarter>(true)) {
            return starter->IsBooted() || starter->BootFailed();
        }
    }
    // A scene without a starter has nothing of the engine's to wait for.
    return true;
}

tasks::Task<> BootStage::InstallFallbackFontsAsync() {
    auto self = Self<BootStage>();
    if (_fontsInstalled) {
        co_return;
    }
    _customFont = LoadFace(_customLogoTypeGothicFontRef);
    _logoFont = LoadFace(_logoTypeGothicFontRef);
    if (ui::UiSystem* ui = Services().GetEngine().Module<ui::UiSystem>()) {
        ui->SetFallbackFonts({_customLogoTypeGothicFontRef, _logoTypeGothicFontRef});
    }
    // Set last: if either face throws above, the flag stays false and a retry loads both again.
    _fontsInstalled = true;
}

void BootStage::Describe(engine::ComponentType<BootStage>& type) {
    type.Exposes<IBootStage>()
        .Field("logoTypeGothicFontRef", &BootStage::_logoTypeGothicFontRef)
        .Field("customLogoTypeGothicFontRef", &BootStage::_customLogoTypeGothicFontRef);
}

}  // namespace vt
