#pragma once
// Sends one bug report to the chat webhook: a first message with the tester's
// e-mail and description and the screenshot, then the last five log entries cut
// into pieces, three pieces to a message. Each message is one multipart POST,
// strictly one after the other, with a half-second pause after each (on the
// unscaled clock, so a slowed or paused game does not hold the report up).
//
// The bug-report service makes one sender per report, starts SubmitAsync and
// polls IsComplete, WasSuccessful, ErrorMessage and Progress once per frame.
// Every outcome is reported through those: SubmitAsync fails only when a
// submission is already running, and IsComplete always ends up true.
//
// A message the webhook does not accept (any answer but 200 or 204) ends the
// submission there: later pieces of the log are worth nothing without the
// report they follow, and a success must mean every message arrived. A post
// that gets no answer at all ends it as well. Nothing is retried.
//
// The webhook address is a secret (its path carries the token): it goes only
// into the request, never into a log line or an error text.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "debug/bugreport/BugReport.hpp"
#include "http/IHttpClient.hpp"
#include "settings/Secret.hpp"
#include "tasks/Cancellation.hpp"
#include "tasks/FrameScheduler.hpp"
#include "tasks/Task.hpp"

namespace vt::debug {

// Where and how reports are sent: the client, the frame loop whose unscaled
// clock paces the posts, and the webhook address.
struct BugReportTransport {
    http::IHttpClient& client;
    tasks::FrameScheduler& scheduler;
    settings::Secret webhookUrl;
};

class VantorelBugReportApi final : public std::enable_shared_from_this<VantorelBugReportApi> {
public:
    // One message: its form parts in order.
    using Message = std::vector<http::FormPart>;

    static constexpr std::int32_t EmbedColor = 3907686;  // 0x3BA066
    static constexpr int MaxLogEntries = 5;
    static constexpr int PieceLength = 2000;  // UTF-16 units per embed
    static constexpr int PiecesPerMessage = 3;
    static constexpr tasks::Duration PauseAfterPost = std::chrono::milliseconds(500);
    static constexpr std::string_view ScreenshotFileName = "screen_shot.jpg";
    static constexpr std::string_view ScreenshotContentType = "Image/jpeg";
    static constexpr std::string_view AlreadySending =
        "VantorelBugReportApi is already sending a bug report";

    VantorelBugReportApi(std::shared_ptr<BugReport> report, BugReportTransport transport);

    bool IsComplete() const { return _isComplete; }
    bool WasSuccessful() const { return _wasSuccessful; }
    const std::string& ErrorMessage() const { return _errorMessage; }
    // The upload progress of the post in flight, 0 to 1; 0 between posts.
    float Progress() const;

    // Sends the report. Fails with std::logic_error (AlreadySending) when a
    // submission is running; otherwise completes once the completion state is
    // set. Cancelling the token ends the submission as failed.
    tasks::Task<> SubmitAsync(tasks::CancellationToken token = {});

    // Ends the submission: drops the screenshot, sets the outcome, and logs a
    // failure as "Bug Reporter Error: " and the error text.
    void SetCompletionState(bool wasSuccessful);

    // Every message of the report: the report message, then the log messages.
    static std::vector<Message> BuildRequests(const BugReport& report);

    // The strings of each log entry, oldest first: the severity's name, the
    // message, the stack trace (empty: the game's log keeps none) and, only
    // when the entry folds repeats, the repeat count.
    static std::vector<std::vector<std::string>> CreateConsoleDump(
        std::span<const log::Entry> entries);

private:
    static http::FormPart TextField(std::string name, const std::string& text);
    http::Request NewRequest(Message message);

    std::shared_ptr<BugReport> _bugReport;
    BugReportTransport _transport;
    bool _isBusy = false;
    bool _isComplete = false;
    bool _wasSuccessful = false;
    std::string _errorMessage;
    // The progress of the post in flight; none between posts.
    std::shared_ptr<http::TransferProgress> _progress;
};

}  // namespace vt::debug
