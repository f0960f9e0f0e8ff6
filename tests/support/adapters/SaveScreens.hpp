#pragma once
// The save and load screens as a scene on the headless engine: a main camera,
// the save screen with its six slot buttons, the load screen with its six,
// both confirmation dialogs, the auto-save timer and the screenshot device,
// wired as the game's scenes wire them (each button's onClick calls its
// device). Slot pictures go to a fresh temporary data directory, encoded by
// the real JPEG codec, so a test can read back the picture a save wrote.
//
// Taps go through the UI's event system as a finger's would; a screen must be
// open for its buttons to take taps.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "adapters/controllers/ICaptureScreenDevice.hpp"
#include "adapters/controllers/IAutoSaveDevice.hpp"
#include "adapters/controllers/ILoadConfirmDialogDevice.hpp"
#include "adapters/controllers/ISaveConfirmDialogDevice.hpp"
#include "adapters/controllers/ISlotDevice.hpp"
#include "adapters/devices/AdapterComponents.hpp"
#include "adapters/devices/CaptureScreenDevice.hpp"
#include "di/Context.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/IImageCodec.hpp"
#include "sdl/ImageCodec.hpp"
#include "storage/Files.hpp"
#include "storage/TemporaryDataDirectory.hpp"
#include "support/engine/EngineHarness.hpp"
#include "support/system/FakeLoadedScenes.hpp"
#include "ui/views/UiView.hpp"

namespace vt::testing {

// The scene: screen names "SaveScreens/Save/Slot3", "SaveScreens/Load/Slot3",
// "SaveScreens/SaveConfirm", "SaveScreens/LoadConfirm".
inline std::string SaveScreensScene() {
    std::string objects = R"(
  {"id": "camera", "name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera2D"}]},
  {"id": "canvas", "name": "Canvas", "layer": "UI", "components": [{"type": "Canvas"}]},
  {"id": "save", "parent": "canvas", "name": "Save", "layer": "UI",
   "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
   "components": [{"type": "UiView", "fields": {"visible": false}}]},
  {"id": "load", "parent": "canvas", "name": "Load", "layer": "UI",
   "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
   "components": [{"type": "UiView", "fields": {"visible": false}}]})";
    for (const char* screen : {"save", "load"}) {
        const bool save = std::string(screen) == "save";
        for (int slot = 0; slot < 6; ++slot) {
            const std::string id = std::string(screen) + std::to_string(slot);
            const int x = 20 + slot * 200;
            const int y = save ? 400 : 200;
            objects += R"(,
  {"id": ")" + id + R"(", "parent": ")" + screen + R"(", "name": "Slot)" + std::to_string(slot) +
                       R"(", "layer": "UI",
   "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [)" +
                       std::to_string(x) + ", " + std::to_string(y) +
                       R"(], "sizeDelta": [180, 120]},
   "components": [{"type": "Image"},
     {"type": "Button", "fields": {"onClick": ["#)" + id + R"(/SlotDevice:ClickSlot"]}},
     {"type": "SlotDevice", "bind": ["ISlotDevice"], "fields": {"slotNumber": )" +
                       std::to_string(slot) + R"(, "type": ")" + (save ? "Save" : "Load") +
                       R"("}}]})";
        }
    }
    objects += R"(,
  {"id": "saveConfirm", "parent": "canvas", "name": "SaveConfirm", "layer": "UI",
   "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [20, 20], "sizeDelta": [180, 100]},
   "components": [{"type": "Image"},
     {"type": "Button", "fields": {"onClick": ["#saveConfirm/SaveConfirmDialogDevice:SaveConfirm"]}},
     {"type": "SaveConfirmDialogDevice", "bind": ["ISaveConfirmDialogDevice"]}]},
  {"id": "loadConfirm", "parent": "canvas", "name": "LoadConfirm", "layer": "UI",
   "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [220, 20], "sizeDelta": [180, 100]},
   "components": [{"type": "Image"},
     {"type": "Button", "fields": {"onClick": ["#loadConfirm/LoadConfirmDialogDevice:LoadConfirm"]}},
     {"type": "LoadConfirmDialogDevice", "bind": ["ILoadConfirmDialogDevice"]}]},
  {"id": "devices", "name": "Devices", "components": [
     {"type": "AutoSaveDevice", "bind": ["IAutoSaveDevice"], "fields": {"saveView": "#save", "loadView": "#load"}},
     {"type": "CaptureScreenDevice", "bind": ["ICaptureScreenDevice"], "fields": {"saveView": "#save/UiView"}}]})";
    return R"({"scene": "SaveScreens", "objects": [)" + objects + "]}";
}

