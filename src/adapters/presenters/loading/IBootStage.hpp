#pragma once
// What the boot download does beyond the content system: the boot fonts and
// the `Scenario` scene with the scenario engine it starts. Each step may be
// asked again after a failed download, so it completes at once when it has
// already been done.

#include "tasks/Task.hpp"

namespace vt {

class IBootStage {
public:
    virtual ~IBootStage() = default;
    // Loads the first fallback font once and releases it, so its bundle is in
    // the cache before anything else needs it.
    virtual tasks::Task<> PreloadFontAsync() = 0;
    // Loads the `Scenario` scene additively through the engine's own loader;
    // completes when it is loaded (its context installs and its engine starter
    // begins reading the chapters).
    virtual tasks::Task<> LoadScenarioSceneAsync() = 0;
    // The scenario engine's asset loads have all ended.
    virtual bool ScenarioLoadsFinished() const = 0;
    // Loads and holds both fallback fonts and makes them the text renderer's
    // fallback list, the custom logo-type font first.
    virtual tasks::Task<> InstallFallbackFontsAsync() = 0;
};

}  // namespace vt
