#pragma once
// The view port of a character's figure in a room in free play.

#include "domain/Enumerations.hpp"

namespace vt {

class ICharacterFigureView {
public:
    virtual ~ICharacterFigureView() = default;
    // The character the figure shows.
    virtual CharacterEnum Type() const = 0;
    // Shows the figure (`isShow`) or hides it; `sceneName` is the room the
    // character is in now, which picks how the figure behaves in this room.
    virtual void Construct(bool isShow, SceneName sceneName) = 0;
};

}  // namespace vt
