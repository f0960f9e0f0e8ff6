/*
 * Stands in for the save and load views by writing calls down as strings and, for a slot card, by
 * applying them to public fields a test can read. A card takes its record first and its event
 * caption second, because a new record wipes the caption. The two classes share no state.
 */
#pragma once
// Recording fakes of the save and load screens' view ports. The slot card
// keeps what a real card shows: the last record (an empty one leaves it), the
// "new" mark, and the event caption.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "adapters/presenters/save/ILoadConfirmDialogView.hpp"
#include "adapters/presenters/save/ILoadView.hpp"
#include "adapters/presenters/save/ISaveConfirmDialogView.hpp"
#include "adapters/presenters/save/ISaveView.hpp"
#include "adapters/presenters/save/ISaveWaitingView.hpp"
#include "adapters/presenters/save/ISlotView.hpp"

namespace vt::fakes {

class FakeSlotView final : public ISlotView {
public:
    explicit FakeSlotView(std::int32_t id) : _id(id) {}

    std::optional<SaveData> Shown;
    bool IsNew = false;
    std::string Caption;
    int ResetCount = 0;
    // Every call by name, in order.
    std::vector<std::string> Calls;

    std::int32_t Id() const override { return _id; }
    void SetSaveData(const SaveData& saveData, bool isNew) override {
        Calls.push_back(isNew ? "SetSaveData new" : "SetSaveData");
        // The call is already logged here, so an ignored empty record still leaves its line in
        // `Calls` while record, mark and caption stay.
        if (saveData.IsEmpty()) {
            return;
        }
        Shown = saveData;
        IsNew = isNew;
        // Needed because a stage without an event returns early below: without this, a free-play
        // record put over an event record would keep the old caption.
        Caption.clear();
    }
    void RemoveNew() override {
        Calls.push_back("RemoveNew");
        IsNew = false;
    }
    void SetEventSaveData(const EventSaveData& saveData, const std::string& eventInfo) override {
        Calls.push_back("SetEventSaveData " + eventInfo);
        if (!saveData.DescribesEvent()) {
            return;
        }
        Caption = eventInfo;
    }
    // Only counted: it adds no line to `Calls` and leaves the shown fields alone.
    void ResetDisplay() override { ++ResetCount; }

private:
    std::int32_t _id;
};

// One override serves all the bases that declare the same signature, so the log gives the order of
// calls but not the interface they came through.
class FakeSaveScreenViews final : public ISaveView,
                                  public ILoadView,
                                  public ISaveConfirmDialogView,
                                  public ILoadConfirmDialogView,
                                  public ISaveWaitingView {
public:
    std::vector<std::string> Calls;

    void Open() override { Calls.push_back("Open"); }
    void SetMessage(std::int32_t number) override {
        Calls.push_back("SetMessage " + std::to_string(number));
    }
    void PopUp() override { Calls.push_back("PopUp"); }
    void Show() override { Calls.push_back("Show"); }
    void ClearMaskShow() override { Calls.push_back("ClearMaskShow"); }
    void Hide() override { Calls.push_back("Hide"); }
};

}  // namespace vt::fakes
