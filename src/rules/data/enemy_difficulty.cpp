// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/data/enemy_difficulty.h"

namespace kv {

namespace {

struct BalanceRow {
    const char* enemy;
    double win_percent;
};

// The search policy's table of docs/balance.md, at the hint's budget (seed 7, 1 000 battles
// an enemy). Kept in step with it by a test.
constexpr BalanceRow kBalance[] = {
    {"Red Bat", 100.0},   {"Wolf", 99.70},       {"Green Slime", 90.9}, {"Purple Slime", 79.6},
    {"Dwarf", 59.2},      {"Kobold", 32.0},      {"Devil", 0.10},       {"Purple Mage", 0.0},
    {"Green Witch", 0.0}, {"Skull Wizard", 0.0},
};

}  // namespace

std::optional<double> starting_party_win_percent(const std::string& enemy) {
    for (const BalanceRow& row : kBalance) {
        if (enemy == row.enemy) {
            return row.win_percent;
        }
    }
    return std::nullopt;
}

Difficulty difficulty_of_win_percent(double percent) {
    if (percent >= 90.0) {
        return Difficulty::easy;
    }
    if (percent >= 50.0) {
        return Difficulty::fair;
    }
    if (percent >= 5.0) {
        return Difficulty::hard;
    }
    return Difficulty::out_of_reach;
}

std::optional<Difficulty> enemy_difficulty(const std::string& enemy) {
    const std::optional<double> percent = starting_party_win_percent(enemy);
    if (!percent) {
        return std::nullopt;
    }
    return difficulty_of_win_percent(*percent);
}

}  // namespace kv
