// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Each enemy's difficulty for the starting party: from the balance table, and in step with it.
#include "rules/data/enemy_difficulty.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "support/world.h"

namespace kv {
namespace {

// The search policy's win rates from docs/balance.md, by enemy.
std::map<std::string, double> balance_table() {
    std::ifstream in(std::string(KV_SOURCE_DIR) + "/docs/balance.md");
    std::map<std::string, double> rates;
    std::string line;
    bool in_search = false;
    while (std::getline(in, line)) {
        if (line.rfind("## ", 0) == 0) {
            in_search = line.find("Search policy") != std::string::npos;
            continue;
        }
        if (!in_search || line.rfind("| ", 0) != 0 || line.find("Enemy") != std::string::npos) {
            continue;
        }
        // | Red Bat | 2000 | 2000 | 100.0% | ...
        std::istringstream cells(line.substr(2));
        std::string enemy, battles, won, rate;
        std::getline(cells, enemy, '|');
        std::getline(cells, battles, '|');
        std::getline(cells, won, '|');
        std::getline(cells, rate, '|');
        enemy = enemy.substr(0, enemy.find_last_not_of(' ') + 1);
        rates[enemy] = std::stod(rate);
    }
    return rates;
}

TEST(EnemyDifficulty, EveryRosterEnemyFollowsTheBalanceTable) {
    testing::World w;
    const std::map<std::string, double> table = balance_table();
    ASSERT_EQ(table.size(), 10u) << "the search policy's table of docs/balance.md";
    for (const auto& [name, record] : w.g.characters.possible_enemies.items()) {
        SCOPED_TRACE(name);
        ASSERT_EQ(table.count(name), 1u);
        const std::optional<double> percent = starting_party_win_percent(name);
        ASSERT_TRUE(percent.has_value());
        EXPECT_NEAR(*percent, table.at(name), 0.005);
        EXPECT_EQ(enemy_difficulty(name), difficulty_of_win_percent(*percent));
    }
    EXPECT_EQ(enemy_difficulty("Nobody"), std::nullopt);
}

TEST(EnemyDifficulty, TheMarksSplitTheLadderWhereItsChancesFall) {
    const struct {
        const char* enemy;
        Difficulty expected;
    } cases[] = {
        {"Red Bat", Difficulty::easy},
        {"Wolf", Difficulty::easy},
        {"Purple Slime", Difficulty::fair},
        {"Dwarf", Difficulty::fair},
        {"Kobold", Difficulty::hard},
        {"Devil", Difficulty::out_of_reach},
        {"Skull Wizard", Difficulty::out_of_reach},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(enemy_difficulty(c.enemy), c.expected) << c.enemy;
    }
    EXPECT_EQ(difficulty_of_win_percent(90.0), Difficulty::easy);
    EXPECT_EQ(difficulty_of_win_percent(89.9), Difficulty::fair);
    EXPECT_EQ(difficulty_of_win_percent(50.0), Difficulty::fair);
    EXPECT_EQ(difficulty_of_win_percent(49.9), Difficulty::hard);
    EXPECT_EQ(difficulty_of_win_percent(5.0), Difficulty::hard);
    EXPECT_EQ(difficulty_of_win_percent(4.9), Difficulty::out_of_reach);
}

}  // namespace
}  // namespace kv
