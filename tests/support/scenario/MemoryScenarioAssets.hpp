#pragma once
// Scenario texts served from memory by address. A test can make an address fail
// a number of times, or hold it until it delivers the text by hand, to drive
// the boot's retries and its book order.

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "scenario/IScenarioAssets.hpp"
#include "tasks/TaskCompletionSource.hpp"

namespace vt::scenario::testing {

class MemoryScenarioAssets final : public IScenarioAssets {
public:
    std::map<std::string, std::string> texts;
    std::map<std::string, int> failures;  // address -> how many requests still fail
    std::map<std::string, tasks::TaskCompletionSource<std::string>> held;
    std::vector<std::string> requests;
    bool downloadsFinished = true;

    tasks::Task<std::string> LoadTextAsync(std::string address) override {
        requests.push_back(address);
        const auto hold = held.find(address);
        if (hold != held.end()) {
            auto source = hold->second;
            co_return co_await source.Task();
        }
        auto failure = failures.find(address);
        if (failure != failures.end() && failure->second > 0) {
            --failure->second;
            throw std::runtime_error("no connection for " + address);
        }
        const auto text = texts.find(address);
        if (text == texts.end()) {
            throw std::runtime_error("no asset at " + address);
        }
        co_return text->second;
    }
    bool DownloadsFinished() const override { return downloadsFinished; }
};

}  // namespace vt::scenario::testing
