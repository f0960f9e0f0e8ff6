// vt-screens-shot: the screens around play in a real window.
//
//   vt-screens-shot --screen title|settings|save|load|boot|confirm --content DIR [--screenshot out.png] [--software] [--play]
//                   [--size WxH]
//
// Assembles the Common scene from the content's fragments (DIR/scenes/Common),
// draws the pictures it names with the game's art tool, loads the text table
// of DIR/text/Localize.csv in Japanese (so the fallback fonts are seen at
// work), and opens one screen: the title, the settings over it, the save (or
// load) screen with three filled slots (an event save without a picture, two
// free-play saves with pictures, the newest marked), the save confirmation over
// it, or the boot's download prompt. Runs 60 frames of 16 ms and captures the last into a PNG.
// The screen is 1334 x 750 pixels unless `--size` names another (a 4:3 tablet: 1024x768).
// Exit code 0 on success.

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <unistd.h>

#include "ShotArguments.hpp"
#include "ShotStage.hpp"
#include "adapters/devices/AdapterComponents.hpp"
#include "adapters/devices/CaptureScreenDevice.hpp"
#include "adapters/presenters/save/ILoadView.hpp"
#include "adapters/presenters/save/ISaveConfirmDialogView.hpp"
#include "adapters/presenters/save/SavePresenter.hpp"
#include "adapters/presenters/save/SaveSlotPresenter.hpp"
#include "adapters/presenters/title/ISettingView.hpp"
#include "adapters/presenters/title/TitlePresenter.hpp"
#include "ads/LocalAdsSdk.hpp"
#include "art/ArtBook.hpp"
#include "art/PictureArt.hpp"
#include "contentcheck/Faults.hpp"
#include "contentcheck/SceneAssembly.hpp"
#include "data/io/SaveTuple.hpp"
#include "data/io/SaveTupleSettingsStore.hpp"
#include "domain/ITextResourceReader.hpp"
#include "domain/LocalizeManager.hpp"
#include "engine/device/UrlOpener.hpp"
#include "storage/Files.hpp"
#include "storage/TemporaryDataDirectory.hpp"
#include "ui/views/UiView.hpp"
#include "views/boot/BootViews.hpp"
#include "views/boot/DownloadCheckPopupView.hpp"
#include "views/boot/StorePage.hpp"
#include "views/rewardad/RewardAdViews.hpp"
#include "views/save/SaveViews.hpp"
#include "views/shell/SystemLocalClock.hpp"
#include "views/title/TitleViews.hpp"

