/*
 * Loads the scenario texts, plays the book frame by frame, and saves and restores running plays. A
 * play is a position (_block and _pc), a stack of callers, a state and a wait. Update moves the
 * clock, sees whether the wait is over and runs rows until one waits or the play ends; EndFrame
 * has to follow it in each frame, as the input trigger's life spans both. PlayFromLabel and
 * Restore refuse until a boot has succeeded. Both pass through EndPlay before StartPlay, so the
 * old page, stage and callers are gone when the new play begins.
 */
#include "scenario/ScenarioEngine.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "log/Log.hpp"
#include "scenario/Expression.hpp"
#include "scenario/Utf8Text.hpp"
#include "tasks/Awaiters.hpp"

namespace vt::scenario {

namespace {

std::string JoinKeys(const std::vector<std::string>& keys) {
    std::string joined;
    for (const auto& key : keys) {
        joined += joined.empty() ? "" : ", ";
        joined += key;
    }
    return joined;
}

// The place of a book key in messages: the key's last part with the extension
// the writers know the file by.
std::string ChapterFileName(const std::string& key) {
    const auto slash = key.find_last_of('/');
    // "story/chapter07" and "chapter07" both give "chapter07.tsv".
    return (slash == std::string::npos ? key : key.substr(slash + 1)) + ".tsv";
}

}  // namespace

// The base class is initialized before the member, so the message is joined from the keys before
// they are moved away.
BookLoadError::BookLoadError(std::vector<std::string> keys)
    : std::runtime_error("Scenario texts could not be loaded: " + JoinKeys(keys)),
      _keys(std::move(keys)) {}

ScenarioEngine::ScenarioEngine(tasks::FrameScheduler& scheduler,
                               IScenarioPresentation& presentation, IScenarioAssets& assets,
                               SaveRecords& records)
    : _scheduler(scheduler), _presentation(presentation), _assets(assets), _records(records) {}

ScenarioEngine::~ScenarioEngine() = default;

// BuildBook is where the hook reaches the book, so rows already built keep the commands they have.
void ScenarioEngine::SetCommandHook(CommandHook hook) {
    if (_booted || _bootLoading) {
        log::Warning("The scenario command hook is set after the boot; it serves the next boot");
    }
    _hook = std::move(hook);
}

// --- boot ----------------------------------------------------------------------

tasks::Task<std::string> ScenarioEngine::LoadTextAsync(std::string key, std::string address) {
    // Two more tries, after 1 s and 2 s of real time: a boot is not slowed by the game's time
    // scale.
    constexpr std::array<int, 2> retryDelays{1, 2};
    // Attempt 0 fails and waits 1 s, attempt 1 fails and waits 2 s, attempt 2 equals the number of
    // delays and gives up: three tries.
    for (std::size_t attempt = 0;; ++attempt) {
        // The message is carried out of the handler because C++ does not allow co_await inside a
        // catch block, and the delay below has to be awaited.
        std::string failure;
        try {
            // Awaited inside the try, so that a failed load is caught here and not by the caller.
            co_return co_await _assets.LoadTextAsync(address);
        } catch (const tasks::OperationCanceledException&) {
            // Cancellation is not a load failure: it goes straight up without another try.
            throw;
        } catch (const std::exception& error) {
            failure = error.what();
        }
        if (attempt == retryDelays.size()) {
            log::Warning("Scenario text \"{}\" failed to load after {} tries: {}", key, attempt + 1,
                         failure);
            throw std::runtime_error(failure);
        }
        log::Warning("Scenario text \"{}\" failed to load ({}); asking again in {} s", key, failure,
                     retryDelays[attempt]);
        co_await tasks::Delay(_scheduler, std::chrono::seconds(retryDelays[attempt]), {},
                              tasks::TimeKind::Unscaled);
    }
}

tasks::Task<> ScenarioEngine::BootAsync(BookSource source) {
    if (_bootLoading) {
        log::Warning("A scenario boot was asked for while one runs; it is ignored");
        co_return;
    }
    _bootLoading = true;
    // The destructor clears the flag however the coroutine ends, including by a failure or a
    // cancellation. Otherwise later boots would be ignored as if one were still running.
    struct EndLoading {
        bool& flag;
        ~EndLoading() { flag = false; }
    } endLoading{_bootLoading};

    _chapterKeys = source.chapterKeys;
    // Every missing text is asked for at once, then awaited in book order.
    std::optional<tasks::Task<std::string>> sheetLoad;
    // Texts that arrived in an earlier boot are kept, so a repeated boot asks just for those still
    // missing.
    if (!_haveSheet) {
        sheetLoad.emplace(LoadTextAsync(source.sheetKey, source.rootAddress + source.sheetKey));
    }
    std::vector<std::pair<std::string, tasks::Task<std::string>>> loads;
    for (const auto& key : source.chapterKeys) {
        if (!_chapters.contains(key)) {
            loads.emplace_back(key, LoadTextAsync(key, source.rootAddress + key));
        }
    }
    std::vector<std::string> failed;
    if (sheetLoad) {
        try {
            const std::string text = co_await *sheetLoad;
            _sheet = ParameterSheet::Parse(text, ChapterFileName(source.sheetKey));
            _haveSheet = true;
        } catch (const tasks::OperationCanceledException&) {
            throw;
        } catch (const std::exception&) {
            // Failures are gathered instead of thrown at once, so the remaining texts are still
            // awaited and kept, and the final error can name each missing key. An exception from
            // parsing counts as a failure too.
            failed.push_back(source.sheetKey);
        }
    }
    for (auto& [key, load] : loads) {
        try {
            const std::string text = co_await load;
            _chapters[key] =
                std::make_shared<const Chapter>(Chapter::Parse(text, ChapterFileName(key)));
        } catch (const tasks::OperationCanceledException&) {
            throw;
        } catch (const std::exception&) {
            failed.push_back(key);
        }
    }
    // The book is built from what arrived even when something is missing, and then the error is
    // thrown. _booted is set after a full load, so a first boot with gaps leaves PlayFromLabel and
    // Restore refusing.
    BuildBook();
    if (!failed.empty()) {
        throw BookLoadError(std::move(failed));
    }
    _booted = true;
}

void ScenarioEngine::BuildBook() {
    std::vector<std::shared_ptr<const Chapter>> chapters;
    for (const auto& key : _chapterKeys) {
        const auto found = _chapters.find(key);
        // Book order comes from _chapterKeys; a chapter that failed to load is left out.
        if (found != _chapters.end()) {
            chapters.push_back(found->second);
        }
    }
    // The play must end before the rebuild, since _block, _pc and the callers are indexes into the
    // old rows.
    EndPlay("the book is rebuilt");
    _book.Build(_sheet, std::move(chapters), _hook);
    // A reboot that brings the sheet keeps the values the game has set meanwhile.
    ParameterTable fresh(_sheet);
    if (_params.Size() == 0) {
        _params = std::move(fresh);
    } else {
        // The current values are turned into bytes before the table is replaced, then loaded over
        // the fresh defaults.
        const auto bytes = _params.ToBytes();
        _params = std::move(fresh);
        try {
            _params.Load(bytes);
        } catch (const ParamBytesError& error) {
            log::Warning("Scenario parameters set before the boot are lost: {}", error.what());
        }
    }
}

// --- plays -----------------------------------------------------------------------

void ScenarioEngine::PlayFromLabel(std::string_view label) {
    // The current play ends even if the label then turns out to be unknown or the boot is not
    // finished.
    EndPlay("another play starts");
    _calls.clear();
    _paused = false;
    // With no snapshot, WriteRecord returns false until the new play has taken one.
    _snapshot.reset();
    if (!_booted) {
        log::Warning("Scenario label \"{}\" cannot play before the boot has finished", label);
        return;
    }
    const std::int32_t block = _book.FindBlock(label);
    if (block < 0) {
        log::Warning("Scenario label \"{}\" is not in the book; nothing plays", label);
        return;
    }
    // StartPlay sets Running, so Loading has to be set after it. While Loading, Update holds the
    // rows back until the preload is done; a block that names no files starts at the next Update.
    StartPlay(block, _book.Block(block).begin);
    const auto& files = _book.Block(block).files;
    if (!files.empty()) {
        _state = State::Loading;
        _preload = _presentation.PreloadAsync(files);
    }
}

// Callers and pause are left as they are: PlayFromLabel clears them beforehand, while Restore
// fills the callers in afterwards.
void ScenarioEngine::StartPlay(std::int32_t block, std::int32_t pc) {
    // A new number lets WaitEndAsync notice that the play it waits for has been replaced.
    ++_generation;
    _state = State::Running;
    _wait = Wait::None;
    _block = block;
    _pc = pc;
    _page = {};
    _options.clear();
    _customReleased = false;
}

void ScenarioEngine::GameStart() {
    EndPlay("a new game starts");
    _calls.clear();
    _paused = false;
    _snapshot.reset();
    _params.ResetToDefaults();
    // This comes after EndPlay, which pushes the open page to the backlog; the other way round,
    // the old game's last page would show up in the new one.
    _backlog.clear();
}

void ScenarioEngine::EndScenario() {
    EndPlay({});
}

// Does nothing when the play has already ended. An empty reason means a normal end and is not
// logged. The snapshot is kept, so the last one can still be saved afterwards.
void ScenarioEngine::EndPlay(std::string_view reason) {
    if (_state == State::Ended) {
        return;
    }
    if (!reason.empty()) {
        log::Info("Scenario play ends: {}", reason);
    }
    // The open page goes to the backlog here, so the last page of a play can still be read there.
    LeavePage();
    _state = State::Ended;
    _wait = Wait::None;
    _calls.clear();
    _options.clear();
    _stage = {};
    _customReleased = false;
    _presentation.ClearStage();
}

tasks::Task<> ScenarioEngine::WaitEndAsync(tasks::CancellationToken token) {
    if (IsEndOfScenario()) {
        co_return;
    }
    // The state alone is not enough: a play may end and another start between two checks, and the
    // state would then read as running. The changed generation still completes the wait.
    const std::uint64_t generation = _generation;
    auto ended = [this, generation] { return _state == State::Ended || _generation != generation; };
    co_await tasks::WaitUntil(_scheduler, ended, std::move(token));
}

// --- input -----------------------------------------------------------------------

void ScenarioEngine::Tap() {
    if (_paused || !IsWaitingForInput()) {
        return;
    }
    // This just lifts the wait; the rows go on in the next Update.
    _wait = Wait::None;
}

void ScenarioEngine::Choose(int index) {
    if (_paused || !IsWaitingForChoice()) {
        log::Warning("Scenario pick {} while no choice is shown; ignored", index);
        return;
    }
    if (index < 0 || static_cast<std::size_t>(index) >= _options.size()) {
        log::Warning("Scenario pick {} of {} captions; ignored", index, _options.size());
        return;
    }
    // A copy, because clearing _options destroys the original while its caption and label are
    // still needed.
    const Option option = _options[static_cast<std::size_t>(index)];
    _options.clear();
    _presentation.HideChoices();
    BacklogEntry entry;
    entry.text = option.caption;
    entry.isChoice = true;
    PushBacklog(std::move(entry));
    _wait = Wait::None;
    if (option.label.empty()) {
        // A choice without a label goes on after the group of choices.
        _pc = _choiceEnd;
        return;
    }
    const std::int32_t block = _book.FindBlock(option.label);
    if (block < 0) {
        log::Warning("Scenario choice leads to the missing label \"{}\"", option.label);
        EndPlay("a choice leads nowhere");
        return;
    }
    // This is a jump, not a call: the callers stay as they are, and the end of the new block
    // returns to the same place as before.
    _block = block;
    _pc = _book.Block(block).begin;
}

void ScenarioEngine::SetLanguage(TextLanguage language) {
    if (_language == language) {
        return;
    }
    _language = language;
    // A start of 0 or more means a page is open. Pages and choices hold both languages, so they
    // are shown again without running their rows a second time.
    if (_state != State::Ended && _page.start >= 0) {
        ShowCurrentPage();
    }
    if (IsWaitingForChoice()) {
        ShowCurrentChoices();
    }
}

void ScenarioEngine::SetVolume(SoundChannel channel, float volume) {
    // NaN would pass through std::clamp unchanged, so it is replaced first. Infinity becomes 0 as
    // well, whereas 1.5 becomes 1.
    volume = std::clamp(std::isfinite(volume) ? volume : 0.0f, 0.0f, 1.0f);
    _volumes[static_cast<std::size_t>(channel)] = volume;
    _presentation.SetVolume(channel, volume);
}

// --- the trigger and the frame ----------------------------------------------------

void ScenarioEngine::SetCustomInputTrigger() {
    _trigger = true;
    if (_updatedThisFrame) {
        _triggerForNextUpdate = true;  // raised in late update or at the end of the frame
    } else {
        _triggerCarried = false;  // a fresh release of this frame
    }
}

std::int64_t ScenarioEngine::EvaluateInt(std::string_view text) {
    // The qualifier is needed: inside the class the plain name would find this method and not the
    // free function. Messages get the place of the running row, or none between rows.
    return scenario::EvaluateInt(text, _params,
                                 _runningRow != nullptr ? _runningRow->Place() : std::string());
}

void ScenarioEngine::Update() {
    ++_updates;
    if (!_paused) {
        // The clock stands still during a pause, so timed waits keep their remaining time.
        _clock += _scheduler.DeltaTime();
    }
    if (_state != State::Ended) {
        if (_paused) {
            // A trigger lasts for one Update, so a release during a pause is remembered
            // separately; ResolveWait picks it up after the resume.
            if (_wait == Wait::Custom && _trigger) {
                _customReleased = true;  // goes on once resumed
                _trigger = _triggerCarried = _triggerForNextUpdate = false;
            }
        } else if (_state == State::Loading) {
            if (!_preload.IsValid() || _preload.IsCompleted()) {
                // A failed preload does not stop the play; its error is just logged.
                if (_preload.IsValid() && _preload.IsFaulted()) {
                    try {
                        _preload.Result();
                    } catch (const std::exception& error) {
                        log::Warning("Scenario preload failed ({}); files load on demand",
                                     error.what());
                    }
                }
                _preload = {};
                _state = State::Running;
            }
        }
        // Tested again and not joined with else, so a play whose preload has just finished runs
        // its first rows in this same Update.
        if (!_paused && _state == State::Running && ResolveWait()) {
            RunRows();
        }
    }
    _updatedThisFrame = true;
    if (_triggerCarried) {
        _trigger = _triggerCarried = false;  // kept for this Update only
    }
}

void ScenarioEngine::EndFrame() {
    // Turns a late trigger into one carried over to the next Update. A trigger raised before this
    // frame's Update has had its chance and is dropped.
    if (_trigger && _triggerForNextUpdate) {
        _triggerCarried = true;
    } else {
        _trigger = false;
        _triggerCarried = false;
    }
    _triggerForNextUpdate = false;
    _updatedThisFrame = false;
}

// Tells whether rows may run now. A case that breaks has its wait cleared below; one that returns
// false leaves it for the next Update.
bool ScenarioEngine::ResolveWait() {
    switch (_wait) {
        case Wait::None:
            return true;
        case Wait::Tap:
            // A wait begun in update 7 is skipped in update 8 at the earliest, so a page stays for
            // a frame.
            if (_skip && _waitStartedAt < _updates) {
                break;  // one page per frame
            }
            if (_autoPage && !_skip && _clock >= _waitUntil) {
                break;
            }
            return false;
        case Wait::Timer:
            if (_clock < _waitUntil) {
                return false;
            }
            break;
        // Skipping and automatic paging do not touch a choice; it stays until Choose lifts the
        // wait or the play ends.
        case Wait::Choice:
            return false;
        case Wait::Custom:
            // The release is tested before the limit, so one that arrives together with the limit
            // gives no warning. Every trigger flag is cleared, so that one release cannot end two
            // waits.
            if (_customReleased || _trigger) {
                _customReleased = false;
                _trigger = _triggerCarried = _triggerForNextUpdate = false;
                break;
            }
            if (_waitHasLimit && _clock >= _waitUntil) {
                // _pc already stands behind the waiting row, hence the step back.
                log::Warning("{}: WaitCustom passed its limit without a release; the play goes on",
                             _book.RowAt(_pc - 1).row->Place());
                break;
            }
            return false;
    }
    _wait = Wait::None;
    return true;
}

void ScenarioEngine::RunRows() {
    int rows = 0;
    while (_state == State::Running && _wait == Wait::None) {
        const BookBlock& block = _book.Block(_block);
        // The end of a block does not run on into the next one: it returns to the latest caller,
        // or ends the play if there is none. The caller's position may itself be its block's end,
        // which the next turn of the loop handles.
        if (_pc >= block.end) {
            if (_calls.empty()) {
                EndPlay({});
                return;
            }
            _block = _calls.back().block;
            _pc = _calls.back().pc;
            _calls.pop_back();
            continue;
        }
        // Without this limit, rows that jump in a circle without waiting would hang the frame. The
        // count starts anew in each Update.
        if (++rows > MaxRowsPerUpdate) {
            log::Warning(
                "{}: more than {} rows ran in one frame; the play is ended as a runaway loop",
                _book.RowAt(_pc).row->Place(), MaxRowsPerUpdate);
            EndPlay("a runaway loop");
            return;
        }
        const BookRow& row = _book.RowAt(_pc);
        // Set while the row runs, so EvaluateInt can name it in messages.
        _runningRow = row.row;
        RunRow(row);
        _runningRow = nullptr;
    }
}

// --- pages -------------------------------------------------------------------------

std::string ScenarioEngine::InsertParams(std::string_view text, const Row& row) const {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == '\\')) {
            out += text[i + 1] == 'n' ? '\n' : '\\';
            ++i;
        } else if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            out += c;
            ++i;
        } else if (c == '{') {
            const auto close = text.find('}', i + 1);
            // A brace that is not closed is shown as typed, with the rest of the text after it.
            if (close == std::string_view::npos) {
                out += text.substr(i);
                break;
            }
            const std::string_view name = text.substr(i + 1, close - i - 1);
            if (const ParamValue* value = _params.Find(name)) {
                out += FormatValue(*value);
            } else {
                // An unknown name is logged and leaves nothing in the text.
                log::Warning("{}: the page names the unknown parameter \"{}\"", row.Place(), name);
            }
            // The scan goes on behind the closing brace, so braces inside an inserted value are
            // not read again.
            i = close;
        } else {
            out += c;
        }
    }
    return out;
}

