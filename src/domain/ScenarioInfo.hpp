#pragma once
// One entry of a character's event list on the character screen: the event,
// its list number, its title and the hint of how to reach it. Events never seen
// show a hidden title, and hints that may not be shown yet a hidden hint.
//
// Built from a row of the character table. The list number always comes from
// the event key (its value divided by 10) and the title from the event-content
// table, so the row's own id and title cells are not used. A text that names no
// event gives list number and section -1 and empty texts.
//
// Equal (and hashed) by the event-key text only. JSON: {"EventKey", "Id",
// "Title", "Condition", "ConditionEnglish", "Section"}, read through the
// constructor.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace vt {

class ScenarioInfo {
public:
    // Shown instead of a hidden text: ten asterisks.
    static constexpr std::string_view HideStrings = "**********";

    ScenarioInfo() = default;
    // The cells of a table row, in the row's order; `id` and `title` are not used.
    ScenarioInfo(std::int32_t id, std::string eventKey, std::string title, std::string condition,
                 std::string conditionEnglish, std::int32_t section);

    const std::string& EventKey() const { return _eventKey; }
    std::int32_t Id() const { return _id; }
    const std::string& Title() const { return _title; }
    const std::string& Condition() const { return _condition; }
    const std::string& ConditionEnglish() const { return _conditionEnglish; }
    std::int32_t Section() const { return _section; }

    void SetTitle(std::string title) { _title = std::move(title); }
    void SetCondition(std::string condition) { _condition = std::move(condition); }
    void SetConditionEnglish(std::string condition) { _conditionEnglish = std::move(condition); }
    void SetSection(std::int32_t section) { _section = section; }

    // For an event never seen: the title hidden, section 0.
    void HideTitle();
    // For a hint that may not be shown: both hints hidden.
    void HideCondition();

    friend bool operator==(const ScenarioInfo& a, const ScenarioInfo& b) {
        return a._eventKey == b._eventKey;
    }
    // Every field equal, for checking a row read back.
    bool HasSameFields(const ScenarioInfo& other) const;

private:
    std::string _eventKey;
    std::int32_t _id = 0;
    std::string _title;
    std::string _condition;
    std::string _conditionEnglish;
    std::int32_t _section = 0;
};

}  // namespace vt

template <>
struct std::hash<vt::ScenarioInfo> {
    std::size_t operator()(const vt::ScenarioInfo& info) const noexcept {
        return std::hash<std::string>{}(info.EventKey());
    }
};
