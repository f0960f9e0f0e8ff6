// The game's text table as its content resource holds it (rows and cells split
// at line breaks and commas, a header row naming the languages), then texts
// asked for in both languages with placeholders filled. The input's last line
// also serves as a placeholder value: filling inserts it as it stands, once.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "domain/EnumTraits.hpp"
#include "domain/ITextResourceReader.hpp"
#include "domain/LocalizeManager.hpp"
#include "fuzz/Fuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vt::fuzz::Start();
    const std::string text(vt::fuzz::AsText(data, size));
    const std::string value = text.substr(text.find_last_of('\n') + 1);

    vt::LocalizeManager table(std::make_shared<vt::InMemoryTextResources>(
        std::string(vt::LocalizeManager::ResourceName), text));
    (void)table.LocalizeData();
    for (const vt::Language language : {vt::Language::Japanese, vt::Language::English}) {
        table.ChangeLanguage(language);
        for (const auto& member : vt::EnumTraits<vt::LocalizeKey>::Members) {
            (void)table.GetText(member.value, {value, value});
        }
    }
    vt::fuzz::Check(vt::LocalizeManager::FillPlaceholders("${value0}", {value}) == value,
                    "a value is inserted as it stands");
    vt::fuzz::Check(
        vt::LocalizeManager::FillPlaceholders("<${value}>", {value}) == "<" + value + ">",
        "the single value is inserted as it stands");
    return 0;
}
