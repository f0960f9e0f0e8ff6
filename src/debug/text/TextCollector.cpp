/*
 * Gathers text from scene trees, strings or files and reduces it to a sorted set of code points.
 * Scene text is first joined into one string by a recursive walk, while strings and files are
 * decoded one at a time; both paths meet in AddCharacters. The set is the caller's when one is
 * passed, otherwise a local that lasts for one call, and the answer is the whole set written back
 * as UTF-8.
 */
#include "debug/text/TextCollector.hpp"

#include <utf8cpp/utf8.h>

#include <fstream>
#include <iterator>

#include "debug/text/IHaveText.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "log/Log.hpp"

namespace vt::debug {
namespace {

bool IsTextFile(const std::filesystem::path& path) {
    // The comparison is case-sensitive and includes the dot, so notes.txt passes and notes.TXT
    // does not.
    const std::string extension = path.extension().string();
    return extension == ".json" || extension == ".tsv" || extension == ".txt" ||
           extension == ".csv";
}

std::string Finish(const CharacterSet& set, bool print) {
    std::string result = TextCollector::Characters(set);
    if (print) {
        log::Info("{}", result);
    }
    return result;
}

}  // namespace

void TextCollector::AddCharacters(std::string_view text, CharacterSet& set) {
    auto it = text.begin();
    bool reported = false;
    while (it != text.end()) {
        try {
            set.insert(static_cast<char32_t>(utf8::next(it, text.end())));
        } catch (const utf8::exception&) {
            // One warning per call, however many bytes are bad.
            if (!reported) {
                log::Warning("The text collector skipped bytes that are not UTF-8");
                reported = true;
            }
            // A failed decode leaves the iterator on the offending byte, so without this step the
            // loop would never end. Of the bytes FF 41, the first is dropped and the next pass
            // adds "A".
            ++it;
        }
    }
}

std::string TextCollector::Characters(const CharacterSet& set) {
    std::string text;
    for (const char32_t c : set) {
        utf8::append(static_cast<std::uint32_t>(c), std::back_inserter(text));
    }
    return text;
}

std::string TextCollector::ToString(const CharacterSet& set) {
    std::string text;
    int counter = 0;
    for (const char32_t c : set) {
        ++counter;
        if (counter == LineLength) {
            // Breaks fall before characters 30, 60 and 90, since the one written right after a
            // reset is not counted in its new line.
            counter = 0;
            text += '\n';
        }
        utf8::append(static_cast<std::uint32_t>(c), std::back_inserter(text));
    }
    return text;
}

std::string TextCollector::CollectUsingText(engine::Scene& scene, CharacterSet* oldSet,
                                            bool print) const {
    // The array converts to a span and so picks the other overload.
    engine::Scene* const scenes[] = {&scene};
    return CollectUsingText(scenes, oldSet, print);
}

std::string TextCollector::CollectUsingText(std::span<engine::Scene* const> scenes,
                                            CharacterSet* oldSet, bool print) const {
    CharacterSet fresh;
    CharacterSet& set = oldSet != nullptr ? *oldSet : fresh;
    std::string builder;
    for (engine::Scene* scene : scenes) {
        if (scene != nullptr) {
            GetTextFromScene(scene->Roots(), builder);
        }
    }
    AddCharacters(builder, set);
    return Finish(set, print);
}

std::string TextCollector::CollectFromTexts(std::span<const std::string> texts,
                                            CharacterSet* oldSet) {
    CharacterSet fresh;
    CharacterSet& set = oldSet != nullptr ? *oldSet : fresh;
    for (const std::string& text : texts) {
        AddCharacters(text, set);
    }
    return Characters(set);
}

std::string TextCollector::CollectFromFolder(const std::filesystem::path& folder,
                                             CharacterSet* oldSet) {
    CharacterSet fresh;
    CharacterSet& set = oldSet != nullptr ? *oldSet : fresh;
    std::vector<std::filesystem::path> files;
    // Throws filesystem_error when the folder does not exist, whereas a file that cannot be opened
    // is only logged and passed over below.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && IsTextFile(entry.path())) {
            files.push_back(entry.path());
        }
    }
    for (const std::filesystem::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            log::Warning("The text collector cannot read {}", file.string());
            continue;
        }
        // Nothing is parsed: JSON keys, punctuation and line breaks enter the set along with the
        // texts.
        const std::string text{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
        AddCharacters(text, set);
    }
    return Characters(set);
}

void TextCollector::GetTextFromScene(
    std::span<const std::shared_ptr<engine::GameObject>> rootObjects, std::string& builder) const {
    for (const std::shared_ptr<engine::GameObject>& root : rootObjects) {
        if (root) {
            SearchChildren(*root, builder);
        }
    }
}

void TextCollector::SearchChildren(const engine::GameObject& object, std::string& builder) const {
    for (const std::shared_ptr<engine::GameObject>& child : object.Children()) {
        if (!child) {
            continue;
        }
        // Text is grouped by reader, then by component, and joined without separators; that order
        // has no effect on the resulting set.
        for (const TextReader& reader : _readers) {
            for (const std::shared_ptr<engine::Component>& component : child->Components()) {
                if (component) {
                    if (std::optional<std::string> text = reader(*component)) {
                        builder += *text;
                    }
                }
            }
        }
        for (const std::shared_ptr<engine::Component>& component : child->Components()) {
            // The cast also yields null for an empty component pointer, so no separate check is
            // needed here.
            if (const auto* hasText = dynamic_cast<const IHaveText*>(component.get())) {
                builder += hasText->Text();
            }
        }
        SearchChildren(*child, builder);
    }
}

}  // namespace vt::debug
