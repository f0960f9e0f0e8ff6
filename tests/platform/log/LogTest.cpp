/*
 * Checks the two ways to read log entries back: a capture object that collects them while it
 * lives, and a bounded list of recent entries.
 */
#include <gtest/gtest.h>

#include "log/Log.hpp"

using vt::log::Capture;
using vt::log::Entry;
using vt::log::Severity;

TEST(Log, CaptureSeesEveryEntryWrittenWhileItLives) {
    Capture capture;
    vt::log::Info("loaded {} tables", 5);
    vt::log::Warning("cache missing");
    EXPECT_EQ(capture.Messages(Severity::Info), (std::vector<std::string>{"loaded 5 tables"}));
    EXPECT_EQ(capture.Count(Severity::Warning, "cache"), 1);
    EXPECT_EQ(capture.Count(Severity::Error), 0);
}

TEST(Log, RecentEntriesFoldRepeatsAndKeepOnlyTheNewest) {
    vt::log::ClearRecent();
    // The capacity is shared by the whole process, so it is saved here and restored at the end.
    const auto capacity = vt::log::RecentCapacity();
    vt::log::SetRecentCapacity(3);
    vt::log::Error("a");
    vt::log::Error("a");
    vt::log::Warning("a");
    vt::log::Info("b");
    vt::log::Info("c");
    // Four different entries compete for three places, so the oldest, the Error, is gone. The
    // Warning has the same text but another severity and isn't folded into it.
    EXPECT_EQ(vt::log::RecentEntries(), (std::vector<Entry>{{Severity::Warning, "a", 1},
                                                            {Severity::Info, "b", 1},
                                                            {Severity::Info, "c", 1}}));
    vt::log::ClearRecent();
    vt::log::Error("x");
    vt::log::Error("x");
    EXPECT_EQ(vt::log::RecentEntries(), (std::vector<Entry>{{Severity::Error, "x", 2}}));
    vt::log::SetRecentCapacity(capacity);
}
