/*
 * Turns each call on the scenario presentation into text through Line, which asks the frame
 * callback for the current number and appends to a vector the caller owns. File names, slots,
 * captions and page text go through Quoted, so one call stays on one line; the fade colour is
 * written as it comes. ShowPage and ShowChoices also keep what they were given, and HideChoices
 * and ClearStage drop it again. A preload is the one call whose finish a test can delay.
 */
#pragma once
// A presentation that writes one transcript line per call, prefixed with the
// frame it came in: `f12 page "Ebisu" "おはよう、Taro" tap`. Golden runs compare
// the transcript; tests read the last state it was asked to show. Preloads
// complete at once unless the test holds them.

#include <fmt/format.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "scenario/IScenarioPresentation.hpp"
#include "tasks/TaskCompletionSource.hpp"

namespace vt::scenario::testing {

// The text with line breaks and quotes escaped for one transcript line.
inline std::string Quoted(std::string_view text) {
    // Works byte by byte, which is sound for UTF-8: the bytes of a multi-byte character never
    // equal a line break, quote or backslash, so Japanese text passes unchanged.
    std::string out = "\"";
    for (const char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '"' || c == '\\') {
            // The backslash is escaped too, so a real line break (written \n) stays distinct from
            // a typed backslash and n (written \\n).
            out += '\\';
            out += c;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

class RecordingPresentation final : public IScenarioPresentation {
public:
    // The transcript is kept by reference and must outlive this object. The frame callback runs at
    // each line, not here.
    RecordingPresentation(std::vector<std::string>& transcript, std::function<std::int64_t()> frame)
        : _transcript(transcript), _frame(std::move(frame)) {}

    bool holdPreloads = false;
    std::optional<tasks::TaskCompletionSource<>> heldPreload;
    std::optional<PageView> lastPage;
    std::vector<std::string> lastChoices;

    void Line(const std::string& text) {
        _transcript.push_back(fmt::format("f{} {}", _frame(), text));
    }

    // Not a coroutine itself, so the line is written during the call, before anyone awaits the
    // task.
    tasks::Task<> PreloadAsync(std::vector<std::string> files) override {
        std::string list;
        for (const auto& file : files) {
            // Quoted returns at least its two quotes, so the list is empty only before the first
            // file, even when that file's name is empty.
            list += (list.empty() ? "" : ",") + Quoted(file);
        }
        Line("preload [" + list + "]");
        if (holdPreloads) {
            // Replaces the source of an earlier held preload, so this member reaches only the
            // newest one.
            heldPreload.emplace();
            return heldPreload->Task();
        }
        return Done();
    }
    void ShowPage(const PageView& page) override {
        lastPage = page;
        Line(fmt::format("page {} {} {}", Quoted(page.speaker), Quoted(page.text),
                         page.waitsForTap ? "tap" : "go"));
    }
    void SetWindowVisible(bool visible) override { Line(visible ? "window on" : "window off"); }
    void ShowChoices(const std::vector<std::string>& captions) override {
        lastChoices = captions;
        std::string list;
        for (const auto& caption : captions) {
            list += (list.empty() ? "" : ",") + Quoted(caption);
        }
        Line("choice [" + list + "]");
    }
    void HideChoices() override {
        lastChoices.clear();
        Line("choice off");
    }
    void ShowBackground(const std::string& file, float fade) override {
        Line(fmt::format("bg {} {}", Quoted(file), fade));
    }
    void ShowCharacter(const std::string& slot, const std::string& file, float x,
                       float fade) override {
        Line(fmt::format("chara {} {} {} {}", Quoted(slot), Quoted(file), x, fade));
    }
    void HideCharacter(const std::string& slot, float fade) override {
        Line(fmt::format("chara off {} {}", Quoted(slot), fade));
    }
    void ScreenFade(bool toColour, const std::string& colour, float seconds) override {
        // ScreenFade(true, "black", 0.5f) gives `fade out black 0.5`.
        Line(fmt::format("fade {} {} {}", toColour ? "out" : "in", colour, seconds));
    }
    void PlayMusic(const std::string& file, bool loop, float fade) override {
        Line(fmt::format("bgm {} {} {}", Quoted(file), loop ? "loop" : "once", fade));
    }
    void StopMusic(float fade) override { Line(fmt::format("bgm stop {}", fade)); }
    void PlaySound(const std::string& file, bool loop) override {
        Line(fmt::format("se {} {}", Quoted(file), loop ? "loop" : "once"));
    }
    void StopSound(const std::string& file) override {
        Line(fmt::format("se stop {}", Quoted(file)));
    }
    void PlayAmbience(const std::string& file) override {
        Line(fmt::format("ambience {}", Quoted(file)));
    }
    void StopAmbience(float fade) override { Line(fmt::format("ambience stop {}", fade)); }
    void SetVolume(SoundChannel channel, float volume) override {
        // The channel is written as its number, so reordering the enum's values changes the
        // transcript.
        Line(fmt::format("volume {} {}", static_cast<int>(channel), volume));
    }
    void ClearStage() override {
        lastPage.reset();
        lastChoices.clear();
        Line("clear");
    }

private:
    static tasks::Task<> Done() { co_return; }

    std::vector<std::string>& _transcript;
    std::function<std::int64_t()> _frame;
};

}  // namespace vt::scenario::testing
