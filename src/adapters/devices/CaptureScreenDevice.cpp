#include "adapters/devices/CaptureScreenDevice.hpp"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Camera2D.hpp"
#include "engine/render/IImageCodec.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/ScreenCapture.hpp"
#include "log/Log.hpp"
#include "storage/Files.hpp"
#include "storage/IDataDirectory.hpp"
#include "tasks/Awaiters.hpp"

namespace vt {

namespace {

// Slots 0 and 1 are rewritten at every event start and every 10 seconds;
// outside free play they keep no picture at all.
bool KeepsNoWholeScreenPicture(std::int32_t slot) {
    return slot == 0 || slot == 1;
}

}  // namespace

std::filesystem::path CaptureScreenDevice::PictureDirectory(
    const std::filesystem::path& dataDirectory) {
    return dataDirectory / ImageDir;
}

std::filesystem::path CaptureScreenDevice::PicturePath(const std::filesystem::path& dataDirectory,
                                                       std::int32_t slot) {
    return PictureDirectory(dataDirectory) /
           (std::to_string(slot) + "." + std::string(Extension));
}

void CaptureScreenDevice::Describe(engine::ComponentType<CaptureScreenDevice>& type) {
    type.Exposes<ICaptureScreenDevice>()
        .Field("saveView", &CaptureScreenDevice::saveView)
        .Field("unitPixel", &CaptureScreenDevice::unitPixel)
        .Inject<&CaptureScreenDevice::Construct>();
}

void CaptureScreenDevice::Construct(std::shared_ptr<storage::IDataDirectory> dataDirectory,
                                    std::shared_ptr<engine::IImageCodec> imageCodec) {
    _dataDirectory = std::move(dataDirectory);
    _imageCodec = std::move(imageCodec);
    // The device is made with its scene, before any playthrough can save: a
    // temporary file in the folder is what a write cut short by a crash left,
    // and without this every such crash would leave one more picture behind.
    if (_dataDirectory) {
        const std::filesystem::path folder = FolderPath();
        if (const int removed = storage::RemoveStaleTemporaryFiles(folder); removed > 0) {
            log::Info("Removed {} temporary files left by an interrupted write in {}", removed, folder.string());
        }
    }
}

void CaptureScreenDevice::OnStart() {
    MeasurePicture();
}

void CaptureScreenDevice::MeasurePicture() {
    if (unitPixel <= 0) {
        log::Warning("CaptureScreenDevice: unitPixel {} is not a positive size; {} is used",
                     unitPixel, DefaultUnitPixel);
        unitPixel = DefaultUnitPixel;
    }
    const engine::Engine& engine = Services().GetEngine();
    _width = std::max(1, engine.ScreenWidth() / unitPixel);
    _height = std::max(1, engine.ScreenHeight() / unitPixel);
}

std::filesystem::path CaptureScreenDevice::FolderPath() const {
    if (!_dataDirectory) {
        throw std::logic_error("CaptureScreenDevice: no data directory was injected");
    }
    return PictureDirectory(_dataDirectory->Path());
}

tasks::Task<> CaptureScreenDevice::CaptureGameViewAsync(std::int32_t slot) {
    return GameViewAsync(Self<CaptureScreenDevice>(), slot);
}

tasks::Task<> CaptureScreenDevice::CaptureWholeScreenAsync(std::int32_t slot) {
    return WholeScreenAsync(Self<CaptureScreenDevice>(), slot);
}

tasks::Task<> CaptureScreenDevice::GameViewAsync(std::shared_ptr<CaptureScreenDevice> self,
                                                 std::int32_t slot) {
    engine::Engine* engine = &self->Services().GetEngine();
    tasks::FrameScheduler& scheduler = engine->Scheduler();
    const tasks::CancellationToken token = self->DestroyToken();
    engine::Camera2D* camera = nullptr;
    while (camera == nullptr) {
        // Between scenes there may be no camera for a few frames.
        co_await tasks::WaitUntil(
            scheduler, [engine] { return engine->MainCamera() != nullptr; }, token);
        // The room is pictured after this frame's movements, as the player sees it.
        co_await tasks::NextLateUpdate(scheduler, token);
        camera = engine->MainCamera();
    }
    if (self->_width == 0) {
        self->MeasurePicture();
    }
    const engine::Image picture = camera->RenderToImage(self->_width, self->_height);
    self->WritePicture(picture, slot);
}

tasks::Task<> CaptureScreenDevice::WholeScreenAsync(std::shared_ptr<CaptureScreenDevice> self,
                                                    std::int32_t slot) {
    const tasks::CancellationToken token = self->DestroyToken();
    const std::filesystem::path folder = self->FolderPath();
    const std::filesystem::path path = PicturePath(self->_dataDirectory->Path(), slot);
    std::filesystem::create_directories(folder);
    // The old picture goes first: a slot that keeps none must not show a
    // scene it no longer holds.
    std::filesystem::remove(path);
    // The save screen must not picture itself; it is not shown again here.
    if (const auto view = self->saveView.Lock();
        view && view->Owner().ActiveInHierarchy() && view->State() != ui::UiViewState::NotVisible) {
        co_await view->HideAsync(token);
    }
    if (KeepsNoWholeScreenPicture(slot)) {
        co_return;
    }
    engine::Engine& engine = self->Services().GetEngine();
    const engine::Image picture = co_await engine.Capture().CaptureScreenAsync(token);
    self->WritePicture(picture, slot);
}

void CaptureScreenDevice::WritePicture(const engine::Image& picture, std::int32_t slot) const {
    if (!_imageCodec) {
        throw std::logic_error("CaptureScreenDevice: no image codec was injected");
    }
    const std::string jpeg = _imageCodec->EncodeJpeg(picture);
    if (jpeg.empty()) {
        throw std::runtime_error("the picture of save slot " + std::to_string(slot) +
                                 " could not be encoded as JPEG");
    }
    const std::filesystem::path folder = FolderPath();
    storage::WriteWholeFile(
        folder, PicturePath(_dataDirectory->Path(), slot),
        std::span(reinterpret_cast<const std::uint8_t*>(jpeg.data()), jpeg.size()));
}

}  // namespace vt
