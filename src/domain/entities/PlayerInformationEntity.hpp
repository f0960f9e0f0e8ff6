#pragma once
// The player's name for the running game: set by the name-input command,
// taken from a slot when it is loaded. It has no streams; the save record and
// the scenario parameters carry the name to where it is shown. One shared
// instance lives for the whole run. Main thread only.

#include <utility>

#include "domain/IReloadable.hpp"
#include "domain/PlayersName.hpp"

namespace vt {

class PlayerInformationEntity final : public IReloadable {
public:
    explicit PlayerInformationEntity(vt::PlayersName playersName)
        : _playersName(std::move(playersName)) {}
    PlayerInformationEntity(const PlayerInformationEntity&) = delete;
    PlayerInformationEntity& operator=(const PlayerInformationEntity&) = delete;

    const vt::PlayersName& PlayersName() const { return _playersName; }
    void SetName(vt::PlayersName name) { _playersName = std::move(name); }

    // Copies the other's name; publishes nothing.
    void Reload(const IReloadable* instance) override {
        const auto* other = SourceAs<PlayerInformationEntity>(instance);
        if (other != nullptr && other != this) {
            _playersName = other->_playersName;
        }
    }

private:
    vt::PlayersName _playersName;
};

}  // namespace vt
