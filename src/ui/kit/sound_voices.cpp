// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/sound_voices.h"

#include <algorithm>

namespace kv {

CueVoices::CueVoices(MakeVoice make, int hung_after_ms, int count)
    : make_(std::move(make)),
      hung_after_ms_(std::max(0, hung_after_ms)),
      slots_(static_cast<std::size_t>(std::max(1, count))) {
    // Made at once: a voice loads its file before it first plays.
    for (Slot& slot : slots_) {
        renew(slot);
    }
}

bool CueVoices::hung(const Slot& slot, std::int64_t now_ms) const {
    return slot.ever_started && slot.voice->playing() && now_ms - slot.started_ms > hung_after_ms_;
}

void CueVoices::renew(Slot& slot) {
    if (slot.voice != nullptr) {
        slot.voice->stop();
    }
    slot.voice = make_ ? make_() : nullptr;
    slot.ever_started = false;
    ++made_;
    if (slot.voice != nullptr) {
        slot.voice->set_level(level_);
    }
}

void CueVoices::play(std::int64_t now_ms) {
    for (Slot& slot : slots_) {
        if (slot.voice == nullptr) {
            continue;
        }
        if (slot.voice->failed() && !slot.ever_started) {
            // It never sounded: its file cannot be played, and a new voice would fare no better.
            slot.voice.reset();
        } else if (slot.voice->failed() || hung(slot, now_ms)) {
            renew(slot);
        }
    }
    // A free voice if there is one, else the one that started first.
    Slot* chosen = nullptr;
    for (Slot& slot : slots_) {
        if (slot.voice == nullptr) {
            continue;
        }
        if (!slot.voice->playing()) {
            chosen = &slot;
            break;
        }
        if (chosen == nullptr || slot.started_ms < chosen->started_ms) {
            chosen = &slot;
        }
    }
    if (chosen == nullptr) {
        return;
    }
    if (chosen->voice->playing()) {
        chosen->voice->stop();
    }
    chosen->voice->start();
    chosen->started_ms = now_ms;
    chosen->ever_started = true;
}

void CueVoices::set_level(double level) {
    level_ = level;
    for (Slot& slot : slots_) {
        if (slot.voice != nullptr) {
            slot.voice->set_level(level);
        }
    }
}

}  // namespace kv
