/*
 * Draws the debug console through ImGui with no window and works it with simulated mouse input.
 * One helper owns the ImGui context and runs the frames, and a test tab counts its draws and
 * presses and reports where its button is, so a test draws first and then clicks at that point.
 * ImGui calls need a context, so each test creates the helper before the view and the console.
 */
#include "console/ConsoleView.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <imgui.h>

#include "console/BugReportForm.hpp"
#include "console/DebugConsole.hpp"
#include "console/OptionsTab.hpp"

using vt::console::ConsoleSettings;
using vt::console::ConsoleView;
using vt::console::DebugConsole;

namespace {

// ImGui without a window: frames are laid out and "rendered" into draw lists.
class HeadlessImGui {
public:
    HeadlessImGui() : _context(ImGui::CreateContext()) {
        ImGuiIO& io = ImGui::GetIO();
        // Without a file name ImGui neither loads nor saves window layout, so one run cannot shift
        // the button for the next.
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(1334, 750);
        io.DeltaTime = 1.0F / 60.0F;
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        // Asking for the pixels builds the font atlas, which NewFrame needs when no renderer has
        // done it; the pixels themselves are not used.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    }
    ~HeadlessImGui() { ImGui::DestroyContext(_context); }
    // The destructor destroys the context, so a copy would destroy it a second time.
    HeadlessImGui(const HeadlessImGui&) = delete;
    HeadlessImGui& operator=(const HeadlessImGui&) = delete;

    void Frame(ConsoleView& view, DebugConsole& console) {
        ImGui::NewFrame();
        view.Draw(console);
        ImGui::Render();
    }
    // A press and release at a point, over three frames.
    void Click(ConsoleView& view, DebugConsole& console, ImVec2 at) {
        ImGuiIO& io = ImGui::GetIO();
        // The pointer moves a frame before the press so that ImGui already sees the button as
        // hovered. A button counts as pressed on release, which is why the third frame is needed.
        io.MousePos = at;
        Frame(view, console);
        io.MouseDown[0] = true;
        Frame(view, console);
        io.MouseDown[0] = false;
        Frame(view, console);
    }

private:
    ImGuiContext* _context;
};

// A tab with one button; it remembers where the button was drawn.
class ButtonTab final : public vt::console::IConsoleTab {
public:
    ButtonTab(std::string title, DebugConsole* closes = nullptr) : _title(std::move(title)), _closes(closes) {}
    std::string Title() const override { return _title; }
    void Draw() override {
        ++draws;
        if (ImGui::Button("Press")) {
            ++presses;
            if (_closes != nullptr) {
                // Draw goes on to write to this tab's members after Close returns, so the console
                // must keep the tab alive until the drawing is over.
                _closes->Close();  // as an option that closes the panel does
            }
        }
        // ImGui reports the rectangle of the last item, so this has to come straight after the
        // button and before any other widget.
        centre = ImVec2((ImGui::GetItemRectMin().x + ImGui::GetItemRectMax().x) / 2,
                        (ImGui::GetItemRectMin().y + ImGui::GetItemRectMax().y) / 2);
    }
    int draws = 0;
    int presses = 0;
    ImVec2 centre;

private:
    std::string _title;
    DebugConsole* _closes;
};

ButtonTab& TabAt(DebugConsole& console, std::size_t index) {
    // A missing tab or one of another type throws here instead of giving a bad reference, but the
    // console must have its panel and tabs by then.
    return dynamic_cast<ButtonTab&>(*console.Tabs().at(index));
}

TEST(ConsoleView, DrawsOnlyTheChosenTabAndATapOnItsButtonReachesIt) {
    HeadlessImGui imgui;
    ConsoleView view;
    DebugConsole console(ConsoleSettings{true, false});
    console.AddTab([] { return std::make_unique<ButtonTab>("First"); });
    console.AddTab([] { return std::make_unique<ButtonTab>("Second"); });
    imgui.Frame(view, console);  // hidden: nothing drawn
    console.Show();
    // A few frames let ImGui settle the window's size and position, so that the centre used for
    // the click is where the button stays.
    for (int i = 0; i < 3; ++i) {
        imgui.Frame(view, console);
    }
    EXPECT_GT(TabAt(console, 0).draws, 0);
    EXPECT_EQ(TabAt(console, 1).draws, 0);

    imgui.Click(view, console, TabAt(console, 0).centre);
    EXPECT_EQ(TabAt(console, 0).presses, 1);

    console.SelectTab(1);
    for (int i = 0; i < 3; ++i) {
        imgui.Frame(view, console);
    }
    EXPECT_GT(TabAt(console, 1).draws, 0);
    EXPECT_EQ(console.SelectedTab(), 1U);
}

TEST(ConsoleView, APanelDestroyedFromItsOwnTabGoesAfterTheDrawing) {
    HeadlessImGui imgui;
    ConsoleView view;
    // The second setting is true only in this test, where closing is expected to remove the panel
    // and not just hide it.
    DebugConsole console(ConsoleSettings{true, true});
    console.AddTab([&console] { return std::make_unique<ButtonTab>("Closing", &console); });
    console.Show();
    for (int i = 0; i < 3; ++i) {
        imgui.Frame(view, console);
    }
    // The centre is passed by value, which matters here because the tab it is read from is
    // destroyed during the click.
    imgui.Click(view, console, TabAt(console, 0).centre);
    EXPECT_FALSE(console.IsVisible());
    EXPECT_FALSE(console.HasPanel());
    // The panel must come back after it was destroyed, so the console has to keep the tab's
    // factory and not only the tab that it made.
    console.Show();
    imgui.Frame(view, console);
    EXPECT_TRUE(console.HasPanel());
}

TEST(ConsoleView, DrawsTheOptionsPageAndTheBugReportForm) {
    HeadlessImGui imgui;
    ConsoleView view;
    DebugConsole console(ConsoleSettings{true, false});
    // One option of each of four kinds, so that drawing the page runs through a button, a number,
    // a toggle and a choice. The getters return fixed values and the setters do nothing, as only
    // the drawing is tested.
    struct Page final : vt::console::OptionsTab {
        void Start() override {
            std::vector<vt::console::OptionDefinition> options;
            options.push_back(vt::console::OptionDefinition::Button("Pause", "Pause", 0, [] {}));
            options.push_back(vt::console::OptionDefinition::Integer(
                "Hour", "Time", 1, {0, 23}, [] { return 7; }, [](std::int64_t) {}));
            options.push_back(vt::console::OptionDefinition::Toggle("Flag", "Event", 0, [] { return true; }, [](bool) {}));
            options.push_back(vt::console::OptionDefinition::Choice(
                "Weather", "Weather", 0, {"Sunny", "Rainy"}, [] { return 1; }, [](std::int64_t) {}));
            CreateCategory("All", std::move(options));
            SetNoOptionsNoticeVisible(false);
        }
    };
    struct Form final : vt::console::IConsoleTab {
        vt::console::BugReportForm form;
        std::string Title() const override { return "Bug Report"; }
        void Draw() override { vt::console::DrawBugReportForm(form); }
    };
    console.AddTab([] { return std::make_unique<Page>(); });
    console.AddTab([] {
        auto tab = std::make_unique<Form>();
        // The text is set before the tab is handed over, so the form draws its result line, markup
        // included, from the first frame.
        tab->form.resultText = "Error sending bug report (<b>Server: Unknown Webhook</b>)";
        return tab;
    });
    console.Show();
    for (int i = 0; i < 3; ++i) {
        imgui.Frame(view, console);
    }
    console.SelectTab(1);
    for (int i = 0; i < 3; ++i) {
        imgui.Frame(view, console);
    }
    // The draw data belongs to the last rendered frame, so this looks at the bug report form and
    // not at the options page before it. It shows only that something was drawn, not what.
    EXPECT_GT(ImGui::GetDrawData()->TotalVtxCount, 0);
    // The bold tags are removed and the text between them stays.
    EXPECT_EQ(vt::console::PlainResultText("Error sending bug report (<b>Server: Unknown Webhook</b>)"),
              "Error sending bug report (Server: Unknown Webhook)");
}

}  // namespace
