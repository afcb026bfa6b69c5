// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/battle/simulation.h"

#include <gtest/gtest.h>

#include "support/world.h"

namespace kv {
namespace {

using testing::World;

TEST(Simulation, SameSeedGivesTheSameResults) {
    World a(3), b(99);
    auto first = simulate_enemy(a.g, "Wolf", 40, 11);
    auto second = simulate_enemy(b.g, "Wolf", 40, 11);
    EXPECT_EQ(format_summary(first), format_summary(second));
    EXPECT_EQ(first.battles, 40);
    EXPECT_GT(first.total_rounds, 40);
}

TEST(Simulation, EveryRosterBattleEndsAndLeavesTheStateReset) {
    World w;
    for (auto it = w.g.characters.possible_enemies.begin();
         it != w.g.characters.possible_enemies.end(); ++it) {
        BattleOutcome outcome = simulate_battle(w.g, *it);
        EXPECT_GE(outcome.rounds, 1) << it.key();
        EXPECT_LE(outcome.rounds, 500) << it.key();
        EXPECT_TRUE(w.g.party.empty());
        EXPECT_FALSE(w.g.in_battle);
    }
    EXPECT_TRUE(w.g.story_mode_details.empty()) << "a single fight touches no story";
}

TEST(Simulation, EasyEnemiesAreBeatenMoreOftenThanTheLast) {
    World w;
    auto bat = simulate_enemy(w.g, "Red Bat", 60, 5);
    auto wizard = simulate_enemy(w.g, "Skull Wizard", 60, 5);
    EXPECT_GT(bat.won, wizard.won);
}

TEST(Simulation, SummaryLineFormat) {
    EXPECT_EQ(format_summary({"Wolf", 1000, 612, 7400}),
              "Wolf: 612/1000 won (61.2%), mean rounds 7.4");
    EXPECT_EQ(format_summary({"Red Bat", 3, 1, 7}), "Red Bat: 1/3 won (33.3%), mean rounds 2.3");
}

TEST(Simulation, TableRowsGiveEachWinRateItsInterval) {
    EXPECT_EQ(format_table_header(),
              "| Enemy | Battles | Won | Win rate | 95% interval | Mean rounds |\n"
              "|---|---|---|---|---|---|");
    EXPECT_EQ(format_table_row({"Wolf", 1000, 612, 7400}),
              "| Wolf | 1000 | 612 | 61.2% | 58.1–64.2% | 7.4 |");
    // Small shares keep a second decimal, so that a bound above nothing still shows.
    EXPECT_EQ(format_table_row({"Skull Wizard", 10000, 0, 30000}),
              "| Skull Wizard | 10000 | 0 | 0.0% | 0.0–0.04% | 3.0 |");
    // Near all or nothing too; and a bound is rounded away from the share, so that an interval
    // never collapses to one figure and holds the true one.
    EXPECT_EQ(format_table_row({"Red Bat", 2000, 2000, 4400}),
              "| Red Bat | 2000 | 2000 | 100.0% | 99.80–100.0% | 2.2 |");
    EXPECT_EQ(format_table_row({"Red Bat", 10000, 9997, 22000}),
              "| Red Bat | 10000 | 9997 | 99.97% | 99.91–99.99% | 2.2 |");
    EXPECT_EQ(format_table_row({"Red Bat", 100000, 99999, 220000}),
              "| Red Bat | 100000 | 99999 | 99.99% | 99.99–100.0% | 2.2 |");
    EXPECT_EQ(format_table_row({"Devil", 100000, 1, 300000}),
              "| Devil | 100000 | 1 | 0.01% | 0.0–0.01% | 3.0 |");
}

TEST(Simulation, WinIntervalHoldsTheShareAndStaysWithinNothingAndAll) {
    const struct {
        int wins, trials;
    } cases[] = {{0, 10}, {1, 10}, {5, 10}, {10, 10}, {612, 1000}, {0, 0}};
    for (const auto& c : cases) {
        ShareInterval interval = win_interval(c.wins, c.trials);
        const double share = c.trials == 0 ? 0.5 : static_cast<double>(c.wins) / c.trials;
        EXPECT_LE(interval.low, share) << c.wins << "/" << c.trials;
        EXPECT_GE(interval.high, share) << c.wins << "/" << c.trials;
        EXPECT_GE(interval.low, 0.0);
        EXPECT_LE(interval.high, 1.0);
    }
    // Wilson's interval for 612 of 1000, as a statistics table gives it.
    EXPECT_NEAR(win_interval(612, 1000).low, 0.5814, 1e-4);
    EXPECT_NEAR(win_interval(612, 1000).high, 0.6417, 1e-4);
    EXPECT_NEAR(win_interval(0, 10).high, 0.2775, 1e-4);
    EXPECT_EQ(win_interval(10, 10).high, 1.0);
}

}  // namespace
}  // namespace kv
