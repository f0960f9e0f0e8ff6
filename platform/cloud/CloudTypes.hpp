#pragma once
// What the cloud backend's client calls carry: the device login, its result,
// catalog items, the player's user data, and the backend's error object.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "settings/Secret.hpp"

namespace vt::cloud {

// The backend's error object, or one the client made of an answer that was no
// envelope at all (`error` "InvalidResponse").
struct CloudError {
    int httpCode = 0;
    std::string status;
    std::string error;
    int errorCode = 0;
    std::string errorMessage;
    std::map<std::string, std::vector<std::string>> errorDetails;
    std::optional<double> retryAfterSeconds;
    // The client's own number of the call in this run.
    std::string requestId;
};

template <typename T>
using CloudResult = std::variant<T, CloudError>;

template <typename T>
const CloudError* ErrorOf(const CloudResult<T>& result) {
    return std::get_if<CloudError>(&result);
}

struct DeviceLogin {
    settings::Secret deviceId;
    std::string model;
    std::string os;
};

struct LoginResult {
    settings::Secret sessionTicket;
    std::string playFabId;
    bool newlyCreated = false;
};

struct CatalogItem {
    std::string itemId;
    std::string itemClass;
};

struct UserDataRecord {
    std::string value;
    std::string lastUpdated;
    std::string permission;
};

struct UserDataResult {
    std::map<std::string, UserDataRecord> data;
    std::uint32_t dataVersion = 0;
};

// The backend's error codes the client acts on.
namespace error_codes {
inline constexpr int NotAuthenticated = 1074;
inline constexpr int RateLimitExceeded = 1199;
}  // namespace error_codes

// Throttling: HTTP 429, or one of the backend's rate-limit error codes.
bool IsThrottled(const CloudError& error);

}  // namespace vt::cloud
