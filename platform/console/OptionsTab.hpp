#pragma once
// The debug console's options page: category groups of options, each drawn
// with its options in sort order (buttons, number sliders within their range,
// check boxes, choice boxes), a pin toggle that switches the page into its
// selection mode (tapping an option then pins it, or unpins it, instead of
// using it; pinned options stay on the screen while the panel is hidden), a
// prompt shown in that mode, and a notice shown while the page lists nothing.
//
// A game's own page derives from it, builds its groups in Start and reacts to
// being shown and hidden; the drawing reads every value afresh each frame.

#include <functional>
#include <string>
#include <vector>

#include "console/IConsoleTab.hpp"
#include "console/OptionDefinition.hpp"

namespace vt::console {

class OptionsTab : public IConsoleTab {
public:
    static constexpr const char* DefaultTitle = "Options";
    static constexpr const char* NoOptionsText = "No options have been added.";
    static constexpr const char* PinPromptText = "Tap an option to pin it.";

    struct CategoryGroup {
        std::string name;
        std::vector<OptionDefinition> options;  // in sort order
    };

    std::string Title() const override { return DefaultTitle; }
    void Draw() override;
    bool HasPinned() const override { return !_pinned.empty(); }
    void DrawPinned() override;

    const std::vector<CategoryGroup>& Groups() const { return _groups; }
    // The option of that display name on the page, or null.
    const OptionDefinition* FindOption(const std::string& displayName) const;
    bool NoOptionsNoticeVisible() const { return _noOptionsNoticeVisible; }
    bool PinPromptVisible() const { return _pinPromptVisible; }
    bool SelectionMode() const { return _selectionMode; }
    const std::vector<const OptionDefinition*>& Pinned() const { return _pinned; }

    bool PinToggle() const { return _pinToggle; }
    // As the player flips the pin toggle: its listeners hear the new value.
    void SetPinToggle(bool on);

protected:
    void AddPinToggleListener(std::function<void(bool)> listener) { _pinListeners.push_back(std::move(listener)); }
    void SetPinPromptVisible(bool visible) { _pinPromptVisible = visible; }
    void SetNoOptionsNoticeVisible(bool visible) { _noOptionsNoticeVisible = visible; }
    // One group on the page; its options sorted by sort order, ties in the given order.
    void CreateCategory(std::string name, std::vector<OptionDefinition> options);
    // In selection mode a tap pins an option rather than using it.
    void SetSelectionMode(bool on) { _selectionMode = on; }

private:
    void DrawOption(const OptionDefinition& option);

    std::vector<CategoryGroup> _groups;
    std::vector<const OptionDefinition*> _pinned;
    std::vector<std::function<void(bool)>> _pinListeners;
    bool _pinToggle = false;
    bool _pinPromptVisible = true;
    bool _noOptionsNoticeVisible = true;
    bool _selectionMode = false;
};

}  // namespace vt::console
