#pragma once
// The cheats of the debug console's options page: pause and resume the world,
// start and stop the random tap tester, move to the next day, set the clock,
// the HP, today's weather and each character's interest, and mark story events
// as played (the event flags, one per story event or section).
//
// Every change goes through the entities' own operations, the ones the rules
// use, so everything that watches the world sees it as it would see play. HP
// and interest are shown from the save copy and, after the entity has
// changed, written to it as well, so the page shows exactly what was set even
// where the entity clamps (the event floor of 1 HP).
//
// One instance lives for the run; the options tab is its only user. The tap
// tester and the console are reached through weak references: a tester gone
// with its scene simply does nothing, and without a signal bus pausing does
// nothing. Main thread only.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "console/OptionDefinition.hpp"
#include "debug/taptester/DefaultDebugTapper.hpp"
#include "domain/Enumerations.hpp"
#include "domain/EventKey.hpp"
#include "domain/Weather.hpp"
#include "engine/core/ComponentHandle.hpp"

namespace vt {
class EventEntity;
class HpEntity;
class RelationshipEntity;
class SaveDataEntity;
class TimeEntity;
class WeatherEntity;
namespace di {
class SignalBus;
}
namespace console {
class DebugConsole;
}
}  // namespace vt

namespace vt::debug {

class VantorelOptions final : public console::IOptionSource {
public:
    static constexpr const char* PauseCategory = "Pause";
    static constexpr const char* RandomTouch = "RandomTouch";
    static constexpr const char* HpCategory = "Hp";
    static constexpr const char* TimeCategory = "Time";
    static constexpr const char* WeatherCategory = "Weather";
    static constexpr const char* InterestCategory = "Interest";
    static constexpr const char* EventCategory = "Event";

    // One event flag: the property's name, and the key it records.
    struct EventFlag {
        std::string_view propertyName;
        vt::EventKey key;
    };

    VantorelOptions(std::shared_ptr<EventEntity> eventEntity, std::shared_ptr<HpEntity> hpEntity,
                    std::shared_ptr<RelationshipEntity> relationshipEntity,
                    std::shared_ptr<SaveDataEntity> saveDataEntity, std::shared_ptr<TimeEntity> timeEntity,
                    std::shared_ptr<WeatherEntity> weatherEntity, std::shared_ptr<di::SignalBus> signalBus,
                    engine::ComponentHandle<DefaultDebugTapper> debugTapper,
                    std::weak_ptr<console::DebugConsole> debugConsole);

    // The tester and the console, for a scene made after the options.
    void SetDebugTapper(engine::ComponentHandle<DefaultDebugTapper> debugTapper) { _debugTapper = debugTapper; }
    void SetDebugConsole(std::weak_ptr<console::DebugConsole> debugConsole) { _debugConsole = std::move(debugConsole); }

    void Pause();
    void Resume();
    void StartTouch();
    void FinishTouch();
    void DateIncrement();

    std::int32_t HpChange() const;
    void SetHpChange(std::int32_t value);
    std::int32_t Hour() const;
    void SetHour(std::int32_t hour);
    std::int32_t Minute() const;
    void SetMinute(std::int32_t minute);
    Weather::Type WeatherType() const;
    void SetWeather(Weather::Type weather);
    // The interest options, by character (Daikoku to Jurojin).
    std::int32_t InterestOf(CharacterEnum character) const;
    void SetInterest(CharacterEnum character, std::int32_t value) { ChangeInterest(character, value); }

    // Whether the event is recorded as played on any day.
    bool EventFlagOf(vt::EventKey key) const;
    // Recording only: false changes nothing; true records the event today
    // unless it is recorded already.
    void SetEventFlag(vt::EventKey key, bool executed);
    // The event flags in key order.
    static std::span<const EventFlag> EventFlags();

    // Every option in declaration order: the buttons and values, then the
    // event flags.
    std::vector<console::OptionDefinition> Options() override;

private:
    void ChangeInterest(CharacterEnum character, std::int32_t value);
    void SwitchTapper(bool enabled);
    void ClosePanel();

    std::shared_ptr<EventEntity> _eventEntity;
    std::shared_ptr<HpEntity> _hpEntity;
    std::shared_ptr<RelationshipEntity> _relationshipEntity;
    std::shared_ptr<SaveDataEntity> _saveDataEntity;
    std::shared_ptr<TimeEntity> _timeEntity;
    std::shared_ptr<WeatherEntity> _weatherEntity;
    std::shared_ptr<di::SignalBus> _signalBus;
    engine::ComponentHandle<DefaultDebugTapper> _debugTapper;
    std::weak_ptr<console::DebugConsole> _debugConsole;
};

}  // namespace vt::debug
