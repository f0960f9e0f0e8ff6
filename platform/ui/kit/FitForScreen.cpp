/*
 * Resizes an image's rect to suit its canvas and converts the sizing method to and from its name.
 * OnCreate starts a task that waits for the end of the frame and calls Refit; from then on
 * LateUpdate calls Refit each time, and Refit returns early unless something changed.
 */
#include "ui/kit/FitForScreen.hpp"

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/EngineServices.hpp"
#include "engine/core/GameObject.hpp"
#include "log/Log.hpp"
#include "tasks/Awaiters.hpp"
#include "ui/layout/Canvas.hpp"
#include "ui/layout/RectTransform.hpp"
#include "ui/widgets/Image.hpp"

namespace vt::engine {
template <>
struct FieldCodec<ui::FitForScreen::ExpandMethod> {
    static void Read(const nlohmann::json& value, ui::FitForScreen::ExpandMethod& out, FieldReader& reader) {
        // The type test must come first, as get_ref throws on a value that is not a string. On a
        // bad name the field keeps its value and a warning is given.
        if (!value.is_string() || !ui::ParseExpandMethod(value.get_ref<const std::string&>(), out)) {
            reader.Warn("expected Fill, Fit or Stretch");
        }
    }
};
}  // namespace vt::engine

namespace vt::ui {

const char* ExpandMethodName(FitForScreen::ExpandMethod method) {
    switch (method) {
        case FitForScreen::ExpandMethod::Fit: return "Fit";
        case FitForScreen::ExpandMethod::Stretch: return "Stretch";
        case FitForScreen::ExpandMethod::Fill: break;
    }
    // Also the answer for a value outside the enum.
    return "Fill";
}

// The match is exact, so "fit" fails, and out is then left untouched.
bool ParseExpandMethod(std::string_view name, FitForScreen::ExpandMethod& out) {
    for (const auto method : {FitForScreen::ExpandMethod::Fill, FitForScreen::ExpandMethod::Fit,
                              FitForScreen::ExpandMethod::Stretch}) {
        if (name == ExpandMethodName(method)) {
            out = method;
            return true;
        }
    }
    return false;
}

void FitForScreen::OnCreate() {
    // What escapes is logged; the destroy token ends it with the object.
    RefitAsync().Forget();
}

void FitForScreen::LateUpdate() {
    // Refit does nothing while the canvas keeps its size.
    if (_fitted) {
        Refit();
    }
}

tasks::Task<> FitForScreen::RefitAsync() {
    auto self = Self<FitForScreen>();
    co_await tasks::EndOfFrame(Services().Scheduler(), DestroyToken());
    Refit();
}

void FitForScreen::Refit() {
    Canvas* canvas = root.Get();
    Image* picture = image.Get();
    if (canvas == nullptr || picture == nullptr) {
        return;
    }
    const engine::Vector2 canvasSize = RectTransform(canvas->Owner()).Size();
    const engine::Vector2 imageSize = picture->NativeSize();
    const engine::Vector2 change = canvasSize - _canvasSize;
    // The tolerance is on the squared length, so it means 0.00001 units of movement. A new picture
    // size alone does not cause a refit.
    if (_fitted && change.SquaredLength() < 1e-10F && method == _lastMethod) {
        return;
    }
    _canvasSize = canvasSize;
    _imageSize = imageSize;
    engine::Vector2 size = canvasSize;
    // Guards the divisions below; with an empty picture or a canvas of no width, the canvas size
    // is used as for Stretch.
    if (method != ExpandMethod::Stretch && imageSize.x > 0 && imageSize.y > 0 && canvasSize.x > 0) {
        // Compares height over width. A 1920x1080 canvas (0.5625) is wider than a 1000x1000
        // picture (1), so Fill goes by width and gives 1920x1920, while Fit goes by height and
        // gives 1080x1080. For equal shapes both ways give the same size.
        const bool canvasWider = canvasSize.y / canvasSize.x <= imageSize.y / imageSize.x;
        const bool byWidth = method == ExpandMethod::Fill ? canvasWider : !canvasWider;
        if (byWidth) {
            size = {canvasSize.x, canvasSize.x * imageSize.y / imageSize.x};
        } else {
            size = {canvasSize.y * imageSize.x / imageSize.y, canvasSize.y};
        }
    }
    RectTransform(picture->Owner()).SetSize(size);
    _lastMethod = method;
    _fitted = true;
}

void FitForScreen::Describe(engine::ComponentType<FitForScreen>& type) {
    type.Field("root", &FitForScreen::root).Field("image", &FitForScreen::image).Field("method", &FitForScreen::method);
}

}  // namespace vt::ui
