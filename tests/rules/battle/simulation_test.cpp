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

}  // namespace
}  // namespace kv
