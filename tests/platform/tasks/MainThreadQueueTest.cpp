/*
 * Checks that callbacks posted to a MainThreadQueue, from other threads or from a running
 * callback, run only inside Drain, on the thread that calls it.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "tasks/MainThreadQueue.hpp"

using vt::tasks::MainThreadQueue;

TEST(MainThreadQueue, WorkPostedFromOtherThreadsRunsOnTheDrainingThreadInPostingOrder) {
    MainThreadQueue queue;
    constexpr int Threads = 4;
    constexpr int PerThread = 500;
    std::vector<std::vector<int>> seen(Threads);
    const auto mainThread = std::this_thread::get_id();
    bool allOnMain = true;
    std::vector<std::thread> posters;
    for (int t = 0; t < Threads; ++t) {
        posters.emplace_back([&, t] {
            for (int i = 0; i < PerThread; ++i) {
                queue.Post([&, t, i] {
                    // The flag and the vectors need no lock, since only the draining thread runs
                    // these callbacks.
                    allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
                    seen[t].push_back(i);
                });
            }
        });
    }
    // Drains while the posters run, then once more after they are done.
    while (!posters.empty()) {
        // Each pass drains, then joins one thread, so items posted after the last drain here are
        // left for the one below.
        queue.Drain();
        posters.back().join();
        posters.pop_back();
    }
    queue.Drain();
    EXPECT_TRUE(queue.Empty());
    EXPECT_TRUE(allOnMain);
    for (int t = 0; t < Threads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(PerThread));
        for (int i = 0; i < PerThread; ++i) {
            EXPECT_EQ(seen[t][i], i);
        }
    }
}

TEST(MainThreadQueue, WorkPostedWhileDrainingWaitsForTheNextDrain) {
    MainThreadQueue queue;
    int runs = 0;
    queue.Post([&] {
        ++runs;
        queue.Post([&] { ++runs; });
        // Were this to run the item just posted, runs would be 2 after the outer drain.
        queue.Drain();  // a nested drain does nothing
    });
    queue.Drain();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(queue.Empty());
    queue.Drain();
    EXPECT_EQ(runs, 2);
}