void ScenarioEngine::ShowText(const Row& row, bool show) {
    // Both languages are filled in now, with Japanese standing in for an empty English cell. A
    // later language change therefore shows the parameter values of the moment the row ran.
    const std::array<std::string, 2> speaker{
        InsertParams(row.name, row),
        InsertParams(row.englishName.empty() ? row.name : row.englishName, row)};
    const std::array<std::string, 2> text{
        InsertParams(row.text, row),
        InsertParams(row.english.empty() ? row.text : row.english, row)};
    // The row before decides whether this one joins its page. On a joined page an empty speaker
    // keeps the earlier name.
    if (_page.start >= 0 && _page.joinNext) {
        for (std::size_t i = 0; i < 2; ++i) {
            _page.text[i] += (_page.newLine ? "\n" : "") + text[i];
            if (!speaker[i].empty()) {
                _page.speaker[i] = speaker[i];
            }
        }
    } else {
        LeavePage();
        _page.speaker = speaker;
        _page.text = text;
        // _pc must still stand on this row here, since the page start is taken from it.
        _page.start = _pc;
    }
    // An empty cell waits for a tap and the next text opens a new page. With "keep" it waits too,
    // but the next text joins on a new line: "Hello" and "world" become "Hello\nworld". With
    // "nowait" it does not wait and the next text follows directly.
    _page.waitsForTap = row.page != "nowait";
    _page.joinNext = !row.page.empty();
    _page.newLine = row.page == "keep";
    if (show) {
        ShowCurrentPage();
    }
}

