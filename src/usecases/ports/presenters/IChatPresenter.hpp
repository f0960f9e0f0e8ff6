#pragma once
// The daily chat: the short scenario texts shown when the player talks to a
// character or inspects a prop, collapses or falls asleep.

#include <string>

#include "tasks/Task.hpp"

namespace vt {

class IChatPresenter {
public:
    virtual ~IChatPresenter() = default;
    // Plays the chat texts filed under the key (a `PropKey` or `CharacterEnum`
    // member name, or "Collapse", "FallAsleep"); completes when the player has
    // read them.
    virtual tasks::Task<> DisplayTextsAsync(std::string key) = 0;
    // Closes the chat scenario view.
    virtual void EndScenario() = 0;
};

}  // namespace vt
