#pragma once
// The characters' schedule table ("CharactersPosition"): which room each
// character stands in at each hour of each month, by the weather. A
// designer-table repository (see `ICharacterInfoRepository`).

#include <cstdint>

#include "domain/Enumerations.hpp"
#include "domain/GameTime.hpp"
#include "domain/Weather.hpp"
#include "usecases/ports/PortTypes.hpp"

namespace vt {

class IPositionRepository {
public:
    virtual ~IPositionRepository() = default;
    virtual bool IsReady() const = 0;
    virtual void SetData(const MasterData& data) = 0;
    // The room of the character at that hour of that month (index 0 to 11), by
    // the schedule row for the hour and month and the weather's column.
    virtual SceneName FindCharactersScene(CharacterEnum character, Weather weather, GameTime time,
                                          std::int32_t month) const = 0;
};

}  // namespace vt
