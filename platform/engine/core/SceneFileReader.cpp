/*
 * Parses JSON text into scene and template descriptions, building nothing and touching no engine
 * state. Parse rejects text that can't be used at all by throwing; after that, Reader goes down
 * from the object list to objects, components and vectors, and answers each fault with a warning
 * and a default. The results are plain copies, so the JSON document can go once a read returns.
 * Ids, parents and component types are taken as texts here and are checked when the objects are
 * built.
 */
#include "engine/core/SceneFileReader.hpp"

#include <cmath>

#include "log/Log.hpp"

namespace vt::engine {
namespace {

using Json = nlohmann::json;

// Holds the file name by reference for its warnings, so the string must outlive the reader.
class Reader {
public:
    explicit Reader(const std::string& file) : _file(file) {}

    void Warn(const std::string& where, const std::string& problem) const {
        log::Warning("{}: {}: {}", _file, where, problem);
    }

    // Returns true only when a text was read. A missing key is silent and a mistyped one warns; in
    // both cases `out` keeps its value, which is how defaults such as the tag "Untagged" survive.
    bool ReadString(const Json& object, const char* key, std::string& out, const std::string& where) const {
        const auto found = object.find(key);
        if (found == object.end()) {
            return false;
        }
        if (!found->is_string()) {
            Warn(where, std::string("'") + key + "' must be a text");
            return false;
        }
        out = found->get<std::string>();
        return true;
    }

    // All or nothing: the numbers go to a local buffer first, so a bad third element can't leave
    // `out` half written. That buffer has room for four, so `count` must not exceed 4. It gives no
    // warning itself, because callers may try more than one length.
    bool ReadVector(const Json& value, float* out, int count) const {
        if (!value.is_array() || static_cast<int>(value.size()) != count) {
            return false;
        }
        float numbers[4] = {};
        for (int i = 0; i < count; ++i) {
            if (!value[static_cast<std::size_t>(i)].is_number()) {
                return false;
            }
            const double number = value[static_cast<std::size_t>(i)].get<double>();
            // A double can be finite and still too large for a float, whose limit is about 3.4e38.
            // The bound of 1e30 is checked before the cast, so 1e39 is refused and never becomes
            // an infinity or undefined behaviour.
            if (!std::isfinite(number) || std::fabs(number) > 1e30) {
                return false;
            }
            numbers[i] = static_cast<float>(number);
        }
        for (int i = 0; i < count; ++i) {
            out[i] = numbers[i];
        }
        return true;
    }

    void ReadVec3(const Json& object, const char* key, Vector3& out, const std::string& where) const {
        const auto found = object.find(key);
        if (found == object.end()) {
            return;
        }
        // Seeded with the current value so that a two-element list keeps z: "scale": [2, 3] on the
        // default {1, 1, 1} gives {2, 3, 1}. The failed try with three elements leaves the buffer
        // as it was.
        float numbers[3] = {out.x, out.y, out.z};
        if (ReadVector(*found, numbers, 3) || ReadVector(*found, numbers, 2)) {
            out = {numbers[0], numbers[1], numbers[2]};
            return;
        }
        Warn(where, std::string("'") + key + "' must be [x, y] or [x, y, z]");
    }

    void ReadRect(const Json& value, RectData& rect, const std::string& where) const {
        if (!value.is_object()) {
            Warn(where, "'rect' must be an object");
            return;
        }
        // Set for any object, even an empty one: "rect": {} marks the rect as present with its
        // default members.
        rect.present = true;
        for (const auto& [key, member] : value.items()) {
            Vector2* target = nullptr;
            if (key == "anchorMin") target = &rect.anchorMin;
            else if (key == "anchorMax") target = &rect.anchorMax;
            else if (key == "anchoredPosition") target = &rect.anchoredPosition;
            else if (key == "sizeDelta") target = &rect.sizeDelta;
            else if (key == "pivot") target = &rect.pivot;
            if (target == nullptr) {
                Warn(where, "unknown rect member '" + key + "'");
                continue;
            }
            // A member that can't be read keeps its default, and the others are still taken.
            float numbers[2] = {target->x, target->y};
            if (!ReadVector(member, numbers, 2)) {
                Warn(where, "rect member '" + key + "' must be [x, y]");
                continue;
            }
            *target = {numbers[0], numbers[1]};
        }
    }

    // Appends to the object only at the very end, so a skipped component leaves nothing behind.
    // The index is used just for warnings and counts from one there: index 0 is "component 1".
    void ReadComponent(const Json& value, ObjectDescription& object, std::size_t index) const {
        const std::string where = object.Label() + ": component " + std::to_string(index + 1);
        if (!value.is_object()) {
            Warn(where, "a component must be an object; skipped");
            return;
        }
        ComponentDescription component;
        // Read ahead of the other members because every later warning names the component by its
        // type.
        if (!ReadString(value, "type", component.type, where) || component.type.empty()) {
            Warn(where, "a component needs a 'type'; skipped");
            return;
        }
        const std::string named = object.Label() + ": " + component.type;
        for (const auto& [key, member] : value.items()) {
            if (key == "type") {
                continue;
            }
            if (key == "bind") {
                if (!member.is_array()) {
                    Warn(named, "'bind' must be a list of port names");
                    continue;
                }
                // Good port names are kept in their written order even when one beside them is not
                // a text.
                for (const auto& port : member) {
                    if (port.is_string()) {
                        component.bind.push_back(port.get<std::string>());
                    } else {
                        Warn(named, "a port in 'bind' must be a text");
                    }
                }
            } else if (key == "fields") {
                if (member.is_object()) {
                    component.fields = member;
                } else {
                    Warn(named, "'fields' must be an object");
                }
            } else if (key == "enabled") {
                if (member.is_boolean()) {
                    component.enabled = member.get<bool>();
                } else {
                    Warn(named, "'enabled' must be true or false");
                }
            } else {
                Warn(named, "unknown member '" + key + "'");
            }
        }
        object.components.push_back(std::move(component));
    }

