#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "domain/ITextResourceReader.hpp"
#include "domain/LocalizeManager.hpp"
#include "platform/sdl/SdlFixtures.hpp"
#include "sdl/SdlFonts.hpp"
#include "ui/text/CodePoints.hpp"
#include "ui/text/FontStack.hpp"

// The title screen and the save screen with three filled slots in the real
// window under a virtual display, drawn by SDL's software renderer with an
// unaccelerated window surface, so every machine gives the same pixels: the
// game's own scene fragments, pictures from the art tool, and Japanese texts
// through the fallback fonts.
namespace {

void ExpectScreenMatches(const std::string& screen, const std::string& golden) {
    vt::test::ExpectWindowShotsMatchGoldens("'" VT_SCREENS_SHOT_PROGRAM "' --screen " + screen + " --content '"
                                            VT_CONTENT_DIR "' --screenshot {" + golden + "}");
}

TEST(ScreensWindow, TheTitleUnderXvfbMatchesItsGolden) {
    ExpectScreenMatches("title", "title-screen");
}

TEST(ScreensWindow, TheSaveScreenWithThreeFilledSlotsUnderXvfbMatchesItsGolden) {
    ExpectScreenMatches("save", "save-screen");
}

// Every text the screens can show, in either language, has each character in
// the game's font stacks (content/fonts.json: the texts' Latin face with the
// start-up list, then with the list the boot installs once the downloaded
// fonts are in), so no player ever sees a missing-glyph box: the texts written
// into the boot, title and save fragments and the slot card, and every row of
// the text table the screens fill their labels, prompts, room and weather names
// from.
TEST(ScreensFonts, EveryTextOfTheScreensAndOfTheTextTableHasItsGlyphsInBothFontStacks) {
    const std::filesystem::path content(VT_CONTENT_DIR);
    const auto fontTable = nlohmann::json::parse(vt::test::ReadWholeFile((content / "fonts.json").string()));
    vt::test::SdlWorld world;
    for (const auto& [file, path] : fontTable.at("files").items()) {
        world.fonts.AddFile(file.substr(0, file.rfind('.')), vt::test::ReadWholeFile(path.get<std::string>()));
    }
    vt::sdl::SdlFonts fonts(world.fonts);
    const auto latin = fonts.Face("fonts/ui-latin");
    ASSERT_TRUE(latin);
    std::vector<std::string> startList = fontTable.at("stacks").at("ui").get<std::vector<std::string>>();
    // The boot's order: the custom logo-type face first, then the logo-type face.
    std::vector<std::string> bootList = {fontTable.at("fallback").at("customLogoTypeGothicFontRef").get<std::string>(),
                                         fontTable.at("fallback").at("logoTypeGothicFontRef").get<std::string>()};
    std::vector<std::pair<std::string, vt::ui::FontStack>> stacks;
    for (const auto& [name, keys] : {std::pair{"start-up", startList}, std::pair{"after the boot", bootList}}) {
        std::vector<std::shared_ptr<const vt::ui::IFontFace>> faces;
        for (const std::string& key : keys) {
            faces.push_back(fonts.Face(key));
            ASSERT_TRUE(faces.back()) << key << " has no font file";
        }
        stacks.emplace_back(name, vt::ui::FontStack());
        stacks.back().second.SetFallbacks(std::move(faces));
    }

    std::map<std::string, std::string> texts;  // where -> text
    for (const char* file : {"scenes/Common/10-boot.scene.json", "scenes/Common/20-title.scene.json",
                             "scenes/Common/30-save.scene.json", "templates/slot-card.template.json"}) {
        const auto scene = nlohmann::json::parse(vt::test::ReadWholeFile((content / file).string()));
        for (const auto& object : scene.at("objects")) {
            for (const auto& component : object.value("components", nlohmann::json::array())) {
                if (component.value("type", "") == "Text") {
                    texts[std::string(file) + " " + object.value("id", "")] =
                        component.value("fields", nlohmann::json::object()).value("text", "");
                }
            }
        }
    }
    vt::LocalizeManager table(std::make_shared<vt::InMemoryTextResources>(
        std::string(vt::LocalizeManager::ResourceName), vt::test::ReadWholeFile((content / "text/Localize.csv").string())));
    int rows = 0;
    for (const auto& [key, languages] : table.LocalizeData()) {
        ++rows;
        for (const auto& [language, text] : languages) {
            texts["text table row " + std::to_string(static_cast<int>(key)) + " language " +
                  std::to_string(static_cast<int>(language))] = text;
        }
    }
    EXPECT_GT(rows, 40) << "the text table did not load";

    for (auto& [name, stack] : stacks) {
        for (const auto& [where, text] : texts) {
            std::set<std::string> missing;
            for (const char32_t codePoint : vt::ui::DecodeUtf8(text)) {
                if (codePoint < 0x20) {
                    continue;  // line breaks and tabs are laid out, never drawn
                }
                const vt::ui::IFontFace* face = stack.Pick(latin.get(), codePoint);
                if (!face->HasGlyph(codePoint)) {
                    std::string character;
                    vt::ui::AppendUtf8(character, codePoint);
                    missing.insert(character);
                }
            }
            EXPECT_TRUE(missing.empty()) << name << ": " << where << " (\"" << text << "\") has no glyph for "
                                         << ::testing::PrintToString(missing);
        }
    }
}

}  // namespace
