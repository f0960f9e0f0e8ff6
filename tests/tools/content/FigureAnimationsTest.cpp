// The figures' controllers as the build fills them in from the game's own
// skeletons and plans, read back by the engine: the other looks join only the
// two crew members who have one, and a crew member's room controller has a
// state for exactly the rooms where a plan gives them a spot.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "contentcheck/ContentFiles.hpp"
#include "contentcheck/FigureAnimations.hpp"
#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "log/Log.hpp"

namespace vt::contentcheck {
namespace {

namespace fs = std::filesystem;

class BuiltAnimations : public ::testing::Test {
protected:
    void SetUp() override {
        _out = fs::temp_directory_path() / ("vt-figure-animations-" + std::to_string(::getpid()));
        fs::remove_all(_out);
        Faults faults;
        BuildFigureAnimations(VT_CONTENT_DIR, _out, faults);
        ASSERT_TRUE(faults.Empty()) << faults.Report();
    }
    void TearDown() override { fs::remove_all(_out); }

    engine::AnimatorController Controller(const std::string& key) {
        const auto text = ReadFileText(_out / (key + ".controller.json"));
        EXPECT_TRUE(text) << key;
        log::Capture capture;
        auto controller = engine::AnimatorController::FromJson(text.value_or(""), key);
        EXPECT_TRUE(capture.Entries().empty()) << key;
        return controller.value_or(engine::AnimatorController{});
    }
    std::optional<engine::AnimationClip> Clip(const std::string& key) {
        const auto text = ReadFileText(_out / (key + ".clip.json"));
        return text ? engine::AnimationClip::FromJson(*text, key) : std::nullopt;
    }

    fs::path _out;
};

std::set<std::string> StatesOf(const engine::AnimatorController& controller) {
    std::set<std::string> states;
    for (const auto& state : controller.states) {
        states.insert(state.name);
    }
    return states;
}

TEST_F(BuiltAnimations, OnlyTheTwoWithAnotherLookGetItsStancesAndFlag) {
    struct Case {
        const char* who;
        const char* flag;  // empty: no other look
    };
    for (const Case c : {Case{"daikoku", "shiva"}, Case{"fukurokuju", "nomask"}, Case{"ebisu", ""},
                         Case{"player", ""}}) {
        SCOPED_TRACE(c.who);
        const std::string who = c.who;
        const auto daily = Controller("anim/" + who + ".daily");
        const auto event = Controller("anim/" + who + ".event");
        const bool other = *c.flag != '\0';
        EXPECT_EQ(StatesOf(daily).contains("ChangedIdle"), other);
        EXPECT_EQ(StatesOf(event).contains("ChangedWalk"), other);
        EXPECT_EQ(event.FindParameter(c.flag) != nullptr, other);
        const auto* walk = daily.FindState("Walk");
        ASSERT_NE(walk, nullptr);
        EXPECT_EQ(walk->blend.front().clip, "anim/" + who + "/walk_Front");
        if (other) {
            const std::string prefix = who == "daikoku" ? "shiva_" : "nomask_";
            EXPECT_EQ(event.FindState("ChangedIdle")->blend.back().clip, "anim/" + who + "/" + prefix + "idle_Back");
        }
    }
}

TEST_F(BuiltAnimations, ARoomStatePutsTheFigureOnItsSpot) {
    const auto hotei = Controller("anim/hotei.room");
    EXPECT_EQ(StatesOf(hotei), (std::set<std::string>{"Basement", "Cafeteria"}));
    EXPECT_FALSE(fs::exists(_out / "anim/player.room.controller.json"));

    // Hotei stands on his hands again every twelve seconds; a lasting
    // animation (Ebisu's fishing) is set once.
    const auto handstand = Clip("anim/hotei/room-basement");
    ASSERT_TRUE(handstand);
    EXPECT_TRUE(handstand->loop);
    EXPECT_FLOAT_EQ(handstand->Length(), 12);
    ASSERT_EQ(handstand->events.size(), 2U);
    EXPECT_EQ(handstand->events[1].handler, "SetAnimationType");
    const auto fishing = Clip("anim/ebisu/room-deck");
    ASSERT_TRUE(fishing);
    EXPECT_FALSE(fishing->loop);
    ASSERT_TRUE(fishing->PositionAt(0));
}

}  // namespace
}  // namespace vt::contentcheck
