#pragma once
// One row of a character's event list: number, title and condition, its height
// grown with the condition's length. An event with sections gets a numbered
// button per section and one for the whole event, in blends of blue towards
// white; the row itself then takes no tap. Ending rows are gold.
//
// From the title (Construct) rows replay events: a seen event without sections
// is tapped on the row, one with sections on its section buttons, and a row
// whose title is hidden takes no tap. During play (ConstructFromDailyMode)
// nothing replays: only a row whose condition is hidden can be tapped (to offer
// the advert that reveals it); a reachable event's row shines, one already done
// this year is tinted red. A tap publishes the row's event or the section's key;
// the stream ends when the row is destroyed.

#include <string>
#include <vector>

#include "adapters/presenters/character/IEventListItemView.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/ObjectHandle.hpp"
#include "rx/Subject.hpp"
#include "ui/kit/Prefab.hpp"

namespace vt::ui {
class Button;
class Text;
}  // namespace vt::ui

namespace vt {

class SectionButtonPrefab;

class EventListItemView final : public engine::Component, public IEventListItemView {
public:
    static constexpr const char* ColorName = "#2A83A2";
    static constexpr const char* WatchedColorName = "#950002";
    static constexpr const char* EndingColorName = "#B28C2E";
    // What the tables show for a title or condition not yet revealed.
    static constexpr const char* HiddenText = "**********";

    rx::Observable<EventKey> EventKeyObservable() const override { return _eventKeySubject.AsObservable(); }
    void Construct(EventKey key, int id, const std::string& title, const std::string& text, int section);
    void ConstructFromDailyMode(EventKey key, int id, const std::string& title, const std::string& text,
                                int section, bool isReach, bool isWatched);
    void OnClickEventItem();

    // The row's height for a condition text: ten per line and per 20 UTF-16
    // units, plus 100.
    static float RowHeight(const std::string& text);
    EventKey Key() const { return _eventKey; }
    const std::vector<engine::ComponentHandle<SectionButtonPrefab>>& SectionButtons() const { return _buttons; }

    static void Describe(engine::ComponentType<EventListItemView>& type);

protected:
    void OnDestroy() override;

private:
    void SetRowColor(const char* html);

    EventKey _eventKey = EventKey::EMPTY;
    engine::ComponentHandle<ui::Button> _uiButton;
    engine::ComponentHandle<ui::Text> _numberText;
    engine::ComponentHandle<ui::Text> _titleText;
    engine::ComponentHandle<ui::Text> _conditionText;
    ui::Prefab _sectionButtonPrefab;
    engine::ObjectHandle _buttonContainer;
    engine::ComponentHandle<engine::Component> _shineEffect;
    engine::ComponentHandle<engine::Component> _outline;
    rx::Subject<EventKey> _eventKeySubject;
    std::vector<engine::ComponentHandle<SectionButtonPrefab>> _buttons;
};

}  // namespace vt
