#pragma once
// The scenario player. It boots the book from the assets, plays one scenario at
// a time (chats and events alike), runs its rows each frame until one waits,
// and keeps the snapshot that save records store. It reaches the screen only
// through IScenarioPresentation and the game only through the command hook, the
// parameter table and the custom input trigger.
//
// The frame loop drives it (the engine's after-update and frame-end hooks;
// ScenarioHarness in tests):
//
//   input and UI callbacks; scheduler.RunUpdate(); engine.Update();
//   scheduler.RunLateUpdate(); rendering; scheduler.RunEndOfFrame(); engine.EndFrame()
//
// It is no poller of the scheduler on purpose: a command waiting on a poller
// added later would release the trigger after the engine had looked, and the
// end of the frame would clear it.
//
// The custom input trigger is a per-frame flag. `SetCustomInputTrigger()`
// raises it; a `WaitCustom` that finds it raised goes on and lowers it, so two
// waits need two releases. `EndFrame()` lowers it, so a release never carries
// into a later wait, except that one raised after this frame's `Update()` (in
// late update or at the end of the frame) is kept for the next frame's
// `Update()` and lowered after that. A `WaitCustom` notices the trigger while
// the player is paused and goes on once it is resumed.
//
// Main thread only. The engine belongs to the Scenario scene, which lives for
// the whole run, so it outlives every command's task.

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "scenario/ICommand.hpp"
#include "scenario/ICommandHost.hpp"
#include "scenario/IScenarioAssets.hpp"
#include "scenario/IScenarioPresentation.hpp"
#include "scenario/ParameterSheet.hpp"
#include "scenario/ParameterTable.hpp"
#include "scenario/PlaySnapshot.hpp"
#include "scenario/SaveRecords.hpp"
#include "scenario/ScenarioBook.hpp"
#include "tasks/Cancellation.hpp"
#include "tasks/FrameScheduler.hpp"
#include "tasks/Task.hpp"

namespace vt::scenario {

// A page left or a pick made, in both languages; the backlog screen shows the current one.
struct BacklogEntry {
    std::array<std::string, 2> speaker;  // by TextLanguage
    std::array<std::string, 2> text;
    bool isChoice = false;

    const std::string& Speaker(TextLanguage language) const {
        return speaker[static_cast<std::size_t>(language)];
    }
    const std::string& Text(TextLanguage language) const {
        return text[static_cast<std::size_t>(language)];
    }
};

class ScenarioEngine final : public ICommandHost {
public:
    static constexpr std::size_t BacklogCapacity = 100;
    static constexpr int MaxCallDepth = 32;
    static constexpr int MaxRowsPerUpdate = 10000;

    ScenarioEngine(tasks::FrameScheduler& scheduler, IScenarioPresentation& presentation,
                   IScenarioAssets& assets, SaveRecords& records);
    ~ScenarioEngine();
    ScenarioEngine(const ScenarioEngine&) = delete;
    ScenarioEngine& operator=(const ScenarioEngine&) = delete;

    // Once, before BootAsync.
    void SetCommandHook(CommandHook hook);

    // Loads the sheet and every chapter at once and builds the book, chapters in
    // list order whatever order their downloads end in. A text that fails is
    // asked again after 1 s and 2 s; if it still fails this throws BookLoadError
    // naming the keys, and a later BootAsync asks only for what is missing.
    tasks::Task<> BootAsync(BookSource source);
    bool IsBootLoading() const { return _bootLoading; }
    bool IsBooted() const { return _booted; }
    bool IsLoading() const { return _state == State::Loading; }
    bool DownloadsFinished() const { return _assets.DownloadsFinished(); }
    const ScenarioBook& Book() const { return _book; }

    bool HasLabel(std::string_view label) const { return _book.HasLabel(label); }
    // Ends what plays (stage cleared), clears the call stack and the pause, and
    // marks the new play running before it returns; its rows first run in the
    // next Update(). An unknown label, or a call before the boot has finished,
    // is logged and leaves the player ended.
    void PlayFromLabel(std::string_view label);
    // The new-game reset: table to defaults, backlog cleared, play ended.
    void GameStart();
    void EndScenario();
    bool IsEndOfScenario() const { return _state == State::Ended; }
    // Completes when the play running now ends (at once when none runs).
    tasks::Task<> WaitEndAsync(tasks::CancellationToken token = {});

    void Pause() { _paused = true; }
    void Resume() { _paused = false; }
    bool IsPaused() const { return _paused; }
    bool IsWaitingForInput() const { return _state == State::Running && _wait == Wait::Tap; }
    bool IsWaitingForChoice() const { return _state == State::Running && _wait == Wait::Choice; }
    // From the views: a tap the message window passes on, a pick of the captions shown.
    void Tap();
    void Choose(int index);

