#pragma once
// An asynchronous load or unload of a scene, as the engine reports it: not done
// while it runs, done once the scene is in (or out), or failed with the error
// that stopped it. Flows poll it once per frame.

#include <exception>
#include <stdexcept>

namespace vt {

class ISceneOperation {
public:
    virtual ~ISceneOperation() = default;
    virtual bool IsDone() const = 0;
    // The error that ended the operation; null while it runs or when it succeeded.
    virtual std::exception_ptr Error() const = 0;
};

// The per-frame test of a wait for an operation: true once it is done, and
// the operation's error thrown once it failed (which fails the wait). A missing
// operation is an error too: the engine would never report it done.
inline bool SceneOperationFinished(const ISceneOperation* operation) {
    if (operation == nullptr) {
        throw std::runtime_error("The scene operation to wait for does not exist");
    }
    if (const std::exception_ptr error = operation->Error()) {
        std::rethrow_exception(error);
    }
    return operation->IsDone();
}

}  // namespace vt
