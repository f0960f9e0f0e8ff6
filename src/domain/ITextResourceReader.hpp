#pragma once
// Reads the game's text resources by name. The text table reads its rows through
// this so that it does not care where the texts live: the game reads them from its
// content, tests hand them over as strings.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vt {

class ITextResourceReader {
public:
    virtual ~ITextResourceReader() = default;

    // The whole text of the named resource, or nothing when there is none.
    virtual std::optional<std::string> ReadText(std::string_view name) const = 0;
};

// Text resources held in memory, by name.
class InMemoryTextResources final : public ITextResourceReader {
public:
    InMemoryTextResources() = default;
    InMemoryTextResources(std::string name, std::string text) {
        _texts.emplace(std::move(name), std::move(text));
    }

    void Set(std::string name, std::string text) { _texts[std::move(name)] = std::move(text); }

    std::optional<std::string> ReadText(std::string_view name) const override {
        const auto found = _texts.find(name);
        if (found == _texts.end()) {
            return std::nullopt;
        }
        return found->second;
    }

private:
    std::map<std::string, std::string, std::less<>> _texts;
};

}  // namespace vt