void ScenarioEngine::ShowCurrentPage() {
    const auto lang = static_cast<std::size_t>(_language);
    _presentation.ShowPage(PageView{_page.speaker[lang], _page.text[lang], _page.waitsForTap});
}

// Closes the open page and files it in the backlog. The reset makes a second call do nothing, so a
// page is filed once, with its joined text.
void ScenarioEngine::LeavePage() {
    if (_page.start < 0) {
        return;
    }
    BacklogEntry entry;
    entry.speaker = _page.speaker;
    entry.text = _page.text;
    PushBacklog(std::move(entry));
    _page = {};
}

void ScenarioEngine::PushBacklog(BacklogEntry entry) {
    _backlog.push_back(std::move(entry));
    // The oldest entries go first once the capacity is passed.
    while (_backlog.size() > BacklogCapacity) {
        _backlog.pop_front();
    }
}

void ScenarioEngine::ShowCurrentChoices() {
    std::vector<std::string> captions;
    for (const auto& option : _options) {
        captions.push_back(option.caption[static_cast<std::size_t>(_language)]);
    }
    _presentation.ShowChoices(captions);
}

// --- snapshots and records ------------------------------------------------------------

std::uint32_t ScenarioEngine::RowCheck(std::int32_t from, std::int32_t to) const {
    std::uint32_t hash = 2166136261u;
    auto mix = [&hash](std::string_view text) {
        for (const char c : text) {
            // The cast keeps bytes above 127 the same whether char is signed or not, as Japanese
            // text has many of them.
            hash ^= static_cast<std::uint8_t>(c);
            hash *= 16777619u;
        }
        // A separator after each field makes "ab" then "c" feed the hash differently from "a" then
        // "bc".
        hash ^= 0x1F;
        hash *= 16777619u;
    };
    for (std::int32_t i = from; i <= to && i < _book.RowCount(); ++i) {
        const Row& row = *_book.RowAt(i).row;
        mix(row.command);
        for (const auto& arg : row.args) {
            mix(arg);
        }
        mix(row.name);
        mix(row.englishName);
        mix(row.text);
        mix(row.english);
        mix(row.page);
    }
    return hash;
}

