/*
 * Connects the console's options page to the game's entities. Options builds a list of buttons,
 * numbers, one choice and toggles, whose callbacks call the getters and setters here. The page
 * works with absolute values while the entities for HP, time and interest take steps, so those
 * setters first work out the difference from the current value. Clock, weather and event flags are
 * read back from their entities, whereas HP and interest are read from the save data.
 */
#include "debug/options/VantorelOptions.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "console/DebugConsole.hpp"
#include "di/SignalBus.hpp"
#include "domain/EventKeyExtend.hpp"
#include "domain/GameDate.hpp"
#include "domain/GameTime.hpp"
#include "domain/Hp.hpp"
#include "domain/Interest.hpp"
#include "domain/PauseSignals.hpp"
#include "domain/entities/EventEntity.hpp"
#include "domain/entities/HpEntity.hpp"
#include "domain/entities/RelationshipEntity.hpp"
#include "domain/entities/SaveDataEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "domain/entities/WeatherEntity.hpp"
#include "engine/core/Component.hpp"

namespace vt::debug {
namespace {

// The properties whose name is not their key's member name.
constexpr std::pair<vt::EventKey, std::string_view> RenamedFlags[] = {
    {vt::EventKey::G_OPENING_S01, "GOpeningS01"},         {vt::EventKey::G_OPENING, "GOpening"},
    {vt::EventKey::E_KANNADUKI_S01, "EKannadukiS01"},     {vt::EventKey::E_KANNADUKI_S02, "EKannadukiS02"},
    {vt::EventKey::E_KANNADUKI_S03, "EKannadukiS03"},     {vt::EventKey::E_KANNADUKI, "EKannaduki"},
    {vt::EventKey::H_ANYANOTOMOSHIBI, "H_DONDENGAESHI"},
};

// Story events and sections: no endings, no parts, neither the empty key nor
// the new year's dream, which are never played from the story.
std::vector<VantorelOptions::EventFlag> MakeEventFlags() {
    std::vector<VantorelOptions::EventFlag> flags;
    for (const auto& member : EnumMembers<vt::EventKey>()) {
        const vt::EventKey key = member.value;
        if (key == vt::EventKey::EMPTY || key == vt::EventKey::G_HATSUYUME || EventKeyExtend::IsEnding(key) ||
            EventKeyExtend::IsPartEvent(key)) {
            continue;
        }
        std::string_view name = member.name;
        // A key without an entry keeps its member name. Only the name is replaced, never the key:
        // "GOpeningS01" still records G_OPENING_S01.
        for (const auto& [renamed, property] : RenamedFlags) {
            if (renamed == key) {
                name = property;
            }
        }
        flags.push_back({name, key});
    }
    // Ordered by the key's number, which Options also uses as the sort value of each toggle. Keys
    // with equal numbers would keep their enumeration order.
    std::stable_sort(flags.begin(), flags.end(),
                     [](const auto& a, const auto& b) { return ToInt(a.key) < ToInt(b.key); });
    return flags;
}

// The order here sets the order on the page: Options numbers the characters from 0 for Daikoku to
// 6 for Jurojin.
constexpr CharacterEnum InterestCharacters[] = {CharacterEnum::Daikoku, CharacterEnum::Ebisu,
                                                 CharacterEnum::Benten,  CharacterEnum::Vishamon,
                                                 CharacterEnum::Hotei,   CharacterEnum::Fukurokuju,
                                                 CharacterEnum::Jurojin};

}  // namespace

VantorelOptions::VantorelOptions(std::shared_ptr<EventEntity> eventEntity, std::shared_ptr<HpEntity> hpEntity,
                                 std::shared_ptr<RelationshipEntity> relationshipEntity,
                                 std::shared_ptr<SaveDataEntity> saveDataEntity,
                                 std::shared_ptr<TimeEntity> timeEntity,
                                 std::shared_ptr<WeatherEntity> weatherEntity,
                                 std::shared_ptr<di::SignalBus> signalBus,
                                 engine::ComponentHandle<DefaultDebugTapper> debugTapper,
                                 std::weak_ptr<console::DebugConsole> debugConsole)
    : _eventEntity(std::move(eventEntity)),
      _hpEntity(std::move(hpEntity)),
      _relationshipEntity(std::move(relationshipEntity)),
      _saveDataEntity(std::move(saveDataEntity)),
      _timeEntity(std::move(timeEntity)),
      _weatherEntity(std::move(weatherEntity)),
      _signalBus(std::move(signalBus)),
      _debugTapper(std::move(debugTapper)),
      _debugConsole(std::move(debugConsole)) {}

void VantorelOptions::Pause() {
    if (_signalBus != nullptr) {
        _signalBus->Fire(PauseSignal{});
    }
}

void VantorelOptions::Resume() {
    if (_signalBus != nullptr) {
        _signalBus->Fire(ResumeSignal{});
    }
}

void VantorelOptions::SwitchTapper(bool enabled) {
    if (DefaultDebugTapper* tapper = _debugTapper.Get()) {
        tapper->SetEnabled(enabled);
    }
}

void VantorelOptions::ClosePanel() {
    if (const std::shared_ptr<console::DebugConsole> console = _debugConsole.lock()) {
        console->Close();
    }
}

// The tester is switched before the world resumes and the panel closes. FinishTouch resumes as
// well, so stopping the tester does not leave the world paused.
void VantorelOptions::StartTouch() {
    SwitchTapper(true);
    Resume();
    ClosePanel();
}

void VantorelOptions::FinishTouch() {
    SwitchTapper(false);
    Resume();
    ClosePanel();
}

// Also recovers Hp::MaxHp, once the date has moved on.
void VantorelOptions::DateIncrement() {
    _timeEntity->DateIncrement();
    _hpEntity->Recover(Hp::MaxHp);
}

std::int32_t VantorelOptions::HpChange() const {
    return _saveDataEntity->Hp;
}

// With 80 in the save copy, setting 30 gives a difference of -50 and calls Lower with 50; going
// from 30 to 80 calls Recover with 50. An unchanged value calls Lower with 0.
void VantorelOptions::SetHpChange(std::int32_t value) {
    // Subtracted in 64 bits, because two 32-bit values can lie further apart than 32 bits can
    // hold. The amount is capped at Hp::MaxValue before it is narrowed again.
    const std::int64_t difference = static_cast<std::int64_t>(value) - _saveDataEntity->Hp;
    if (difference <= 0) {
        _hpEntity->Lower(Hp(static_cast<std::int32_t>(std::min<std::int64_t>(-difference, Hp::MaxValue))));
    } else {
        _hpEntity->Recover(Hp(static_cast<std::int32_t>(std::min<std::int64_t>(difference, Hp::MaxValue))));
    }
    // The page shows the save copy: it holds what was set, over the mirror's copy.
    _saveDataEntity->Hp = value;
}

std::int32_t VantorelOptions::Hour() const {
    return _timeEntity->TimeReactiveProperty().Value().HourValue();
}

// The step is a whole number of hours given in minutes, so the minute part is kept. From 9:30 to
// hour 14 it is 5 times MinuteCount; an earlier hour gives a negative step.
void VantorelOptions::SetHour(std::int32_t hour) {
    _timeEntity->TimeIncrement((hour - Hour()) * GameTime::MinuteCount);
}

std::int32_t VantorelOptions::Minute() const {
    return _timeEntity->TimeReactiveProperty().Value().MinuteValue();
}

// Works like SetHour but in single minutes: from 9:45 to minute 10 the step is -35. Within the
// range of 0 to 59 the target lies in the same hour.
void VantorelOptions::SetMinute(std::int32_t minute) {
    _timeEntity->TimeIncrement(minute - Minute());
}

Weather::Type VantorelOptions::WeatherType() const {
    return _weatherEntity->TodayWeather().WeatherType();
}

void VantorelOptions::SetWeather(Weather::Type weather) {
    // Today changes; tomorrow stays as drawn.
    const WeatherEntity changed(Weather(weather), _weatherEntity->TomorrowWeather());
    _weatherEntity->Reload(&changed);
}

// A character without an entry counts as 0. The lookup uses find, so reading does not add an entry
// to the save data.
std::int32_t VantorelOptions::InterestOf(CharacterEnum character) const {
    const auto found = _saveDataEntity->Interests.find(character);
    return found != _saveDataEntity->Interests.end() ? found->second : 0;
}

// From 40 to 25 the difference is -15 and Down gets 15; from 25 to 40 Up gets 15. The helper caps
// only the upper end, so it must be given a non-negative amount, hence the negation for Down.
void VantorelOptions::ChangeInterest(CharacterEnum character, std::int32_t value) {
    const std::int64_t difference = static_cast<std::int64_t>(value) - InterestOf(character);
    const auto amount = [](std::int64_t d) {
        return Interest(static_cast<std::int32_t>(std::min<std::int64_t>(d, Interest::MaxValue)));
    };
    if (difference > 0) {
        _relationshipEntity->Up(character, amount(difference));
    } else {
        _relationshipEntity->Down(character, amount(-difference));
    }
    // Adds an entry when the character had none, so the next InterestOf finds the value just set.
    _saveDataEntity->Interests[character] = value;
}

// The map groups the played events by date, so each day's list is searched until the key turns up.
// With nothing recorded the answer is false.
bool VantorelOptions::EventFlagOf(vt::EventKey key) const {
    for (const auto& [date, events] : _eventEntity->EventMap()) {
        if (std::find(events.begin(), events.end(), key) != events.end()) {
            return true;
        }
    }
    return false;
}

void VantorelOptions::SetEventFlag(vt::EventKey key, bool executed) {
    if (!executed) {
        return;  // a played event cannot be unplayed from the console
    }
    // The event is filed under the current game date. EventFlagOf then finds it, so switching the
    // toggle off again leaves it showing as played.
    _eventEntity->AddToMap(_timeEntity->DateReactiveProperty().Value(), key);
}

std::span<const VantorelOptions::EventFlag> VantorelOptions::EventFlags() {
    // Built on the first call and kept until the program ends, so the returned span and references
    // to its elements stay valid.
    static const std::vector<EventFlag> flags = MakeEventFlags();
    return flags;
}

std::vector<console::OptionDefinition> VantorelOptions::Options() {
    using console::OptionDefinition;
    // The callbacks below capture this, so the list must not be used after this object is
    // destroyed.
    std::vector<OptionDefinition> options;
    options.push_back(OptionDefinition::Button("Pause", PauseCategory, 0, [this] { Pause(); }));
    options.push_back(OptionDefinition::Button("Resume", PauseCategory, 0, [this] { Resume(); }));
    options.push_back(OptionDefinition::Button("StartTouch", RandomTouch, 0, [this] { StartTouch(); }));
    options.push_back(OptionDefinition::Button("FinishTouch", RandomTouch, 1, [this] { FinishTouch(); }));
    // Values arrive as 64-bit integers. The narrowing casts here and below rely on the page
    // keeping to the given range.
    options.push_back(OptionDefinition::Integer(
        "HpChange", HpCategory, 0, {0, 100}, [this] { return HpChange(); },
        [this](std::int64_t v) { SetHpChange(static_cast<std::int32_t>(v)); }));
    options.push_back(OptionDefinition::Button("DateIncrement", TimeCategory, 0, [this] { DateIncrement(); }));
    options.push_back(OptionDefinition::Integer(
        "Hour", TimeCategory, 1, {0, 23}, [this] { return Hour(); },
        [this](std::int64_t v) { SetHour(static_cast<std::int32_t>(v)); }));
    options.push_back(OptionDefinition::Integer(
        "Minute", TimeCategory, 2, {0, 59}, [this] { return Minute(); },
        [this](std::int64_t v) { SetMinute(static_cast<std::int32_t>(v)); }));

    // Two parallel lists: position i in weathers names the type at position i in weatherTypes. The
    // callbacks hold their own copies of weatherTypes, because the local list ends with this
    // method.
    std::vector<std::string> weathers;
    std::vector<Weather::Type> weatherTypes;
    for (const auto& member : EnumMembers<Weather::Type>()) {
        weathers.emplace_back(member.name);
        weatherTypes.push_back(member.value);
    }
    options.push_back(OptionDefinition::Choice(
        "Weather", WeatherCategory, 0, weathers,
        [this, weatherTypes] {
            // The index is the distance from the start. A type that is not in the list gives the
            // list's size, one past the last valid index, and at() in the setter throws
            // std::out_of_range for such an index.
            const auto at = std::find(weatherTypes.begin(), weatherTypes.end(), WeatherType());
            return static_cast<std::int64_t>(at - weatherTypes.begin());
        },
        [this, weatherTypes](std::int64_t index) { SetWeather(weatherTypes.at(static_cast<std::size_t>(index))); }));

    int sort = 0;
    for (const CharacterEnum character : InterestCharacters) {
        options.push_back(OptionDefinition::Integer(
            EnumName(character), InterestCategory, sort++, {0, 100},
            [this, character] { return InterestOf(character); },
            [this, character](std::int64_t v) { ChangeInterest(character, static_cast<std::int32_t>(v)); }));
    }

    for (const EventFlag& flag : EventFlags()) {
        // The toggle is registered under the property name, while the display name set afterwards
        // comes from the key itself. Each callback copies the key and does not refer to the loop
        // variable.
        OptionDefinition option = OptionDefinition::Toggle(
            std::string(flag.propertyName), EventCategory, ToInt(flag.key),
            [this, key = flag.key] { return EventFlagOf(key); },
            [this, key = flag.key](bool on) { SetEventFlag(key, on); });
        option.displayName = EnumName(flag.key);
        options.push_back(std::move(option));
    }
    return options;
}

}  // namespace vt::debug
