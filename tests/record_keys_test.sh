#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The story record's keys are spelt in one file: every other source reads and writes its
# fields. A key written as a text anywhere else is a second home for the save format.
#   record_keys_test.sh SRC_DIR
# Not listed: the keys a mage's entry shares with the enemy roster's records (its name,
# picture, numbers, gold and deck), which the roster spells as its own; the mage colours,
# which name the mages everywhere; "empty" and "sideboard", which are also a sound's state
# and a page of the card library.
set -euo pipefail
src="$1"
home="rules/core/story_record.cpp"
keys=(
  next_enemy_index total_wins battles_started total_damage_dealt_all_mages total_undos
  total_cards_played total_add_mana_played total_basic_attack_played enemy_stats victories
  last_save_timestamp game_version mage_color bp rp yp total_deaths total_damage_taken
  total_damage_dealt total_damage_prevented total_bonus_actions
)
status=0
for key in "${keys[@]}"; do
  hits="$(cd "$src" && grep -rnF "\"$key\"" --include='*.h' --include='*.cpp' . |
    grep -v "^\./$home:" || true)"
  if [[ -n "$hits" ]]; then
    echo "the story record's key \"$key\" is spelt outside $home:"
    echo "$hits"
    status=1
  fi
done
if ! grep -qF '"next_enemy_index"' "$src/$home"; then
  echo "$home no longer spells the keys: the test looks in the wrong place"
  status=1
fi
exit "$status"
