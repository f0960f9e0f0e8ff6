/*
 * Draws the bug-report form from the state in BugReportForm and writes typed text straight back
 * into it. Inactive widgets are left out, and inactive interaction is shown through ImGui's
 * disabled state. Presses call the form's callbacks in the middle of drawing, so whatever these
 * change already affects the widgets drawn after them in the same frame.
 */
#include "console/BugReportForm.hpp"

#include <imgui.h>
#include <imgui_stdlib.h>

namespace vt::console {
namespace {

constexpr std::string_view BoldOpen = "<b>";
constexpr std::string_view BoldClose = "</b>";

// Draws the rich result line, the emphasised part in the console's accent colour.
void DrawRichLine(const std::string& text) {
    // Walks the text as alternating plain and bold pieces, joined on one line by SameLine with no
    // gap before each piece but the first. For "Sent: <b>OK</b>!" the tag is found at 6, the bold
    // text runs from 9 to 11, and `at` continues at 15 with "!".
    std::size_t at = 0;
    bool first = true;
    while (at < text.size()) {
        const std::size_t open = text.find(BoldOpen, at);
        const std::size_t plainEnd = open == std::string::npos ? text.size() : open;
        if (plainEnd > at) {
            if (!first) {
                ImGui::SameLine(0, 0);
            }
            ImGui::TextUnformatted(text.data() + at, text.data() + plainEnd);
            first = false;
        }
        if (open == std::string::npos) {
            break;
        }
        const std::size_t boldStart = open + BoldOpen.size();
        std::size_t close = text.find(BoldClose, boldStart);
        // Without a closing tag the rest of the text is bold, and `at` then moves to the end,
        // which stops the loop.
        const std::size_t boldEnd = close == std::string::npos ? text.size() : close;
        if (!first) {
            ImGui::SameLine(0, 0);
        }
        ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(1.0F, 0.8F, 0.3F, 1.0F));
        ImGui::TextUnformatted(text.data() + boldStart, text.data() + boldEnd);
        ImGui::PopStyleColor();
        first = false;
        at = close == std::string::npos ? text.size() : close + BoldClose.size();
    }
}

bool Disabled(const FormWidget& widget) {
    return !widget.interactable;
}

}  // namespace

// Copies character by character and skips the tags wherever they stand, paired or not: "Sent:
// <b>OK</b>" becomes "Sent: OK".
std::string PlainResultText(const std::string& richText) {
    std::string plain;
    for (std::size_t at = 0; at < richText.size();) {
        if (richText.compare(at, BoldOpen.size(), BoldOpen) == 0) {
            at += BoldOpen.size();
        } else if (richText.compare(at, BoldClose.size(), BoldClose) == 0) {
            at += BoldClose.size();
        } else {
            plain += richText[at++];
        }
    }
    return plain;
}

void DrawBugReportForm(BugReportForm& form) {
    // The request is good for one drawing; left set, it would take the focus away on every frame
    // and make typing impossible.
    if (form.focusCleared) {
        ImGui::SetWindowFocus(nullptr);
        form.focusCleared = false;
    }
    if (form.emailField.active) {
        ImGui::BeginDisabled(Disabled(form.emailField));
        ImGui::InputText("E-mail", &form.emailText);
        ImGui::EndDisabled();
    }
    if (form.descriptionField.active) {
        ImGui::BeginDisabled(Disabled(form.descriptionField));
        ImGui::InputTextMultiline("Description", &form.descriptionText, ImVec2(-1, ImGui::GetTextLineHeight() * 8));
        ImGui::EndDisabled();
    }
    if (form.buttonContainer.active) {
        if (form.submitButton.active) {
            ImGui::BeginDisabled(Disabled(form.submitButton));
            if (ImGui::Button("Submit") && form.onSubmit) {
                // The callback may change `interactable`. EndDisabled is called regardless of it,
                // so the Begin and End calls stay paired.
                form.onSubmit();
            }
            ImGui::EndDisabled();
        }
        if (form.cancelButton.active) {
            ImGui::SameLine();
            ImGui::BeginDisabled(Disabled(form.cancelButton));
            if (ImGui::Button("Cancel") && form.onCancel) {
                form.onCancel();
            }
            ImGui::EndDisabled();
        }
    }
    if (form.progressBar.active) {
        ImGui::ProgressBar(form.progress);
    }
    if (form.resultMessageText.active) {
        DrawRichLine(form.resultText);
    }
}

}  // namespace vt::console
