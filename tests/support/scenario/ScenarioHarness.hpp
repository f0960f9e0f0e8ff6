#pragma once
// The scenario engine headless, with the real collaborators and fakes only at
// the edges: a manual frame scheduler, texts from memory, a recording
// presentation, records in a temporary data directory and a settable local
// clock. StepFrame() runs one frame in the frame loop's order:
//
//   scheduler.RunUpdate(); engine.Update(); scheduler.RunLateUpdate();
//   scheduler.RunEndOfFrame(); engine.EndFrame()
//
// The transcript holds the presentation's lines and the harness's own (`tap`,
// `pick 1`, `trigger`, `end`), each with its frame.

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "MemoryScenarioAssets.hpp"
#include "RecordingPresentation.hpp"
#include "scenario/ScenarioEngine.hpp"
#include "storage/TemporaryDataDirectory.hpp"
#include "tasks/FrameScheduler.hpp"

namespace vt::scenario::testing {

class ScenarioHarness {
public:
    explicit ScenarioHarness(RecordSettings settings = {})
        : presentation(transcript, [this] { return scheduler.FrameCount(); }),
          records(data, std::move(settings), [this] { return now; }),
          engine(scheduler, presentation, assets, records) {}

    tasks::ManualFrameScheduler scheduler;
    storage::TemporaryDataDirectory data;
    std::vector<std::string> transcript;
    MemoryScenarioAssets assets;
    RecordingPresentation presentation;
    std::chrono::local_seconds now{std::chrono::seconds(1'800'000'000)};
    SaveRecords records;
    ScenarioEngine engine;

    // Runs between the scheduler's late update and the end of the frame, and after it.
    std::function<void()> lateUpdate;
    std::function<void()> endOfFrame;

    static constexpr const char* Root = "mem://";

    // Serves the sheet and chapters (key -> text) and boots, stepping frames
    // until the boot ends. True when it succeeded.
    bool Boot(const std::string& sheet,
              const std::vector<std::pair<std::string, std::string>>& chapters) {
        BookSource source{Root, "params", {}};
        assets.texts[std::string(Root) + "params"] = sheet;
        for (const auto& [key, text] : chapters) {
            source.chapterKeys.push_back(key);
            assets.texts[std::string(Root) + key] = text;
        }
        auto boot = engine.BootAsync(source);
        for (int i = 0; i < 1000 && !boot.IsCompleted(); ++i) {
            scheduler.StepFrame();
        }
        if (!boot.IsCompleted()) {
            return false;
        }
        try {
            boot.Result();
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    void StepFrame(tasks::Duration delta = tasks::ManualFrameScheduler::DefaultFrame) {
        const bool wasEnded = engine.IsEndOfScenario();
        scheduler.BeginFrame(delta);
        scheduler.RunUpdate();
        engine.Update();
        scheduler.RunLateUpdate();
        if (lateUpdate) {
            lateUpdate();
        }
        scheduler.RunEndOfFrame();
        if (endOfFrame) {
            endOfFrame();
        }
        engine.EndFrame();
        if (!wasEnded && engine.IsEndOfScenario()) {
            Note("end");
        }
    }
    void StepFrames(int count) {
        for (int i = 0; i < count; ++i) {
            StepFrame();
        }
    }
    // Steps until the play ends, at most `limit` frames; true when it ended.
    bool RunUntilEnd(int limit = 1000) {
        for (int i = 0; i < limit && !engine.IsEndOfScenario(); ++i) {
            StepFrame();
        }
        return engine.IsEndOfScenario();
    }

    void Play(const std::string& label) {
        Note("play " + label);
        engine.PlayFromLabel(label);
    }
    void Tap() {
        Note("tap");
        engine.Tap();
    }
    void Choose(int index) {
        Note("pick " + std::to_string(index));
        engine.Choose(index);
    }
    void Trigger() {
        Note("trigger");
        engine.SetCustomInputTrigger();
    }
    void Language(TextLanguage language) {
        Note(language == TextLanguage::English ? "language English" : "language Japanese");
        engine.SetLanguage(language);
    }

    // The frame's next line comes from the harness.
    void Note(const std::string& text) { presentation.Line(text); }

    // The table as sorted `name=type value` lines.
    std::vector<std::string> TableLines() const {
        std::vector<std::string> lines;
        for (const auto& [name, value] : engine_params().Entries()) {
            lines.push_back("table " + name + "=" + std::string(ParamTypeName(TypeOfValue(value))) +
                            " " + Quoted(FormatValue(value)));
        }
        return lines;
    }

    std::string Transcript(bool withTable = true) const {
        std::string text;
        for (const auto& line : transcript) {
            text += line + "\n";
        }
        if (withTable) {
            for (const auto& line : TableLines()) {
                text += line + "\n";
            }
        }
        return text;
    }

private:
    const ParameterTable& engine_params() const {
        return const_cast<ScenarioEngine&>(engine).Params();
    }
};

}  // namespace vt::scenario::testing
