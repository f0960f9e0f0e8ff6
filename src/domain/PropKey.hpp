#pragma once
// The things in the rooms that the player can inspect. `Empty` is no prop; `Lock`
// is inspected when a door refuses entry. Room props are numbered by hundreds in
// room order (1xx Corridor, 2xx Deck, ... 8xx Basement).

#include <cstdint>

#include "domain/EnumTraits.hpp"

namespace vt {

#define VT_PROP_KEY(X)           \
    X(Empty, 0)                  \
    X(Lock, 1)                   \
    X(Block, 10)                 \
    X(FlowerBed, 100)            \
    X(Stair, 101)                \
    X(Sea, 200)                  \
    X(Mast, 201)                 \
    X(CockPit, 202)              \
    X(Escalator, 203)            \
    X(SeedBlock, 300)            \
    X(Mirror, 301)               \
    X(PlayersRoomBookShelf, 400) \
    X(PlayersRoomChest, 401)     \
    X(PlayersRoomDesk, 402)      \
    X(PlayersRoomChair, 403)     \
    X(Calendar, 404)             \
    X(PlayersRoomBed, 405)       \
    X(Daruma, 406)               \
    X(RoundWindow, 407)          \
    X(KitchenCounter, 500)       \
    X(Sink, 501)                 \
    X(Stove, 502)                \
    X(CookingTable, 503)         \
    X(Refrigerator, 504)         \
    X(CupBoard, 505)             \
    X(Table, 506)                \
    X(DiningTable, 507)          \
    X(Scroll, 508)               \
    X(DollRedC, 600)             \
    X(DollOrangeD, 601)          \
    X(DollYellowE, 602)          \
    X(DollGreenF, 603)           \
    X(DollBlueG, 604)            \
    X(DollIndigoA, 605)          \
    X(DollPurpleB, 606)          \
    X(CockpitWindow, 607)        \
    X(ArchiveCounter, 700)       \
    X(WideBookShelf01, 701)      \
    X(WideBookShelf02, 702)      \
    X(ArchiveLadder, 705)        \
    X(Paintings01, 800)          \
    X(Paintings02, 801)          \
    X(Paintings03, 802)
enum class PropKey : std::int32_t { VT_PROP_KEY(VT_ENUM_VALUE) };
VT_ENUM_TRAITS(PropKey, VT_PROP_KEY)

}  // namespace vt
