#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "rx/ReactiveDictionary.hpp"

using vt::rx::ReactiveDictionary;
using vt::rx::Subscription;

namespace {

using Map = ReactiveDictionary<std::string, int>;

struct Recorder {
    explicit Recorder(const Map& map)
        : add(map.ObserveAdd().Subscribe([this](const Map::AddEvent& e) {
              log.push_back("add " + e.key + " " + std::to_string(e.value));
          })),
          replace(map.ObserveReplace().Subscribe([this](const Map::ReplaceEvent& e) {
              log.push_back("replace " + e.key + " " + std::to_string(e.oldValue) + " " +
                            std::to_string(e.newValue));
          })),
          remove(map.ObserveRemove().Subscribe([this](const Map::RemoveEvent& e) {
              log.push_back("remove " + e.key + " " + std::to_string(e.value));
          })) {}
    std::vector<std::string> log;
    Subscription add;
    Subscription replace;
    Subscription remove;
};

std::vector<std::string> Keys(const Map& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) {
        keys.push_back(key);
    }
    return keys;
}

}  // namespace

TEST(ReactiveDictionary, NewKeysAreAddsAndEverySetOfAnExistingKeyIsAReplace) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> sets;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"a new key", {{"Ebisu", 10}}, {"add Ebisu 10"}},
        {"an existing key", {{"Daikoku", 5}}, {"replace Daikoku 0 5"}},
        {"an equal value still replaces", {{"Daikoku", 0}}, {"replace Daikoku 0 0"}},
        {"add then replace",
         {{"Ebisu", 1}, {"Ebisu", 2}, {"Ebisu", 2}},
         {"add Ebisu 1", "replace Ebisu 1 2", "replace Ebisu 2 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Map map{{"Daikoku", 0}};
        Recorder recorder(map);
        for (const auto& [key, value] : c.sets) {
            map.Set(key, value);
        }
        EXPECT_EQ(recorder.log, c.expected);
        EXPECT_EQ(map.Get(c.sets.back().first), c.sets.back().second);
    }
}

TEST(ReactiveDictionary, KeepsTheOrderInWhichKeysWereFirstAdded) {
    Map map{{"Daikoku", 0}, {"Ebisu", 0}, {"Benten", 0}};
    Recorder recorder(map);
    map.Set("Ebisu", 3);
    map.Set("Hotei", 1);
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"Daikoku", "Ebisu", "Benten", "Hotei"}));

    EXPECT_TRUE(map.Remove("Ebisu"));
    EXPECT_FALSE(map.Remove("Ebisu"));
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"Daikoku", "Benten", "Hotei"}));
    EXPECT_EQ(map.Get("Hotei"), 1);  // positions after the removed entry still resolve
    map.Set("Ebisu", 4);
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"Daikoku", "Benten", "Hotei", "Ebisu"}));
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"replace Ebisu 0 3", "add Hotei 1",
                                                      "remove Ebisu 3", "add Ebisu 4"}));
}

TEST(ReactiveDictionary, LooksUpKeysAndShowsTheNewStateToItsSubscribers) {
    Map map{{"Daikoku", 0}};
    EXPECT_EQ(map.Count(), 1u);
    EXPECT_TRUE(map.Contains("Daikoku"));
    EXPECT_FALSE(map.Contains("Player"));
    EXPECT_EQ(map.Find("Player"), nullptr);
    EXPECT_THROW((void)map.Get("Player"), std::out_of_range);

    int seen = -1;
    Subscription handle = map.ObserveReplace().Subscribe(
        [&](const Map::ReplaceEvent&) { seen = map.Get("Daikoku"); });
    map.Set("Daikoku", 42);
    EXPECT_EQ(seen, 42);
}
