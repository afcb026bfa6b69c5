// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "rules/core/record.h"

namespace kv {

class BattleEngine;
class Globals;

// The designers' balance tool: battles with both sides automated. The enemy plays its own
// turn as in the game; the mages follow a simple greedy policy.

// One action of the active mage: the strongest attack it can afford, else the add-mana card
// that makes the strongest attack affordable, else a bonus action in the colour its
// strongest attack lacks most, else any add-mana card; End Turn once its AP are spent.
// Gives false when the active character is not a mage or nothing could be done.
bool greedy_mage_action(BattleEngine& engine);

// The greedy policy, but of the add-mana cards that make the same attack affordable it takes
// the one that leaves the least mana in the pool after the attack.
bool thrifty_mage_action(BattleEngine& engine);

// The greedy policy, but on its last action point, with no attack affordable and the enemy
// next, it adds the mana the enemy's deck can do the least damage with.
bool wary_mage_action(BattleEngine& engine);

// How the mages play an automated battle: one or more actions of the active mage, false when
// it is no mage's turn or nothing could be done. greedy_mage_action is one.
using MagePolicy = std::function<bool(BattleEngine&)>;

struct BattleOutcome {
    bool won = false;
    int rounds = 0;
};

// A whole single fight against one roster enemy, enemy pauses skipped. A battle that runs
// past `max_rounds` counts as lost.
BattleOutcome simulate_battle(Globals& g, const Record& enemy, int max_rounds = 500,
                              const MagePolicy& policy = greedy_mage_action);

struct SimulationSummary {
    std::string enemy_name;
    int battles = 0;
    int won = 0;
    long long total_rounds = 0;
};

// The seed battle `battle` of a run seeded with `seed` starts from: every battle of a run has
// its own, so two runs of one seed under different policies fight the same battles in pairs.
std::uint32_t battle_seed(std::uint32_t seed, int battle);

// `battles` fights against one enemy, battle i on the generator seeded with
// battle_seed(seed, i).
SimulationSummary simulate_enemy(Globals& g, const std::string& enemy_name, int battles,
                                 std::uint32_t seed, const MagePolicy& policy = greedy_mage_action);

// "Wolf: 612/1000 won (61.2%), mean rounds 7.4"
std::string format_summary(const SimulationSummary& summary);

// The 95% interval of a share of wins (Wilson's, which stays within 0 and 1 and is honest
// near them), as shares from 0 to 1. For no trials, the whole range.
struct ShareInterval {
    double low = 0.0;
    double high = 1.0;
};
ShareInterval win_interval(int wins, int trials);

// A row of the balance table, and its header:
// "| Wolf | 1000 | 612 | 61.2% | 58.1–64.2% | 7.4 |"
std::string format_table_header();
std::string format_table_row(const SimulationSummary& summary);

}  // namespace kv
