// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/sliced_run.h"

#include <utility>

namespace kv {

namespace {

int running_runs = 0;

}  // namespace

SlicedRun::SlicedRun(QObject* parent) : QObject(parent) {
    // A zero timer fires once the events waiting have been handled: paints and input first.
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &SlicedRun::run_slice);
}

SlicedRun::~SlicedRun() {
    stop();
}

void SlicedRun::start(Slice slice, Report report) {
    stop();
    slice_ = std::move(slice);
    report_ = std::move(report);
    ++running_runs;
    timer_.start();
}

void SlicedRun::stop() {
    if (timer_.isActive()) {
        timer_.stop();
        --running_runs;
    }
    slice_ = nullptr;
    report_ = nullptr;
}

void SlicedRun::run_slice() {
    const bool done = slice_();
    // The report may stop this work or start the next: it runs from a copy of its own.
    Report report = report_;
    if (done) {
        stop();
    }
    if (report) {
        report(done);
    }
}

bool SlicedRun::any_running() {
    return running_runs > 0;
}

}  // namespace kv
