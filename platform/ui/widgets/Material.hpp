#pragma once
// A set of named shader properties (floats, vectors, colours) given to a widget
// or a sprite: what the outline effects write and the back end's shaders read.
// Version() counts the writes, so a caller can tell that nothing was written.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Math.hpp"

namespace vt::ui {

using Vector4 = std::array<float, 4>;

class Material {
public:
    Material() = default;
    explicit Material(std::string shader) : _shader(std::move(shader)) {}

    const std::string& Shader() const { return _shader; }
    void SetVector(const std::string& name, Vector4 value) {
        _values[name] = value;
        ++_version;
    }
    void SetFloat(const std::string& name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetColor(const std::string& name, engine::Color color) { SetVector(name, {color.r, color.g, color.b, color.a}); }
    std::optional<Vector4> GetVector(std::string_view name) const {
        const auto found = _values.find(name);
        return found == _values.end() ? std::nullopt : std::optional<Vector4>(found->second);
    }
    float GetFloat(std::string_view name) const {
        const auto value = GetVector(name);
        return value ? (*value)[0] : 0.0F;
    }
    engine::Color GetColor(std::string_view name) const {
        const auto value = GetVector(name);
        return value ? engine::Color{(*value)[0], (*value)[1], (*value)[2], (*value)[3]} : engine::Color{0, 0, 0, 0};
    }
    bool Has(std::string_view name) const { return _values.find(name) != _values.end(); }
    std::uint64_t Version() const { return _version; }

private:
    std::string _shader;
    std::map<std::string, Vector4, std::less<>> _values;
    std::uint64_t _version = 0;
};

}  // namespace vt::ui
