#pragma once
// Colour over a span 0 to 1 from keys at given times, blended linearly between
// them and held beyond the first and last. No keys: white. A file writes it as
// [{"time": 0, "color": "#FFFFFF00"}, ...].

#include <algorithm>
#include <vector>

#include "engine/core/FieldCodec.hpp"
#include "engine/math/Math.hpp"

namespace vt::engine {

struct GradientKey {
    float time = 0;
    Color color;
};

class Gradient {
public:
    Gradient() = default;
    explicit Gradient(std::vector<GradientKey> keys) : _keys(std::move(keys)) {
        std::stable_sort(_keys.begin(), _keys.end(),
                         [](const GradientKey& a, const GradientKey& b) { return a.time < b.time; });
    }
    Color Evaluate(float t) const {
        if (_keys.empty()) {
            return {1, 1, 1, 1};
        }
        if (t <= _keys.front().time) {
            return _keys.front().color;
        }
        for (std::size_t i = 1; i < _keys.size(); ++i) {
            if (t <= _keys[i].time) {
                const float span = _keys[i].time - _keys[i - 1].time;
                // Keys at one time: the later one holds from there.
                const float u = span > 0 ? (t - _keys[i - 1].time) / span : 1.0F;
                return Color::Lerp(_keys[i - 1].color, _keys[i].color, u);
            }
        }
        return _keys.back().color;
    }
    const std::vector<GradientKey>& Keys() const { return _keys; }

private:
    std::vector<GradientKey> _keys;
};

template <>
struct FieldCodec<Gradient> {
    static void Read(const nlohmann::json& value, Gradient& out, FieldReader& reader) {
        if (!value.is_array()) {
            reader.Warn("expected a list of {\"time\", \"color\"} keys");
            return;
        }
        std::vector<GradientKey> keys;
        for (const auto& item : value) {
            if (!item.is_object() || !item.contains("time") || !item.contains("color")) {
                reader.Warn("a gradient key needs 'time' and 'color'; skipped");
                continue;
            }
            GradientKey key;
            FieldCodec<float>::Read(item["time"], key.time, reader);
            // A colour that is no colour drops its key, so it cannot tint black.
            const nlohmann::json& color = item["color"];
            if (!color.is_string() || !ParseHexColor(color.get_ref<const std::string&>(), key.color)) {
                reader.Warn("a gradient key's colour is no colour; skipped");
                continue;
            }
            keys.push_back(key);
        }
        out = Gradient(std::move(keys));
    }
};

}  // namespace vt::engine
