/*
 * Answers questions about an event's content by looking up its row in a table that SetData
 * replaces as a whole. Title and NextEvent use Find and treat a missing row as a normal answer,
 * while the other readers go through Row, which fails for it. Values are converted to domain types
 * on each call, so a value that such a type rejects shows up when it is read.
 */
#include "data/repositories/EventContentRepository.hpp"

#include "data/repositories/ports/IEventContentDataStore.hpp"
#include "domain/EnumExtensions.hpp"
#include "domain/LocalizeManager.hpp"

namespace vt {

EventContentRepository::EventContentRepository(std::shared_ptr<IEventContentDataStore> dataStore,
                                               std::shared_ptr<const LocalizeManager> localize)
    : _dataStore(std::move(dataStore)), _localize(std::move(localize)) {}

void EventContentRepository::SetData(const MasterData& data) {
    _table.SetData(data, [this](const std::string& json) { return _dataStore->ExecuteJson(json); });
}

std::string EventContentRepository::Title(EventKey key) const {
    const EventContent* row = _table.Find(key);
    if (row == nullptr) {
        return {};
    }
    // Picked per call, so the title follows a language change without new table data.
    return _localize->IsEnglish() ? row->title_english : row->title;
}

GameField EventContentRepository::FirstGameField(EventKey key) const {
    return GameField(Row(key).firstFieldName);
}

Coordinate EventContentRepository::FirstCoordinate(EventKey key) const {
    const EventContent& row = Row(key);
    return Coordinate(row.firstX, row.firstY);
}

Direction EventContentRepository::FirstDirection(EventKey key) const {
    return Direction(Row(key).firstDirection);
}

GameField EventContentRepository::LastGameField(EventKey key) const {
    return GameField(Row(key).lastFieldName);
}

Coordinate EventContentRepository::LastCoordinate(EventKey key) const {
    const EventContent& row = Row(key);
    return Coordinate(row.lastX, row.lastY);
}

Direction EventContentRepository::LastDirection(EventKey key) const {
    return Direction(Row(key).lastDirection);
}

bool EventContentRepository::IsDarkening(EventKey key) const {
    return Row(key).isDarkening;
}

EventKey EventContentRepository::NextEvent(EventKey key) const {
    const EventContent* row = _table.Find(key);
    // A missing row and a text that names no event give the same result, so callers cannot tell
    // them apart.
    return row == nullptr ? EventKey::EMPTY : ToEnumOrDefault<EventKey>(row->next);
}

const std::vector<CharacterEnum>& EventContentRepository::GetSubCharacters(
    EventKey eventKey) const {
    // A reference into the table's row, not a copy; a caller that needs the list beyond the next
    // SetData must copy it.
    return Row(eventKey).subs;
}

}  // namespace vt
