#pragma once
// The `Cafeteria` table as a prop: a dining table while food is on it.

namespace vt {

class IDiningTableView {
public:
    virtual ~IDiningTableView() = default;
    // On: the table is the `DiningTable` prop; off: the plain `Table` prop.
    virtual void SwitchOn(bool isOn) = 0;
};

}  // namespace vt
