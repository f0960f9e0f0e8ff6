#pragma once
// Sends the UI's game events by name.

namespace vt {

class IEventSender {
public:
    virtual ~IEventSender() = default;
    // Sends "BackCharacterDetailed", which takes the UI back to the character
    // detail page.
    virtual void SendBackCharacterDetailed() = 0;
};

}  // namespace vt
