/*
 * Fills a console page with options sorted into category groups and ties the pause to the page's
 * visibility. Start hooks the pin toggle to the selection mode and then builds the groups. Shown
 * pauses after the base class has run and Hidden resumes before it, so the two calls nest.
 */
#include "debug/options/VantorelOptionsTabController.hpp"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "debug/options/VantorelOptions.hpp"

namespace vt::debug {

VantorelOptionsTabController::VantorelOptionsTabController(std::shared_ptr<VantorelOptions> vantorelOptions)
    : _vantorelOptions(std::move(vantorelOptions)) {}

void VantorelOptionsTabController::Start() {
    AddPinToggleListener([this](bool on) { SetSelectionMode(on); });
    SetPinPromptVisible(false);
    Populate();
}

void VantorelOptionsTabController::Populate() {
    if (_vantorelOptions == nullptr) {
        return;
    }
    // Categories keep the order of their first appearance.
    std::vector<std::string> order;
    // The map iterates by key, so `order` is what carries the display order.
    std::map<std::string, std::vector<console::OptionDefinition>> groups;
    for (console::OptionDefinition& option : _vantorelOptions->Options()) {
        auto [found, added] = groups.try_emplace(option.category);
        if (added) {
            order.push_back(option.category);
        }
        // Moving comes last because the category name must first be copied out of the option.
        found->second.push_back(std::move(option));
    }
    bool built = false;
    for (const std::string& category : order) {
        if (!groups[category].empty()) {
            CreateCategory(category, std::move(groups[category]));
            built = true;
        }
    }
    if (built) {
        SetNoOptionsNoticeVisible(false);
    }
}

void VantorelOptionsTabController::Shown() {
    OptionsTab::Shown();
    if (_vantorelOptions != nullptr) {
        _vantorelOptions->Pause();
    }
}

void VantorelOptionsTabController::Hidden() {
    if (_vantorelOptions != nullptr) {
        _vantorelOptions->Resume();
    }
    OptionsTab::Hidden();
}

}  // namespace vt::debug
