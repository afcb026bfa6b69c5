// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include <QString>
#include <QStringList>

#include "ui/kit/app_paths.h"

namespace kv {

// The game's sound effects.
enum class Sound { card_played, mana_gained, hit, mage_falls, victory, defeat, slide, refused };

inline constexpr Sound kSounds[] = {Sound::card_played, Sound::mana_gained, Sound::hit,
                                    Sound::mage_falls,  Sound::victory,     Sound::defeat,
                                    Sound::slide,       Sound::refused};

// The file a sound is played from, in the sounds folder: "card-played.wav" and so on.
QString sound_file(Sound sound);

// What the game plays its sounds through. The game's own board plays them on the machine's
// audio output; a test puts a board of its own in its place and listens.
class SoundBoard {
  public:
    virtual ~SoundBoard() = default;
    virtual void play(Sound sound) = 0;
    // How loud every sound is from now on: 1 as its file has it, 0 silent.
    virtual void set_level(double level) { (void)level; }
};

// The board the sounds go to now. Until start_sound() has found a way to play them, and on a
// machine without one, it is a silent one.
SoundBoard& sound_board();
// Puts `board` in the place of the board in use (null: silence again) and hands that one
// back; the caller keeps owning both. The new board is set to the player's volume at once
// and follows it from then on.
SoundBoard* set_sound_board(SoundBoard* board);

// Plays `sound` as the player has set the sound: not at all while muted or at no volume.
// Anything that happens in the game may call it; it never waits and never fails.
void play_sound(Sound sound);

// How loud a volume of the settings (0 to 100) is: 0 silent, 100 as the files are, and each
// step between a like step to the ear, from -40 dB at 1 to 0 dB at 100.
double sound_level(int volume);

// Why a sound file cannot be played, in a few words ("missing", "not a WAV file"), or an
// empty text when it is a WAV file of PCM samples that can be.
QString sound_file_problem(const QString& path);

// Sets the game's sound up, after its first frame: checks every sound file in `folder` and, when
// the machine has an audio output, makes the board that plays on it the one in use. A sound file
// that is missing or damaged is reported once, here, and is never played; the other sounds play all
// the same. No audio output leaves the game silent without a word.
void start_sound(const QString& folder = sounds_folder());

// A board that plays `files` (one path per sound of kSounds, in that order, empty for a sound
// not to be played) on the machine's audio output through Qt Multimedia; or null when the
// machine has no audio output.
std::unique_ptr<SoundBoard> make_effects_board(const QStringList& files);

}  // namespace kv
