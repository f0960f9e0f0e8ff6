#pragma once
// The HUD's month: the picture of the month art entry named like the month
// text ("睦月", "Jan"). The first entry of that name wins; a name without an
// entry keeps the picture shown before (with one warning per name), since an
// empty plate would say less than last month's.

#include <memory>
#include <set>
#include <string>

#include "adapters/presenters/hud/IMonthDisplayView.hpp"
#include "domain/MonthSpritesData.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"

namespace vt::ui {
class Image;
}

namespace vt {

class MonthDisplayView final : public engine::Component, public IMonthDisplayView {
public:
    void Construct(std::shared_ptr<MonthSpritesData> monthSpritesData);
    void SetText(const std::string& monthText) override;

    static void Describe(engine::ComponentType<MonthDisplayView>& type);

private:
    std::shared_ptr<MonthSpritesData> _monthSpritesData;
    engine::ComponentHandle<ui::Image> _monthImage;
    std::set<std::string> _warned;
};

}  // namespace vt
