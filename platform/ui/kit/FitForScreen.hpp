#pragma once
// Sizes an image to its canvas: Fill covers the canvas keeping the picture's
// shape (cropping the overflow), Fit fits inside it keeping the shape, Stretch
// takes the canvas size. It refits at the end of the frame it is created in,
// once the canvas is laid out, and again whenever the canvas size or the
// method changed since the last fit: on Refit, and in every late update, so a
// resized window or a turned tablet keeps the picture's shape.

#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/math/Math.hpp"
#include "tasks/Task.hpp"

namespace vt::ui {

class Canvas;
class Image;

class FitForScreen : public engine::Component {
public:
    enum class ExpandMethod { Fill = 0, Fit = 1, Stretch = 2 };

    ExpandMethod method = ExpandMethod::Fill;
    engine::ComponentHandle<Canvas> root;
    engine::ComponentHandle<Image> image;

    // Fits now (what the end-of-frame refit runs).
    void Refit();
    tasks::Task<> RefitAsync();

    static void Describe(engine::ComponentType<FitForScreen>& type);

protected:
    void OnCreate() override;
    void LateUpdate() override;

private:
    engine::Vector2 _canvasSize{0, 0};
    engine::Vector2 _imageSize{0, 0};
    ExpandMethod _lastMethod = ExpandMethod::Fill;
    bool _fitted = false;
};

// The member name of a method ("Fill"), and the method of a name.
const char* ExpandMethodName(FitForScreen::ExpandMethod method);
bool ParseExpandMethod(std::string_view name, FitForScreen::ExpandMethod& out);

}  // namespace vt::ui
