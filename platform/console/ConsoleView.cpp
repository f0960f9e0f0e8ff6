/*
 * Runs one console frame between BeginDrawing and EndDrawing, both when the panel is hidden and
 * when it is shown. It keeps the console's chosen tab and ImGui's own tab selection in step by
 * remembering which tab was last drawn, and for which panel.
 */
#include "console/ConsoleView.hpp"

#include <cstddef>

#include <imgui.h>

#include "console/DebugConsole.hpp"

namespace vt::console {

void ConsoleView::Draw(DebugConsole& console) {
    console.BeginDrawing();
    if (!console.IsVisible()) {
        bool anyPinned = false;
        for (const auto& tab : console.Tabs()) {
            anyPinned = anyPinned || tab->HasPinned();
        }
        // The tabs are asked first so that no empty window appears when nothing is pinned.
        if (anyPinned) {
            ImGui::SetNextWindowBgAlpha(0.6F);
            ImGui::Begin("Pinned", nullptr,
                         ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoTitleBar |
                             ImGuiWindowFlags_NoFocusOnAppearing);
            for (const auto& tab : console.Tabs()) {
                if (tab->HasPinned()) {
                    tab->DrawPinned();
                }
            }
            ImGui::End();
        }
        console.EndDrawing();
        return;
    }
    // A new panel starts with its own choice of tab. The value -1 matches no index, so the chosen
    // tab is pressed on ImGui again.
    if (console.PanelGeneration() != _drawnGeneration) {
        _drawnGeneration = console.PanelGeneration();
        _drawnTab = static_cast<std::size_t>(-1);
    }
    ImGui::SetNextWindowSize(ImVec2(520, 600), ImGuiCond_FirstUseEver);
    bool open = true;
    if (ImGui::Begin(WindowTitle, &open)) {
        if (ImGui::BeginTabBar("tabs")) {
            const auto& tabs = console.Tabs();
            for (std::size_t i = 0; i < tabs.size(); ++i) {
                const std::size_t chosen = console.SelectedTab();
                // The console's choice is pressed on ImGui once; after that the
                // tab bar follows the tester's taps.
                const ImGuiTabItemFlags flags =
                    i == chosen && _drawnTab != chosen ? ImGuiTabItemFlags_SetSelected : ImGuiTabItemFlags_None;
                ImGui::PushID(static_cast<int>(i));
                if (ImGui::BeginTabItem(tabs[i]->Title().c_str(), nullptr, flags)) {
                    // A differing open tab counts as the tester's pick only once the console's
                    // choice has been drawn. Before that, ImGui may still be showing its previous
                    // tab, and taking it as a pick would undo the console's choice.
                    if (_drawnTab == chosen && i != chosen) {
                        console.SelectTab(i);
                    }
                    if (i == console.SelectedTab()) {
                        _drawnTab = i;
                        // Selecting or drawing a tab can run code that closes the console, so
                        // visibility is checked again before drawing.
                        if (console.IsVisible()) {
                            tabs[i]->Draw();
                        }
                    }
                    ImGui::EndTabItem();
                }
                ImGui::PopID();
            }
            ImGui::EndTabBar();
        }
    }
    // ImGui wants End after Begin even when Begin returned false, unlike the tab calls above.
    ImGui::End();
    if (!open) {
        console.Close();
    }
    console.EndDrawing();
}

}  // namespace vt::console
