/*
 * Checks that a scrolling list of ten items reuses a few cells and comes to rest on a cell edge.
 * ListWorld registers the test's cell and list types, loads a scene that uses them, then hands
 * over the shared Refills counter and the items. Each refill of a cell raises that counter, so a
 * test can tell reuse from needless work, while Shown reads which items are visible.
 */
#include "ui/views/ScrollList.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "support/engine/EngineHarness.hpp"
#include "ui/events/EventSystem.hpp"

using vt::test::EngineHarness;

namespace {

// Cells show a number; the test counts how often cells are refilled.
struct Refills {
    int count = 0;
};

// Keeps the item it was last given, so that Shown can read it back. UpdateContent dereferences the
// context without a check, so the list needs one before it fills cells.
class NumberCell final : public vt::ui::ScrollListCell<int, Refills> {
public:
    void UpdateContent(const int& item) override {
        shown = item;
        ++GetContext()->count;
    }
    int shown = -1;
};

class NumberList final : public vt::ui::ScrollList<int, Refills> {
public:
    static void Describe(vt::engine::ComponentType<NumberList>& type) { DescribeList(type); }
};

// A list 300 units high of cells 100 high.
constexpr const char* ListScene = R"({ "scene": "Save", "objects": [
  { "id": "canvas", "name": "Canvas", "layer": "UI", "components": [ { "type": "Canvas" } ] },
  { "id": "list", "parent": "canvas", "name": "List", "layer": "UI",
    "rect": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [100, 100], "sizeDelta": [400, 300] },
    "components": [ { "type": "Image" }, { "type": "RectMask" },
                    { "type": "NumberList", "fields": { "cellTemplate": "templates/NumberCell", "cellSize": 100,
                                                        "snap": true, "snapSeconds": 0.2 } } ] },
  { "id": "content", "parent": "list", "name": "Content", "layer": "UI" } ] })";

constexpr const char* CellTemplate = R"({ "objects": [
  { "id": "cell", "name": "Cell", "layer": "UI",
    "components": [ { "type": "Image" }, { "type": "NumberCell" } ] } ] })";

struct ListWorld {
    EngineHarness harness;
    NumberList* list = nullptr;
    std::shared_ptr<Refills> refills = std::make_shared<Refills>();

    ListWorld() {
        // The scene refers to both types by name and to the cell template by path, so all of them
        // are in place before Load.
        harness.Registry().Register<NumberCell>("NumberCell");
        harness.Registry().Register<NumberList>("NumberList");
        harness.AddFile("templates/NumberCell.json", CellTemplate);
        harness.AddScene("Save", ListScene);
        EXPECT_NE(harness.Load("Save"), nullptr);
        harness.Step();
        list = harness.Find("Save/Canvas/List")->Get<NumberList>();
        // The context goes in before the items, so that the first fill is already counted in this
        // object.
        list->SetContext(refills);
        std::vector<int> items;
        for (int i = 0; i < 10; ++i) {
            // Values are ten times the index, so 70 in a result stands for item 7.
            items.push_back(i * 10);
        }
        list->UpdateContent(items);
        harness.Step();
    }
    std::vector<int> Shown() {
        std::vector<int> shown;
        for (const auto& handle : list->Cells()) {
            // Cells that are gone or inactive are left out, which is how a spare cell at the end
            // of the list goes unseen.
            if (auto* cell = handle.Get(); cell != nullptr && cell->ActiveInHierarchy()) {
                shown.push_back(cell->Get<NumberCell>()->shown);
            }
        }
        // A reused cell keeps its place in Cells() while its item changes, so the values are
        // sorted before they are compared.
        std::sort(shown.begin(), shown.end());
        return shown;
    }
};

TEST(ScrollList, RecyclesAsFewCellsAsTheViewportNeeds) {
    ListWorld world;
    // Three cells of 100 fill the height of 300, and a fourth covers the view when it stands
    // between two cells. The largest offset is 10 * 100 - 300 = 700.
    EXPECT_EQ(world.list->Cells().size(), 4U);
    EXPECT_EQ(world.Shown(), (std::vector<int>{0, 10, 20, 30}));
    EXPECT_FLOAT_EQ(world.list->MaxOffset(), 700);

    // Taken after the first fill, so that the difference counts the scroll alone.
    const int before = world.refills->count;
    world.list->UpdatePosition(100.0F / 700.0F);  // one cell on: one cell refilled
    EXPECT_EQ(world.Shown(), (std::vector<int>{10, 20, 30, 40}));
    EXPECT_EQ(world.refills->count, before + 1);

    world.list->UpdatePosition(1);
    // At the end items 7 to 9 fill the view and the fourth cell has no item to show.
    EXPECT_EQ(world.Shown(), (std::vector<int>{70, 80, 90}));
    EXPECT_EQ(world.list->Cells().size(), 4U);
    world.harness.Step();
    // The cell of item 70 stands 700 units up the content, which has moved 700 up.
    const auto* drawn = world.harness.LastFrame().Find("Save/Canvas/List/Content/Cell");
    ASSERT_NE(drawn, nullptr);
    EXPECT_TRUE(drawn->clipped);
    EXPECT_EQ(drawn->clipRect, (vt::engine::RectF{100, 100, 400, 300}));
}

TEST(ScrollList, SnapsToTheNearestCellAfterADrag) {
    ListWorld world;
    auto& events = world.harness.Ui().Events();
    events.PointerDown(0, {300, 200});
    events.PointerMove(0, {300, 220});
    // The offset follows the whole way from the press: 330 - 200 = 130, with the 20 of the first
    // move included.
    events.PointerMove(0, {300, 330});  // 130 up in all
    EXPECT_FLOAT_EQ(world.list->Offset(), 130);
    events.PointerUp(0, {300, 330});
    // 300 ms outlasts the 0.2 s snap. Offset 130 is 1.3 cells, so it settles on cell 1 at 100.
    world.harness.Advance(300);
    EXPECT_FLOAT_EQ(world.list->Offset(), 100);
    EXPECT_EQ(world.list->NearestIndex(), 1);

    // Cell 9 begins at 900, beyond the largest offset of 700.
    world.list->ScrollTo(9, 0.5F);  // the end stops it at the last full page
    world.harness.Advance(600);
    EXPECT_FLOAT_EQ(world.list->Offset(), 700);
    EXPECT_FLOAT_EQ(world.list->NormalizedPosition(), 1);
}

}  // namespace
