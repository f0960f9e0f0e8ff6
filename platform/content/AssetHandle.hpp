#pragma once
// One use of a loaded asset. Move-only: while a handle lives, its asset and the
// bundle it came from stay loaded; releasing the handle (or destroying it)
// drops that use, and the bundle closes when its last use is gone.

#include <memory>
#include <string>
#include <utility>

namespace vt::content {

template <typename T>
class AssetHandle {
public:
    AssetHandle() = default;
    AssetHandle(std::shared_ptr<const T> asset, std::shared_ptr<const void> bundle, std::string key)
        : _asset(std::move(asset)), _bundle(std::move(bundle)), _key(std::move(key)) {}
    AssetHandle(AssetHandle&&) noexcept = default;
    AssetHandle& operator=(AssetHandle&&) noexcept = default;
    AssetHandle(const AssetHandle&) = delete;
    AssetHandle& operator=(const AssetHandle&) = delete;

    explicit operator bool() const { return _asset != nullptr; }
    const T* Get() const { return _asset.get(); }
    const T& operator*() const { return *_asset; }
    const T* operator->() const { return _asset.get(); }
    // The shared asset itself, for holders that outlive the handle's scope
    // (they keep the asset, not the bundle).
    const std::shared_ptr<const T>& Shared() const { return _asset; }
    const std::string& Key() const { return _key; }

    void Release() {
        _asset.reset();
        _bundle.reset();
    }

private:
    std::shared_ptr<const T> _asset;
    std::shared_ptr<const void> _bundle;
    std::string _key;
};

}  // namespace vt::content
