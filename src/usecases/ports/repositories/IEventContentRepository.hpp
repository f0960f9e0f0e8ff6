#pragma once
// The events' content table ("EventContentV1"): titles, where each event
// begins and ends, and who takes part. A designer-table repository (see
// `ICharacterInfoRepository`); the readers fail for a key without a row except
// `Title` and `NextEvent`, which answer "" and `EMPTY`.

#include <string>
#include <vector>

#include "domain/Coordinate.hpp"
#include "domain/Direction.hpp"
#include "domain/Enumerations.hpp"
#include "domain/EventKey.hpp"
#include "domain/GameField.hpp"
#include "usecases/ports/PortTypes.hpp"

namespace vt {

class IEventContentRepository {
public:
    virtual ~IEventContentRepository() = default;
    virtual bool IsReady() const = 0;
    virtual void SetData(const MasterData& data) = 0;
    // The title in the current language; "" for a key without a row.
    virtual std::string Title(EventKey key) const = 0;
    // The room, position and facing of the player when the event begins.
    virtual GameField FirstGameField(EventKey key) const = 0;
    virtual Coordinate FirstCoordinate(EventKey key) const = 0;
    virtual Direction FirstDirection(EventKey key) const = 0;
    // The room, position and facing of the player after the event.
    virtual GameField LastGameField(EventKey key) const = 0;
    virtual Coordinate LastCoordinate(EventKey key) const = 0;
    virtual Direction LastDirection(EventKey key) const = 0;
    // Whether the screen stays dark when the event begins.
    virtual bool IsDarkening(EventKey key) const = 0;
    // The event that must come next; `EMPTY` when none or for a key without a row.
    virtual EventKey NextEvent(EventKey key) const = 0;
    // The other characters taking part; valid until the next `SetData` (or, for
    // a fake, the next change of its rows).
    virtual const std::vector<CharacterEnum>& GetSubCharacters(EventKey eventKey) const = 0;
};

}  // namespace vt
