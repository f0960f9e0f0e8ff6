#pragma once
// The Cafeteria's table as a prop: while a meal stands on it, its trigger
// reports the `DiningTable` prop (eat), otherwise the plain `Table`.
//
// Scene component of the Cafeteria, bound as IDiningTableView.

#include "adapters/presenters/atmosphere/IDiningTableView.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"

namespace vt {

class TriggerPropView;

class DiningTableView final : public engine::Component, public IDiningTableView {
public:
    void SwitchOn(bool isOn) override;

    static void Describe(engine::ComponentType<DiningTableView>& type);

private:
    engine::ComponentHandle<TriggerPropView> _triggerPropView;
};

}  // namespace vt
