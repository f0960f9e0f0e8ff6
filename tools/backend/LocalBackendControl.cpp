// The control routes (only with --control): what tests and developers use to
// watch and steer the backend. None of them is ever faulted.
#include <httplib.h>

#include <charconv>

#include <nlohmann/json.hpp>

#include "backend/LocalBackend.hpp"
#include "backend/MultipartBody.hpp"

namespace vt::backend {
namespace {

using Json = nlohmann::json;

void JsonAnswer(httplib::Response& response, const Json& body, int status = 200) {
    response.status = status;
    response.set_content(body.dump(-1, ' ', false, Json::error_handler_t::replace),
                         "application/json");
}

// What the echo saw: the request as it reached the server.
Json EchoOf(const httplib::Request& request, const Exchange& exchange) {
    Json headers = Json::object();
    for (const auto& [name, value] : request.headers) {
        std::string lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        headers[lower] = value;
    }
    Json parts = Json::array();
    for (const ReceivedPart& part : exchange.parts) {
        parts.push_back({{"name", part.name},
                         {"fileName", part.fileName},
                         {"contentType", part.contentType},
                         {"data", part.data}});
    }
    return {{"method", request.method},
            {"path", request.path},
            {"headers", std::move(headers)},
            {"body", exchange.body.empty() ? request.body : exchange.body},
            {"multipart", exchange.multipart},
            {"parts", std::move(parts)}};
}

}  // namespace

void LocalBackend::InstallControlRoutes() {
    Route("GET", "/_backend/health", Service::Control,
          [](const httplib::Request&, httplib::Response& response, Exchange&) {
              JsonAnswer(response, {{"status", "ok"}});
          });

    Route("GET", "/_backend/faults", Service::Control,
          [this](const httplib::Request&, httplib::Response& response, Exchange&) {
              std::shared_ptr<FaultRules> rules;
              {
                  const std::scoped_lock lock(_faultsMutex);
                  rules = _faults;
              }
              response.set_content(rules->Text(), "application/json");
          });
    Route("PUT", "/_backend/faults", Service::Control,
          [this](const httplib::Request& request, httplib::Response& response, Exchange&) {
              try {
                  SetFaults(FaultRules::Parse(request.body));
                  JsonAnswer(response, {{"status", "ok"}});
              } catch (const FaultRulesError& error) {
                  JsonAnswer(response, {{"error", error.what()}}, 400);
              }
          });

    Route("GET", "/_backend/requests", Service::Control,
          [this](const httplib::Request& request, httplib::Response& response, Exchange&) {
              std::uint64_t since = 0;
              const std::string text = request.get_param_value("since");
              std::from_chars(text.data(), text.data() + text.size(), since);
              Json records = Json::array();
              for (const RequestRecord& record : _log.Since(since)) {
                  records.push_back({{"sequence", record.sequence},
                                     {"method", record.method},
                                     {"path", record.path},
                                     {"status", record.status},
                                     {"fault", record.fault},
                                     {"timeMs", record.timeMs},
                                     {"player", record.player},
                                     {"keys", record.keys}});
              }
              JsonAnswer(response, {{"requests", std::move(records)}, {"next", _log.Next()}});
          });

    Route("PUT", R"(/_backend/title-data/([A-Za-z0-9_.-]+))", Service::Control,
          [this](const httplib::Request& request, httplib::Response& response, Exchange&) {
              _store->SetTitleData(request.matches[1], request.body);
              JsonAnswer(response, {{"status", "ok"}});
          });

    Route("POST", "/_backend/sessions/expire", Service::Control,
          [this](const httplib::Request&, httplib::Response& response, Exchange&) {
              _store->ExpireSessions();
              JsonAnswer(response, {{"status", "ok"}});
          });

    Route("GET", R"(/_backend/players/([^/]+)/data)", Service::Control,
          [this](const httplib::Request& request, httplib::Response& response, Exchange&) {
              const std::optional<PlayerData> data = _store->UserDataOfDevice(request.matches[1]);
              if (!data) {
                  JsonAnswer(response, {{"error", "no such player"}}, 404);
                  return;
              }
              Json values = Json::object();
              for (const auto& [key, value] : data->values) {
                  values[key] = value.value;
              }
              JsonAnswer(response, {{"Data", std::move(values)}, {"DataVersion", data->dataVersion}});
          });

    // The messages the chat webhook kept, part by part; a file part by its size.
    Route("GET", "/_backend/webhook/messages", Service::Control,
          [this](const httplib::Request&, httplib::Response& response, Exchange&) {
              Json messages = Json::array();
              for (const WebhookMessage& message : _store->WebhookMessages()) {
                  Json parts = Json::array();
                  const auto read = ReadMultipart(message.contentType, message.body);
                  for (const ReceivedPart& part : read.value_or(std::vector<ReceivedPart>())) {
                      Json entry = {{"name", part.name},
                                    {"fileName", part.fileName},
                                    {"contentType", part.contentType}};
                      if (part.fileName.empty()) {
                          entry["data"] = part.data;
                      } else {
                          entry["size"] = part.data.size();
                      }
                      parts.push_back(std::move(entry));
                  }
                  messages.push_back({{"id", message.id},
                                      {"receivedAtMs", message.receivedAtMs},
                                      {"contentType", message.contentType},
                                      {"size", message.body.size()},
                                      {"parts", std::move(parts)}});
              }
              JsonAnswer(response, {{"messages", std::move(messages)}});
          });

    // The echo answers what it received, or `?size=N` bytes of body.
    const auto echo = [](const httplib::Request& request, httplib::Response& response,
                         Exchange& exchange) {
        if (request.has_param("size")) {
            const std::string text = request.get_param_value("size");
            std::size_t size = 0;
            std::from_chars(text.data(), text.data() + text.size(), size);
            response.set_content(std::string(size, 'x'), "application/octet-stream");
            return;
        }
        JsonAnswer(response, EchoOf(request, exchange));
    };
    Route("GET", "/_backend/echo", Service::Echo, echo);
    RouteReadingBody("POST", "/_backend/echo", Service::Echo, echo);
    RouteReadingBody("PATCH", "/_backend/echo", Service::Echo, echo);
}

}  // namespace vt::backend
