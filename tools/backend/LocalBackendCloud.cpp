// The cloud backend's client calls, with the service's own limits and errors:
// the device login, the title data, the catalog, and the player's user data.
#include <httplib.h>

#include <random>

#include <nlohmann/json.hpp>

#include "backend/LocalBackend.hpp"

namespace vt::backend {
namespace {

using Json = nlohmann::json;

constexpr std::size_t MaxKeysPerUpdate = 10;
constexpr std::size_t MaxValueBytes = 300'000;
constexpr std::int64_t SessionSeconds = 24 * 3600;

std::int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string NewTicket() {
    static thread_local std::mt19937_64 engine{std::random_device{}()};
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string ticket;
    for (int i = 0; i < 48; ++i) {
        ticket.push_back(Hex[engine() & 0xF]);
        if (i == 15) {
            ticket.push_back('-');
        }
    }
    return ticket;
}

void Ok(httplib::Response& response, Json data) {
    const Json body = {{"code", 200}, {"status", "OK"}, {"data", std::move(data)}};
    response.status = 200;
    response.set_content(body.dump(-1, ' ', false, Json::error_handler_t::replace),
                         "application/json");
}

std::string IsoTime(std::int64_t seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S.000Z", &parts);
    return text;
}

}  // namespace

bool LocalBackend::UserDataRateExceeded(const std::string& playerId, double& retryAfterSeconds) {
    const auto now = std::chrono::steady_clock::now();
    const std::scoped_lock lock(_rateMutex);
    auto& times = _updates[playerId];
    while (!times.empty() && now - times.front() >= _options.userDataRate.window) {
        times.pop_front();
    }
    if (times.size() >= static_cast<std::size_t>(_options.userDataRate.count)) {
        const auto wait = times.front() + _options.userDataRate.window - now;
        retryAfterSeconds =
            std::max(1.0, std::ceil(std::chrono::duration<double>(wait).count()));
        return true;
    }
    times.push_back(now);
    return false;
}

void LocalBackend::InstallCloudRoutes() {
    // Every call but the login needs a live session ticket.
    const auto authenticate = [this](const httplib::Request& request, httplib::Response& response,
                                     Exchange& exchange) -> std::optional<std::string> {
        const std::string ticket = request.get_header_value("X-Authorization");
        std::optional<std::string> player;
        if (!ticket.empty()) {
            player = _store->PlayerOfTicket(ticket, NowSeconds());
        }
        if (!player) {
            CloudError(response, 401, "NotAuthenticated", 1074,
                       "This API method does not allow anonymous callers.");
            return std::nullopt;
        }
        exchange.player = *player;
        return player;
    };
    // The request body as a JSON object; an error answer otherwise.
    const auto body = [](const httplib::Request& request,
                         httplib::Response& response) -> std::optional<Json> {
        Json parsed = Json::parse(request.body, nullptr, false);
        if (request.body.empty()) {
            parsed = Json::object();
        }
        if (parsed.is_discarded() || !parsed.is_object()) {
            CloudError(response, 400, "InvalidParams", 1000, "The request body is not a JSON object.");
            return std::nullopt;
        }
        return parsed;
    };

    Route("POST", "/Client/LoginWithAndroidDeviceID", Service::Cloud,
          [this, body](const httplib::Request& request, httplib::Response& response,
                       Exchange& exchange) {
              const std::optional<Json> call = body(request, response);
              if (!call) {
                  return;
              }
              const Json titleId = call->value("TitleId", Json());
              if (!titleId.is_string() || titleId.get<std::string>() != _options.title) {
                  CloudError(response, 400, "InvalidTitleId", 1004, "Invalid title id.",
                             R"({"TitleId":["The title id is not valid."]})");
                  return;
              }
              const Json deviceId = call->value("AndroidDeviceId", Json());
              if (!deviceId.is_string() || deviceId.get<std::string>().empty()) {
                  CloudError(response, 400, "InvalidParams", 1000, "Invalid input parameters",
                             R"({"AndroidDeviceId":["The AndroidDeviceId field is required."]})");
                  return;
              }
              const PlayerLogin login =
                  _store->FindOrCreatePlayer(deviceId.get<std::string>(), _options.title);
              const std::string ticket = NewTicket();
              _store->AddSession(ticket, login.playerId, NowSeconds() + SessionSeconds);
              exchange.player = login.playerId;
              Ok(response, {{"SessionTicket", ticket},
                            {"PlayFabId", login.playerId},
                            {"NewlyCreated", login.newlyCreated},
                            {"LastLoginTime", IsoTime(NowSeconds())}});
          });

    Route("POST", "/Client/GetTitleData", Service::Cloud,
          [this, authenticate, body](const httplib::Request& request, httplib::Response& response,
                                     Exchange& exchange) {
              if (!authenticate(request, response, exchange)) {
                  return;
              }
              const std::optional<Json> call = body(request, response);
              if (!call) {
                  return;
              }
              Json data = Json::object();
              const Json keys = call->value("Keys", Json());
              for (const auto& [key, value] : _store->TitleData()) {
                  if (keys.is_array() &&
                      std::find(keys.begin(), keys.end(), Json(key)) == keys.end()) {
                      continue;
                  }
                  data[key] = value;
              }
              Ok(response, {{"Data", std::move(data)}});
          });

    Route("POST", "/Client/GetCatalogItems", Service::Cloud,
          [this, authenticate](const httplib::Request& request, httplib::Response& response,
                               Exchange& exchange) {
              if (!authenticate(request, response, exchange)) {
                  return;
              }
              Json catalog = Json::array();
              for (const auto& [itemId, itemClass] : _store->CatalogItems()) {
                  catalog.push_back({{"ItemId", itemId},
                                     {"ItemClass", itemClass},
                                     {"CatalogVersion", "Primary"},
                                     {"DisplayName", itemId}});
              }
              Ok(response, {{"Catalog", std::move(catalog)}});
          });

    Route("POST", "/Client/GetUserData", Service::Cloud,
          [this, authenticate, body](const httplib::Request& request, httplib::Response& response,
                                     Exchange& exchange) {
              const std::optional<std::string> player = authenticate(request, response, exchange);
              if (!player) {
                  return;
              }
              const std::optional<Json> call = body(request, response);
              if (!call) {
                  return;
              }
              const Json keys = call->value("Keys", Json());
              const PlayerData stored = _store->UserData(*player);
              Json data = Json::object();
              for (const auto& [key, value] : stored.values) {
                  if (keys.is_array() &&
                      std::find(keys.begin(), keys.end(), Json(key)) == keys.end()) {
                      continue;
                  }
                  data[key] = {{"Value", value.value},
                               {"LastUpdated", IsoTime(value.lastUpdated)},
                               {"Permission", "Private"}};
              }
              Ok(response, {{"Data", std::move(data)}, {"DataVersion", stored.dataVersion}});
          });

    Route("POST", "/Client/UpdateUserData", Service::Cloud,
          [this, authenticate, body](const httplib::Request& request, httplib::Response& response,
                                     Exchange& exchange) {
              const std::optional<std::string> player = authenticate(request, response, exchange);
              if (!player) {
                  return;
              }
              const std::optional<Json> call = body(request, response);
              if (!call) {
                  return;
              }
              const Json data = call->value("Data", Json::object());
              const Json remove = call->value("KeysToRemove", Json::array());
              if (!data.is_object() || !remove.is_array()) {
                  CloudError(response, 400, "InvalidParams", 1000, "Invalid input parameters",
                             R"({"Data":["The Data field must be an object of texts."]})");
                  return;
              }
              std::map<std::string, std::optional<std::string>> changes;
              for (const auto& [key, value] : data.items()) {
                  if (value.is_null()) {
                      changes[key] = std::nullopt;
                  } else if (!value.is_string()) {
                      CloudError(response, 400, "InvalidParams", 1000, "Invalid input parameters",
                                 R"({"Data":["Every value must be a text."]})");
                      return;
                  } else if (value.get_ref<const std::string&>().size() > MaxValueBytes) {
                      CloudError(response, 400, "InvalidParams", 1000, "Invalid input parameters",
                                 R"({"Data":["A value may hold at most 300000 bytes."]})");
                      return;
                  } else {
                      changes[key] = value.get<std::string>();
                  }
              }
              for (const Json& key : remove) {
                  if (key.is_string()) {
                      changes[key.get<std::string>()] = std::nullopt;
                  }
              }
              if (changes.size() > MaxKeysPerUpdate) {
                  CloudError(response, 400, "InvalidParams", 1000, "Invalid input parameters",
                             R"({"Data":["At most 10 keys may be updated at once."]})");
                  return;
              }
              for (const auto& change : changes) {
                  if (!exchange.keys.empty()) {
                      exchange.keys += ',';
                  }
                  exchange.keys += change.first;
              }
              double retryAfter = 0;
              if (UserDataRateExceeded(*player, retryAfter)) {
                  response.set_header("Retry-After",
                                      std::to_string(static_cast<long long>(retryAfter)));
                  CloudError(response, 429, "APIClientRequestRateLimitExceeded", 1199,
                             "The request rate limit was exceeded.");
                  Json error = Json::parse(response.body);
                  error["retryAfterSeconds"] = retryAfter;
                  response.set_content(error.dump(), "application/json");
                  return;
              }
              const std::uint32_t version = _store->UpdateUserData(*player, changes, NowSeconds());
              Ok(response, {{"DataVersion", version}});
          });
}

}  // namespace vt::backend
