#pragma once
// One row of the achievement list: the achievement's title on a button that
// can be tapped only once the achievement is obtained; a tap publishes the
// row's achievement (whose message the screen then shows). Made from a
// template by AchievementItemContainerView.

#include "domain/AchievementItem.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "rx/CompositeDisposable.hpp"
#include "rx/Subject.hpp"

namespace vt::ui {
class Button;
class Text;
}  // namespace vt::ui

namespace vt {

class AchievementItemPrefab final : public engine::Component {
public:
    void Construct(const AchievementItem& content);
    rx::Observable<AchievementItem> Observable() const { return _subject.AsObservable(); }
    // Ends the row's click subscription.
    void Dispose();

    static void Describe(engine::ComponentType<AchievementItemPrefab>& type);

protected:
    void OnDestroy() override;

private:
    rx::Subject<AchievementItem> _subject;
    engine::ComponentHandle<ui::Text> _title;
    engine::ComponentHandle<ui::Button> _uiButton;
    rx::CompositeDisposable _disposable;
};

}  // namespace vt
