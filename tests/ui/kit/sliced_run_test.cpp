// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/sliced_run.h"

#include <gtest/gtest.h>

#include <vector>

#include <QApplication>

#include "support/advisor.h"

namespace kv {
namespace {

using testing::run_sliced_work;

// What the slices and reports of some numbered works did, in order.
struct Log {
    // Slice k of work n is n * 100 + k; its report is -n * 100, or -(n * 100 + 99) once done.
    std::vector<int> entries;

    SlicedRun::Slice slice(int work, int slices) {
        return [this, work, slices, k = 0]() mutable {
            entries.push_back(work * 100 + ++k);
            return k == slices;
        };
    }
    SlicedRun::Report report(int work) {
        return [this, work](bool done) { entries.push_back(-(work * 100 + (done ? 99 : 0))); };
    }
};

TEST(SlicedRun, RunsASliceForEachTurnOfTheEventLoopUntilTheWorkIsDone) {
    QObject owner;
    SlicedRun run(&owner);
    Log log;
    run.start(log.slice(1, 3), log.report(1));
    EXPECT_TRUE(log.entries.empty()) << "nothing runs inside start";
    EXPECT_TRUE(run.running());
    EXPECT_TRUE(SlicedRun::any_running());
    ASSERT_TRUE(run_sliced_work());
    EXPECT_EQ(log.entries, (std::vector<int>{101, -100, 102, -100, 103, -199}));
    EXPECT_FALSE(run.running());
}

TEST(SlicedRun, WorkStoppedOrReplacedNeverRunsOrReportsAgain) {
    QObject owner;
    SlicedRun run(&owner);
    Log log;
    run.start(log.slice(1, 5), log.report(1));
    QApplication::processEvents();
    run.start(log.slice(2, 2), log.report(2));
    ASSERT_TRUE(run_sliced_work());
    EXPECT_EQ(log.entries, (std::vector<int>{101, -100, 201, -200, 202, -299}));

    log.entries.clear();
    run.start(log.slice(3, 5), log.report(3));
    run.stop();
    EXPECT_FALSE(SlicedRun::any_running());
    ASSERT_TRUE(run_sliced_work());
    EXPECT_TRUE(log.entries.empty());
}

TEST(SlicedRun, AReportMayStopItsWorkOrStartTheNext) {
    QObject owner;
    SlicedRun run(&owner);
    Log log;
    run.start(log.slice(1, 5), [&](bool) { run.stop(); });
    ASSERT_TRUE(run_sliced_work());
    EXPECT_EQ(log.entries, (std::vector<int>{101}));

    log.entries.clear();
    run.start(log.slice(1, 1), [&](bool done) {
        if (done) {
            run.start(log.slice(2, 1), log.report(2));
        }
    });
    ASSERT_TRUE(run_sliced_work());
    EXPECT_EQ(log.entries, (std::vector<int>{101, 201, -299}));
}

}  // namespace
}  // namespace kv
