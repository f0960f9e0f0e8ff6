#pragma once
// The bug-report form of the debug console: the tester's e-mail and
// description, the submit button, the progress bar while the report goes out
// and the result line after. Submitting remembers a non-empty e-mail address
// (written without waiting), takes the screenshot, builds the report with the
// recent log and the system information (without private values) and hands it
// to the bug-report service, whose callbacks come back here.
//
// The screenshot is taken with the console panel hidden: the panel goes in the
// frame of the submit, the game's screen is read at the end of that frame, and
// the panel comes back as soon as the picture is encoded, also when reading or
// encoding it failed (the report then goes without a screenshot). A success
// empties the description and shows the stored e-mail again; a failure keeps
// both texts so the tester can send again.
//
// The tab sets the four actions; any may be unset. The service must outlive
// the form. The form's callbacks hold it weakly, so a panel destroyed while a
// report goes out drops the outcome. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/BugReportForm.hpp"
#include "tasks/Cancellation.hpp"
#include "tasks/Task.hpp"

namespace vt::engine {
class IImageCodec;
class ScreenCapture;
}  // namespace vt::engine

namespace vt::debug {

class VantorelBugReportApiService;

class VantorelBugReportSheetController final
    : public std::enable_shared_from_this<VantorelBugReportSheetController> {
public:
    static constexpr std::string_view ErrorSending = "Error sending bug report";
    static constexpr std::string_view SubmittedSuccessfully = "Bug report submitted successfully";

    // What the form reaches: the service, the screen and the JPEG encoder, and
    // the system information (already without private values).
    struct Collaborators {
        std::shared_ptr<VantorelBugReportApiService> service;
        engine::ScreenCapture& capture;
        const engine::IImageCodec& codec;
        std::function<std::string()> systemInformation;
    };

    explicit VantorelBugReportSheetController(Collaborators collaborators);
    ~VantorelBugReportSheetController();
    VantorelBugReportSheetController(const VantorelBugReportSheetController&) = delete;
    VantorelBugReportSheetController& operator=(const VantorelBugReportSheetController&) = delete;

    std::function<void()> takingScreenshot;
    std::function<void()> screenshotComplete;
    std::function<void()> cancelPressed;
    std::function<void(bool didSucceed, std::string errorMessage)> submitComplete;

    console::BugReportForm& Form() { return _form; }
    const console::BugReportForm& Form() const { return _form; }

    // Once, before the form is first drawn.
    void Start();
    void Submit();
    void Cancel();
    bool IsCancelButtonEnabled() const { return _form.cancelButton.active; }
    void SetIsCancelButtonEnabled(bool enabled) { _form.cancelButton.active = enabled; }

    void OnBugReportProgress(float progress);
    void OnBugReportComplete(bool didSucceed, std::string errorMessage);

    // The e-mail field gets the stored address, the description is emptied.
    tasks::Task<> ClearFormAsync();
    tasks::Task<std::string> GetDefaultEmailFieldContentsAsync();
    void SetDefaultEmailFieldContents(std::string value);

    void ShowErrorMessage(std::string_view userMessage, std::string_view serverMessage);
    void ClearErrorMessage();
    void SetLoadingSpinnerVisible(bool visible);
    void SetFormEnabled(bool enabled);

    // Whether the capture routine is between hiding and showing the panel.
    bool IsCapturing() const { return _capturing; }

private:
    static tasks::Task<> CaptureAndSendAsync(std::shared_ptr<VantorelBugReportSheetController> self,
                                             std::string systemInformation);
    static tasks::Task<> ShowOutcomeAsync(std::shared_ptr<VantorelBugReportSheetController> self, bool didSucceed,
                                          std::string errorMessage);
    void Call(const std::function<void()>& action) const;

    Collaborators _collaborators;
    console::BugReportForm _form;
    std::optional<std::vector<std::uint8_t>> _screenshot;
    bool _capturing = false;
    tasks::CancellationTokenSource _lifetime;
};

}  // namespace vt::debug
