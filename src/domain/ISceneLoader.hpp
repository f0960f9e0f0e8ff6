#pragma once
// The container's scene loader: loads a scene by name so that the objects its
// installers bind join the dependency-injection container, with extra bindings
// the caller installs into the new scene's container. The engine layer
// implements it; the domain's scene helpers and the scene transit use it through
// this interface only.

#include <functional>
#include <memory>
#include <string_view>

#include "domain/ISceneOperation.hpp"

namespace vt {

namespace di {
class Context;
}

// Single replaces every loaded scene; Additive loads beside them.
enum class LoadSceneMode { Single, Additive };

// How the new scene's container relates to the current one: not at all, as its
// child (it resolves from it), or as a sibling (it resolves from its parents).
enum class LoadSceneRelationship { None, Child, Sibling };

class ISceneLoader {
public:
    // Installs bindings into the new scene's container; may be empty.
    using ExtraBindings = std::function<void(di::Context&)>;

    virtual ~ISceneLoader() = default;

    // Starts loading the scene of that name and answers the running operation.
    // `extraBindings` run before the scene's own installers, `extraBindingsLate`
    // after them. May throw when the scene cannot be loaded at all.
    virtual std::shared_ptr<ISceneOperation> LoadSceneAsync(std::string_view sceneName,
                                                            LoadSceneMode mode,
                                                            ExtraBindings extraBindings,
                                                            LoadSceneRelationship relationship,
                                                            ExtraBindings extraBindingsLate) = 0;
};

}  // namespace vt