    // Returns nothing only when the value is not a JSON object; each lesser fault still yields an
    // object, so its children can find their parent. Without id and name, the entry at index 2 is
    // named "object 3"; with the id "clock" and no name, it is named "clock".
    std::optional<ObjectDescription> ReadObject(const Json& value, std::size_t index) const {
        const std::string fallback = "object " + std::to_string(index + 1);
        if (!value.is_object()) {
            Warn(fallback, "an object must be a JSON object; skipped");
            return std::nullopt;
        }
        ObjectDescription object;
        // Id and name come before the loop, since Label() needs them for the warnings about all
        // other members. The loop then passes over both.
        ReadString(value, "id", object.id, fallback);
        ReadString(value, "name", object.name, object.id.empty() ? fallback : object.id);
        if (object.name.empty()) {
            object.name = object.id.empty() ? fallback : object.id;
        }
        const std::string where = object.Label();
        for (const auto& [key, member] : value.items()) {
            if (key == "id" || key == "name") {
                continue;
            }
            if (key == "parent") {
                ReadString(value, "parent", object.parent, where);
            } else if (key == "layer") {
                std::string layer;
                if (ReadString(value, "layer", layer, where)) {
                    // A layer name that ParseLayer doesn't know leaves the description's default
                    // in place.
                    if (auto parsed = ParseLayer(layer)) {
                        object.layer = *parsed;
                    } else {
                        Warn(where, "unknown layer '" + layer + "'; Default kept");
                    }
                }
            } else if (key == "tag") {
                ReadString(value, "tag", object.tag, where);
            } else if (key == "active") {
                if (member.is_boolean()) {
                    object.active = member.get<bool>();
                } else {
                    Warn(where, "'active' must be true or false");
                }
            } else if (key == "position") {
                // The reader looks the member up again by its key, so it is given the whole object
                // and not `member`.
                ReadVec3(value, "position", object.position, where);
            } else if (key == "rotation") {
                ReadVec3(value, "rotation", object.rotation, where);
            } else if (key == "scale") {
                ReadVec3(value, "scale", object.scale, where);
            } else if (key == "rect") {
                ReadRect(member, object.rect, where);
            } else if (key == "components") {
                if (!member.is_array()) {
                    Warn(where, "'components' must be a list");
                    continue;
                }
                for (std::size_t i = 0; i < member.size(); ++i) {
                    ReadComponent(member[i], object, i);
                }
            } else {
                Warn(where, "unknown member '" + key + "'");
            }
        }
        return object;
    }

    // A document without "objects" is accepted silently and gives an empty list. The index is the
    // place in the file's list, so skipped entries still count and a warning's number matches the
    // file.
    void ReadObjects(const Json& document, SceneTemplate& body) const {
        const auto found = document.find("objects");
        if (found == document.end()) {
            return;
        }
        if (!found->is_array()) {
            Warn("objects", "'objects' must be a list; no objects read");
            return;
        }
        for (std::size_t i = 0; i < found->size(); ++i) {
            if (auto object = ReadObject((*found)[i], i)) {
                body.objects.push_back(std::move(*object));
            }
        }
    }

private:
    const std::string& _file;
};

Json Parse(std::string_view text, const std::string& file) {
    // The last argument turns off the parser's own exceptions: bad text comes back as a discarded
    // value, and callers then have a single error type, SceneFileError, to deal with.
    Json document = Json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded()) {
        throw SceneFileError(file + ": malformed JSON");
    }
    if (!document.is_object()) {
        throw SceneFileError(file + ": the document must be a JSON object");
    }
    return document;
}

}  // namespace

// Throws only through Parse. The members may come in any order, as each is handled by its key, and
// the scene's name is not compared with the file's here: the load does that.
SceneDescription SceneFileReader::ReadScene(std::string_view text, const std::string& file) {
    const Json document = Parse(text, file);
    const Reader reader(file);
    SceneDescription scene;
    scene.body.file = file;
    for (const auto& [key, member] : document.items()) {
        if (key == "scene") {
            reader.ReadString(document, "scene", scene.scene, "scene");
        } else if (key == "installer") {
            reader.ReadString(document, "installer", scene.installer, "installer");
        } else if (key == "resolvesFrom") {
            if (!member.is_array()) {
                reader.Warn("resolvesFrom", "must be a list of scene names");
                continue;
            }
            for (const auto& name : member) {
                if (name.is_string()) {
                    scene.resolvesFrom.push_back(name.get<std::string>());
                } else {
                    reader.Warn("resolvesFrom", "a scene name must be a text");
                }
            }
        } else if (key == "messages") {
            if (member.is_object()) {
                scene.messages = member;
            } else {
                reader.Warn("messages", "must be an object of handler lists");
            }
        } else if (key != "objects") {
            // "objects" is let through without a warning because it is read after the loop.
            reader.Warn("scene", "unknown member '" + key + "'");
        }
    }
    reader.ReadObjects(document, scene.body);
    return scene;
}

// Only "objects" is looked at: other members of a template's document are ignored without a
// warning.
SceneTemplate SceneFileReader::ReadTemplate(std::string_view text, const std::string& file) {
    const Json document = Parse(text, file);
    const Reader reader(file);
    SceneTemplate body;
    body.file = file;
    reader.ReadObjects(document, body);
    return body;
}

}  // namespace vt::engine
