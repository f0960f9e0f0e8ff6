#pragma once
// The rules' view of an engine scene operation: done, or failed with its error.

#include <memory>

#include "domain/ISceneOperation.hpp"
#include "engine/core/SceneOperation.hpp"

namespace vt {

class EngineSceneOperation final : public ISceneOperation {
public:
    explicit EngineSceneOperation(std::shared_ptr<engine::SceneOperation> operation)
        : _operation(std::move(operation)) {}
    bool IsDone() const override { return _operation->IsDone(); }
    std::exception_ptr Error() const override { return _operation->Error(); }

private:
    std::shared_ptr<engine::SceneOperation> _operation;
};

}  // namespace vt