class SaveScreens {
public:
    // The screen size must be set before the scene starts (the picture size is
    // measured then).
    explicit SaveScreens(int screenWidth = 1334, int screenHeight = 750,
                         std::shared_ptr<engine::IImageCodec> codec =
                             std::make_shared<sdl::ImageCodec>())
        : codec(std::move(codec)) {
        RegisterAdapterComponents(harness.Registry());
        harness.Engine().SetScreenSize(screenWidth, screenHeight);
        harness.Project().BindInstance<storage::IDataDirectory>(data);
        harness.Project().BindInstance<engine::IImageCodec>(this->codec);
        harness.AddScene("SaveScreens", SaveScreensScene());
        scene = harness.Load("SaveScreens");
        EXPECT_TRUE(scene) << "the save screens did not load";
        harness.Step();  // the devices start
        scenes->SceneCount = fakes::FakeLoadedScenes::Playing;
    }

    di::Context& Context() { return *scene->GetContext(); }
    std::vector<std::shared_ptr<ISlotDevice>> Slots() { return Context().ResolveAll<ISlotDevice>(); }
    std::shared_ptr<IAutoSaveDevice> AutoSave() { return Context().Resolve<IAutoSaveDevice>(); }
    std::shared_ptr<ISaveConfirmDialogDevice> SaveConfirm() {
        return Context().Resolve<ISaveConfirmDialogDevice>();
    }
    std::shared_ptr<ILoadConfirmDialogDevice> LoadConfirm() {
        return Context().Resolve<ILoadConfirmDialogDevice>();
    }
    std::shared_ptr<ICaptureScreenDevice> Capture() {
        return Context().Resolve<ICaptureScreenDevice>();
    }

    ui::UiView& View(const std::string& screen) {
        return *harness.Find("SaveScreens/Canvas/" + screen)->Get<ui::UiView>();
    }
    // Opens or closes a screen at once, as its menu button would.
    void SetOpen(const std::string& screen, bool open) {
        View(screen).SetVisibleImmediately(open);
        harness.Step();
    }
    ::testing::AssertionResult TapSlot(const std::string& screen, int slot) {
        return harness.Tap("SaveScreens/Canvas/" + screen + "/Slot" + std::to_string(slot));
    }
    ::testing::AssertionResult Tap(const std::string& button) {
        return harness.Tap("SaveScreens/Canvas/" + button);
    }

    std::filesystem::path PicturePath(std::int32_t slot) const {
        return CaptureScreenDevice::PicturePath(data->Path(), slot);
    }
    // The picture file of a slot decoded, or none when there is no file.
    std::optional<engine::Image> Picture(std::int32_t slot) const {
        if (!std::filesystem::exists(PicturePath(slot))) {
            return std::nullopt;
        }
        const auto bytes = storage::ReadWholeFile(PicturePath(slot));
        return sdl::ImageCodec().Decode(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), "picture");
    }
    void PlantPicture(std::int32_t slot, const std::string& bytes) const {
        storage::WriteWholeFile(
            CaptureScreenDevice::PictureDirectory(data->Path()), PicturePath(slot),
            std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    }

    test::EngineHarness harness;
    std::shared_ptr<storage::TemporaryDataDirectory> data =
        std::make_shared<storage::TemporaryDataDirectory>();
    std::shared_ptr<engine::IImageCodec> codec;
    std::shared_ptr<fakes::FakeLoadedScenes> scenes = std::make_shared<fakes::FakeLoadedScenes>();
    std::shared_ptr<engine::Scene> scene;
};

}  // namespace vt::testing
