#pragma once
// An event row of the ending screen's list of the year's events: its title.

#include <string>

#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"

namespace vt::ui {
class Text;
}

namespace vt {

class EndingListItem final : public engine::Component {
public:
    void Construct(const std::string& title);

    static void Describe(engine::ComponentType<EndingListItem>& type);

private:
    engine::ComponentHandle<ui::Text> _endingTitleText;
};

}  // namespace vt
