// vt-ending-shot: the ending screen in a real window.
//
//   vt-ending-shot --fixtures DIR [--screenshot out.png] [--software]
//
// Loads the Common scene and its templates from DIR (the ending views' test
// fixtures), draws the pictures they name here (three ending pictures, the
// seven crew icons, twelve month banners), shows the ending screen with a
// fixed ending (Japanese texts, so the fallback fonts are seen at work), runs
// 52 frames of 16 ms and captures the last one into a PNG. Exit code 0 on
// success. Fonts come from the system packages (fonts-dejavu-core,
// fonts-ipafont-gothic) under the game's face keys.

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ShotArguments.hpp"
#include "ShotStage.hpp"
#include "domain/LocalizeManager.hpp"
#include "domain/MonthSpritesData.hpp"
#include "engine/assets/AssetStore.hpp"
#include "engine/core/GameObject.hpp"
#include "views/ending/EndingView.hpp"
#include "views/ending/EndingViews.hpp"

namespace {

using namespace vt;

struct Rgb {
    std::uint8_t r, g, b;
};

// A disc of `colour` on a lighter ground with a dark rim: a crew icon.
engine::Image Icon(Rgb colour) {
    engine::Image icon(128, 128, 0, 0, 0, 0);
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            const double d = std::hypot(x - 63.5, y - 63.5);
            std::uint8_t* p = icon.At(x, y);
            if (d < 56) {
                const double shade = 1.0 - 0.35 * (d / 56.0);
                p[0] = static_cast<std::uint8_t>(colour.r * shade);
                p[1] = static_cast<std::uint8_t>(colour.g * shade);
                p[2] = static_cast<std::uint8_t>(colour.b * shade);
                p[3] = 255;
            } else if (d < 62) {
                p[0] = 46;
                p[1] = 41;
                p[2] = 48;
                p[3] = 255;
            }
        }
    }
    return icon;
}

// A sky over the sea with a sun: the ending picture, tinted per figure.
engine::Image Figure(Rgb sky, Rgb sea, Rgb sun) {
    engine::Image picture(320, 320);
    for (int y = 0; y < 320; ++y) {
        for (int x = 0; x < 320; ++x) {
            std::uint8_t* p = picture.At(x, y);
            const bool water = y > 200;
            const Rgb base = water ? sea : sky;
            const double fade = water ? 1.0 - 0.3 * (y - 200) / 120.0 : 0.7 + 0.3 * y / 200.0;
            p[0] = static_cast<std::uint8_t>(base.r * fade);
            p[1] = static_cast<std::uint8_t>(base.g * fade);
            p[2] = static_cast<std::uint8_t>(base.b * fade);
            if (std::hypot(x - 160.0, y - 200.0) < 60 && !water) {
                p[0] = sun.r;
                p[1] = sun.g;
                p[2] = sun.b;
            }
            p[3] = 255;
        }
    }
    return picture;
}

// A month banner: a band of the season's colour with a darker stripe per month.
engine::Image Month(int month) {
    static const Rgb seasons[] = {{120, 160, 200}, {200, 120, 150}, {120, 180, 110}, {210, 160, 90}};
    const Rgb season = seasons[(month / 3) % 4];
    engine::Image banner(160, 48);
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 160; ++x) {
            std::uint8_t* p = banner.At(x, y);
            const bool stripe = x >= 8 + 12 * month && x < 14 + 12 * month;
            const double k = stripe ? 0.55 : 1.0;
            p[0] = static_cast<std::uint8_t>(season.r * k);
            p[1] = static_cast<std::uint8_t>(season.g * k);
            p[2] = static_cast<std::uint8_t>(season.b * k);
            p[3] = 255;
        }
    }
    return banner;
}

int Run(const std::filesystem::path& fixtures, const std::string& screenshot, bool software) {
    engine::MemorySource files;
    shot::AddFolder(files, fixtures);
    sdl::ImageCodec codec;
    files.Add("sprites/endings/human.png", codec.EncodePng(Figure({236, 196, 150}, {60, 110, 150}, {255, 238, 200})));
    files.Add("sprites/endings/goddess.png", codec.EncodePng(Figure({250, 228, 170}, {70, 140, 170}, {255, 255, 235})));
    files.Add("sprites/endings/evil.png", codec.EncodePng(Figure({70, 60, 90}, {30, 40, 60}, {150, 140, 170})));
    const std::map<std::string, Rgb> crew{{"daikoku", {200, 80, 60}},   {"ebisu", {60, 130, 200}},
                                          {"benten", {220, 120, 170}},  {"vishamon", {90, 90, 160}},
                                          {"hotei", {220, 170, 60}},    {"fukurokuju", {90, 160, 110}},
                                          {"jurojin", {150, 110, 80}}};
    for (const auto& [who, colour] : crew) {
        files.Add("sprites/icons/" + who + ".png", codec.EncodePng(Icon(colour)));
    }
    for (int month = 0; month < 12; ++month) {
        files.Add("sprites/months/ja-" + std::string(month < 9 ? "0" : "") + std::to_string(month + 1) + ".png",
                  codec.EncodePng(Month(month)));
    }
    shot::ShotStage stage("vt-ending-shot", files, software, "Vantorel");
    if (!stage.IsReady()) {
        return 1;
    }
    RegisterEndingViews(stage.Registry());
    LocalizeManager texts(nullptr);
    const LocalizeManager::Installation installed(texts);
    auto months = std::make_shared<MonthSpritesData>();
    for (int month = 0; month < 12; ++month) {
        const std::string key = "sprites/months/ja-" + std::string(month < 9 ? "0" : "") + std::to_string(month + 1);
        months->monthSpriteList.push_back({key, stage.Engine().Assets().LoadSprite(key)});
    }
    stage.Project().BindInstance(months);

    engine::Scene* common = stage.LoadScene("Common");
    if (common == nullptr) {
        return 1;
    }
    auto* view = common->Find("Canvas/Ending")->Get<EndingView>();
    std::map<GameDate, std::vector<std::string>> year;
    for (int month = 0; month < 12; ++month) {
        year[GameDate(month)] = {};
    }
    year[GameDate(0)] = {"七人の食卓"};
    year[GameDate(2)] = {"雨の日の大鍋", "白い海図"};
    year[GameDate(4)] = {"絡まった網"};
    year[GameDate(9)] = {"ほどける結び目 / Knots Undone"};
    auto shown = view->ShowAsync("エビス", "あなたのしあわせ", "船尾で並んで同じ竿を握る。\nSide by side at the stern.",
                                 EndingFigure::Goddess, "2026年12月29日 18:05", true, year,
                                 {RelationshipRank::Yellow, RelationshipRank::Purple, RelationshipRank::Green,
                                  RelationshipRank::Red, RelationshipRank::Orange, RelationshipRank::Blue,
                                  RelationshipRank::Black});
    // The screen opens over 50 frames that nothing needs to see.
    stage.RunFrames(52);
    if (!shown.IsCompleted()) {
        stage.Fail("the ending screen did not open");
        return 1;
    }
    return screenshot.empty() || stage.WriteCapture(screenshot) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const vt::shot::ShotArguments args(argc, argv, {"--fixtures", "--screenshot"}, {"--software"});
    if (!args.Ok() || args.Value("--fixtures").empty()) {
        std::fprintf(stderr, "usage: vt-ending-shot --fixtures DIR [--screenshot out.png] [--software]\n");
        return 2;
    }
    return Run(args.Value("--fixtures"), args.Value("--screenshot"), args.Has("--software"));
}
