// The chat service's incoming webhook, as the bug reporter uses it: multipart
// posts of a "payload_json" part with the message's embeds and, optionally, a
// file. Every accepted message is kept as it arrived (and, with --reports-dir,
// written out as <n>.json and <n>.jpg to look at); the request log shows the
// path without its token.
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "backend/LocalBackend.hpp"
#include "backend/MultipartBody.hpp"
#include "log/Log.hpp"
#include "storage/Files.hpp"

namespace vt::backend {
namespace {

using Json = nlohmann::json;

// The rejection texts further down repeat these limits as digits ("10 embeds", "4096", "8 MiB"),
// so a new value here needs new wording there.
constexpr std::size_t MaxEmbeds = 10;
// Counted in UTF-8 code points by CountCharacters, not in bytes, so 4096 three-byte characters
// (12288 bytes) still pass.
constexpr std::size_t MaxDescriptionCharacters = 4096;
// 8 * 1048576 = 8388608 bytes. The test uses >, so a file of exactly this size is accepted.
constexpr std::size_t MaxFileBytes = 8u << 20;

// Answers with a JSON error object. The "errors" member appears just when a caller hands in a
// value other than null, as InvalidFormBody does with a one-element list.
void WebhookError(httplib::Response& response, int status, const std::string& message, int code,
                  Json errors = nullptr) {
    Json body = {{"message", message}, {"code", code}};
    if (!errors.is_null()) {
        body["errors"] = std::move(errors);
    }
    response.status = status;
    // The replace handler puts U+FFFD in place of invalid UTF-8; with the default strict handler
    // dump would throw.
    response.set_content(body.dump(-1, ' ', false, Json::error_handler_t::replace),
                         "application/json");
}

void InvalidFormBody(httplib::Response& response, const std::string& why) {
    WebhookError(response, 400, "Invalid Form Body", 50035, Json::array({why}));
}

// Counts the bytes that do not continue a UTF-8 sequence (continuation bytes look like 10xxxxxx).
// For "é", the bytes C3 A9, C3 & C0 is C0 and counts, A9 & C0 is 80 and does not, which gives 1.
std::size_t CountCharacters(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void WriteReportFile(const std::filesystem::path& folder, const std::string& name,
                     const std::string& bytes) {
    // Does nothing when the folder already exists. A failure here throws, and the route catches
    // it.
    std::filesystem::create_directories(folder);
    storage::WriteWholeFile(folder, folder / name,
                            std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                      bytes.size()));
}

}  // namespace

void LocalBackend::InstallWebhookRoutes() {
    // The option has the form id/token: "12/ab" gives the id "12" and the token "ab". Without a
    // slash, substr(0, npos) keeps the whole text as the id and the token stays empty, which makes
    // the route refuse each post to that id with 401.
    const std::size_t slash = _options.webhook.find('/');
    const std::string webhookId = _options.webhook.substr(0, slash);
    const std::string webhookToken =
        slash == std::string::npos ? std::string() : _options.webhook.substr(slash + 1);

    // The handler captures the id and token by value, so it does not depend on this function's
    // locals after it returns. It checks id, token, form, parts and JSON in that order, and the
    // first failure decides the answer.
    RouteReadingBody(
        "POST", R"(/api/v7/webhooks/([^/]+)/([^/]+))", Service::Webhook,
        [this, webhookId, webhookToken](const httplib::Request& request,
                                        httplib::Response& response, Exchange& exchange) {
            if (request.matches[1] != webhookId) {
                WebhookError(response, 404, "Unknown Webhook", 10015);
                return;
            }
            if (webhookToken.empty() || request.matches[2] != webhookToken) {
                WebhookError(response, 401, "Invalid Webhook Token", 50027);
                return;
            }
            const std::string contentType = request.get_header_value("Content-Type");
            const std::optional<std::string> boundary = MultipartBoundary(contentType);
            if (!exchange.multipart || !boundary) {
                InvalidFormBody(response, "the message must be multipart/form-data");
                return;
            }
            // Both point into exchange.parts, so that vector must not change until the answer is
            // built.
            const ReceivedPart* payload = nullptr;
            const ReceivedPart* file = nullptr;
            for (const ReceivedPart& part : exchange.parts) {
                // The first "payload_json" is the message. A later part with that name is passed
                // over unless it has a file name, in which case it is treated as a file.
                if (part.name == "payload_json" && payload == nullptr) {
                    payload = &part;
                } else if (!part.fileName.empty()) {
                    // The limit applies to each file, including those after the first, although
                    // just the first one is used for the report and the answer.
                    if (part.data.size() > MaxFileBytes) {
                        InvalidFormBody(response, "a file may hold at most 8 MiB");
                        return;
                    }
                    if (file == nullptr) {
                        file = &part;
                    }
                }
            }
            if (payload == nullptr) {
                InvalidFormBody(response, "payload_json is required");
                return;
            }
            // With exceptions turned off, broken JSON comes back as a discarded value, which the
            // next test catches.
            const Json message = Json::parse(payload->data, nullptr, false);
            // The order matters: contains must come before the [] on a const object, because
            // reading a missing key that way is undefined.
            if (message.is_discarded() || !message.is_object() || !message.contains("embeds") ||
                !message["embeds"].is_array()) {
                InvalidFormBody(response, "payload_json must be an object with an embeds array");
                return;
            }
            const Json& embeds = message["embeds"];
            if (embeds.size() > MaxEmbeds) {
                InvalidFormBody(response, "a message may hold at most 10 embeds");
                return;
            }
            for (const Json& embed : embeds) {
                if (!embed.is_object()) {
                    InvalidFormBody(response, "every embed must be an object");
                    return;
                }
                const auto description = embed.find("description");
                // A missing description is fine, but an explicit null is refused since it is no
                // string. The type test must come first, as get_ref throws on another type.
                if (description != embed.end() &&
                    (!description->is_string() ||
                     CountCharacters(description->get_ref<const std::string&>()) >
                         MaxDescriptionCharacters)) {
                    InvalidFormBody(response,
                                    "an embed description must be a text of at most 4096 "
                                    "characters");
                    return;
                }
            }

            // Reached after all checks have passed, so a refused message leaves nothing in the
            // store. All parts are written, including extra files, and the returned id names the
            // report files and goes into the answer.
            const std::int64_t id = _store->AddWebhookMessage(
                webhookId, NowMs(), contentType, WriteMultipart(exchange.parts, *boundary));
            if (_options.reportsDir) {
                // The message is already stored at this point, so a full disk or an unwritable
                // folder costs a log line and the sender still gets a success status.
                try {
                    WriteReportFile(*_options.reportsDir, std::to_string(id) + ".json",
                                    payload->data);
                    if (file != nullptr) {
                        WriteReportFile(*_options.reportsDir, std::to_string(id) + ".jpg",
                                        file->data);
                    }
                } catch (const std::exception& error) {
                    log::Warning("The local backend could not write report {}: {}", id,
                                 error.what());
                }
            }

            // With ?wait=true the sender gets 200 and the message as JSON; otherwise 204 with no
            // body.
            if (request.get_param_value("wait") == "true") {
                Json attachments = Json::array();
                if (file != nullptr) {
                    // The attachment reuses the message id, which is enough because at most one
                    // file is listed.
                    attachments.push_back({{"id", std::to_string(id)},
                                           {"filename", file->fileName},
                                           {"size", file->data.size()}});
                }
                const Json answer = {{"id", std::to_string(id)},
                                     {"type", 0},
                                     {"content", ""},
                                     {"webhook_id", webhookId},
                                     {"embeds", embeds},
                                     {"attachments", std::move(attachments)}};
                response.status = 200;
                response.set_content(answer.dump(-1, ' ', false, Json::error_handler_t::replace),
                                     "application/json");
                return;
            }
            response.status = 204;
        },
        "/api/v7/webhooks/{id}/***");
}

}  // namespace vt::backend
