#pragma once
// The character figures of a room keyed by the character they show. A room
// holds one figure per character: two of one character, or a call for one the
// room does not hold, are faults of the scene content and fail loudly (a
// duplicate-key error at construction, a key-not-found error to the caller).

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "domain/EnumTraits.hpp"
#include "domain/Enumerations.hpp"

namespace vt {

template <class View>
class FigureMap {
public:
    // `where` names the figures in the errors ("room", "event stage").
    FigureMap(std::vector<std::shared_ptr<View>> figures, std::string where)
        : _where(std::move(where)) {
        for (auto& figure : figures) {
            const CharacterEnum type = figure->Type();
            if (!_figures.emplace(type, std::move(figure)).second) {
                throw std::invalid_argument("two figures of " + EnumName(type) + " in the " +
                                            _where);
            }
        }
    }

    const std::shared_ptr<View>& At(CharacterEnum character) const {
        const auto found = _figures.find(character);
        if (found == _figures.end()) {
            throw std::out_of_range("no figure of " + EnumName(character) + " in the " + _where);
        }
        return found->second;
    }

private:
    std::map<CharacterEnum, std::shared_ptr<View>> _figures;
    std::string _where;
};

}  // namespace vt
