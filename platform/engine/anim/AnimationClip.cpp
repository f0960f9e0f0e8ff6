/*
 * Builds a clip from JSON text and then answers what it shows at a given time in seconds. Parsing
 * is lenient: only text that is not a JSON object yields no clip, while a bad member or entry is
 * logged with the source name and skipped. The time queries rely on what parsing sets up, namely a
 * positive fps and position keys sorted by time. They don't wrap the time, so a looping caller
 * must do that first.
 */
#include "engine/anim/AnimationClip.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "log/Log.hpp"

namespace vt::engine {
namespace {

// Accepts finite numbers up to 1e9 in size, which keeps the narrowing to float in range. On
// failure `out` is left untouched.
bool Number(const nlohmann::json& value, float& out) {
    if (!value.is_number()) {
        return false;
    }
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > 1e9) {
        return false;
    }
    out = static_cast<float>(number);
    return true;
}

}  // namespace

std::optional<AnimationClip> AnimationClip::FromJson(const std::string& text, const std::string& source) {
    // With exceptions turned off, malformed text comes back as a discarded value, tested below.
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        log::Warning("{}: not a clip (malformed JSON); not played", source);
        return std::nullopt;
    }
    AnimationClip clip;
    for (const auto& [key, value] : document.items()) {
        if (key == "frames" && value.is_array()) {
            for (const auto& frame : value) {
                if (frame.is_string()) {
                    clip.frames.push_back(frame.get<std::string>());
                } else {
                    // A skipped frame leaves no gap: those after it move up one place and show
                    // earlier.
                    log::Warning("{}: frames: a frame must be a sprite key; skipped", source);
                }
            }
        } else if (key == "fps") {
            float fps = 0;
            // The sign is tested after narrowing, so a value too small for a float becomes 0 and
            // is refused too.
            if (Number(value, fps) && fps > 0) {
                clip.fps = fps;
            } else {
                log::Warning("{}: fps: must be a positive number; 12 kept", source);
            }
        } else if (key == "loop" && value.is_boolean()) {
            clip.loop = value.get<bool>();
        } else if (key == "positionKeys" && value.is_array()) {
            for (const auto& item : value) {
                ClipPositionKey position;
                // The order of tests matters: indexing a const JSON object by a missing key is
                // undefined, so `contains` must come first, as must the size check before [0] and
                // [1].
                if (!item.is_object() || !item.contains("time") || !Number(item["time"], position.time) ||
                    !item.contains("position") || !item["position"].is_array() ||
                    item["position"].size() != 2 || !Number(item["position"][0], position.position.x) ||
                    !Number(item["position"][1], position.position.y)) {
                    log::Warning("{}: positionKeys: a key needs 'time' and 'position' [x, y]; skipped", source);
                    continue;
                }
                clip.positionKeys.push_back(position);
            }
            // Stable, so keys with equal times stay in file order, which PositionAt turns into a
            // jump.
            std::stable_sort(clip.positionKeys.begin(), clip.positionKeys.end(),
                             [](const auto& a, const auto& b) { return a.time < b.time; });
        } else if (key == "events" && value.is_array()) {
            for (const auto& item : value) {
                ClipEvent event;
                if (!item.is_object() || !item.contains("time") || !Number(item["time"], event.time) ||
                    !item.contains("handler") || !item["handler"].is_string()) {
                    log::Warning("{}: events: an event needs 'time' and 'handler'; skipped", source);
                    continue;
                }
                event.handler = item["handler"].get<std::string>();
                // An argument of another kind, such as null or an array, is ignored without a
                // warning and the event is still kept.
                if (item.contains("argument")) {
                    const auto& argument = item["argument"];
                    if (argument.is_boolean()) {
                        event.argument = argument.get<bool>();
                    } else if (argument.is_number()) {
                        event.argument = argument.get<float>();
                    } else if (argument.is_string()) {
                        event.argument = argument.get<std::string>();
                    }
                }
                clip.events.push_back(std::move(event));
            }
        } else {
            log::Warning("{}: unknown or mistyped member '{}'; skipped", source, key);
        }
    }
    return clip;
}

float AnimationClip::Length() const {
    float length = frames.empty() ? 0 : static_cast<float>(frames.size()) / fps;
    if (!positionKeys.empty()) {
        length = std::max(length, positionKeys.back().time);
    }
    for (const ClipEvent& event : events) {
        length = std::max(length, event.time);
    }
    return length;
}

// Null without frames. Times outside the clip hold the first or last frame; at 12 fps, 0.25 s
// gives index 3.
const std::string* AnimationClip::FrameAt(float seconds) const {
    if (frames.empty()) {
        return nullptr;
    }
    const auto index = static_cast<std::size_t>(std::max(0.0F, std::floor(seconds * fps)));
    return &frames[std::min(index, frames.size() - 1)];
}

std::optional<Vector2> AnimationClip::PositionAt(float seconds) const {
    if (positionKeys.empty()) {
        return std::nullopt;
    }
    if (seconds <= positionKeys.front().time) {
        return positionKeys.front().position;
    }
    for (std::size_t i = 1; i < positionKeys.size(); ++i) {
        // With keys at 0, 1, 1 and 2, time 1 gives the first key at 1, and any later time blends
        // from the second.
        if (seconds <= positionKeys[i].time) {
            const float span = positionKeys[i].time - positionKeys[i - 1].time;
            const float t = span > 0 ? (seconds - positionKeys[i - 1].time) / span : 1;
            return Vector2::Lerp(positionKeys[i - 1].position, positionKeys[i].position, t);
        }
    }
    return positionKeys.back().position;
}

}  // namespace vt::engine
