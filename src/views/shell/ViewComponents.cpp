#include "views/shell/ViewComponents.hpp"

#include <memory>

#include "engine/core/ComponentRegistry.hpp"
#include "views/event/InputFieldView.hpp"
#include "views/scenario/ScenarioFlagActive.hpp"
#include "views/scenario/BackLogComponentView.hpp"
#include "views/scenario/CustomScenarioGraphicView.hpp"
#include "views/scenario/CustomScenarioMainGame.hpp"
#include "views/scenario/ScenarioCameraView.hpp"
#include "views/scenario/ScenarioEffectView.hpp"
#include "views/scenario/ScenarioStageView.hpp"
#include "views/scenario/ScenarioTitleView.hpp"
#include "views/scenario/ScenarioUiView.hpp"
#include "views/shell/ScenarioAssetFileManager.hpp"
#include "views/shell/ScenarioEngineStarter.hpp"
#include "views/shell/ScenarioInstaller.hpp"

namespace vt {

void RegisterViewComponents(engine::ComponentRegistry& registry) {
    registry.Register<ScenarioAssetFileManager>("ScenarioAssetFileManager");
    registry.Register<ScenarioEngineStarter>("ScenarioEngineStarter");
    registry.Register<ScenarioStageView>("ScenarioStageView");
    registry.Register<CustomScenarioMainGame>("CustomScenarioMainGame");
    registry.Register<CustomScenarioGraphicView>("CustomScenarioGraphicView");
    registry.Register<BackLogComponentView>("BackLogComponentView");
    registry.Register<ScenarioEffectView>("ScenarioEffectView");
    registry.Register<ScenarioCameraView>("ScenarioCameraView");
    registry.Register<ScenarioTitleView>("ScenarioTitleView");
    registry.Register<ScenarioUiView>("ScenarioUiView");
    registry.Register<InputFieldView>("InputFieldView");
    registry.Register<ScenarioFlagActive>("ScenarioFlagActive");
}

engine::InstallerTable ShellInstallers(tasks::FrameScheduler& scheduler) {
    engine::InstallerTable installers;
    installers["ScenarioInstaller"] = [&scheduler] { return std::make_unique<ScenarioInstaller>(scheduler); };
    return installers;
}

}  // namespace vt
