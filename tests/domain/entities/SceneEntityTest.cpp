/*
 * Checks how the current room and base scene are worked out from the names of the loaded scenes,
 * and which later changes are accepted. The tests build entities over a fake scene list whose
 * scheduler is never stepped, so every result comes straight from construction or a direct call. A
 * recorder on the base scene stream tells accepted changes from ignored ones.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../SceneFakes.hpp"
#include "StreamRecorder.hpp"
#include "domain/entities/SceneEntity.hpp"
#include "tasks/FrameScheduler.hpp"

namespace vt {
namespace {

using tasks::ManualFrameScheduler;
using testing::FakeScenes;
using testing::StreamRecorder;

TEST(SceneEntity, TheRoomIsTheFirstLoadedRoomOrCommon) {
    struct Case {
        std::vector<std::string> loaded;
        SceneName room;
    };
    // Common and Scenario are passed over in the first row, which leaves Deck. In the second,
    // Basement wins over Cockpit because it comes earlier in the list. The last two rows name no
    // room and fall back to Common without an error.
    const std::vector<Case> cases = {
        {{"Common", "Scenario", "Deck", "Daily"}, SceneName::Deck},
        {{"Common", "Event", "Basement", "Cockpit"}, SceneName::Basement},
        {{"Loading"}, SceneName::Common},
        {{"Common", "Scenario", "", "Daily"}, SceneName::Common},
    };
    ManualFrameScheduler scheduler;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loaded.size());
        const SceneEntity entity(std::make_shared<FakeScenes>(scheduler, c.loaded));
        EXPECT_EQ(entity.FieldScene(), c.room);
        // The base scene starts as Daily whatever is loaded, even in the row that lists Event and
        // no Daily.
        EXPECT_EQ(entity.BaseScene(), SceneName::Daily);
    }
}

TEST(SceneEntity, OnlyEventAndDailyAreBaseScenesAndEachSetIsPublished) {
    ManualFrameScheduler scheduler;
    SceneEntity entity(std::make_shared<FakeScenes>(scheduler, std::vector<std::string>{"Common"}));
    StreamRecorder<SceneName> base(entity.BaseSceneObservable());

    entity.ChangeBaseScene(SceneName::Daily);
    // Scenario and Deck are dropped without an error and without a publication, so four calls
    // leave two recorded items.
    entity.ChangeBaseScene(SceneName::Scenario);
    entity.ChangeBaseScene(SceneName::Deck);
    EXPECT_EQ(entity.BaseScene(), SceneName::Daily);
    entity.ChangeBaseScene(SceneName::Event);
    EXPECT_EQ(entity.BaseScene(), SceneName::Event);
    EXPECT_EQ(base.items, (std::vector<SceneName>{SceneName::Daily, SceneName::Event}));

    entity.ChangeFieldScene(SceneName::Archive);
    EXPECT_EQ(entity.FieldScene(), SceneName::Archive);
}

TEST(SceneEntity, CurrentScenesAreReadByNameAndAnUnknownNameFails) {
    ManualFrameScheduler scheduler;
    auto scenes = std::make_shared<FakeScenes>(
        scheduler, std::vector<std::string>{"Common", "Scenario", "Cockpit", "Event"});
    const SceneEntity entity(scenes);
    EXPECT_EQ(entity.GetCurrentScenes(),
              (std::vector<SceneName>{SceneName::Common, SceneName::Scenario, SceneName::Cockpit,
                                      SceneName::Event}));

    const SceneEntity odd(
        std::make_shared<FakeScenes>(scheduler, std::vector<std::string>{"Common", "Attic"}));
    // Building the entity over an unknown name succeeds; the error comes only when the names are
    // turned into SceneName values here.
    EXPECT_THROW(odd.GetCurrentScenes(), std::invalid_argument);
}

}  // namespace
}  // namespace vt
