// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/battle/calibration.h"

#include <gtest/gtest.h>

#include <string>

namespace kv {
namespace {

struct Where {
    ChanceStanding standing;
    int round;
    const char* enemy;
};

class CalibrationTest : public ::testing::TestWithParam<Where> {};

// A table made again from new battles must still read as a chance: within nothing and all,
// never lower for a better share of the rollouts, a decided battle left decided, and an error
// that is never nothing while the rollouts are unsure.
TEST_P(CalibrationTest, ShownChanceRisesWithTheRolloutsAndStaysAChance) {
    const Where& w = GetParam();
    double last = 0.0;
    for (int step = 0; step <= 1000; ++step) {
        const double share = step / 1000.0;
        const ShownChance shown = hint_following_chance(share, 0.01, w.standing, w.round, w.enemy);
        SCOPED_TRACE(share);
        EXPECT_GE(shown.win_chance, last - 1e-12);
        EXPECT_GE(shown.win_chance, 0.0);
        EXPECT_LE(shown.win_chance, 1.0);
        EXPECT_GT(shown.error, 0.0);
        EXPECT_LE(shown.error, 1.0);
        last = shown.win_chance;
    }
    const ShownChance won = hint_following_chance(1.0, 0.0, w.standing, w.round, w.enemy);
    const ShownChance lost = hint_following_chance(0.0, 0.0, w.standing, w.round, w.enemy);
    EXPECT_EQ(won.win_chance, 1.0);
    EXPECT_EQ(won.error, 0.0);
    EXPECT_EQ(lost.win_chance, 0.0);
    EXPECT_EQ(lost.error, 0.0);
}

INSTANTIATE_TEST_SUITE_P(Tables, CalibrationTest,
                         ::testing::Values(Where{ChanceStanding::after_advised_turn, 1, ""},
                                           Where{ChanceStanding::after_advised_turn, 2, ""},
                                           Where{ChanceStanding::after_advised_turn, 7, ""},
                                           Where{ChanceStanding::before_mage_turn, 1, ""},
                                           Where{ChanceStanding::before_mage_turn, 2, ""},
                                           Where{ChanceStanding::before_mage_turn, 7, ""},
                                           Where{ChanceStanding::battle_start, 1, "Dwarf"},
                                           Where{ChanceStanding::battle_start, 1, "Green Slime"},
                                           Where{ChanceStanding::battle_start, 1, "Purple Mage"},
                                           Where{ChanceStanding::battle_start, 1, "Dragon"}));

// From the start of a battle each enemy has its own carrying over: the same share of the
// rollouts means more against the slimes, whose battles the hints turn round the most.
TEST(Calibration, LadderCarriesEachEnemysShareOverByItsOwnBattles) {
    const double slime =
        hint_following_chance(0.4, 0.01, ChanceStanding::battle_start, 1, "Green Slime").win_chance;
    const double dwarf =
        hint_following_chance(0.4, 0.01, ChanceStanding::battle_start, 1, "Dwarf").win_chance;
    EXPECT_GT(slime, dwarf + 0.05);
    EXPECT_GT(dwarf, 0.4);
}

}  // namespace
}  // namespace kv
