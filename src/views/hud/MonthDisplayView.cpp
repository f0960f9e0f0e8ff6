/*
 * Looks the month text up in the injected art list and puts the matching sprite on the image. The
 * comparison is exact, so case and spacing count.
 */
#include "views/hud/MonthDisplayView.hpp"

#include <utility>

#include "engine/core/GameObject.hpp"
#include "log/Log.hpp"
#include "ui/widgets/Image.hpp"

namespace vt {

void MonthDisplayView::Construct(std::shared_ptr<MonthSpritesData> monthSpritesData) {
    _monthSpritesData = std::move(monthSpritesData);
}

void MonthDisplayView::SetText(const std::string& monthText) {
    ui::Image* image = _monthImage.Get();
    // Leaving before the lookup keeps `_warned` untouched, so a name is not marked as reported
    // when there was no image to set.
    if (image == nullptr) {
        return;
    }
    if (_monthSpritesData) {
        for (const MonthSprite& entry : _monthSpritesData->monthSpriteList) {
            if (entry.monthsName == monthText) {
                image->SetSprite(entry.image);
                return;
            }
        }
    }
    // Reached with no art injected as well as with no match. insert().second is true only for a
    // name not yet in the set, so a second "Jan" without a picture stays silent.
    if (_warned.insert(monthText).second) {
        log::Warning("{}: the month art has no picture named '{}'; the month shown stays", Owner().Path(),
                     monthText);
    }
}

void MonthDisplayView::Describe(engine::ComponentType<MonthDisplayView>& type) {
    type.Exposes<IMonthDisplayView>()
        .Field("monthImage", &MonthDisplayView::_monthImage)
        .Inject<&MonthDisplayView::Construct>();
}

}  // namespace vt
