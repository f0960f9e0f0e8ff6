#pragma once
// One HTTP request as the game's services make it: method, address, headers,
// a raw body or multipart form parts, and the limits the transfer runs under.
//
// `logName` ("cloud/GetUserData") is what a failure is logged under instead of
// the address, because paths and queries may carry tokens.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vt::http {

enum class Method { Get, Post, Patch };

std::string_view MethodName(Method method);

struct Header {
    std::string name;
    std::string value;

    friend bool operator==(const Header&, const Header&) = default;
};

// One part of a multipart/form-data body. An empty content type makes a plain
// field without a file name or type.
struct FormPart {
    std::string name;
    std::vector<std::uint8_t> data;
    std::string fileName;
    std::string contentType;
};

struct Limits {
    std::chrono::milliseconds connect{5'000};
    // The whole transfer; 0 means none (the stall guard still ends a transfer
    // that stops moving).
    std::chrono::milliseconds total{15'000};
    std::size_t maxResponseBytes = 4u << 20;
    std::size_t maxHeaderBytes = 64u << 10;
    // Above 0, https redirects are followed up to this many times.
    int maxRedirects = 0;
};

// Bytes moved so far, refreshed while the transfer runs.
struct TransferProgress {
    std::uint64_t sent = 0;
    std::uint64_t sendTotal = 0;
    std::uint64_t received = 0;
    std::uint64_t receiveTotal = 0;
};

struct Request {
    Method method = Method::Get;
    std::string url;
    std::vector<Header> headers;
    std::vector<std::uint8_t> body;
    // multipart/form-data instead of `body`, the parts in this order.
    std::vector<FormPart> form;
    Limits limits;
    std::string logName;
    std::shared_ptr<TransferProgress> progress;

    // Sets the raw body from a text.
    void SetBody(std::string_view text) { body.assign(text.begin(), text.end()); }
};

}  // namespace vt::http
