#pragma once
// Where the scenario's texts come from: the shell implements it over the remote
// content system, tests over a map. `BookSource` names the parameter sheet and
// the chapters (fields of the starter component in the Scenario scene); every
// address is `rootAddress + key`, joined with no separator.

#include <stdexcept>
#include <string>
#include <vector>

#include "tasks/Task.hpp"

namespace vt::scenario {

struct BookSource {
    std::string rootAddress;  // prefix of every address
    std::string sheetKey;  // the parameter sheet, e.g. "scenario/params" (keys carry no extension)
    std::vector<std::string> chapterKeys;  // in book order
};

class IScenarioAssets {
public:
    virtual ~IScenarioAssets() = default;
    // Throws on failure.
    virtual tasks::Task<std::string> LoadTextAsync(std::string address) = 0;
    virtual bool DownloadsFinished() const = 0;
};

// A boot that could not load every text even after its retries. The book keeps
// what did load; a later boot asks only for what is missing.
class BookLoadError : public std::runtime_error {
public:
    explicit BookLoadError(std::vector<std::string> keys);
    const std::vector<std::string>& Keys() const noexcept { return _keys; }

private:
    std::vector<std::string> _keys;
};

}  // namespace vt::scenario
