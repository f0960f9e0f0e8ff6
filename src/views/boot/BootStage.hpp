#pragma once
// The engine's side of the boot download, beside the boot screen in the Common
// scene: the two downloaded fallback fonts (the custom logo-type face first,
// the one Japanese texts need) and the `Scenario` scene, loaded additively
// through the engine's own scene loader; its context installs and its engine
// starter begins reading the chapters.
//
// Every step may be asked again after a failed download and then completes at
// once when it has already been done: the scene is loaded once, the fonts
// installed once. A font that cannot be loaded fails its step (the boot flow
// shows the error popup and retries it).

#include <memory>
#include <string>

#include "adapters/presenters/loading/IBootStage.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentType.hpp"

namespace vt::engine {
class SceneOperation;
}
namespace vt::ui {
class IFontFace;
}

namespace vt {

class BootStage final : public engine::Component, public IBootStage {
public:
    tasks::Task<> PreloadFontAsync() override;
    tasks::Task<> LoadScenarioSceneAsync() override;
    // The scenario engine's boot has ended: booted, or given up after its
    // retries (logged by the starter; the game goes on to the title).
    bool ScenarioLoadsFinished() const override;
    tasks::Task<> InstallFallbackFontsAsync() override;

    static void Describe(engine::ComponentType<BootStage>& type);

private:
    std::shared_ptr<const ui::IFontFace> LoadFace(const std::string& key) const;

    std::string _logoTypeGothicFontRef;
    std::string _customLogoTypeGothicFontRef;
    std::shared_ptr<engine::SceneOperation> _sceneLoad;
    std::shared_ptr<const ui::IFontFace> _customFont;
    std::shared_ptr<const ui::IFontFace> _logoFont;
    bool _fontsInstalled = false;
};

}  // namespace vt
