#pragma once
// The sign-in data of an account transfer to the cloud backend, as typed into
// the transfer form (which leaves `Email` empty and `IsVerified` false). It is
// never stored, and it holds a password: never log it or put it in a report.
// Equal when all four fields are equal, texts compared byte for byte.

#include <cstddef>
#include <functional>
#include <string>

namespace vt {

struct PlayFabSigninData {
    std::string UserName;
    std::string Email;
    std::string Password;
    bool IsVerified = false;

    friend bool operator==(const PlayFabSigninData&, const PlayFabSigninData&) = default;
};

}  // namespace vt

template <>
struct std::hash<vt::PlayFabSigninData> {
    std::size_t operator()(const vt::PlayFabSigninData& data) const noexcept {
        std::size_t seed = std::hash<std::string>{}(data.UserName);
        const auto mix = [&seed](std::size_t h) {
            seed ^= h + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
        };
        mix(std::hash<std::string>{}(data.Email));
        mix(std::hash<std::string>{}(data.Password));
        mix(std::hash<bool>{}(data.IsVerified));
        return seed;
    }
};
