#pragma once
// The screenshot of a save slot, the picture its card shows: one JPEG at the
// encoder's default quality (75), in "<data directory>/SaveImage/<slot>.dat".
//
// In free play the picture is what the main camera sees (the room and its
// figures, without the HUD), rendered once more into a picture a tenth of the
// screen in each direction (`unitPixel` 10): small enough to write with every
// 10-second auto-save. Elsewhere it is the whole screen as drawn, after the
// save screen has been hidden so that it does not picture itself; slots 0 and
// 1 (written at every event start and every 10 seconds) get no whole-screen
// picture, and their old one is removed so that the card never shows a room
// the slot no longer holds.
//
// Every picture is written whole to a temporary file and renamed over the old
// one, so a crash mid-save leaves the old picture or the new one, never a torn
// file. A failure to capture, encode or write ends the awaitable with that
// error; the save rules decide what follows.
//
// A component of the scene that holds the save screen; the scene sets
// `saveView` (the save screen's window) and may set `unitPixel`. Its picture
// folder and the JPEG encoder are injected.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "adapters/controllers/ICaptureScreenDevice.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "ui/views/UiView.hpp"

namespace vt::engine {
class IImageCodec;
struct Image;
}
namespace vt::storage {
class IDataDirectory;
}

namespace vt {

class CaptureScreenDevice final : public engine::Component, public ICaptureScreenDevice {
public:
    static constexpr std::string_view ImageDir = "SaveImage";
    static constexpr std::string_view Extension = "dat";
    static constexpr int DefaultUnitPixel = 10;

    // The folder of the slot pictures and one slot's picture file.
    static std::filesystem::path PictureDirectory(const std::filesystem::path& dataDirectory);
    static std::filesystem::path PicturePath(const std::filesystem::path& dataDirectory,
                                             std::int32_t slot);

    void Construct(std::shared_ptr<storage::IDataDirectory> dataDirectory,
                   std::shared_ptr<engine::IImageCodec> imageCodec);

    tasks::Task<> CaptureGameViewAsync(std::int32_t slot) override;
    tasks::Task<> CaptureWholeScreenAsync(std::int32_t slot) override;

    // The size of a game-view picture: the screen's, each divided by
    // `unitPixel` in whole numbers.
    int PictureWidth() const { return _width; }
    int PictureHeight() const { return _height; }

    static void Describe(engine::ComponentType<CaptureScreenDevice>& type);

protected:
    void OnStart() override;

private:
    static tasks::Task<> GameViewAsync(std::shared_ptr<CaptureScreenDevice> self,
                                       std::int32_t slot);
    static tasks::Task<> WholeScreenAsync(std::shared_ptr<CaptureScreenDevice> self,
                                          std::int32_t slot);
    // Measures the game-view picture from the screen as it is now.
    void MeasurePicture();
    std::filesystem::path FolderPath() const;
    // Encodes the picture and writes it crash-safely as the slot's file.
    void WritePicture(const engine::Image& picture, std::int32_t slot) const;

    engine::ComponentHandle<ui::UiView> saveView;
    int unitPixel = DefaultUnitPixel;
    std::shared_ptr<storage::IDataDirectory> _dataDirectory;
    std::shared_ptr<engine::IImageCodec> _imageCodec;
    int _width = 0;
    int _height = 0;
};

}  // namespace vt
