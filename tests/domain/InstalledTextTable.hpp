#pragma once
// A text table built from an in-memory resource and installed as the
// process-wide one for as long as the object lives.

#include <memory>
#include <string>

#include "domain/ITextResourceReader.hpp"
#include "domain/LocalizeManager.hpp"

namespace vt::testing {

// Rows for the keys the value types read.
inline const std::string ValueTexts =
    "Key,Japanese,English\n"
    "Deck,甲板,Deck\n"
    "Corridor,廊下,Corridor\n"
    "Sunny,晴れ,Sunny\n"
    "Rainy,雨,Rainy\n"
    "Snowy,雪,Snowy\n"
    "DefaultPlayerName,ななし,Nameless\n";

class InstalledTextTable {
public:
    explicit InstalledTextTable(std::string text = ValueTexts)
        : _table(std::make_shared<InMemoryTextResources>(std::string(LocalizeManager::ResourceName),
                                                         std::move(text))),
          _installation(_table) {}

    LocalizeManager& Table() { return _table; }

private:
    LocalizeManager _table;
    LocalizeManager::Installation _installation;
};

}  // namespace vt::testing
