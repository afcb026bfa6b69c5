// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

namespace kv {

// How hard an enemy of the roster is for the three starting mages, from the balance table
// (docs/balance.md): the share of single fights the advisor's play wins against it.
enum class Difficulty {
    easy,          // nine in ten or more
    fair,          // half or more
    hard,          // one in twenty or more
    out_of_reach,  // less: only a party grown in the story can win
};

// The starting party's win rate against `enemy` (a roster name), in percent; nothing for a
// name the balance table does not hold.
std::optional<double> starting_party_win_percent(const std::string& enemy);

Difficulty difficulty_of_win_percent(double percent);

// The enemy's difficulty; nothing for a name the balance table does not hold.
std::optional<Difficulty> enemy_difficulty(const std::string& enemy);

}  // namespace kv
