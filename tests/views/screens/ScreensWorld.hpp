#pragma once
// The screens around play on the headless engine: the Common scene made of
// the base canvases and the game's own boot, title and save fragments
// (content/scenes/Common), with the collaborators the views inject bound in
// the project context: a recording browser, the store page, a data folder, a
// picture codec that reads "picture WxH" files, the text table, the settings
// store, a clock and the local advert SDK.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "adapters/devices/AdapterComponents.hpp"
#include "ads/LocalAdsSdk.hpp"
#include "domain/ITextResourceReader.hpp"
#include "domain/LocalizeManager.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/device/UrlOpener.hpp"
#include "engine/render/IImageCodec.hpp"
#include "storage/TemporaryDataDirectory.hpp"
#include "support/engine/EngineHarness.hpp"
#include "support/system/FakeLocalClock.hpp"
#include "support/system/FakeSettingsStore.hpp"
#include "ui/kit/FitForScreen.hpp"
#include "ui/layout/RectTransform.hpp"
#include "ui/views/UiView.hpp"
#include "ui/widgets/Button.hpp"
#include "ui/widgets/Text.hpp"
#include "usecases/ports/system/ILocalClock.hpp"
#include "usecases/ports/system/ISettingsStore.hpp"
#include "views/boot/BootViews.hpp"
#include "views/boot/StorePage.hpp"
#include "views/rewardad/RewardAdViews.hpp"
#include "views/save/SaveViews.hpp"
#include "views/title/TitleViews.hpp"

