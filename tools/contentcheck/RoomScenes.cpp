/*
 * Builds one room's scene document by filling the skeleton's placeholders from the room's plan.
 * The room-wide values are made first; each crew member, door and prop then gets a copy with its
 * own values added, and AddAll appends the filled objects to one list. That list keeps the order
 * objects, crew, doors, props, extras, so an object of a later section can name a parent from an
 * earlier one.
 */
#include "contentcheck/RoomScenes.hpp"

#include "contentcheck/ContentFiles.hpp"
#include "contentcheck/Placeholders.hpp"

namespace vt::contentcheck {

namespace {

using Json = nlohmann::ordered_json;

// The order here is the order in which the crew's objects enter the scene.
constexpr const char* Crew[] = {"Daikoku", "Ebisu", "Benten", "Vishamon", "Hotei", "Fukurokuju", "Jurojin"};

Json PointJson(Point p) {
    return Json::array({p.x, p.y});
}

void AddAll(const Json& section, const Placeholders& values, PlaceholderFiller& filler, Json& objects) {
    for (const auto& object : section) {
        objects.push_back(filler.Fill(object, values));
    }
}

}  // namespace

Json RoomScene(const Json& skeleton, const RoomPlan& plan, Faults& faults, const std::string& skeletonFile) {
    PlaceholderFiller filler(faults, skeletonFile);
    Placeholders room{{"Room", plan.room}, {"room", LowerKey(plan.room)}, {"size", PointJson(plan.size)}};
    for (const auto& prop : plan.props) {
        room[prop.key + ".at"] = PointJson(prop.at);
        room[prop.key + ".size"] = PointJson(prop.size);
    }
    Json scene = Json::object();
    for (const auto& [key, value] : skeleton.items()) {
        // The five section names are instructions for this function and must not reach the scene;
        // any other member is copied with the room's values filled in.
        if (key != "objects" && key != "crew" && key != "door" && key != "prop" && key != "extras") {
            scene[key] = filler.Fill(value, room);
        }
    }
    Json objects = Json::array();
    AddAll(Member(skeleton, "objects"), room, filler, objects);
    for (const char* who : Crew) {
        Placeholders values = room;
        values["Who"] = who;
        values["who"] = LowerKey(who);
        // The two crew members with another look have event figures of their own.
        const std::string_view name(who);
        values["eventFigureView"] = name == "Daikoku"      ? "EventDaikokuFigureView"
                                    : name == "Fukurokuju" ? "EventFukurokujuFigureView"
                                                           : "EventCharacterFigureView";
        AddAll(Member(skeleton, "crew"), values, filler, objects);
    }
    for (const auto& door : plan.doors) {
        // A fresh copy for each door, so one door's values cannot leak into the next or into the
        // props.
        Placeholders values = room;
        values["to"] = door.to;
        values["at"] = PointJson(door.at);
        values["arrive"] = PointJson(door.arrive);
        values["facing"] = door.facing;
        values["stairs"] = door.stairs;
        AddAll(Member(skeleton, "door"), values, filler, objects);
    }
    for (const auto& prop : plan.props) {
        Placeholders values = room;
        values["key"] = prop.key;
        values["at"] = PointJson(prop.at);
        // Replaces the room's own "size" in this copy; the room's is out of reach inside the
        // section.
        values["size"] = PointJson(prop.size);
        Json corners = Json::array();
        for (const auto& corner : prop.trigger) {
            // Corners are written relative to the prop's position: with the prop at (2, 0.5), the
            // corner (3, 1) becomes (1, 0.5).
            corners.push_back(PointJson({corner.x - prop.at.x, corner.y - prop.at.y}));
        }
        values["trigger"] = corners;
        AddAll(Member(skeleton, "prop"), values, filler, objects);
    }
    for (const auto& [extra, section] : Member(skeleton, "extras").items()) {
        const Json& wanted = Member(plan.extras, extra.c_str());
        // Only a JSON true switches an extra on; a number or a text such as "true" leaves it out.
        if (wanted.is_boolean() && wanted.get<bool>()) {
            AddAll(section, room, filler, objects);
        }
    }
    scene["objects"] = std::move(objects);
    return scene;
}

}  // namespace vt::contentcheck
