#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the game's sound effects, every one synthesised by sox from the notes and noises
# written below, and writes them as small WAV files beside this script (22050 Hz, 16-bit,
# mono). The files are committed: the game and its tests need no sox, only this script does.
#   bash sounds/make.sh          # needs sox (Debian: sox)
# The same script gives the same files, byte for byte: sox runs in its repeatable mode.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

rate=22050

sx() {
  sox -R -V1 "$@"
}

# note START TYPE FREQ LENGTH [EFFECT...]: one tone of a sox wave type ("sine", "triangle",
# "square", "pluck", a sweep "440-110"), START seconds into the sound, fading out over its
# length; prints the part's file.
note() {
  local start="$1" type="$2" freq="$3" length="$4"
  shift 4
  local file
  file="$(mktemp -p "$work" part-XXXXXX.wav)"
  sx -n -r "$rate" -c 1 -b 16 "$file" synth "$length" "$type" "$freq" \
    fade q 0.004 "$length" "$(awk -v l="$length" 'BEGIN {print l * 0.85}')" "$@" pad "$start" 0
  echo "$file"
}

# noise START COLOUR LENGTH [EFFECT...]: a burst of "whitenoise", "pinknoise" or
# "brownnoise", shaped by the effects given.
noise() {
  local start="$1" colour="$2" length="$3"
  shift 3
  local file
  file="$(mktemp -p "$work" part-XXXXXX.wav)"
  sx -n -r "$rate" -c 1 -b 16 "$file" synth "$length" "$colour" "$@" pad "$start" 0
  echo "$file"
}

# sound NAME PEAK_DB PART...: the parts mixed into one, its loudest sample at PEAK_DB, with a
# short fade at the end so that it stops without a click.
sound() {
  local name="$1" peak="$2"
  shift 2
  local mixed="$work/$name-mixed.wav"
  if (($# == 1)); then
    cp "$1" "$mixed"
  else
    sx -m "$@" "$mixed"
  fi
  sx "$mixed" -b 16 "$here/$name.wav" norm "$peak" reverse fade q 0.01 reverse
  echo "$name.wav: $(soxi -D "$here/$name.wav") s"
}

# A card put down: a quick paper flick and a soft pluck.
sound card-played -6 \
  "$(noise 0 whitenoise 0.07 highpass 2500 lowpass 7000 fade q 0.002 0.07 0.06)" \
  "$(note 0.01 pluck 784 0.16 gain -4)"

# Mana gained: two bright bell notes, a fifth apart.
sound mana-gained -7 \
  "$(note 0 sine 1318.5 0.22)" \
  "$(note 0.07 sine 1975.5 0.26 gain -2)" \
  "$(note 0.07 sine 3951 0.12 gain -16)"

# A hit: a low thump falling in pitch, with a crack of noise on top.
sound hit -3 \
  "$(note 0 sine 170-48 0.22)" \
  "$(noise 0 brownnoise 0.06 lowpass 1800 fade q 0.001 0.06 0.05 gain -3)"

# A mage falls: a wavering tone sinking two octaves.
sound mage-falls -5 \
  "$(note 0 triangle 440-110 0.75 tremolo 7 40 lowpass 2200)" \
  "$(note 0.05 sine 220-55 0.7 gain -6)"

# Victory: a rising major arpeggio, its last note held.
sound victory -4 \
  "$(note 0 pluck 523.25 0.2)" \
  "$(note 0.11 pluck 659.25 0.2)" \
  "$(note 0.22 pluck 783.99 0.2)" \
  "$(note 0.33 triangle 1046.5 0.55 tremolo 5 20)" \
  "$(note 0.33 pluck 523.25 0.55 gain -6)"

# Defeat: three slow falling notes in a minor key.
sound defeat -5 \
  "$(note 0 triangle 392 0.32 lowpass 1600)" \
  "$(note 0.3 triangle 311.13 0.32 lowpass 1600)" \
  "$(note 0.6 triangle 261.63 0.7 lowpass 1400 tremolo 4 30)" \
  "$(note 0.6 sine 130.81 0.7 gain -6)"

# A panel sliding: a soft swoosh that swells and dies away, as long as the slide.
sound slide -14 \
  "$(noise 0 pinknoise 0.34 band 1400 1200 fade h 0.14 0.34 0.18)"

# A card refused: two short low buzzes.
sound refused -8 \
  "$(note 0 square 155 0.07 lowpass 1500)" \
  "$(note 0.11 square 147 0.09 lowpass 1500)"
