#pragma once
// What the registry knows of one component type: how to make it, its fields
// (with their codecs and editor markers), the ports a scene file may bind it as,
// its handlers by name and the method that receives its collaborators.

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldAttributes.hpp"
#include "engine/core/HandlerList.hpp"

namespace vt::di {
class Context;
}

namespace vt::engine {

class Component;
class EngineServices;
class FieldReader;

struct FieldInfo {
    std::string name;
    std::function<void(Component&, const nlohmann::json&, FieldReader&)> read;
    std::vector<FieldAttribute> attributes;
};

struct PortInfo {
    std::string name;  // "IClockView"
    std::function<void(di::Context&, const std::shared_ptr<Component>&)> bind;
};

struct HandlerInfo {
    std::string name;
    std::function<void(Component&, const HandlerArg&)> invoke;
};

struct ComponentTypeInfo {
    std::string name;
    std::function<std::shared_ptr<Component>()> make;
    std::vector<FieldInfo> fields;
    std::vector<PortInfo> ports;
    std::vector<HandlerInfo> handlers;
    std::function<void(Component&, di::Context&, EngineServices&)> inject;

    const FieldInfo* FindField(std::string_view field) const {
        for (const FieldInfo& info : fields) {
            if (info.name == field) {
                return &info;
            }
        }
        return nullptr;
    }
    const PortInfo* FindPort(std::string_view port) const {
        for (const PortInfo& info : ports) {
            if (info.name == port) {
                return &info;
            }
        }
        return nullptr;
    }
    const HandlerInfo* FindHandler(std::string_view handler) const {
        for (const HandlerInfo& info : handlers) {
            if (info.name == handler) {
                return &info;
            }
        }
        return nullptr;
    }
};

}  // namespace vt::engine
