#pragma once
// The events' content table ("EventContentV1") for the event runner, the event
// lists and the story: each event's title in the current language, the room,
// position and facing of the player as it begins and after it, whether the
// screen stays dark, which event must follow, and who else takes part.
//
// The readers fail (out of range) for a key without a row, except `Title` and
// `NextEvent`, which answer "" and `EMPTY`: the event lists ask for every key,
// also for events the table does not describe. Built once for the run with an
// empty table; the master-data fetch hands it every new set of tables. Main
// thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/repositories/DesignerTable.hpp"
#include "domain/EventContent.hpp"
#include "usecases/ports/repositories/IEventContentRepository.hpp"

namespace vt {

class IEventContentDataStore;
class LocalizeManager;

class EventContentRepository final : public IEventContentRepository {
public:
    static constexpr std::string_view DataKey = "EventContentV1";

    // The titles answer in the language current in `localize` at each call.
    EventContentRepository(std::shared_ptr<IEventContentDataStore> dataStore,
                           std::shared_ptr<const LocalizeManager> localize);

    bool IsReady() const override { return _table.IsReady(); }
    void SetData(const MasterData& data) override;

    std::string Title(EventKey key) const override;
    GameField FirstGameField(EventKey key) const override;
    // Fails (out of range) for a position the coordinate type rejects.
    Coordinate FirstCoordinate(EventKey key) const override;
    Direction FirstDirection(EventKey key) const override;
    GameField LastGameField(EventKey key) const override;
    Coordinate LastCoordinate(EventKey key) const override;
    Direction LastDirection(EventKey key) const override;
    bool IsDarkening(EventKey key) const override;
    // `next` as an event; `EMPTY` when it is absent or names none.
    EventKey NextEvent(EventKey key) const override;
    const std::vector<CharacterEnum>& GetSubCharacters(EventKey eventKey) const override;

private:
    const EventContent& Row(EventKey key) const { return _table.At(key); }

    std::shared_ptr<IEventContentDataStore> _dataStore;
    std::shared_ptr<const LocalizeManager> _localize;
    DesignerTable<std::map<EventKey, EventContent>> _table{DataKey};
};

}  // namespace vt