    void SetSkip(bool on) { _skip = on; }
    bool IsSkipping() const override { return _skip; }
    void SetAutoPage(bool on) { _autoPage = on; }
    bool IsAutoPage() const { return _autoPage; }
    // Shows the current page again from the other column at once.
    void SetLanguage(TextLanguage language);
    TextLanguage Language() const { return _language; }
    void SetVolume(SoundChannel channel, float volume);
    float Volume(SoundChannel channel) const { return _volumes[static_cast<std::size_t>(channel)]; }
    const std::deque<BacklogEntry>& Backlog() const { return _backlog; }

    void Update();
    void EndFrame();

    // ICommandHost
    ParameterTable& Params() override { return _params; }
    std::int64_t EvaluateInt(std::string_view text) override;
    void SetCustomInputTrigger() override;
    bool IsCustomInputTriggerRaised() const { return _trigger; }

    // Records. Null until the current play has reached a tap wait or a choice.
    const PlaySnapshot* Snapshot() const { return _snapshot ? &*_snapshot : nullptr; }
    SaveRecords& Records() { return _records; }
    // Writes the snapshot into record n; false (nothing written) without one or on failure.
    bool WriteRecord(int number);
    bool QuickSave();
    bool QuickLoad();
    // Resumes the record's play; a failed check is logged, changes nothing and answers false.
    bool Restore(const SaveRecord& record);

    // The engine's own clock: scaled frame time, standing still while paused.
    tasks::Duration Clock() const { return _clock; }

private:
    enum class State : std::uint8_t { Ended, Loading, Running };
    enum class Wait : std::uint8_t { None, Tap, Timer, Choice, Custom };
    struct Frame {
        std::int32_t block = 0;
        std::int32_t pc = 0;
    };
    struct Page {
        std::array<std::string, 2> speaker;
        std::array<std::string, 2> text;
        std::int32_t start = -1;  // book row where it began; -1: no page shown
        bool waitsForTap = false;
        bool joinNext = false;  // the next text joins this page
        bool newLine = false;   // ... on a new line
    };
    struct Option {
        std::array<std::string, 2> caption;
        std::string label;
    };

    tasks::Task<std::string> LoadTextAsync(std::string key, std::string address);
    void BuildBook();
    void StartPlay(std::int32_t block, std::int32_t pc);
    void EndPlay(std::string_view reason);
    bool ResolveWait();
    void RunRows();
    void RunRow(const BookRow& row);
    bool JumpTo(const std::string& label, const Row& from);
    void ShowText(const Row& row, bool show);
    void LeavePage();
    void PushBacklog(BacklogEntry entry);
    void ShowCurrentPage();
    void ShowCurrentChoices();
    void TakeSnapshot(std::int32_t pageStartRow);
    std::uint32_t RowCheck(std::int32_t from, std::int32_t to) const;
    std::string InsertParams(std::string_view text, const Row& row) const;
    float Seconds(const Row& row, Arg arg, float fallback) const;
    void WaitFor(float seconds);

    tasks::FrameScheduler& _scheduler;
    IScenarioPresentation& _presentation;
    IScenarioAssets& _assets;
    SaveRecords& _records;
    CommandHook _hook;

    // The book and what it was built from.
    ParameterSheet _sheet;
    bool _haveSheet = false;
    std::vector<std::string> _chapterKeys;
    std::unordered_map<std::string, std::shared_ptr<const Chapter>> _chapters;
    ScenarioBook _book;
    bool _bootLoading = false;
    bool _booted = false;

    ParameterTable _params;

    // The play.
    State _state = State::Ended;
    Wait _wait = Wait::None;
    bool _paused = false;
    std::uint64_t _generation = 0;
    std::int32_t _block = 0;
    std::int32_t _pc = 0;
    std::vector<Frame> _calls;
    tasks::Task<> _preload;
    tasks::Duration _clock{0};
    tasks::Duration _waitUntil{0};
    bool _waitHasLimit = false;
    std::uint64_t _updates = 0;
    std::uint64_t _waitStartedAt = 0;  // the Update() count when the wait began
    const Row* _runningRow = nullptr;

    // The custom input trigger (see the header's opening).
    bool _trigger = false;
    bool _triggerForNextUpdate = false;
    bool _triggerCarried = false;
    bool _updatedThisFrame = false;
    bool _customReleased = false;

    Page _page;
    std::vector<Option> _options;
    std::int32_t _choiceEnd = 0;
    StageState _stage;
    std::optional<PlaySnapshot> _snapshot;
    std::deque<BacklogEntry> _backlog;

    bool _skip = false;
    bool _autoPage = false;
    TextLanguage _language = TextLanguage::Japanese;
    std::array<float, 4> _volumes{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace vt::scenario
