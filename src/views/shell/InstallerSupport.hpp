#pragma once
// Small pieces the scene installers share.

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "di/Context.hpp"
#include "di/Lifecycle.hpp"

namespace vt {

// A presenter that ends its pending work on Dispose but is no container
// disposable itself: bound beside it, this disposes it with the context.
template <typename Presenter>
class DisposeWithContext final : public di::IInitializable, public di::IDisposable {
public:
    explicit DisposeWithContext(std::shared_ptr<Presenter> presenter) : _presenter(std::move(presenter)) {}
    void Initialize() override {}
    void Dispose() override { _presenter->Dispose(); }

private:
    std::shared_ptr<Presenter> _presenter;
};

// Every object bound as T in this context itself, leaving out what the
// contexts it resolves from hold: the save screen's slots, say, are not the
// load screen's, though both answer the same port.
template <typename T>
std::vector<std::shared_ptr<T>> ResolveOwnAll(di::Context& context) {
    std::vector<std::shared_ptr<T>> own = context.ResolveAll<T>();
    for (di::Context* parent : context.Parents()) {
        for (const std::shared_ptr<T>& inherited : parent->ResolveAll<T>()) {
            own.erase(std::remove(own.begin(), own.end(), inherited), own.end());
        }
    }
    return own;
}

}  // namespace vt
