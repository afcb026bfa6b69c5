#pragma once

namespace kv {

// The rollouts play the mages by the simulator's simple policy, and a player who follows the
// hints wins more often than that policy does. What the game shows is the chance of that
// player: the rollouts' share of wins carried over by a table measured from simulated
// battles in which the party took every hint (docs/balance.md, "The chance shown").

// Where a chance is measured from. The two differ by one turn of good play: after the
// advisor's best turn the rest of the round is still to come, before a mage's turn (the
// enemy's turn, a battle not yet begun) the next mage's own turn is too.
enum class ChanceStanding {
    after_advised_turn,  // a hint's turn played, the rest of the battle to come
    before_mage_turn,    // the enemy's turn, or the start of a battle
};

struct ShownChance {
    double win_chance = 0.0;
    // Half-width of the 95% interval: the rollouts' own error carried through the table, and
    // the table's, together.
    double error = 1.0;
};

// The chance a hint-following player wins, from the rollouts' share of wins `rollout_chance`
// (within `rollout_error`). A sure win or loss stays one.
ShownChance hint_following_chance(double rollout_chance, double rollout_error,
                                  ChanceStanding standing);

}  // namespace kv
