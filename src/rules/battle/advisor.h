// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rules/core/mana.h"

namespace kv {

class BattleEngine;
class Globals;

// The advisor: what the active mage had best do with the rest of its turn, and how likely the
// party is to win. It looks ahead on a copy of the battle, so the game's own state and its
// random generator are never touched, and it only knows what the screens show or have shown
// in this battle (docs/balance.md): the mages' draw piles in the order the card library shows,
// the enemy's discard pile as the hands its turns showed since its last reshuffle, but not the
// order of the enemy's draw pile, which it deals afresh before each look ahead.
//
// A look ahead (a rollout) plays the battle out to its end: the mages by the simulator's
// policy (greedy_mage_action), the enemy by its own turn rules, pauses skipped. A battle
// still running after max_rounds counts as lost.
//
// Everything here runs in slices on the caller's thread: make the search, call run_slice
// from the event loop until it reports it has finished, and read the result. The result of
// a slice is always the best found so far. The same position and the same seed give the
// same result, whatever the slices. A search or an estimate answers for the position it was
// made from: once the battle has moved on (a card, a bonus action, an undo, an enemy pass),
// make a new one.

// The budgets, from the table in docs/performance.md. A rollout costs 1 to 7 µs on the build
// machine, the most at the start of a battle, when the most of it is left to play.
// A hint: about 50 ms for a mid-battle position, well inside its budget of 150 ms; the chance
// it states is good to about ±1.8 points, and its move is as good as a search's 30 times as
// long.
inline constexpr int kHintRollouts = 12000;
// The odds of a position: about 20 to 30 ms, the most at the start of a battle (the budget is
// 50 ms); about ±1.4 points near even chances, less near certainty.
inline constexpr int kOddsRollouts = 5000;
// One slice on the event loop: 3 ms at worst, well inside a frame.
inline constexpr int kSliceRollouts = 500;
// A rollout still running after this many rounds counts as lost, as in the simulator.
inline constexpr int kRolloutMaxRounds = 500;

// One thing the active mage can do: press a card of its hand, take a bonus action, or end
// its turn.
struct MageAction {
    enum class Kind { hand_card, bonus, end_turn };

    Kind kind = Kind::end_turn;
    std::size_t hand_index = 0;        // for hand_card: the card's place in the hand
    ManaColor color = ManaColor::red;  // for bonus

    static MageAction hand_card(std::size_t index) { return {Kind::hand_card, index, {}}; }
    static MageAction bonus(ManaColor c) { return {Kind::bonus, 0, c}; }
    static MageAction end_turn() { return {Kind::end_turn, 0, {}}; }

    bool operator==(const MageAction& other) const;
    bool operator!=(const MageAction& other) const { return !(*this == other); }
};

// A short phrase for the action as the battle stands: the card's name ("Red Mega Attack"),
// "+1 Red", "End Turn", worded as `g` words the player's texts. Empty for a hand card that
// is not there.
std::string describe(const MageAction& action, const BattleEngine& engine);

// Presses the action's control, as a click would: false, and nothing done, when the control
// is disabled.
bool take_action(BattleEngine& engine, const MageAction& action);

// How the mages play in a rollout: the simulator's greedy policy, or one of its forms that
// mind the mana left in the pool (thrifty_mage_action, wary_mage_action).
enum class RolloutPlay { greedy, thrifty, wary };
inline constexpr RolloutPlay kRolloutPlay = RolloutPlay::greedy;

struct SearchOptions {
    int rollouts = kHintRollouts;  // the budget; the search may use a few more or fewer
    std::uint32_t seed = 0;        // mixed with the position, so one position gives one hint
    int max_rounds = kRolloutMaxRounds;
    RolloutPlay play = kRolloutPlay;
};

struct Advice {
    // The rest of the turn, in order, End Turn last. Empty when it is no mage's turn or the
    // battle is over.
    std::vector<MageAction> sequence;
    // The chance to win of a player who plays the sequence and follows the hints after it,
    // and the half-width of its 95% interval: the true chance lies within win_chance ± error
    // (hint_following_chance). A sequence that wins outright has chance 1 and error 0 and
    // needs no rollouts.
    double win_chance = 0.0;
    double error = 1.0;
    // The share of its rollouts the sequence won, and that share's own error: the chance of
    // the rollouts' simple play after the turn, which the shown chance is measured from.
    double rollout_chance = 0.0;
    double rollout_error = 1.0;
    int rollouts = 0;  // spent on the whole search so far
};

// A search over the active mage's turn: every order of its playable actions (hand cards,
// bonus actions, End Turn once its AP are spent), orders that reach the same position taken
// once, each position weighed by rollouts; rollouts go to the promising ones (successive
// halving). The search copies what it needs: the engine and `g` may change or go away
// afterwards, but the card catalogue must outlive it.
class TurnSearch {
  public:
    explicit TurnSearch(const BattleEngine& engine, SearchOptions options = {});
    ~TurnSearch();
    TurnSearch(TurnSearch&&) noexcept;
    TurnSearch& operator=(TurnSearch&&) noexcept;

    // Runs up to `rollouts` more rollouts. Gives finished().
    bool run_slice(int rollouts = kSliceRollouts);
    bool finished() const;
    // The best sequence so far.
    const Advice& advice() const;
    // Rollouts the whole search will take, about; for a progress display.
    int planned_rollouts() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

struct OddsOptions {
    int rollouts = kOddsRollouts;
    std::uint32_t seed = 0;
    int max_rounds = kRolloutMaxRounds;
    RolloutPlay play = kRolloutPlay;
    // In a mage's turn, weigh the rest of the turn as a hint does and take its best; without,
    // the mages play the whole rest of the battle by the rollouts' policy (as the calibration
    // of the shown chances measures it).
    bool advised = true;
};

struct Odds {
    // The chance of a player who follows the hints from here, and the half-width of its 95%
    // interval; error 0 when the battle is already over.
    double win_chance = 0.0;
    double error = 1.0;
    // What the rollouts found, before it was carried over to the hint-following player.
    double rollout_chance = 0.0;
    double rollout_error = 1.0;
    int rollouts = 0;
};

// The chance to win from a position for a player who follows the hints: the one chance the
// battle, the hint and the ladder show. In a mage's turn it is the chance of the advisor's
// best rest of the turn (a search as a hint's, on the odds' budget), so that the odds and
// the hint tell one figure within their errors; otherwise the rollouts play on from the
// position as it stands.
class OddsEstimate {
  public:
    // The battle as it stands, in whoever's turn, a pause of the enemy's included.
    explicit OddsEstimate(const BattleEngine& engine, OddsOptions options = {});
    ~OddsEstimate();
    OddsEstimate(OddsEstimate&&) noexcept;
    OddsEstimate& operator=(OddsEstimate&&) noexcept;

    // The ladder's odds: the story party as the story record holds it (decks, hit points,
    // colour points, speed, as a story battle builds them) against the roster enemy
    // `enemy_name`, from the start of the battle. Nothing when no story is loaded or the
    // roster has no such enemy.
    static std::optional<OddsEstimate> ladder(const Globals& g, const std::string& enemy_name,
                                              OddsOptions options = {});

    bool run_slice(int rollouts = kSliceRollouts);
    bool finished() const;
    const Odds& odds() const;
    int planned_rollouts() const;

  private:
    struct Impl;
    explicit OddsEstimate(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// The mages' policy for the simulator: a search over the active mage's turn, whose sequence
// it then plays out. Gives false when it is no mage's turn.
bool search_mage_turn(BattleEngine& engine, const SearchOptions& options = {});

}  // namespace kv
