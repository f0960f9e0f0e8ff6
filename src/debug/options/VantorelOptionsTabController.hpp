#pragma once
// The debug console's options page for this game: the options of
// VantorelOptions grouped by category (in the order the categories first
// appear: Pause, RandomTouch, Hp, Time, Weather, Interest, Event), each group's
// options in sort order. While the page is shown the world is paused, so a
// value read off the page does not run away under the tester's eyes; hiding
// the page in any way (closing or destroying the panel, another tab) resumes.
//
// Without an options object the page lists nothing, keeps its notice and
// fires no signals.

#include <memory>

#include "console/OptionsTab.hpp"

namespace vt::debug {

class VantorelOptions;

class VantorelOptionsTabController final : public console::OptionsTab {
public:
    explicit VantorelOptionsTabController(std::shared_ptr<VantorelOptions> vantorelOptions);

    void Start() override;
    void Shown() override;
    void Hidden() override;

protected:
    void Populate();

private:
    std::shared_ptr<VantorelOptions> _vantorelOptions;
};

}  // namespace vt::debug