// Positions are stored as a label and a row within its block, so they stay valid when other blocks
// grow or move. With a block at 40, _pc at 47 and a page begun at 45, the snapshot holds row 7 and
// page start 5.
void ScenarioEngine::TakeSnapshot(std::int32_t pageStartRow) {
    const BookBlock& block = _book.Block(_block);
    // A page begun in another block (a joined page across a call) resumes from this row.
    if (pageStartRow < block.begin || pageStartRow > _pc) {
        pageStartRow = _pc;
    }
    PlaySnapshot snapshot;
    snapshot.at = {block.label, _pc - block.begin};
    snapshot.pageStart = pageStartRow - block.begin;
    for (const Frame& frame : _calls) {
        const BookBlock& caller = _book.Block(frame.block);
        snapshot.calls.push_back({caller.label, frame.pc - caller.begin});
    }
    snapshot.stage = _stage;
    snapshot.params = _params.ToBytes();
    // The check covers the page's rows up to the current one, which are those Restore goes through
    // again.
    snapshot.rowCheck = RowCheck(pageStartRow, _pc);
    _snapshot = std::move(snapshot);
}

// Saves the latest snapshot and not the live state, so what has happened since then is not in the
// record.
bool ScenarioEngine::WriteRecord(int number) {
    if (!_snapshot) {
        return false;
    }
    try {
        _records.Write(number, *_snapshot);
        return true;
    } catch (const std::exception& error) {
        log::Error("Scenario save record {} could not be written: {}", number, error.what());
        return false;
    }
}

