// The scenario engine's speed budget: loading a 10,000-row chapter (< 20 ms),
// evaluating a parsed condition (< 200 ns) and one Update() of a play that
// waits for a tap (< 1 us).
#include <benchmark/benchmark.h>

#include <string>

#include "log/Log.hpp"
#include "scenario/Chapter.hpp"
#include "scenario/Expression.hpp"
#include "scenario/ParameterSheet.hpp"
#include "scenario/ParameterTable.hpp"
#include "scenario/ScenarioBook.hpp"
#include "scenario/ScenarioEngine.hpp"
#include "storage/TemporaryDataDirectory.hpp"
#include "tasks/FrameScheduler.hpp"

namespace {

using namespace vt;
using namespace vt::scenario;

// A chapter as writers make them: labels every 50 rows, pages in both
// languages, branches, parameters and pictures.
std::string TenThousandRows() {
    std::string text = "Command\tArg1\tArg2\tArg3\tName\tEnglishName\tText\tEnglish\tPage\n";
    int rows = 0;
    // The row limit is tested here and again in the inner loop, so the total stops at exactly
    // 10,000 even if the last block were cut short. With one label and 49 rows a block, that takes
    // 200 blocks.
    for (int block = 0; rows < 10000; ++block) {
        text += "*Label" + std::to_string(block) + "\n";
        ++rows;
        // 49 is seven full rounds of the seven-row pattern, so the If opened at remainder 0 meets
        // its EndIf at remainder 3 before the next label. A count of 50 would end each block on an
        // open If.
        for (int i = 0; i < 49 && rows < 10000; ++i, ++rows) {
            switch (i % 7) {
                case 0:
                    text += "If\thp >= " + std::to_string(i) + " && !met_ebisu\n";
                    break;
                case 3:
                    text += "EndIf\n";
                    break;
                case 4:
                    text += "Param\tcount\tcount + 1\n";
                    break;
                case 5:
                    text += "Bg\troom" + std::to_string(i) + ".png\t0.5\n";
                    break;
                default:
                    // The four leading tabs leave Command and the three arguments empty, which
                    // makes this a text row; the last tab leaves Page empty. Remainders 1 and 2
                    // fall inside the If, 6 after the EndIf.
                    text +=
                        "\t\t\t\tえびす\tEbisu\t今日もいい天気ですね、{player_name}さん。\t"
                        "What a fine day again, {player_name}.\t\n";
                    break;
            }
        }
    }
    return text;
}

// Declares the parameters that the generated chapter and the measured condition name, plus 300
// flags so that lookups run against a table of 304 entries.
ParameterSheet BenchSheet() {
    std::string text =
        "Name\tType\tDefault\nhp\tint\t100\nmet_ebisu\tbool\tfalse\ncount\tint\t0\n"
        "player_name\tstring\tTaro\n";
    for (int i = 0; i < 300; ++i) {
        text += "V_EVENT_FLAG_" + std::to_string(i) + "\tbool\tfalse\n";
    }
    return ParameterSheet::Parse(text, "params.tsv");
}

// Text and sheet are built once, outside the timing. Each iteration parses the chapter and builds
// a new book, and the release of both at the end of the loop body is timed too.
void BM_LoadChapter10k(benchmark::State& state) {
    log::SetConsoleEnabled(false);
    const std::string text = TenThousandRows();
    const ParameterSheet sheet = BenchSheet();
    for (auto _ : state) {
        auto chapter = std::make_shared<const Chapter>(Chapter::Parse(text, "chapter.tsv"));
        ScenarioBook book;
        book.Build(sheet, {chapter}, {});
        benchmark::DoNotOptimize(book.RowCount());
    }
}
BENCHMARK(BM_LoadChapter10k)->Unit(benchmark::kMillisecond);

void BM_EvaluateParsedCondition(benchmark::State& state) {
    const ParameterTable table(BenchSheet());
    // With the sheet's defaults all three operands are true (100 >= 50, !false, false == false),
    // so no && can stop early and the whole condition is evaluated. Parsing stays outside the
    // loop.
    const Expression condition =
        Expression::Parse("hp >= 50 && !met_ebisu && V_EVENT_FLAG_120 == false");
    for (auto _ : state) {
        benchmark::DoNotOptimize(EvaluateBool(condition, table));
    }
}
BENCHMARK(BM_EvaluateParsedCondition);

class NullPresentation final : public IScenarioPresentation {
public:
    tasks::Task<> PreloadAsync(std::vector<std::string>) override { co_return; }
    void ShowPage(const PageView&) override {}
    void SetWindowVisible(bool) override {}
    void ShowChoices(const std::vector<std::string>&) override {}
    void HideChoices() override {}
    void ShowBackground(const std::string&, float) override {}
    void ShowCharacter(const std::string&, const std::string&, float, float) override {}
    void HideCharacter(const std::string&, float) override {}
    void ScreenFade(bool, const std::string&, float) override {}
    void PlayMusic(const std::string&, bool, float) override {}
    void StopMusic(float) override {}
    void PlaySound(const std::string&, bool) override {}
    void StopSound(const std::string&) override {}
    void PlayAmbience(const std::string&) override {}
    void StopAmbience(float) override {}
    void SetVolume(SoundChannel, float) override {}
    void ClearStage() override {}
};

// Answers from memory without awaiting anything. Any address other than "params" gets the same
// small chapter: the label Talk and one page of text.
class TextAssets final : public IScenarioAssets {
public:
    tasks::Task<std::string> LoadTextAsync(std::string address) override {
        if (address == "params") {
            co_return std::string("Name\tType\tDefault\nhp\tint\t100\n");
        }
        co_return std::string("Command\tText\n*Talk\n\tおはよう\n");
    }
    bool DownloadsFinished() const override { return true; }
};

void BM_UpdateOfAWaitingPlay(benchmark::State& state) {
    tasks::ManualFrameScheduler scheduler;
    NullPresentation presentation;
    TextAssets assets;
    storage::TemporaryDataDirectory data;
    // The clock always returns the zero time, so nothing here depends on the time of day.
    SaveRecords records(data, {}, [] { return std::chrono::local_seconds{}; });
    ScenarioEngine engine(scheduler, presentation, assets, records);
    // The result is taken at once, with no frame stepped, so the boot must be able to finish
    // without the scheduler. Presentation and assets that waited for a frame would break this.
    engine.BootAsync({"", "params", {"chapter"}}).Result();
    engine.PlayFromLabel("Talk");
    // One full frame runs before the timing, so that starting the play and showing its page are
    // not part of the measured updates.
    scheduler.StepFrame();
    engine.Update();
    engine.EndFrame();
    for (auto _ : state) {
        engine.Update();
        engine.EndFrame();
    }
    // Checked after the loop, where it costs no measured time: a play that had ended or never
    // started would otherwise report a time for the wrong state.
    if (!engine.IsWaitingForInput()) {
        state.SkipWithError("the play does not wait for a tap");
    }
}
BENCHMARK(BM_UpdateOfAWaitingPlay);

}  // namespace
