/*
 * Turns the meal flag into one of two prop keys on the table's existing trigger; with no trigger,
 * each call logs a warning and changes nothing.
 */
#include "views/atmosphere/DiningTableView.hpp"

#include "engine/core/GameObject.hpp"
#include "log/Log.hpp"
#include "views/field/TriggerPropView.hpp"

namespace vt {

void DiningTableView::SwitchOn(bool isOn) {
    TriggerPropView* table = _triggerPropView.Get();
    if (table == nullptr) {
        log::Warning("{}: DiningTableView: no table trigger", Owner().Path());
        return;
    }
    table->SetPropKey(isOn ? PropKey::DiningTable : PropKey::Table);
}

void DiningTableView::Describe(engine::ComponentType<DiningTableView>& type) {
    type.Exposes<IDiningTableView>().Field("triggerPropView", &DiningTableView::_triggerPropView);
}

}  // namespace vt
