#pragma once
// The debug console's bug-report form as widgets: the e-mail and description
// fields, the submit and cancel buttons in their container, the progress bar
// shown in their place while a report goes out, and the result line. The
// game's sheet controller sets the widgets; DrawBugReportForm draws them with
// Dear ImGui and turns the tester's typing and presses into the form's texts
// and its two actions.
//
// The result line is a small rich text: "<b>...</b>" marks the part drawn
// emphasised (the server's answer).

#include <functional>
#include <string>

namespace vt::console {

struct FormWidget {
    bool active = true;
    bool interactable = true;
};

struct BugReportForm {
    FormWidget submitButton;
    FormWidget cancelButton;
    FormWidget buttonContainer;
    FormWidget emailField;
    FormWidget descriptionField;
    FormWidget progressBar;
    FormWidget resultMessageText;

    std::string emailText;
    std::string descriptionText;
    float progress = 0;  // 0 to 1
    std::string resultText;

    std::function<void()> onSubmit;
    std::function<void()> onCancel;

    // Asks the next drawing to take the keyboard focus off every field.
    void ClearFocus() { focusCleared = true; }
    bool focusCleared = false;
};

// Draws the form inside the current ImGui window.
void DrawBugReportForm(BugReportForm& form);

// The result line without its markup (what a plain text view shows).
std::string PlainResultText(const std::string& richText);

}  // namespace vt::console
