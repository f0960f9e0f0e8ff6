/*
 * Keeps an event's content as one Row and serves it field by field. Title and NextEvent look the
 * key up themselves so that they can fall back, while the other readers go through RowOf with the
 * table's name. The test fills Rows directly; SetData only hands the master data to
 * FakeDesignerTable and adds no row.
 */
#pragma once
// A recording fake of the events' content table: one row per key, filled in by
// the test. As in the real table, `Title` and `NextEvent` answer "" and `EMPTY`
// for a key without a row; the other readers fail.

#include <map>
#include <string>
#include <vector>

#include "support/FakeTables.hpp"
#include "usecases/ports/repositories/IEventContentRepository.hpp"

namespace vt::fakes {

class FakeEventContentRepository final : public IEventContentRepository, public FakeDesignerTable {
public:
    // A row the test leaves untouched does not darken and names EMPTY as its next event; the
    // rooms, positions and directions are whatever their types' own default construction gives.
    struct Row {
        std::string Title;
        GameField FirstGameField;
        vt::Coordinate FirstCoordinate;
        vt::Direction FirstDirection;
        GameField LastGameField;
        vt::Coordinate LastCoordinate;
        vt::Direction LastDirection;
        bool IsDarkening = false;
        EventKey NextEvent = EventKey::EMPTY;
        std::vector<CharacterEnum> SubCharacters;
    };

    std::map<EventKey, Row> Rows;

    bool IsReady() const override { return Ready; }
    void SetData(const MasterData& data) override { LoadTable(data); }
    std::string Title(EventKey key) const override {
        const auto found = Rows.find(key);
        // A missing row and a row with an empty Title look the same to the caller.
        return found == Rows.end() ? std::string() : found->second.Title;
    }
    GameField FirstGameField(EventKey key) const override {
        return RowOf(Rows, key, Table).FirstGameField;
    }
    vt::Coordinate FirstCoordinate(EventKey key) const override {
        return RowOf(Rows, key, Table).FirstCoordinate;
    }
    vt::Direction FirstDirection(EventKey key) const override {
        return RowOf(Rows, key, Table).FirstDirection;
    }
    GameField LastGameField(EventKey key) const override {
        return RowOf(Rows, key, Table).LastGameField;
    }
    vt::Coordinate LastCoordinate(EventKey key) const override {
        return RowOf(Rows, key, Table).LastCoordinate;
    }
    vt::Direction LastDirection(EventKey key) const override {
        return RowOf(Rows, key, Table).LastDirection;
    }
    bool IsDarkening(EventKey key) const override { return RowOf(Rows, key, Table).IsDarkening; }
    // With a row for event A that names B and no row for B, asking for A gives B and asking for B
    // gives EMPTY, so a chain may end at a key the test never filled in.
    EventKey NextEvent(EventKey key) const override {
        const auto found = Rows.find(key);
        return found == Rows.end() ? EventKey::EMPTY : found->second.NextEvent;
    }
    const std::vector<CharacterEnum>& GetSubCharacters(EventKey eventKey) const override {
        return RowOf(Rows, eventKey, Table).SubCharacters;
    }

private:
    static constexpr std::string_view Table = "EventContentV1";
};

}  // namespace vt::fakes
