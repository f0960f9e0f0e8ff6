/*
 * Turns a profile's JSON text into the settings of the image effects, and gives the blur strength
 * and the effect names that go with them. Parse starts from a profile of defaults and hands each
 * section to ReadEntry, which wraps it in an EntryReader; the reader overwrites a setting only
 * when the member is there and has the right type. So a bad member costs a warning and that one
 * setting, a bad section costs that one effect, and only text that is not a JSON object yields no
 * profile.
 */
#include "engine/render/PostProcessProfile.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.hpp"
#include "log/Log.hpp"

namespace vt::engine {
namespace {

using nlohmann::json;

// Holds a reference and views into the caller's data, so it must not outlive the ReadEntry call
// that made it.
class EntryReader {
public:
    EntryReader(const json& entry, std::string_view file, std::string_view name)
        : _entry(entry), _file(file), _name(name) {}

    void Bool(const char* key, bool& out) const {
        if (const json* value = Member(key)) {
            value->is_boolean() ? void(out = value->get<bool>()) : Warn(key, "expected true or false");
        }
    }
    void Number(const char* key, float& out) const {
        if (const json* value = Member(key)) {
            // Integers count as numbers too, so an intensity of 2 reads as 2.0.
            value->is_number() ? void(out = value->get<float>()) : Warn(key, "expected a number");
        }
    }
    void Colour(const char* key, Color& out) const {
        const json* value = Member(key);
        if (value == nullptr) {
            return;
        }
        // A string that does not parse as a hex colour falls through to the warning, since it is
        // no array either.
        if (value->is_string() && ParseHexColor(value->get_ref<const std::string&>(), out)) {
            return;
        }
        // Channels may pass 1 (a brightening colour filter), so an array of numbers is allowed too.
        if (value->is_array() && (value->size() == 3 || value->size() == 4) &&
            std::all_of(value->begin(), value->end(), [](const json& c) { return c.is_number(); })) {
            // Three channels get an alpha of 1, so [1.2, 1.2, 1.2] reads as (1.2, 1.2, 1.2, 1).
            out = {(*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>(),
                   value->size() == 4 ? (*value)[3].get<float>() : 1.0F};
            return;
        }
        Warn(key, "expected a colour \"#RRGGBB[AA]\" or [r, g, b, a]");
    }

private:
    // A member set to null is still present, so it earns a type warning instead of passing as
    // absent.
    const json* Member(const char* key) const {
        const auto found = _entry.find(key);
        return found == _entry.end() ? nullptr : &*found;
    }
    void Warn(const char* key, const char* what) const {
        log::Warning("{}: {}: '{}': {}; the default is kept", _file, _name, key, what);
    }

    const json& _entry;
    std::string_view _file;
    std::string_view _name;
};

template <class F>
void ReadEntry(const json& root, const char* name, std::string_view file, F&& read) {
    const auto found = root.find(name);
    if (found == root.end()) {
        return;
    }
    if (!found->is_object()) {
        log::Warning("{}: '{}' is not an object; the effect stays off", file, name);
        return;
    }
    read(EntryReader(*found, file, name));
}

}  // namespace

float DepthOfField::BlurAmount() const {
    // Clamping first keeps the result within 0 to 1: a distance of 5.05 gives 4.95 / 9.9 = 0.5,
    // and 20 counts as 10 and gives 0.
    const float distance = std::clamp(focusDistance, NearestDistance, SharpDistance);
    return (SharpDistance - distance) / (SharpDistance - NearestDistance);
}

std::optional<PostProcessProfile> PostProcessProfile::Parse(std::string_view text, std::string_view file) {
    // The false turns parse exceptions off; broken text comes back as a discarded value, tested
    // next.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        log::Warning("{}: not a JSON object; no image effects", file);
        return std::nullopt;
    }
    PostProcessProfile profile;
    ReadEntry(root, "bloom", file, [&](const EntryReader& entry) {
        entry.Bool("enabled", profile.bloom.enabled);
        entry.Number("intensity", profile.bloom.intensity);
        entry.Number("threshold", profile.bloom.threshold);
    });
    ReadEntry(root, "depthOfField", file, [&](const EntryReader& entry) {
        entry.Bool("enabled", profile.depthOfField.enabled);
        entry.Number("focusDistance", profile.depthOfField.focusDistance);
    });
    ReadEntry(root, "colorGrading", file, [&](const EntryReader& entry) {
        entry.Bool("enabled", profile.colorGrading.enabled);
        entry.Colour("colorFilter", profile.colorGrading.colorFilter);
    });
    ReadEntry(root, "vignette", file, [&](const EntryReader& entry) {
        entry.Bool("enabled", profile.vignette.enabled);
        entry.Colour("color", profile.vignette.color);
        entry.Number("intensity", profile.vignette.intensity);
    });
    return profile;
}

const char* EffectName(EffectKind effect) {
    switch (effect) {
        case EffectKind::Bloom:
            return "Bloom";
        case EffectKind::DepthOfField:
            return "DepthOfField";
        case EffectKind::ColorGrading:
            return "ColorGrading";
        case EffectKind::Vignette:
            return "Vignette";
        case EffectKind::None:
            break;
    }
    return "";
}

}  // namespace vt::engine
