#pragma once
// Fills an image with a picture named by key when created (a portrait or an
// ending picture from the content bundles). A picture that cannot be found leaves
// the image as it was, with a warning; the picture is held as long as the image
// shows it.

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"

namespace vt::ui {

class Image;

class RemoteReferenceImage : public engine::Component {
public:
    static void Describe(engine::ComponentType<RemoteReferenceImage>& type);

    std::string assetRef;
    engine::ComponentHandle<Image> assetImage;

protected:
    void OnCreate() override;
};

}  // namespace vt::ui
