// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kv {

// One way of sounding a cue on the machine's output (a Qt sound effect), behind a face a test
// can stand in for.
class Voice {
  public:
    virtual ~Voice() = default;
    // Starts the cue from its beginning, also when it still sounds.
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool playing() const = 0;
    // The voice can sound no more: its output or its file has failed.
    virtual bool failed() const = 0;
    virtual void set_level(double level) = 0;
};

// The voices of one cue. A cue played again while it still sounds takes a free voice, so the
// two overlap; with every voice busy the oldest starts over. A voice that has failed after it
// sounded, or that still claims to sound long after its cue has ended (an output that hung),
// is let go and made anew at the next play, so a cue never goes silent for good. One that
// failed before it ever sounded (a file that cannot be decoded) is let go for good.
class CueVoices {
  public:
    using MakeVoice = std::function<std::unique_ptr<Voice>()>;

    // `hung_after_ms`: a voice that says it still sounds this long after it started has hung
    // (well past the cue's length and its output's latency). `count`: how many may sound at
    // once.
    CueVoices(MakeVoice make, int hung_after_ms, int count = 2);

    // Plays the cue at `now_ms` on a steady clock.
    void play(std::int64_t now_ms);
    void set_level(double level);

    // How many voices have been made so far, the first ones included.
    int voices_made() const { return made_; }

  private:
    struct Slot {
        std::unique_ptr<Voice> voice;
        std::int64_t started_ms = 0;
        bool ever_started = false;
    };

    bool hung(const Slot& slot, std::int64_t now_ms) const;
    void renew(Slot& slot);

    MakeVoice make_;
    int hung_after_ms_;
    double level_ = 1.0;
    int made_ = 0;
    std::vector<Slot> slots_;
};

}  // namespace kv
