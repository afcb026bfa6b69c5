// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace kv {

// The rollouts play the mages by the simulator's simple policy, and a player who follows the
// hints wins more often than that policy does. What the game shows is the chance of that
// player: the rollouts' share of wins carried over by tables measured from simulated
// battles in which the party took every hint (docs/balance.md, "The chance shown").

// Where a chance is measured from.
enum class ChanceStanding {
    after_advised_turn,  // a hint's turn played, the rest of the battle to come
    before_mage_turn,    // the enemy's turn, or a mage's turn not yet begun
    battle_start,        // before the battle's first turn (the ladder)
};

struct ShownChance {
    double win_chance = 0.0;
    // Half-width of the 95% interval: the rollouts' own error carried through the table, and
    // the table's, together.
    double error = 1.0;
};

// The chance a hint-following player wins, from the rollouts' share of wins `rollout_chance`
// (within `rollout_error`), in the battle's round `round`; from the battle's start against
// the roster enemy `enemy_name`, whose own battles the table was measured on. A sure win or
// loss stays one.
ShownChance hint_following_chance(double rollout_chance, double rollout_error,
                                  ChanceStanding standing, int round,
                                  const std::string& enemy_name = {});

}  // namespace kv
