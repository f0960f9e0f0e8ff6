#pragma once
// The commands of one frame in drawing order (back to front), camera by camera
// in depth order.

#include <string_view>
#include <vector>

#include "engine/render/DrawCommand.hpp"

namespace vt::engine {

class DrawList {
public:
    void Clear() { _commands.clear(); }
    void Add(DrawCommand command) { _commands.push_back(std::move(command)); }
    const std::vector<DrawCommand>& Commands() const { return _commands; }
    std::size_t Size() const { return _commands.size(); }
    // The first command drawn for an object path, or null.
    const DrawCommand* Find(std::string_view objectPath) const {
        for (const DrawCommand& command : _commands) {
            if (command.objectPath == objectPath) {
                return &command;
            }
        }
        return nullptr;
    }

private:
    std::vector<DrawCommand> _commands;
};

}  // namespace vt::engine