bool ScenarioEngine::QuickSave() {
    return WriteRecord(SaveRecords::QuickNumber);
}

bool ScenarioEngine::QuickLoad() {
    // This uses the record in memory; a file from an earlier session shows up here after
    // SaveRecords::ReadAll.
    return Restore(_records.Quick());
}

// Everything that can be refused is checked before EndPlay, so a refused record leaves the running
// play, its parameters and its stage as they were.
bool ScenarioEngine::Restore(const SaveRecord& record) {
    if (!record.IsWritten()) {
        log::Warning("Scenario save record {} holds no play; nothing is restored", record.number);
        return false;
    }
    const PlaySnapshot& play = *record.play;
    auto refuse = [&record](std::string_view why) {
        log::Warning("Scenario save record {} cannot be restored: {}", record.number, why);
        return false;
    };
    if (!_booted) {
        return refuse("the book has not booted");
    }
    const std::int32_t block = _book.FindBlock(play.at.label);
    if (block < 0) {
        return refuse(fmt::format("the label \"{}\" is not in the book", play.at.label));
    }
    const BookBlock& at = _book.Block(block);
    const std::int32_t size = at.end - at.begin;
    // The saved row will be played again, so it has to lie inside the block, and its page cannot
    // begin after it.
    if (play.at.row < 0 || play.at.row >= size || play.pageStart < 0 ||
        play.pageStart > play.at.row) {
        return refuse(
            fmt::format("row {} lies outside the block of \"{}\"", play.at.row, play.at.label));
    }
    std::vector<Frame> calls;
    for (const PlayPosition& call : play.calls) {
        const std::int32_t caller = _book.FindBlock(call.label);
        // Unlike the saved row, a return position may equal the block's length: a call on the last
        // row returns to the end of its block.
        if (caller < 0 || call.row < 0 ||
            call.row > _book.Block(caller).end - _book.Block(caller).begin) {
            return refuse(
                fmt::format("the call into \"{}\" row {} no longer exists", call.label, call.row));
        }
        calls.push_back({caller, _book.Block(caller).begin + call.row});
    }
    if (calls.size() > static_cast<std::size_t>(MaxCallDepth)) {
        return refuse("too many calls");
    }
    if (RowCheck(at.begin + play.pageStart, at.begin + play.at.row) != play.rowCheck) {
        return refuse("the chapter has changed since the save");
    }
    // Loaded into a separate table, so unreadable bytes do not disturb the live values.
    ParameterTable table(_sheet);
    try {
        table.Load(play.params);
    } catch (const ParamBytesError& error) {
        return refuse(fmt::format("its parameters cannot be read ({})", error.what()));
    }

    // EndPlay clears the callers and the stage, so both are set after it.
    EndPlay("a save record is restored");
    _params = std::move(table);
    StartPlay(block, at.begin + play.pageStart);
    _calls = std::move(calls);
    _paused = false;
    // Lets the restored play be saved again before it takes a snapshot of its own.
    _snapshot = play;
    _stage = play.stage;
    // The saved stage at once, then the page's earlier text, then the saved row plays.
    if (!_stage.background.empty()) {
        _presentation.ShowBackground(_stage.background, 0);
    }
    for (const CharacterSlot& slot : _stage.characters) {
        _presentation.ShowCharacter(slot.slot, slot.file, slot.x, 0);
    }
    if (!_stage.music.empty()) {
        _presentation.PlayMusic(_stage.music, true, 0);
    }
    if (!_stage.ambience.empty()) {
        _presentation.PlayAmbience(_stage.ambience);
    }
    if (!_stage.window) {
        _presentation.SetWindowVisible(false);
    }
    if (!_stage.cover.empty()) {
        _presentation.ScreenFade(true, _stage.cover, 0);
    }
    // With page start 5 and saved row 7, rows 5 and 6 rebuild the text and row 7 plays in the next
    // Update. Rows other than text are passed over, since the stage and parameters they led to
    // have been restored already.
    for (; _pc < at.begin + play.at.row; ++_pc) {
        const BookRow& row = _book.RowAt(_pc);
        if (row.op == RowOp::Text) {
            ShowText(*row.row, false);
        }
    }
    // A saved page row shows the page itself; a choice shows it under the captions.
    if (_book.RowAt(_pc).op != RowOp::Text && _page.start >= 0) {
        ShowCurrentPage();
    }
    return true;
}

}  // namespace vt::scenario
