/*
 * Takes save-slot screenshots through SaveController and inspects the files they leave. The slot
 * and the base scene together decide between a picture a tenth of the screen in each direction, a
 * whole-screen picture and no file at all. A shot is a task that needs frames to finish, so
 * ShotWorld steps the harness until it completes or a frame limit runs out. The later tests cover
 * a missing camera, a failed encoding and leftover temporary files in the picture folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/adapters/SaveScreens.hpp"
#include "adapters/controllers/SaveController.hpp"
#include "adapters/devices/CaptureScreenDevice.hpp"
#include "storage/Files.hpp"

namespace vt::testing {
namespace {

// An encoder that cannot encode, as a full disk or a broken codec would leave it.
class FailingCodec final : public engine::IImageCodec {
public:
    // Decoding fails too, so a test using this codec has to compare the raw bytes of the file and
    // not a decoded picture.
    std::optional<engine::Image> Decode(std::string_view, std::string_view) const override {
        return std::nullopt;
    }
    // No bytes is how this codec reports failure; the capture has to turn that into an exception
    // instead of writing an empty file.
    std::string EncodeJpeg(const engine::Image&, int) const override { return {}; }
    std::string EncodePng(const engine::Image&) const override { return {}; }
};

// Has no stream watches, because the tests here look at the returned task and the files on disk.
struct ShotWorld : SaveScreens {
    using SaveScreens::SaveScreens;

    SaveController controller{AutoSave(), SaveConfirm(), Slots(), Capture(), scenes};

    // Takes the slot's screenshot and steps frames until it has finished.
    tasks::Task<> Shoot(std::int32_t slot, SceneName baseScene, int frames = 30) {
        auto shot = controller.TakeScreenShotAsync(slot, baseScene);
        // The limit keeps a shot that never finishes from hanging the test. The task may come back
        // unfinished, so callers check IsCompleted before they ask for its Result.
        for (int frame = 0; frame < frames && !shot.IsCompleted(); ++frame) {
            harness.Step();
        }
        return shot;
    }
};

TEST(SaveScreenshot, EachSlotGetsThePictureOfWhereItWasSaved) {
    const struct {
        std::int32_t slot;
        SceneName baseScene;
        std::optional<std::pair<int, int>> size;  // none: no file
    } table[] = {
        // In free play: the room, a tenth of the screen each way.
        {0, SceneName::Daily, std::pair{133, 75}},
        {1, SceneName::Daily, std::pair{133, 75}},
        {2, SceneName::Daily, std::pair{133, 75}},
        {4, SceneName::Daily, std::pair{133, 75}},
        // Inside an event the automatic slots keep none; the others the whole screen.
        {0, SceneName::Event, std::nullopt},
        {1, SceneName::Event, std::nullopt},
        {2, SceneName::Event, std::pair{1334, 750}},
        {3, SceneName::Event, std::pair{1334, 750}},
        {5, SceneName::Event, std::pair{1334, 750}},
    };
    for (const auto& row : table) {
        ShotWorld world;
        // An existing file makes both outcomes visible: where no picture is kept the old one has
        // to be gone, and elsewhere it has to be replaced by a real JPEG.
        world.PlantPicture(row.slot, "an old picture");
        auto shot = world.Shoot(row.slot, row.baseScene);
        ASSERT_TRUE(shot.IsCompleted());
        // Rethrows the error of a failed shot, so a failure shows up here and not as a puzzling
        // picture mismatch below.
        shot.Result();
        const auto picture = world.Picture(row.slot);
        if (!row.size) {
            EXPECT_FALSE(std::filesystem::exists(world.PicturePath(row.slot)))
                << "slot " << row.slot << " keeps no picture outside free play";
            continue;
        }
        ASSERT_TRUE(picture) << "slot " << row.slot << " has no JPEG picture";
        // A tenth of 1334 x 750 is 133.4 x 75, and the fraction is dropped: 133 x 75.
        EXPECT_EQ(picture->width, row.size->first) << "slot " << row.slot;
        EXPECT_EQ(picture->height, row.size->second) << "slot " << row.slot;
    }
}

TEST(SaveScreenshot, APortraitScreenGivesATenthInEachDirection) {
    // Height exceeds width here, so a size fixed for landscape would show: 1080 x 2340 has to give
    // 108 x 234.
    ShotWorld world(1080, 2340);
    auto shot = world.Shoot(3, SceneName::Daily);
    ASSERT_TRUE(shot.IsCompleted());
    shot.Result();
    const auto picture = world.Picture(3);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 108);
    EXPECT_EQ(picture->height, 234);
}

TEST(SaveScreenshot, AWholeScreenSaveHidesTheOpenSaveScreenFirst) {
    ShotWorld world;
    world.SetOpen("Save", true);
    // An event scene makes slot 3 take the whole screen, in which the open save screen would
    // otherwise appear.
    auto shot = world.Shoot(3, SceneName::Event);
    ASSERT_TRUE(shot.IsCompleted());
    shot.Result();
    EXPECT_EQ(world.View("Save").State(), ui::UiViewState::NotVisible);
    EXPECT_TRUE(world.Picture(3));
}

TEST(SaveScreenshot, WithoutACameraTheGameViewWaitsForOne) {
    ShotWorld world;
    // The pointer is fetched once and kept, so the same camera can be switched on again later.
    auto* camera = world.harness.Find("SaveScreens/Camera");
    camera->SetActive(false);
    // Five frames instead of thirty: the shot is expected to be still waiting, so further steps
    // would add nothing.
    auto shot = world.Shoot(4, SceneName::Daily, 5);
    EXPECT_FALSE(shot.IsCompleted());
    camera->SetActive(true);
    // The same task is carried on, not started anew, which shows that the wait ends by itself once
    // the camera is back.
    for (int frame = 0; frame < 5 && !shot.IsCompleted(); ++frame) {
        world.harness.Step();
    }
    ASSERT_TRUE(shot.IsCompleted());
    shot.Result();
    EXPECT_TRUE(world.Picture(4));
}

TEST(SaveScreenshot, AFailedEncodingFailsTheShotAndKeepsTheOldPicture) {
    ShotWorld world(1334, 750, std::make_shared<FailingCodec>());
    // Planted so the test can tell whether the failed shot touched the file that was there before
    // it.
    world.PlantPicture(4, "the picture of the last save");
    auto shot = world.Shoot(4, SceneName::Daily);
    ASSERT_TRUE(shot.IsCompleted());
    EXPECT_THROW(shot.Result(), std::runtime_error);
    const auto bytes = storage::ReadWholeFile(world.PicturePath(4));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "the picture of the last save");
}

TEST(SaveScreenshot, APictureLeavesNoTemporaryFileBehind) {
    ShotWorld world;
    for (std::int32_t slot : {2, 3}) {
        // Slot 2 takes the reduced picture and slot 3 the whole-screen one, so both ways of
        // writing a file are covered.
        auto shot = world.Shoot(slot, slot == 2 ? SceneName::Daily : SceneName::Event);
        ASSERT_TRUE(shot.IsCompleted());
        shot.Result();
    }
    // Counting guards against an empty folder, in which the extension check would pass without
    // looking at anything.
    int files = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(world.PicturePath(0).parent_path())) {
        EXPECT_EQ(entry.path().extension(), ".dat") << entry.path();
        ++files;
    }
    EXPECT_EQ(files, 2);
}

TEST(SaveScreenshot, AStartRemovesThePicturesThatACrashCutShort) {
    ShotWorld world;
    world.PlantPicture(3, "the picture of the last save");
    const std::filesystem::path folder = world.PicturePath(3).parent_path();
    // What a write killed before its rename leaves: a hidden temporary file.
    std::ofstream(folder / ".3.dat.Qw12Er.tmp") << "half a picture";
    // The device as the next start makes it over the same folder.
    auto& device = dynamic_cast<CaptureScreenDevice&>(*world.Capture());
    // Construct is where the clean-up happens; it is run again on the existing device instead of
    // building a second one.
    device.Construct(world.data, world.codec);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // The whole listing is compared, so the finished picture has to survive the clean-up that
    // removes the temporary file.
    EXPECT_EQ(names, std::vector<std::string>{"3.dat"});
}

}  // namespace
}  // namespace vt::testing
