// A room scene made from a plan and the skeleton: placeholders keep their
// value's type, triggers sit relative to their prop, each section repeats for
// what the plan holds, and an extra joins only the rooms that ask for it.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "contentcheck/RoomScenes.hpp"

namespace vt::contentcheck {
namespace {

using Json = nlohmann::ordered_json;

// The raw string needs its own delimiter: the door's name ends in a parenthesis followed by a
// quote, which would close a plain raw string early.
const Json Skeleton = Json::parse(R"json({
 "scene": "{Room}", "installer": "{Room}Installer", "resolvesFrom": ["Common"],
 "objects": [{"id": "background", "components": [{"type": "SpriteRenderer",
              "fields": {"sprite": "sprites/rooms/{room}", "size": "{size}"}}]}],
 "crew": [{"id": "crew.{who}", "name": "{Who}"}],
 "door": [{"id": "door.{to}", "position": "{at}", "name": "Door to {to} ({facing})"}],
 "prop": [{"id": "prop.{key}", "position": "{at}", "components": [{"type": "Collider2D",
           "fields": {"points": "{trigger}", "size": "{size}"}}]}],
 "extras": {"mirror": [{"id": "mirror", "position": "{Mirror.at}"}], "food": [{"id": "food"}]}
})json");

const Json Plan = Json::parse(R"({
 "room": "StoreRoom", "size": [14, 8],
 "walkable": [[[-5, -3], [5, -3], [5, 1], [-5, 1]]],
 "doors": [{"to": "Corridor", "at": [-5.2, -1.0], "arrive": [-4.2, -1.0], "facing": "Right"}],
 "props": [{"key": "Mirror", "at": [3, 1], "size": [1.2, 2], "trigger": [[2, 0], [4, 1.5]]}],
 "spots": {}, "extras": {"mirror": true, "food": false}
})");

// Lets the tests look objects up without relying on their order. Objects that share an id collapse
// into the last one, and one without an id goes under the empty string.
std::map<std::string, Json> ById(const Json& scene) {
    std::map<std::string, Json> objects;
    for (const auto& object : scene["objects"]) {
        objects[object.value("id", "")] = object;
    }
    return objects;
}

TEST(RoomScenes, FillsTheSkeletonFromThePlan) {
    Faults faults;
    const Json scene = RoomScene(Skeleton, RoomPlan::Parse(Plan), faults);
    EXPECT_TRUE(faults.Empty()) << faults.Report();
    EXPECT_EQ(scene["scene"], "StoreRoom");
    EXPECT_EQ(scene["installer"], "StoreRoomInstaller");
    const auto objects = ById(scene);

    const auto& background = objects.at("background")["components"][0]["fields"];
    EXPECT_EQ(background["sprite"], "sprites/rooms/storeroom");
    // A placeholder that is the whole string is replaced by the value itself, here an array;
    // inside a longer text, as in the door's name, it is written into the text.
    EXPECT_EQ(background["size"], Json::parse("[14.0, 8.0]"));

    EXPECT_EQ(objects.at("door.Corridor")["position"], Json::parse("[-5.2, -1.0]"));
    EXPECT_EQ(objects.at("door.Corridor")["name"], "Door to Corridor (Right)");

    // The box of two corners becomes four, around the prop's own position.
    const auto& trigger = objects.at("prop.Mirror")["components"][0]["fields"];
    // The prop stands at (3, 1), so the corner (2, 0) becomes (-1, -1) and (4, 1.5) becomes (1,
    // 0.5). The four corners then run counter-clockwise from the lower left.
    EXPECT_EQ(trigger["points"], Json::parse("[[-1.0, -1.0], [1.0, -1.0], [1.0, 0.5], [-1.0, 0.5]]"));
    EXPECT_EQ(trigger["size"], Json::parse("[1.2, 2.0]"));

    EXPECT_EQ(objects.at("mirror")["position"], Json::parse("[3.0, 1.0]"));
    // The skeleton offers this extra, but the plan sets it to false.
    EXPECT_FALSE(objects.contains("food"));
    // The plan has no spots, yet the whole crew is there: the crew section repeats for every
    // member, not for those with a spot.
    for (const char* who : {"daikoku", "ebisu", "benten", "vishamon", "hotei", "fukurokuju", "jurojin"}) {
        EXPECT_TRUE(objects.contains(std::string("crew.") + who)) << who;
    }
    EXPECT_EQ(objects.at("crew.fukurokuju")["name"], "Fukurokuju");
}

TEST(RoomScenes, NamesAPlaceholderItDoesNotKnowOnce) {
    Json skeleton = Skeleton;
    // This section is filled in seven times, so reporting per object would give seven equal faults
    // where one is expected.
    skeleton["crew"] = Json::parse(R"([{"id": "crew.{whom}"}])");
    Faults faults;
    const Json scene = RoomScene(skeleton, RoomPlan::Parse(Plan), faults);
    ASSERT_EQ(faults.All().size(), 1U) << faults.Report();
    EXPECT_EQ(faults.All()[0].message, "unknown placeholder {whom} in 'crew.{whom}'");
    // The unknown placeholder stays in the id as written. ById merges the equal ids, so the 1
    // shows that the text was kept, not how many objects there are.
    EXPECT_EQ(ById(scene).count("crew.{whom}"), 1U);
}

}  // namespace
}  // namespace vt::contentcheck
