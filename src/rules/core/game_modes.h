// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>

namespace kv {

class Globals;

// The commands that move the game between its modes: a single fight, a story in the town,
// a story battle, the main menu. Screens call them instead of setting the fields of `g`.

// A single fight against a roster enemy, chosen on the single-fight screen: no story takes
// part. Gives false, and changes nothing, for a name that is not a roster enemy.
bool begin_single_fight(Globals& g, const std::string& enemy_name);

// Everything a story battle starts with from the town's ladder: the counters of the record
// and the enemy and mode in `g`. Gives false for a name that is not a roster enemy.
bool begin_story_battle(Globals& g, const std::string& enemy_name);

// A new story for save slot `slot`, with the names typed for the blue, red and yellow mage.
// An empty name keeps the one the mage had before. The record itself is made in the town.
void begin_new_story(Globals& g, int slot, const std::array<std::string, 3>& mage_names);

// The slot the story in play is saved to from now on.
void choose_save_slot(Globals& g, int slot);

// No battle is under way: the mages' panels show what they offer outside a battle.
void leave_battle(Globals& g);

// The town: out of battle, with a new story made from the typed names when none is loaded.
void enter_town(Globals& g);

// Back at the main menu: whatever battle or story was under way in memory ends. The chosen
// save slot stays; only a new game or a load replaces it.
void leave_story(Globals& g);

}  // namespace kv
