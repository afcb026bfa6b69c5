#include "core/background.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include <QThreadPool>

namespace kv {
namespace {

TEST(Background, AtMostTwoJobsRunAtOnceAndEachGivesItsResult) {
    std::mutex mutex;
    int running = 0;
    int most = 0;
    std::vector<std::future<int>> results;
    for (int i = 0; i < 24; ++i) {
        results.push_back(in_background([&mutex, &running, &most, i] {
            {
                std::lock_guard<std::mutex> lock(mutex);
                most = std::max(most, ++running);
            }
            int square = i * i;
            std::lock_guard<std::mutex> lock(mutex);
            --running;
            return square;
        }));
    }
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(results[i].get(), i * i);
    }
    EXPECT_LE(most, 2);
}

TEST(Background, AJobMayWaitForOneHandedInBeforeIt) {
    // Both runners end up waiting on earlier jobs: the first of them is held at a gate that
    // opens only once every job has been handed in.
    std::promise<void> gate;
    std::shared_future<int> first = in_background([opened = gate.get_future().share()] {
                                        opened.wait();
                                        return 20;
                                    }).share();
    std::shared_future<int> second = in_background([first] { return first.get() + 1; }).share();
    std::future<int> third = in_background([first, second] { return first.get() + second.get(); });
    gate.set_value();
    EXPECT_EQ(third.get(), 41);
}

TEST(Background, AJobHandedInToStartNextGoesBeforeThoseWaiting) {
    // Both runners are held at gates, so everything handed in meanwhile waits; then only one
    // runner is let go, which takes the waiting jobs one by one.
    std::promise<void> first_gate;
    std::promise<void> second_gate;
    std::promise<void> first_started;
    std::promise<void> second_started;
    std::future<void> first =
        in_background([&first_started, opened = first_gate.get_future().share()] {
            first_started.set_value();
            opened.wait();
        });
    std::future<void> second =
        in_background([&second_started, opened = second_gate.get_future().share()] {
            second_started.set_value();
            opened.wait();
        });
    first_started.get_future().wait();
    second_started.get_future().wait();

    std::vector<char> order;  // written by the one runner let go
    std::future<void> in_turn = in_background([&order] { order.push_back('a'); });
    std::future<void> next = in_background([&order] { order.push_back('b'); }, Turn::Next);
    first_gate.set_value();
    in_turn.get();
    next.get();
    second_gate.set_value();
    first.get();
    second.get();
    EXPECT_EQ(order, (std::vector<char>{'b', 'a'}));
}

TEST(Background, FinishingDropsTheJobsNotStartedAndWaitsForTheOthers) {
    // Both runners are held at a gate; a third job waits behind them.
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    std::promise<void> first_started;
    std::promise<void> second_started;
    std::future<int> first = in_background([&first_started, opened] {
        first_started.set_value();
        opened.wait();
        return 1;
    });
    std::future<int> second = in_background([&second_started, opened] {
        second_started.set_value();
        opened.wait();
        return 2;
    });
    first_started.get_future().wait();
    second_started.get_future().wait();
    bool third_ran = false;
    std::future<void> third = in_background([&third_ran] { third_ran = true; });

    std::thread finishing([] { finish_background_jobs(); });
    third.wait();  // dropped, so its future is ready without a result
    gate.set_value();
    finishing.join();

    EXPECT_THROW(third.get(), std::future_error);
    EXPECT_FALSE(third_ran);
    EXPECT_EQ(first.get(), 1);
    EXPECT_EQ(second.get(), 2);
    // The queue takes new jobs afterwards.
    EXPECT_EQ(in_background([] { return 7; }).get(), 7);
}

TEST(Background, ThreadsMadeAheadHoldNoneOfThePoolWhateverItsSize) {
    QThreadPool* pool = QThreadPool::globalInstance();
    const int usual = pool->maxThreadCount();
    for (int most : {1, 2, 8}) {
        SCOPED_TRACE(most);
        pool->setMaxThreadCount(most);
        start_background_threads();
        EXPECT_TRUE(pool->waitForDone(5000)) << "the threads wait for each other only briefly";
        EXPECT_EQ(in_background([] { return 5; }).get(), 5);
    }

    // With one of two threads taken by other work, the one that starts gives up waiting.
    pool->setMaxThreadCount(2);
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    pool->start([opened] { opened.wait(); });
    start_background_threads();
    EXPECT_EQ(in_background([] { return 6; }).get(), 6);
    gate.set_value();
    EXPECT_TRUE(pool->waitForDone(5000));
    pool->setMaxThreadCount(usual);
}

}  // namespace
}  // namespace kv