namespace {

using namespace vt;
namespace fs = std::filesystem;

// A screenshot of a room for a slot card: sky, sea and a lamp-lit hull.
engine::Image RoomPicture(int tint) {
    // About a tenth of the default 1334 x 750 screen on each side, so the picture keeps the
    // proportions of a real capture.
    engine::Image picture(133, 75);
    for (int y = 0; y < 75; ++y) {
        for (int x = 0; x < 133; ++x) {
            std::uint8_t* p = picture.At(x, y);
            const bool sea = y > 42;
            // The hull lies over the sea in rows 49 to 61 and moves right by 8 pixels per tint
            // step: tint 0 covers columns 31 to 99, tint 2 columns 47 to 115. This makes two slot
            // cards easy to tell apart.
            const bool hull = y > 48 && y < 62 && x > 30 + tint * 8 && x < 100 + tint * 8;
            // The order of the tests decides the layer: hull before sea, sea before sky. The tint
            // shifts the sky alone, so tint 2 gives red 196 and green 181. Tints up to 4 fit a
            // byte; at 5 the red would reach 256 and wrap to 0.
            p[0] = static_cast<std::uint8_t>(hull ? 122 : sea ? 42 : 156 + tint * 20);
            p[1] = static_cast<std::uint8_t>(hull ? 75 : sea ? 131 : 201 - tint * 10);
            p[2] = static_cast<std::uint8_t>(hull ? 50 : sea ? 162 : 224);
            p[3] = 255;
        }
    }
    return picture;
}

// Builds a free-play save from the values a slot needs here; every other field keeps the default
// of SaveData. The caller may still change the result, as the event save in slot 0 does.
SaveData Save(const std::string& name, std::int32_t month, std::int32_t hour, std::int32_t minute, SceneName room,
              Weather::Type weather, const std::string& savedAt) {
    SaveData save;
    save.PlayersName = name;
    save.Month = month;
    save.Hour = hour;
    save.Minute = minute;
    save.SceneName = room;
    // One entry, keyed by the save's own month: month 2 with snow gives {2, Snowy}, and no other
    // month has weather.
    save.Weather = {{month, weather}};
    save.DateTime = savedAt;
    return save;
}

// Puts pictures and save data behind the slot views of a loaded scene. The pictures are written
// into the data directory first, so they are in place when SetData hands the table to the views.
// The scene must be loaded, since its context supplies the views.
void FillThreeSlots(engine::Scene& common, const storage::IDataDirectory& data, const engine::IImageCodec& codec) {
    // Pairs of slot and tint. Slot 0 is left out on purpose: it holds the event save, which is
    // shown without a picture.
    for (const auto& [slot, tint] : {std::pair{3, 0}, std::pair{5, 2}}) {
        const std::string jpeg = codec.EncodeJpeg(RoomPicture(tint));
        storage::WriteWholeFile(CaptureScreenDevice::PictureDirectory(data.Path()),
                                CaptureScreenDevice::PicturePath(data.Path(), slot),
                                std::span(reinterpret_cast<const std::uint8_t*>(jpeg.data()), jpeg.size()));
    }
    SlotTable table;
    // All six slots get an entry before three of them are replaced below, so slots 1, 2 and 4 stay
    // in the table with default data instead of being absent.
    for (std::int32_t slot = 0; slot < 6; ++slot) {
        table[slot] = {SaveData(), EventSaveData()};
    }
    SaveData opening = Save("おふく", 1, 6, 0, SceneName::Deck, Weather::Type::Rainy, "2026-12-28 21:00:00");
    opening.BaseScene = SceneName::Event;
    EventSaveData event;
    event.EventKey = EventKey::E_TSURUMONO;
    table[0] = {opening, event};
    table[3] = {Save("おふく", 0, 7, 5, SceneName::Deck, Weather::Type::Sunny, "2026-12-29 09:00:00"), {}};
    // Saved an hour after slot 3 and later than slot 0, which makes this the newest of the three.
    // Changing a date here can move the mark to another card.
    table[5] = {Save("おふく", 2, 12, 30, SceneName::Cafeteria, Weather::Type::Snowy, "2026-12-29 10:00:00"), {}};
    SaveSlotPresenter slots(common.GetContext()->ResolveAll<ISlotView>());
    // One title per slot, in slot order. Only the event save in slot 0 has one, so the other five
    // entries are blank but still hold their places.
    slots.SetData(table, {"恵比寿[釣りもの]", "", "", "", "", ""});
}

// Does the whole job for arguments main has already checked, and returns the exit code. The order
// matters: files are gathered first, then the stage is built on them, then components and bindings
// are added, and only then is the scene loaded and a screen opened.
int Run(const std::string& screen, const fs::path& content, const std::string& screenshot, bool software, bool play,
        int width, int height) {
    engine::MemorySource files;
    // The process id in the name keeps two runs at the same time from drawing into, or deleting,
    // each other's folder.
    const fs::path art = fs::temp_directory_path() / ("vt-screens-art-" + std::to_string(::getpid()));
    art::DrawTitle(art);
    art::DrawInterface(art);
    art::DrawPortraitsAndIcons(art);
    art::ReleaseFontCaches();
    shot::AddFolder(files, art);
    // AddFolder has read the bytes into memory by now, so the folder is no longer needed, even if
    // a later step fails.
    fs::remove_all(art);
    contentcheck::Faults faults;
    nlohmann::ordered_json common = contentcheck::AssembleScene(content / "scenes/Common", faults);
    common.erase("installer");  // the views alone, without the game's rules
    files.Add("scenes/Common.scene.json", contentcheck::SceneText(common));
    files.Add("text/licenses.txt", "");

    // What the context holds by reference outlives the stage, whose context
    // lets go of its instances when it goes.
    auto data = std::make_shared<storage::TemporaryDataDirectory>();
    SaveTuple saveTuple(*data);
    shot::ShotStage stage("vt-screens-shot", files, software, "Vantorel", width, height);
    if (!stage.IsReady()) {
        return 1;
    }
    // The stage has registered the engine, UI and audio components itself. These calls add the
    // game's own types and have to come before LoadScene.
    RegisterAdapterComponents(stage.Registry());
    RegisterBootViews(stage.Registry());
    RegisterTitleViews(stage.Registry());
    RegisterSaveViews(stage.Registry());
    RegisterRewardAdViews(stage.Registry());

    auto localize = std::make_shared<LocalizeManager>(std::make_shared<InMemoryTextResources>(
        std::string(LocalizeManager::ResourceName), shot::ReadFile(content / "text/Localize.csv")));
    localize->ChangeLanguage(Language::Japanese);
    // A named local, so the installation lasts until Run returns; an unnamed temporary would end
    // with this statement, before any screen asked for its texts.
    const LocalizeManager::Installation installed(*localize);
    auto adverts = std::make_shared<ads::LocalAdsSdk>(stage.Scheduler());
    di::Context& project = stage.Project();
    project.BindInstance<engine::IUrlOpener>(std::make_shared<engine::RecordingUrlOpener>());
    project.BindInstance(std::make_shared<StorePage>(StorePage{"https://vantorel.example/store"}));
    project.BindInstance<storage::IDataDirectory>(data);
    // The codec is a member of the stage, so the context must not delete it. This shared_ptr is
    // built on an empty owner: it points at the codec but counts nothing and frees nothing.
    project.BindInstance<engine::IImageCodec>(std::shared_ptr<engine::IImageCodec>(std::shared_ptr<void>(), &stage.Codec()));
    project.BindInstance(localize);
    project.BindInstance<ISettingsStore>(std::make_shared<SaveTupleSettingsStore>(saveTuple));
    project.BindInstance<ILocalClock>(std::make_shared<SystemLocalClock>());
    project.BindInstance<ads::IAdsSdk>(adverts);

    // LoadScene already runs frames, so every project binding has to be made above this line.
    engine::Scene* scene = stage.LoadScene("Common");
    // LoadScene has printed its own message, so the exit code is enough here.
    if (scene == nullptr) {
        return 1;
    }
    // A load can succeed and still bring none of the expected objects, for instance with a wrong
    // folder. The check also guards the next statement, which uses the result of Find without
    // testing it.
    if (scene->Find("Boot/BootScreen/Loading") == nullptr) {
        std::fprintf(stderr, "vt-screens-shot: %s holds no Common scene; --content names the game's content folder\n",
                     content.string().c_str());
        return 1;
    }
    // The loading view would cover the other screens, so it is hidden at once; the boot branch
    // turns it back on.
    scene->Find("Boot/BootScreen/Loading")->Get<ui::UiView>()->SetVisibleImmediately(false);
    if (screen == "title") {
        TitlePresenter(scene->GetContext()->Resolve<ITitleView>()).ShowTitleView();
    } else if (screen == "boot") {
        scene->Find("Boot/BootScreen/Loading")->Get<ui::UiView>()->SetVisibleImmediately(true);
        scene->Find("Boot/BootScreen/DownloadPrompt")
            ->Get<DownloadCheckPopupView>()
            ->Show(localize->GetText(LocalizeKey::AskToDownload, {"123.46"}), localize->GetText(LocalizeKey::RecommendWiFi));
    } else if (screen == "confirm") {
        // The slots are filled before the save screen opens, and the dialog gets its message last,
        // so that it lies over a complete screen.
        FillThreeSlots(*scene, *data, stage.Codec());
        scene->GetContext()->Resolve<ISaveView>()->Open();
        scene->GetContext()->Resolve<ISaveConfirmDialogView>()->SetMessage(4);
    } else if (screen == "settings") {
        TitlePresenter(scene->GetContext()->Resolve<ITitleView>()).ShowTitleView();
        scene->GetContext()->Resolve<ISettingView>()->Open();
    } else {
        // Save and load share the same slots. Since main lets only six names through, the inner
        // else can only mean the load screen.
        FillThreeSlots(*scene, *data, stage.Codec());
        if (screen == "save") {
            scene->GetContext()->Resolve<ISaveView>()->Open();
        } else {
            scene->GetContext()->Resolve<ILoadView>()->Open();
        }
    }
    // Interactive mode ends here with 0 and takes no capture, so --screenshot has no effect
    // together with --play.
    if (play) {
        stage.Play();
        return 0;
    }
    // 60 frames of 16 ms give animations 960 ms to settle. Only the last two are drawn. If the
    // window is closed early there is no capture, and WriteCapture then reports that and the exit
    // code is 1.
    stage.RunFrames(60);
    return screenshot.empty() || stage.WriteCapture(screenshot) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const vt::shot::ShotArguments args(argc, argv, {"--screen", "--content", "--screenshot", "--size"},
                                       {"--software", "--play"});
    const std::string screen = args.Value("--screen");
    int width = 1334;
    int height = 750;
    // The default is given as text so that it passes through the same parsing as a size from the
    // command line.
    const std::string size = args.Value("--size", "1334x750");
    // sscanf returns how many numbers it filled: "1024x768" gives 2 and passes, "1024" gives 1 and
    // leads to the usage text. Zero and negative sides are refused as well.
    const bool sized = std::sscanf(size.c_str(), "%dx%d", &width, &height) == 2 && width > 0 && height > 0;
    if (!args.Ok() || !sized ||
        (screen != "title" && screen != "settings" && screen != "save" && screen != "load" && screen != "boot" &&
         screen != "confirm") ||
        args.Value("--content").empty()) {
        std::fprintf(stderr,
                     "usage: vt-screens-shot --screen title|settings|save|load|boot|confirm --content DIR [--screenshot out.png] [--software] "
                     "[--play] [--size WxH]\n");
        // 2 stands for a wrong command line, while Run returns 1 when the work itself fails.
        return 2;
    }
    return Run(screen, args.Value("--content"), args.Value("--screenshot"), args.Has("--software"), args.Has("--play"),
               width, height);
}
