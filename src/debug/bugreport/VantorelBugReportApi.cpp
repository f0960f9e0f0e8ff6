/*
 * Turns a report into webhook messages and posts them in order. SubmitAsync has BuildRequests
 * prepare the full list first, then takes one message at a time through NewRequest, the client and
 * the pause. The failures it handles write _errorMessage and then call SetCompletionState, which
 * logs that text, so the message must be set before the call. The state is plain members without
 * locks, so whoever polls it must run on the same thread as the submission.
 */
#include "debug/bugreport/VantorelBugReportApi.hpp"

#include <algorithm>
#include <stdexcept>

#include "data/json/Json.hpp"
#include "data/json/MessageForms.hpp"
#include "debug/bugreport/ServerAnswerText.hpp"
#include "domain/DiscordEmbed.hpp"
#include "domain/StringExtensions.hpp"
#include "http/TransportError.hpp"
#include "log/Log.hpp"
#include "tasks/Awaiters.hpp"
#include "tasks/TaskExceptions.hpp"

namespace vt::debug {
namespace {

constexpr std::string_view WebhookLogName = "bugreport/webhook";

// The console's names of the levels: an information line is a plain "Log".
std::string_view ConsoleSeverityName(log::Severity severity) {
    switch (severity) {
        case log::Severity::Info:
            return "Log";
        case log::Severity::Warning:
            return "Warning";
        case log::Severity::Error:
            return "Error";
    }
    // Reached only by a value outside the enumeration.
    return "Log";
}

// {"embeds":[...]}, compact.
template <typename Embed>
std::string EmbedsPayload(const std::vector<Embed>& embeds) {
    json::JsonWriter writer;
    json::WriteObject(writer, [&](json::JsonObjectWriter& members) { members.Member("embeds", embeds); });
    return writer.TakeText();
}

}  // namespace

VantorelBugReportApi::VantorelBugReportApi(std::shared_ptr<BugReport> report,
                                           BugReportTransport transport)
    : _bugReport(std::move(report)), _transport(std::move(transport)) {}

float VantorelBugReportApi::Progress() const {
    // The total is 0 until a size is known, and dividing by it would give no usable number.
    if (!_progress || _progress->sendTotal == 0) {
        return 0.0F;
    }
    // 512 of 2048 bytes gives 0.25; the clamp holds the result at 1 should the sent count pass the
    // total.
    const double fraction =
        static_cast<double>(_progress->sent) / static_cast<double>(_progress->sendTotal);
    return static_cast<float>(std::clamp(fraction, 0.0, 1.0));
}

std::vector<std::vector<std::string>> VantorelBugReportApi::CreateConsoleDump(
    std::span<const log::Entry> entries) {
    std::vector<std::vector<std::string>> dump;
    dump.reserve(entries.size());
    for (const log::Entry& entry : entries) {
        // The empty third string holds the stack trace's place and becomes a blank line in the log
        // text. An error "x" seen three times gives "Error", "x", "", "3"; seen once, it gives
        // just the first three strings.
        std::vector<std::string> strings{std::string(ConsoleSeverityName(entry.severity)),
                                         entry.message, std::string()};
        if (entry.count > 1) {
            strings.push_back(std::to_string(entry.count));
        }
        dump.push_back(std::move(strings));
    }
    return dump;
}

http::FormPart VantorelBugReportApi::TextField(std::string name, const std::string& text) {
    // The empty file name and content type mark the part as an ordinary field, unlike the
    // screenshot part.
    return {std::move(name), std::vector<std::uint8_t>(text.begin(), text.end()), {}, {}};
}

std::vector<VantorelBugReportApi::Message> VantorelBugReportApi::BuildRequests(
    const BugReport& report) {
    std::vector<std::vector<std::string>> dump = CreateConsoleDump(report.consoleLog);
    // With 8 entries the first 3 are erased and the newest 5 stay. The size test is needed because
    // with fewer than 5 entries, end() - MaxLogEntries would point before the beginning.
    if (dump.size() > static_cast<std::size_t>(MaxLogEntries)) {
        dump.erase(dump.begin(), dump.end() - MaxLogEntries);
    }
    std::string logText;
    for (const std::vector<std::string>& entry : dump) {
        for (const std::string& line : entry) {
            logText += line;
            logText += '\n';
        }
    }
    // The cut is made on the joined text, not per entry, so one piece may hold several entries and
    // a long entry may run over several pieces.
    const std::vector<std::string> pieces = SubstringAtCount(logText, PieceLength);

    std::vector<Message> messages;
    DiscordEmbed embed;
    embed.title = "BUG REPORT";
    embed.description = report.email + "\n" + report.userDescription;
    embed.color = EmbedColor;
    embed.image = DiscordEmbed::Image{"attachment://" + std::string(ScreenshotFileName)};
    Message first{TextField("payload_json", EmbedsPayload(std::vector<DiscordEmbed>{embed}))};
    // The bytes are copied, so the message keeps its picture when SetCompletionState later drops
    // the report's.
    if (report.screenshot) {
        first.push_back({"file", *report.screenshot, std::string(ScreenshotFileName),
                         std::string(ScreenshotContentType)});
    }
    messages.push_back(std::move(first));

    // Seven pieces make groups of 3, 3 and 1, which with the report message gives four posts. The
    // min keeps the last group inside the list.
    for (std::size_t start = 0; start < pieces.size(); start += PiecesPerMessage) {
        std::vector<DiscordEmbedContent> group;
        const std::size_t end = std::min(pieces.size(), start + PiecesPerMessage);
        for (std::size_t i = start; i < end; ++i) {
            group.push_back({pieces[i], EmbedColor});
        }
        messages.push_back(Message{TextField("payload_json", EmbedsPayload(group))});
    }
    return messages;
}

http::Request VantorelBugReportApi::NewRequest(Message message) {
    // Checked per request, so without an address the first message already fails and nothing is
    // posted. The exception text is logged by the caller and must not contain the address.
    if (!_transport.webhookUrl.IsSet()) {
        throw std::invalid_argument("no webhook address is set for bug reports");
    }
    http::Request request;
    request.method = http::Method::Post;
    request.url = _transport.webhookUrl.Reveal();
    request.headers = {{"Accept", "*/*"}, {"wait", "true"}};
    request.form = std::move(message);
    // A phone on a slow line still gets a large screenshot through; a webhook
    // that stops answering does not hold the form locked for long.
    request.limits.connect = std::chrono::seconds(10);
    request.limits.total = std::chrono::seconds(60);
    // 64 * 1024 = 65536 bytes, ample for an error answer of which at most 300 characters are
    // shown.
    request.limits.maxResponseBytes = 64u << 10;
    request.logName = std::string(WebhookLogName);
    request.progress = std::make_shared<http::TransferProgress>();
    return request;
}

tasks::Task<> VantorelBugReportApi::SubmitAsync(tasks::CancellationToken token) {
    if (_isBusy) {
        throw std::logic_error(std::string(AlreadySending));
    }
    // The flow outlives whoever started it only through this.
    const std::shared_ptr<VantorelBugReportApi> self = shared_from_this();
    // The flag is set with no suspension since the test above, so a second call on this thread
    // cannot slip in between. The old outcome is cleared too, because a finished sender can be
    // started again.
    _isBusy = true;
    _isComplete = false;
    _wasSuccessful = false;
    _errorMessage.clear();

    std::vector<Message> messages;
    try {
        if (!_bugReport) {
            throw std::invalid_argument("there is no report to send");
        }
        // Building the whole list before the first post means that a report that cannot be built
        // leaves nothing half sent.
        messages = BuildRequests(*_bugReport);
    } catch (const std::exception& error) {
        _errorMessage = "Error building bug report.";
        log::Error("The bug report could not be built: {}", error.what());
        SetCompletionState(false);
        co_return;
    }

    for (Message& message : messages) {
        // Drops the finished post's counters, so a request that fails to build does not leave them
        // showing.
        _progress.reset();
        http::Request request;
        try {
            request = NewRequest(std::move(message));
        } catch (const std::exception& error) {
            _errorMessage = "Error building bug report request.";
            log::Error("The bug report request could not be built: {}", error.what());
            SetCompletionState(false);
            co_return;
        }
        _progress = request.progress;

        std::optional<http::Response> response;
        std::optional<std::string> transportError;
        bool cancelled = false;
        // The outcome is only noted here and acted on below, because co_await is not allowed
        // inside a catch handler and the pause must also follow a failed post.
        try {
            tasks::Task<http::Response> sending =
                _transport.client.SendAsync(std::move(request), token);
            response = co_await sending;
        } catch (const http::TransportError& error) {
            transportError = error.what();
        } catch (const tasks::OperationCanceledException&) {
            cancelled = true;
        }
        // The pause comes before the answer is judged, so an error shows half a second late.
        // Cancelling during the pause ends the submission as cancelled even if this post was
        // accepted.
        if (!cancelled) {
            try {
                co_await tasks::Delay(_transport.scheduler, PauseAfterPost, token,
                                      tasks::TimeKind::Unscaled);
            } catch (const tasks::OperationCanceledException&) {
                cancelled = true;
            }
        }
        // Cancellation is tested first, so it wins over a transport error noted before the pause.
        if (cancelled) {
            _progress.reset();
            _errorMessage = "The bug report was cancelled.";
            SetCompletionState(false);
            co_return;
        }
        if (transportError) {
            _progress.reset();
            _errorMessage = "Request Error: " + *transportError;
            SetCompletionState(false);
            co_return;
        }
        // The response is present here, since the outcomes without one have returned above.
        if (response->status != 200 && response->status != 204) {
            _progress.reset();
            _errorMessage = "Server: " + ServerAnswerText(response->Text());
            SetCompletionState(false);
            co_return;
        }
    }
    _progress.reset();
    SetCompletionState(true);
}

void VantorelBugReportApi::SetCompletionState(bool wasSuccessful) {
    // The report is shared, so whoever else holds it loses the picture too, on success as well as
    // failure. Sending the same report again would go without it.
    if (_bugReport) {
        _bugReport->screenshot.reset();
    }
    _wasSuccessful = wasSuccessful;
    _isComplete = true;
    _isBusy = false;
    if (!wasSuccessful) {
        log::Error("Bug Reporter Error: {}", _errorMessage);
    }
}

}  // namespace vt::debug
