#pragma once
// A development tool that gathers every distinct character the game shows: the
// character set its fonts must cover, so the Japanese fonts can be cut down to
// the glyphs in use. Nothing in the game calls it; a developer runs it over the
// loaded scenes or over the content's text files and feeds the result to a
// font subsetter.
//
// The set holds whole code points (a character beyond U+FFFF is one entry,
// never two halves of a surrogate pair, which no subsetter could use), in
// ascending order. A set given in is extended in place, so several runs add up.
//
// Below each root object of a scene, every descendant's texts are read depth
// first, in child order: first what the registered text readers find on its
// components (the UI text widgets register theirs), then the Text() of each
// component that implements IHaveText. A root object itself is not read: the
// scene's roots are containers.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vt::engine {
class Component;
class GameObject;
class Scene;
}  // namespace vt::engine

namespace vt::debug {

using CharacterSet = std::set<char32_t>;

class TextCollector {
public:
    // Reads the text a component shows, if it is a kind that shows text.
    using TextReader = std::function<std::optional<std::string>(const engine::Component&)>;

    static constexpr int LineLength = 30;

    TextCollector() = default;
    explicit TextCollector(std::vector<TextReader> readers) : _readers(std::move(readers)) {}

    // Adds the characters of the scenes' texts to `oldSet` (or to a new set) and
    // answers all characters of the set in order, without separators; logs
    // that text when `print`.
    std::string CollectUsingText(std::span<engine::Scene* const> scenes, CharacterSet* oldSet,
                                 bool print) const;
    std::string CollectUsingText(engine::Scene& scene, CharacterSet* oldSet, bool print) const;

    // The same for texts at hand, and for every text file under a folder (the
    // content's tables, chapters and texts: .json, .tsv, .txt, .csv).
    static std::string CollectFromTexts(std::span<const std::string> texts, CharacterSet* oldSet);
    static std::string CollectFromFolder(const std::filesystem::path& folder,
                                         CharacterSet* oldSet);

    void GetTextFromScene(std::span<const std::shared_ptr<engine::GameObject>> rootObjects,
                          std::string& builder) const;
    void SearchChildren(const engine::GameObject& object, std::string& builder) const;

    // Adds every code point of the UTF-8 text; a byte that is not UTF-8 is
    // skipped with a warning.
    static void AddCharacters(std::string_view text, CharacterSet& set);

    // The characters in order, as UTF-8, without separators.
    static std::string Characters(const CharacterSet& set);

    // The characters in order with a line break before every thirtieth count:
    // the counter rises before each character and starts again at 0 when it
    // reaches 30, so the first line holds 29 characters and every later full
    // line 30.
    static std::string ToString(const CharacterSet& set);

private:
    std::vector<TextReader> _readers;
};

}  // namespace vt::debug
