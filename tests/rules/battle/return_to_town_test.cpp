// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "battle_fixture.h"
#include "rules/core/game_modes.h"
#include "rules/core/save_slots.h"

namespace kv {
namespace {

using testing::BattleTest;

class ReturnToTown : public BattleTest {
  protected:
    // A story battle against a ladder enemy, as the town starts it.
    void fight(const char* name, int next_enemy_index) {
        story().next_enemy_index = next_enemy_index;
        ASSERT_TRUE(begin_story_battle(w.g, name));
        start();
    }
};

TEST_F(ReturnToTown, BeginningAStoryBattleCountsItAndCreatesTheEnemyStats) {
    ASSERT_TRUE(begin_story_battle(w.g, "Wolf"));
    EXPECT_TRUE(w.g.story_mode_active);
    EXPECT_EQ(w.g.chosen_enemy, w.g.characters.enemy_record("Wolf"));
    EXPECT_EQ(story().battles_started, 1);
    EXPECT_EQ(Record(story())["enemy_stats"].dump(),
              R"({"Wolf":{"battles_started":1,"victories":0}})");
    ASSERT_TRUE(begin_story_battle(w.g, "Red Bat"));
    ASSERT_TRUE(begin_story_battle(w.g, "Wolf"));
    EXPECT_EQ(story().battles_started, 3);
    EXPECT_EQ(
        Record(story())["enemy_stats"].dump(),
        R"({"Wolf":{"battles_started":2,"victories":0},"Red Bat":{"battles_started":1,"victories":0}})");
    EXPECT_FALSE(begin_story_battle(w.g, "Dragon"));
}

struct Victory {
    const char* enemy;
    int next_before;
    int next_after;
    int gold;
};

void PrintTo(const Victory& v, std::ostream* out) {
    *out << v.enemy << " beaten with the ladder at " << v.next_before;
}

class VictoryRewards : public ReturnToTown, public ::testing::WithParamInterface<Victory> {};

TEST_P(VictoryRewards, PayEveryMageAndMoveTheLadderOnlyAtItsHead) {
    const Victory& v = GetParam();
    fight(v.enemy, v.next_before);
    enemy().hp_current = 0;  // beaten, whether or not End Turn has shown the popup
    EXPECT_TRUE(engine.return_to_town());
    EXPECT_EQ(story().next_enemy_index, v.next_after);
    for (const char* mage_color : kMageColors) {
        EXPECT_EQ(story().mage(mage_color)->gold, 10 + v.gold) << mage_color;
    }
    EXPECT_EQ(story().total_wins, 1);
    EXPECT_EQ(story().stats_of(v.enemy).victories, 1);
    EXPECT_TRUE(w.g.party.empty() && w.g.turn_order.empty()) << "the battle state is reset";
    EXPECT_EQ(w.g.active_char, nullptr);
}

INSTANTIATE_TEST_SUITE_P(ReturnToTown, VictoryRewards,
                         ::testing::Values(Victory{"Red Bat", 0, 1, 5}, Victory{"Wolf", 3, 3, 10},
                                           Victory{"Skull Wizard", 9, 10, 100},
                                           Victory{"Red Bat", 10, 10, 5}),
                         [](const ::testing::TestParamInfo<Victory>& p) {
                             std::string name;
                             for (const char* c = p.param.enemy; *c != '\0'; ++c) {
                                 if (*c != ' ')
                                     name += *c;
                             }
                             return name + "WithTheLadderAt" + std::to_string(p.param.next_before);
                         });

// A story the game accepts may hold the largest number a save holds; winning on must not
// turn it into a file the game calls damaged.
TEST_F(ReturnToTown, AVictoryAtTheTopOfTheRangeStillSavesAReadableStory) {
    for (const char* mage_color : kMageColors)
        story().mage(mage_color)->gold = kLargestWholeNumber - 1;
    story().total_wins = kLargestWholeNumber;
    fight("Red Bat", 0);
    enemy().hp_current = 0;
    ASSERT_TRUE(engine.return_to_town());

    testing::TempFolder folder;
    w.g.data_dir = folder.path();
    w.g.chosen_save_slot_index = 0;
    ASSERT_EQ(save_story(w.g, 1767000000).outcome, SaveOutcome::saved);
    SlotContents read = read_save_slot(w.g, 0);
    ASSERT_EQ(read.state, SlotState::saved) << read.problem;
    EXPECT_EQ(read.story.mage("red_mage")->gold, kLargestWholeNumber);
    EXPECT_EQ(read.story.total_wins, kLargestWholeNumber);
    EXPECT_EQ(read.story.next_enemy_index, 1);
}

TEST_F(ReturnToTown, RetreatPaysNothingButTheBattleStaysStarted) {
    fight("Kobold", 5);
    StoryRecord before = story();
    EXPECT_FALSE(engine.return_to_town());
    EXPECT_EQ(story(), before);
    EXPECT_EQ(story().battles_started, 1);
}

TEST_F(ReturnToTown, StoryRecordKeepsTheMagesHitPointsAfterADefeat) {
    fight("Red Bat", 0);
    for (auto& m : w.g.party)
        m->hp_current = -4;
    engine.return_to_town();
    EXPECT_EQ(story().mage("blue_mage")->hp_current, 13);
    EXPECT_EQ(story().total_wins, 0);
}

}  // namespace
}  // namespace kv
