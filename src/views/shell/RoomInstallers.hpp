#pragma once
// The installers of the eight rooms. A room scene is loaded before its base
// scene (Daily or Event), which resolves from it, so what a room binds is what
// the base scene's rules reach of that room: its two position presenters over
// the room's own figures, and in two rooms the room's own rule:
//   every room: DailyPositionPresenter (IDailyPositionPresenter) and
//     EventPositionPresenter (IEventPositionPresenter);
//   StoreRoom: the mirror-aware StoreRoomDailyPositionPresenter and
//     StoreRoomEventPositionPresenter under the same two ports;
//   Deck: first OutsideWeatherUseCase (initialisable, disposable) over
//     OutsideWeatherPresenter (IOutsideWeatherPresenter, disposable), the sky
//     outside;
//   Cafeteria: first EatUseCase (initialisable, disposable) over
//     FoodPresenter (IFoodPresenter), the meals on the table; no other room
//     makes a food presenter.
// The room's components answer IPlayerFigureView, every ICharacterFigureView,
// IEventPlayerFigureView, every IEventCharacterFigureView, and IMirrorFigureView
// (StoreRoom), IWeatherView (Deck), IFoodView and IDiningTableView (Cafeteria).
// A room resolves from Common.

#include "di/Installer.hpp"
#include "domain/Enumerations.hpp"

namespace vt {

class RoomInstaller : public di::IInstaller {
public:
    explicit RoomInstaller(SceneName room) : _room(room) {}

    void InstallBindings(di::Context& context) override;

    SceneName Room() const { return _room; }

private:
    SceneName _room;
};

class CorridorInstaller final : public RoomInstaller {
public:
    CorridorInstaller() : RoomInstaller(SceneName::Corridor) {}
};
class DeckInstaller final : public RoomInstaller {
public:
    DeckInstaller() : RoomInstaller(SceneName::Deck) {}
};
class StoreRoomInstaller final : public RoomInstaller {
public:
    StoreRoomInstaller() : RoomInstaller(SceneName::StoreRoom) {}
};
class PlayersRoomInstaller final : public RoomInstaller {
public:
    PlayersRoomInstaller() : RoomInstaller(SceneName::PlayersRoom) {}
};
class CafeteriaInstaller final : public RoomInstaller {
public:
    CafeteriaInstaller() : RoomInstaller(SceneName::Cafeteria) {}
};
class CockpitInstaller final : public RoomInstaller {
public:
    CockpitInstaller() : RoomInstaller(SceneName::Cockpit) {}
};
class ArchiveInstaller final : public RoomInstaller {
public:
    ArchiveInstaller() : RoomInstaller(SceneName::Archive) {}
};
class BasementInstaller final : public RoomInstaller {
public:
    BasementInstaller() : RoomInstaller(SceneName::Basement) {}
};

}  // namespace vt
