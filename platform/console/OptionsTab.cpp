/*
 * Draws the page with Dear ImGui's immediate mode and turns taps into calls on the option
 * definitions. Draw and DrawPinned both end in DrawOption, which reads the option's value, shows
 * its widget and then either uses the option or, in selection mode, changes the pin list. Pins are
 * pointers into the groups' option vectors, so they must not outlive those elements. The pin check
 * box does not switch the mode itself: it goes through SetPinToggle, whose listeners react.
 */
#include "console/OptionsTab.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <imgui.h>

namespace vt::console {

void OptionsTab::SetPinToggle(bool on) {
    if (_pinToggle == on) {
        return;
    }
    // The value is stored before the calls, so a listener that asks PinToggle sees the new one,
    // and one that sets the same value again returns at the check above. The list is copied
    // because a listener may add another, which could reallocate the vector being walked.
    _pinToggle = on;
    const auto listeners = _pinListeners;
    for (const auto& listener : listeners) {
        listener(on);
    }
}

void OptionsTab::CreateCategory(std::string name, std::vector<OptionDefinition> options) {
    std::stable_sort(options.begin(), options.end(),
                     [](const OptionDefinition& a, const OptionDefinition& b) { return a.sortOrder < b.sortOrder; });
    _groups.push_back(CategoryGroup{std::move(name), std::move(options)});
    _pinned.clear();  // the groups moved; pins point into them
}

const OptionDefinition* OptionsTab::FindOption(const std::string& displayName) const {
    for (const CategoryGroup& group : _groups) {
        for (const OptionDefinition& option : group.options) {
            // When two options share a display name, the first in page order wins.
            if (option.displayName == displayName) {
                return &option;
            }
        }
    }
    return nullptr;
}

void OptionsTab::Draw() {
    bool pin = _pinToggle;
    if (ImGui::Checkbox("Pin", &pin)) {
        SetPinToggle(pin);
    }
    if (_pinPromptVisible && _selectionMode) {
        ImGui::SameLine();
        ImGui::TextUnformatted(PinPromptText);
    }
    if (_noOptionsNoticeVisible) {
        ImGui::TextUnformatted(NoOptionsText);
    }
    for (const CategoryGroup& group : _groups) {
        // The group's name scopes the widget ids, so options of the same name in two groups stay
        // separate to ImGui.
        ImGui::PushID(group.name.c_str());
        if (ImGui::CollapsingHeader(group.name.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
            for (const OptionDefinition& option : group.options) {
                DrawOption(option);
            }
        }
        ImGui::PopID();
    }
}

void OptionsTab::DrawPinned() {
    for (const OptionDefinition* option : _pinned) {
        DrawOption(*option);
    }
}

void OptionsTab::DrawOption(const OptionDefinition& option) {
    ImGui::PushID(option.name.c_str());
    const char* label = option.displayName.c_str();
    bool used = false;
    switch (option.kind) {
        case OptionKind::Button:
            if (ImGui::Button(label)) {
                used = true;
                if (!_selectionMode) {
                    option.Press();
                }
            }
            break;
        case OptionKind::Integer: {
            const std::int64_t current = option.Read();
            // ImGui's slider takes an int while Read answers 64 bits: 5000000000 is shown as
            // 2147483647 instead of wrapping.
            int value = static_cast<int>(std::clamp<std::int64_t>(current, std::numeric_limits<int>::min(),
                                                                   std::numeric_limits<int>::max()));
            // An option without a range gets a slider from 0 to 100.
            const int low = option.range ? static_cast<int>(option.range->minimum) : 0;
            const int high = option.range ? static_cast<int>(option.range->maximum) : 100;
            if (ImGui::SliderInt(label, &value, low, high) && !_selectionMode) {
                option.Write(value);
            }
            // A click counts as use even when the number stays the same, so a slider can be pinned
            // by a tap.
            used = ImGui::IsItemClicked();
            break;
        }
        case OptionKind::Toggle: {
            bool value = option.Read() != 0;
            if (ImGui::Checkbox(label, &value)) {
                used = true;
                if (!_selectionMode) {
                    option.Write(value ? 1 : 0);
                }
            }
            break;
        }
        case OptionKind::Choice: {
            const std::int64_t index = option.Read();
            const char* preview = index >= 0 && static_cast<std::size_t>(index) < option.choices.size()
                                      ? option.choices[static_cast<std::size_t>(index)].c_str()
                                      : "";
            if (ImGui::BeginCombo(label, preview)) {
                for (std::size_t i = 0; i < option.choices.size(); ++i) {
                    if (ImGui::Selectable(option.choices[i].c_str(), static_cast<std::int64_t>(i) == index)) {
                        used = true;
                        if (!_selectionMode) {
                            option.Write(static_cast<std::int64_t>(i));
                        }
                    }
                }
                ImGui::EndCombo();
            }
            break;
        }
    }
    if (used && _selectionMode) {
        // Pins are compared by address, so a second tap on the same option unpins it.
        const auto found = std::find(_pinned.begin(), _pinned.end(), &option);
        if (found == _pinned.end()) {
            _pinned.push_back(&option);
        } else {
            _pinned.erase(found);
        }
    }
    ImGui::PopID();
}

}  // namespace vt::console