namespace vt::test {

inline constexpr const char* ScreenTexts =
    "Key,Japanese,English\n"
    "Ok,OK,OK\n"
    "Start,はじめから,New Voyage\n"
    "Load,つづきから,Continue\n"
    "Settings,設定,Settings\n"
    "License,ライセンス,Licences\n"
    "Save,セーブ,Save\n"
    "AskToSave,${value}にセーブしますか？,Save to ${value}?\n"
    "AskToLoad,${value}をロードしますか？,Load ${value}?\n"
    "Yes,はい,Yes\n"
    "No,いいえ,No\n"
    "Support,サポート,Support\n"
    "LanguageDescription,言語を選んでください,Choose a language\n"
    "WatchAd,広告を見る,Watch Advert\n"
    "AskToWatchAds,広告を見てヒントを表示しますか？,Watch an advert to reveal this hint?\n"
    "Deck,甲板,Deck\n"
    "Cafeteria,食堂,Cafeteria\n"
    "Sunny,晴れ,Sunny\n"
    "Rainy,雨,Rainy\n"
    "AskToDownload,データをダウンロードします（${value}MB）。,Download ${value} MB of game data?\n"
    "RecommendWiFi,Wi-Fiでの接続をおすすめします。,A Wi-Fi connection is recommended.\n"
    "ContactUrl, お問い合わせ, Contact: https://vantorel.example/en/contact\n"
    "SupportUrl,https://vantorel.example/ja/support,https://vantorel.example/en/support\n"
    "FailToDownload,ダウンロードに失敗しました。,The download failed.\n";

inline std::string ReadContent(const std::string& path) {
    std::ifstream in(std::filesystem::path(VT_CONTENT_DIR) / path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The base canvases of Common (from the base fragment) and the screens'
// fragments, in file-name order.
inline std::string CommonScene() {
    nlohmann::json scene = {{"scene", "Common"}, {"objects", nlohmann::json::array()}};
    const nlohmann::json base = nlohmann::json::parse(ReadContent("scenes/Common/00-base.scene.json"));
    for (const auto& object : base["objects"]) {
        if (object.contains("components") && !object["components"].empty() &&
            object["components"][0]["type"] == "Canvas") {
            scene["objects"].push_back(object);
        }
    }
    for (const char* fragment : {"10-boot", "20-title", "30-save"}) {
        const nlohmann::json part = nlohmann::json::parse(ReadContent(std::string("scenes/Common/") + fragment + ".scene.json"));
        for (const auto& object : part["objects"]) {
            scene["objects"].push_back(object);
        }
    }
    return scene.dump();
}

// Pictures as text: "picture 133x75" decodes to a 133 x 75 picture.
class TextPictureCodec final : public engine::IImageCodec {
public:
    std::optional<engine::Image> Decode(std::string_view bytes, std::string_view) const override {
        int width = 0;
        int height = 0;
        if (std::sscanf(std::string(bytes).c_str(), "picture %dx%d", &width, &height) != 2) {
            return std::nullopt;
        }
        return engine::Image(width, height);
    }
    std::string EncodeJpeg(const engine::Image& image, int) const override {
        return "picture " + std::to_string(image.width) + "x" + std::to_string(image.height);
    }
    std::string EncodePng(const engine::Image& image) const override { return EncodeJpeg(image, 0); }
};

// Every active laid-out rectangle under `object` (itself included) lies inside
// a window of `width` x `height` pixels: nothing of a shown screen is cut off.
// A picture sized to cover the screen (FitForScreen's Fill) is cropped on
// purpose where the window's shape is not its own.
inline void ExpectInsideWindow(engine::GameObject& object, const std::string& path, int width, int height) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    const engine::RectF rect = ui::RectTransform(object).ScreenRect();
    const ui::FitForScreen* fit = object.Get<ui::FitForScreen>();
    const bool covers = fit != nullptr && fit->method == ui::FitForScreen::ExpandMethod::Fill;
    const bool inside =
        rect.x >= -0.5F && rect.y >= -0.5F && rect.XMax() <= width + 0.5F && rect.YMax() <= height + 0.5F;
    EXPECT_TRUE(inside || covers) << path << " lies at " << rect.x << "," << rect.y << " " << rect.width << "x"
                                  << rect.height;
    for (const auto& child : object.Children()) {
        ExpectInsideWindow(*child, path + "/" + child->Name(), width, height);
    }
}

class ScreensWorld {
public:
    explicit ScreensWorld(Language language = Language::English) {
        localize->ChangeLanguage(language);
        RegisterAdapterComponents(harness.Registry());
        RegisterBootViews(harness.Registry());
        RegisterTitleViews(harness.Registry());
        RegisterSaveViews(harness.Registry());
        RegisterRewardAdViews(harness.Registry());
        harness.Engine().SetScreenSize(1334, 750);
        di::Context& project = harness.Project();
        project.BindInstance<engine::IUrlOpener>(browser);
        project.BindInstance(std::make_shared<StorePage>(StorePage{"https://vantorel.example/store"}));
        project.BindInstance<storage::IDataDirectory>(data);
        project.BindInstance<engine::IImageCodec>(codec);
        project.BindInstance(localize);
        project.BindInstance<ISettingsStore>(store);
        project.BindInstance<ILocalClock>(clock);
        project.BindInstance<ads::IAdsSdk>(adverts);
        harness.AddScene("Common", CommonScene());
        harness.AddFile("text/licenses.txt", "SDL2: zlib licence\nfmt: MIT licence\n");
        for (const char* picture :
             {"sprites/ui/button", "sprites/ui/button-blue", "sprites/ui/button-grey", "sprites/ui/popup",
              "sprites/ui/panel", "sprites/ui/slot-card", "sprites/ui/icon-new", "sprites/ui/icon-close",
              "sprites/ui/icon-loading", "sprites/ui/hp-gauge", "sprites/title/background", "sprites/title/logo-ja",
              "sprites/title/logo-en"}) {
            harness.AddFile(std::string(picture) + ".png", "");
        }
        for (const char* who : {"player", "daikoku", "ebisu", "benten", "vishamon", "hotei", "fukurokuju", "jurojin"}) {
            harness.AddFile(std::string("sprites/icons/") + who + ".png", "");
        }
    }

    // Loads Common and lets its views start.
    void Load() {
        common = harness.Load("Common");
        ASSERT_TRUE(common) << "the Common scene did not load";
        harness.Step();
    }

    // The boot's loading screen covers everything until the boot hands over;
    // screens tested on their own take it away first.
    void HideBoot() {
        Get<ui::UiView>("Boot/BootScreen/Loading").SetVisibleImmediately(false);
        harness.Step();
    }
    // Shows a screen at once, as if it had been opened before.
    void ShowNow(const std::string& path) {
        Get<ui::UiView>(path).SetVisibleImmediately(true);
        harness.Step();
    }

    di::Context& Context() { return *common->GetContext(); }
    engine::GameObject* Find(const std::string& path) const { return harness.Find("Common/" + path); }
    template <class T>
    T& Get(const std::string& path) const {
        engine::GameObject* object = Find(path);
        EXPECT_NE(object, nullptr) << path;
        T* component = object != nullptr ? object->Get<T>() : nullptr;
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }
    ui::UiViewState State(const std::string& path) const { return Get<ui::UiView>(path).State(); }
    std::string TextAt(const std::string& path) const { return Get<ui::Text>(path).GetText(); }
    bool Active(const std::string& path) const {
        engine::GameObject* object = Find(path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    ::testing::AssertionResult Tap(const std::string& path) { return harness.Tap("Common/" + path); }
    // Lets animations and waits run (20 ms frames); adverts answer between frames.
    void Run(int milliseconds) {
        for (int spent = 0; spent < milliseconds; spent += 20) {
            adverts->WaitIdle();
            harness.Step(1, std::chrono::milliseconds(20));
        }
        adverts->WaitIdle();
        harness.Step(1, std::chrono::milliseconds(20));
    }

    test::EngineHarness harness;
    std::shared_ptr<engine::RecordingUrlOpener> browser = std::make_shared<engine::RecordingUrlOpener>();
    std::shared_ptr<storage::TemporaryDataDirectory> data = std::make_shared<storage::TemporaryDataDirectory>();
    std::shared_ptr<TextPictureCodec> codec = std::make_shared<TextPictureCodec>();
    std::shared_ptr<LocalizeManager> localize = std::make_shared<LocalizeManager>(
        std::make_shared<InMemoryTextResources>(std::string(LocalizeManager::ResourceName), ScreenTexts));
    LocalizeManager::Installation texts{*localize};
    std::shared_ptr<fakes::FakeSettingsStore> store = std::make_shared<fakes::FakeSettingsStore>();
    std::shared_ptr<fakes::FakeLocalClock> clock = std::make_shared<fakes::FakeLocalClock>();
    std::shared_ptr<ads::LocalAdsSdk> adverts = std::make_shared<ads::LocalAdsSdk>(harness.Scheduler());
    std::shared_ptr<engine::Scene> common;
};

}  // namespace vt::test
