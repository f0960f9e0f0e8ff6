#pragma once
// A component that shows text of its own that the text collector cannot read
// off a text widget (a generated caption, a table of names): it hands that
// text over so the font subset covers it too.

#include <string>

namespace vt::debug {

class IHaveText {
public:
    virtual ~IHaveText() = default;
    virtual std::string Text() const = 0;
};

}  // namespace vt::debug
