/*
 * Checks that PlayerInformationEntity::Reload takes the name from another entity of its class and
 * ignores null and foreign sources.
 */
#include <gtest/gtest.h>

#include <memory>

#include "domain/entities/PlayerInformationEntity.hpp"

namespace vt {
namespace {

class OtherReloadable final : public IReloadable {
public:
    void Reload(const IReloadable*) override {}
};

TEST(PlayerInformationEntity, ReloadCopiesTheNameOfAnotherPlayerInformationOnly) {
    PlayerInformationEntity player(PlayersName("_______"));
    player.SetName(PlayersName("Mio"));
    const OtherReloadable other;
    player.Reload(nullptr);
    player.Reload(&other);
    EXPECT_EQ(player.PlayersName().Name(), "Mio");

    auto source = std::make_unique<PlayerInformationEntity>(PlayersName("Ren"));
    player.Reload(source.get());
    // Destroying the source before reading the name shows that the entity owns its copy.
    source.reset();
    EXPECT_EQ(player.PlayersName().Name(), "Ren");
}

}  // namespace
}  // namespace vt
