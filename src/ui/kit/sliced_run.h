// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QTimer>

namespace kv {

// Work too long for one event (the advisor's look ahead), done a slice at a time from the
// event loop on the game's one thread: between two slices the window paints and takes input,
// and an input can stop the work before its next slice.
class SlicedRun : public QObject {
  public:
    // One slice of the work: true once the work is done.
    using Slice = std::function<bool()>;
    // After each slice, with whether the work is done.
    using Report = std::function<void(bool done)>;

    explicit SlicedRun(QObject* parent);
    ~SlicedRun() override;

    // Drops the work under way, if any, and starts this one; its first slice runs on the next
    // turn of the event loop, never inside the call.
    void start(Slice slice, Report report);
    // Drops the work under way: neither its slice nor its report runs again.
    void stop();
    bool running() const { return timer_.isActive(); }

    // Whether any run of the program has work under way: tests drive the event loop until
    // none has.
    static bool any_running();

  private:
    void run_slice();

    QTimer timer_;
    Slice slice_;
    Report report_;
};

// The slices of a look ahead held in `work` (the advisor's TurnSearch or OddsEstimate): the
// first makes it with `make`, so the input that starts it returns at once, and each later one
// runs `rollouts` more of it. `make` may give null for nothing to look at: the work is done.
template <class Work, class Make>
SlicedRun::Slice look_ahead_slices(std::unique_ptr<Work>& work, Make make, int rollouts) {
    return [&work, make, rollouts]() {
        if (work == nullptr) {
            work = make();
            return work == nullptr || work->finished();
        }
        return work->run_slice(rollouts);
    };
}

}  // namespace kv
