#pragma once
// Placeholders in generator skeletons (the room scene, the figure
// controllers): `{name}` in any text of a JSON value. A text that is exactly
// one placeholder takes the value as it is (a number, a point, a list);
// inside a longer text the value is written out. An unknown placeholder is a
// fault of the skeleton, named once, and stays as written.

#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "contentcheck/Faults.hpp"

namespace vt::contentcheck {

using Placeholders = std::map<std::string, nlohmann::ordered_json>;

class PlaceholderFiller {
public:
    PlaceholderFiller(Faults& faults, std::string file) : _faults(faults), _file(std::move(file)) {}

    nlohmann::ordered_json Fill(const nlohmann::ordered_json& value, const Placeholders& values);

private:
    nlohmann::ordered_json FillText(const std::string& text, const Placeholders& values);

    Faults& _faults;
    std::string _file;
    std::set<std::string> _unknown;
};

// Lower case, as our asset keys are written ("PlayersRoom" -> "playersroom").
std::string LowerKey(std::string text);

}  // namespace vt::contentcheck
