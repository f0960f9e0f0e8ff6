#pragma once
// The endings collection of the achievements screen: one block per character
// with a button per ending title.

#include <string>
#include <vector>

#include "domain/Enumerations.hpp"
#include "rx/Observable.hpp"
#include "rx/Unit.hpp"

namespace vt {

class ISystemEndingsItemContainerView {
public:
    virtual ~ISystemEndingsItemContainerView() = default;
    // Adds one character's block, a title button per title in order, and
    // appends the block's click stream (the tapped title) to `ClickedCollection`.
    virtual void Construct(CharacterEnum character, const std::vector<std::string>& titles) = 0;
    // Removes every block and empties `ClickedCollection`.
    virtual void DestroyAll() = 0;
    // The achievements screen was opened.
    virtual rx::Observable<rx::Unit> OpenObservable() const = 0;
    // One click stream per block, in the order the blocks were added.
    virtual const std::vector<rx::Observable<std::string>>& ClickedCollection() const = 0;
};

}  // namespace vt
