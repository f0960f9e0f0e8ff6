/*
 * Looks up a sprite by key once, at creation, and gives it to the target image.
 */
#include "ui/kit/RemoteReferenceImage.hpp"

#include "engine/assets/AssetStore.hpp"
#include "engine/core/EngineServices.hpp"
#include "engine/core/GameObject.hpp"
#include "log/Log.hpp"
#include "ui/widgets/Image.hpp"

namespace vt::ui {

void RemoteReferenceImage::OnCreate() {
    Image* image = assetImage.Get();
    // An unset image or an empty key counts as nothing to do and gives no warning.
    if (image == nullptr || assetRef.empty()) {
        return;
    }
    engine::AssetStore& assets = Services().Assets();
    // Asking first means SetSprite is not reached for an unknown key, which is what keeps the
    // image's present picture.
    if (!assets.HasSprite(assetRef)) {
        log::Warning("{}: picture '{}' could not be loaded; the image keeps its picture", Owner().Path(), assetRef);
        return;
    }
    image->SetSprite(assetRef, assets.LoadSprite(assetRef));
}

void RemoteReferenceImage::Describe(engine::ComponentType<RemoteReferenceImage>& type) {
    type.Field("assetRef", &RemoteReferenceImage::assetRef).Field("assetImage", &RemoteReferenceImage::assetImage);
}

}  // namespace vt::ui
