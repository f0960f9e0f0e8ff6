/*
 * Draws the recent log entries as a coloured, scrollable list that is read afresh on each frame,
 * with a button above that clears them.
 */
#include "console/LogTab.hpp"

#include <imgui.h>

#include "log/Log.hpp"

namespace vt::console {

void LogTab::Draw() {
    if (ImGui::Button("Clear")) {
        // Clearing comes before the entries are read, so the list below already reflects it in
        // this frame.
        log::ClearRecent();
    }
    ImGui::BeginChild("entries");
    for (const log::Entry& entry : log::RecentEntries()) {
        const ImVec4 colour = entry.severity == log::Severity::Error     ? ImVec4(1.0F, 0.4F, 0.4F, 1.0F)
                              : entry.severity == log::Severity::Warning ? ImVec4(1.0F, 0.85F, 0.4F, 1.0F)
                                                                         : ImVec4(0.9F, 0.9F, 0.9F, 1.0F);
        ImGui::PushStyleColor(ImGuiCol_Text, colour);
        // A repeated entry is one line with its count, such as "(x3)". The severity name is
        // printed with an explicit length, so it needs no terminating null.
        if (entry.count > 1) {
            ImGui::TextWrapped("[%.*s] %s (x%d)", static_cast<int>(log::SeverityName(entry.severity).size()),
                               log::SeverityName(entry.severity).data(), entry.message.c_str(), entry.count);
        } else {
            ImGui::TextWrapped("[%.*s] %s", static_cast<int>(log::SeverityName(entry.severity).size()),
                               log::SeverityName(entry.severity).data(), entry.message.c_str());
        }
        ImGui::PopStyleColor();
    }
    ImGui::EndChild();
}

}  // namespace vt::console
