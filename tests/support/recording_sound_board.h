// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ostream>
#include <vector>

#include "ui/kit/sound_board.h"

namespace kv {

// Shown by its file's name in a test's messages: "hit.wav".
inline void PrintTo(Sound sound, std::ostream* out) {
    *out << sound_file(sound).toStdString();
}

namespace testing {

// Listens to the game's sounds for as long as it lives, in the place of the board in use:
// every sound played, in order, and the level it was last set to.
class RecordingSoundBoard : public SoundBoard {
  public:
    RecordingSoundBoard() { before_ = set_sound_board(this); }
    ~RecordingSoundBoard() override { set_sound_board(before_); }
    RecordingSoundBoard(const RecordingSoundBoard&) = delete;
    RecordingSoundBoard& operator=(const RecordingSoundBoard&) = delete;

    void play(Sound sound) override { played.push_back(sound); }
    void set_level(double to) override { level = to; }

    std::vector<Sound> played;
    double level = -1.0;

  private:
    SoundBoard* before_ = nullptr;
};

}  // namespace testing
}  // namespace kv
