/*
 * Each submission runs as a chain of detached coroutines. Submit locks the form and starts the
 * capture, the capture fills a report and hands it to the service, and the service's completion
 * callback starts the coroutine that writes the result line and unlocks the form. The coroutines
 * started here take a shared_ptr to the controller by value, which keeps it alive while they are
 * suspended. The controller must therefore be owned by a shared_ptr before Start or Submit is
 * called.
 */
#include "debug/bugreport/VantorelBugReportSheetController.hpp"

#include <exception>
#include <utility>

#include "debug/bugreport/BugReport.hpp"
#include "debug/bugreport/VantorelBugReportApiService.hpp"
#include "engine/render/IImageCodec.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/ScreenCapture.hpp"
#include "log/Log.hpp"
#include "tasks/TaskExceptions.hpp"

namespace vt::debug {
namespace {

// ClearFormAsync is a member coroutine and holds only a plain this. The by-value shared_ptr here
// lives in this coroutine's frame and keeps the sheet alive until the stored address has been
// read.
tasks::Task<> ClearFormFor(std::shared_ptr<VantorelBugReportSheetController> sheet) {
    co_await sheet->ClearFormAsync();
}

}  // namespace

VantorelBugReportSheetController::VantorelBugReportSheetController(Collaborators collaborators)
    : _collaborators(std::move(collaborators)) {
    // Both callbacks capture a plain this. That holds because _form is a member and is destroyed
    // together with the controller.
    _form.onSubmit = [this] { Submit(); };
    _form.onCancel = [this] { Cancel(); };
}

VantorelBugReportSheetController::~VantorelBugReportSheetController() {
    _lifetime.Cancel();
}

void VantorelBugReportSheetController::Start() {
    SetLoadingSpinnerVisible(false);
    ClearErrorMessage();
    ClearFormFor(shared_from_this()).Forget();
}

// Calling an empty std::function throws std::bad_function_call, so an action the owner left unset
// is skipped here.
void VantorelBugReportSheetController::Call(const std::function<void()>& action) const {
    if (action) {
        action();
    }
}

void VantorelBugReportSheetController::Submit() {
    _form.ClearFocus();
    _form.progress = 0;
    ClearErrorMessage();
    SetLoadingSpinnerVisible(true);
    SetFormEnabled(false);
    // An empty field leaves the stored address as it is, so sending without an e-mail does not
    // erase the remembered one.
    if (!_form.emailText.empty()) {
        SetDefaultEmailFieldContents(_form.emailText);
    }
    // Gathered before the capture starts, so it describes the moment of the submit. Without a
    // provider the report carries an empty text.
    std::string systemInformation =
        _collaborators.systemInformation ? _collaborators.systemInformation() : std::string();
    CaptureAndSendAsync(shared_from_this(), std::move(systemInformation)).Forget();
}

tasks::Task<> VantorelBugReportSheetController::CaptureAndSendAsync(
    std::shared_ptr<VantorelBugReportSheetController> self, std::string systemInformation) {
    // The panel goes now and the screen is read at the end of this frame, after
    // drawing, so the picture shows the game alone.
    self->_capturing = true;
    self->Call(self->takingScreenshot);
    bool cancelled = false;
    try {
        const engine::Image image = co_await self->_collaborators.capture.CaptureScreenAsync(self->_lifetime.Token());
        if (image.width > 0 && image.height > 0) {
            const std::string jpeg = self->_collaborators.codec.EncodeJpeg(image);
            // The encoder returns its bytes in a std::string. The copy turns each char into an
            // unsigned byte: the 0xFF that starts a JPEG may be -1 as a char and becomes 255.
            self->_screenshot = std::vector<std::uint8_t>(jpeg.begin(), jpeg.end());
        } else {
            log::Warning("The bug report's screenshot came back empty; the report goes without one");
        }
    } catch (const tasks::OperationCanceledException&) {
        // Only noted here, because the panel still has to be shown again before the coroutine
        // leaves without sending.
        cancelled = true;
    } catch (const std::exception& error) {
        log::Warning("The bug report's screenshot could not be taken ({}); the report goes without one",
                     error.what());
    }
    self->_capturing = false;
    // Whatever became of the picture, the tester gets the panel back.
    self->Call(self->screenshotComplete);
    if (cancelled) {
        co_return;
    }
    // The texts are read now, after the capture, and not at the submit. Submit has made both
    // fields non-interactable in the meantime.
    auto report = std::make_shared<BugReport>();
    report->email = self->_form.emailText;
    report->userDescription = self->_form.descriptionText;
    report->consoleLog = log::RecentEntries();
    report->systemInformation = std::move(systemInformation);
    // The exchange leaves the member at nullopt. A plain move would leave it engaged with a
    // moved-from vector, and a later report whose capture failed would then seem to have a
    // picture.
    report->screenshot = std::exchange(self->_screenshot, std::nullopt);
    const std::weak_ptr<VantorelBugReportSheetController> weak = self;
    // A refusal, such as no network or a report already going out, arrives through the same
    // completion callback, so it also ends in ShowOutcomeAsync with the form enabled again.
    self->_collaborators.service->SendBugReport(
        std::move(report),
        [weak](bool didSucceed, std::string errorMessage) {
            if (const auto sheet = weak.lock()) {
                sheet->OnBugReportComplete(didSucceed, std::move(errorMessage));
            }
        },
        [weak](float progress) {
            if (const auto sheet = weak.lock()) {
                sheet->OnBugReportProgress(progress);
            }
        });
}

// Only tells the owner; a capture or submission already under way goes on.
void VantorelBugReportSheetController::Cancel() {
    Call(cancelPressed);
}

void VantorelBugReportSheetController::OnBugReportProgress(float progress) {
    _form.progress = progress;
}

void VantorelBugReportSheetController::OnBugReportComplete(bool didSucceed, std::string errorMessage) {
    ShowOutcomeAsync(shared_from_this(), didSucceed, std::move(errorMessage)).Forget();
}

tasks::Task<> VantorelBugReportSheetController::ShowOutcomeAsync(
    std::shared_ptr<VantorelBugReportSheetController> self, bool didSucceed, std::string errorMessage) {
    if (didSucceed) {
        co_await self->ClearFormAsync();
        self->ShowErrorMessage(SubmittedSuccessfully, {});
    } else {
        self->ShowErrorMessage(ErrorSending, errorMessage);
    }
    // Reached after either branch. On success the spinner stays and the form stays disabled until
    // the stored address has been read back.
    self->SetLoadingSpinnerVisible(false);
    self->SetFormEnabled(true);
    if (self->submitComplete) {
        self->submitComplete(didSucceed, errorMessage);
    }
}

// Both fields change only after the address has arrived, so the old texts stay visible until then.
// The caller must keep the controller alive across the wait.
tasks::Task<> VantorelBugReportSheetController::ClearFormAsync() {
    std::string email = co_await GetDefaultEmailFieldContentsAsync();
    _form.emailText = std::move(email);
    _form.descriptionText.clear();
}

tasks::Task<std::string> VantorelBugReportSheetController::GetDefaultEmailFieldContentsAsync() {
    std::string email = co_await _collaborators.service->GetDefaultEmailFieldContentsAsync();
    co_return email;
}

void VantorelBugReportSheetController::SetDefaultEmailFieldContents(std::string value) {
    _collaborators.service->SetDefaultEmailFieldContents(std::move(value));
}

// ErrorSending with the server text "timeout" gives "Error sending bug report" followed by timeout
// in bold within parentheses. An empty server text adds nothing, not even the parentheses.
void VantorelBugReportSheetController::ShowErrorMessage(std::string_view userMessage, std::string_view serverMessage) {
    std::string line(userMessage);
    if (!serverMessage.empty()) {
        line += " (<b>";
        line += serverMessage;
        line += "</b>)";
    }
    _form.resultText = std::move(line);
    _form.resultMessageText.active = true;
}

void VantorelBugReportSheetController::ClearErrorMessage() {
    _form.resultText.clear();
    _form.resultMessageText.active = false;
}

// The progress bar and the buttons take turns: exactly one of the two is active after this call.
void VantorelBugReportSheetController::SetLoadingSpinnerVisible(bool visible) {
    _form.progressBar.active = visible;
    _form.buttonContainer.active = !visible;
}

// Sets interactable and leaves active alone, so a cancel button hidden through
// SetIsCancelButtonEnabled stays hidden when the form is enabled again.
void VantorelBugReportSheetController::SetFormEnabled(bool enabled) {
    _form.submitButton.interactable = enabled;
    _form.cancelButton.interactable = enabled;
    _form.emailField.interactable = enabled;
    _form.descriptionField.interactable = enabled;
}

}  // namespace vt::debug
