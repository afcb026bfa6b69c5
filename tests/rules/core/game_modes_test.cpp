// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/core/game_modes.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "rules/battle/battle_engine.h"
#include "rules/core/save_slots.h"
#include "rules/core/story_record.h"
#include "support/world.h"

namespace kv {
namespace {

using testing::file_text;
using testing::TempFolder;
using testing::World;

class GameModes : public ::testing::Test {
  protected:
    StoryRecord& story() { return w.g.story_mode_details; }

    World w;
};

TEST_F(GameModes, ASingleFightTakesARosterEnemyAndLeavesTheStoryOut) {
    create_story_record(w.g);
    ASSERT_TRUE(begin_story_battle(w.g, "Wolf"));
    const StoryRecord before = story();

    ASSERT_TRUE(begin_single_fight(w.g, "Red Bat"));
    EXPECT_FALSE(w.g.story_mode_active);
    EXPECT_EQ(w.g.chosen_enemy, w.g.characters.enemy_record("Red Bat"));
    EXPECT_EQ(story(), before) << "a single fight counts nothing in the story";

    EXPECT_FALSE(begin_single_fight(w.g, "Dragon"));
    EXPECT_EQ(w.g.chosen_enemy, w.g.characters.enemy_record("Red Bat"));
}

TEST_F(GameModes, ANewStoryTakesTheTypedNamesAndKeepsTheOldOnesForEmptyFields) {
    begin_new_story(w.g, 2, {"Ada", "", "Yul"});
    EXPECT_EQ(w.g.chosen_save_slot_index, 2);
    begin_new_story(w.g, 1, {"", "Rho", ""});
    EXPECT_EQ(w.g.chosen_save_slot_index, 1);

    enter_town(w.g);
    EXPECT_EQ(story().mage("blue_mage")->char_name, "Ada");
    EXPECT_EQ(story().mage("red_mage")->char_name, "Rho");
    EXPECT_EQ(story().mage("yellow_mage")->char_name, "Yul");
}

TEST_F(GameModes, TheTownMakesAStoryOnlyWhenNoneIsLoaded) {
    w.g.in_battle = true;
    enter_town(w.g);
    EXPECT_FALSE(w.g.in_battle);
    ASSERT_FALSE(story().empty());
    EXPECT_EQ(story().mage("red_mage")->char_name, "Red Mage");

    story().total_wins = 4;
    enter_town(w.g);
    EXPECT_EQ(story().total_wins, 4) << "the story in play stays";
}

TEST_F(GameModes, LeavingTheStoryEndsTheBattleAndTheStoryButKeepsTheSlot) {
    create_story_record(w.g);
    choose_save_slot(w.g, 1);
    ASSERT_TRUE(begin_story_battle(w.g, "Wolf"));
    BattleEngine engine(w.g);
    engine.start();
    ASSERT_TRUE(w.g.in_battle);
    ASSERT_FALSE(w.g.party.empty());

    leave_story(w.g);
    EXPECT_FALSE(w.g.in_battle);
    EXPECT_TRUE(story().empty());
    EXPECT_TRUE(w.g.party.empty());
    EXPECT_TRUE(w.g.enemies.empty());
    EXPECT_EQ(w.g.active_char, nullptr);
    EXPECT_EQ(w.g.chosen_save_slot_index, 1);
}

TEST_F(GameModes, AChosenSlotIsWhereTheNextSaveGoes) {
    TempFolder folder;
    w.g.data_dir = folder.path();
    ASSERT_TRUE(setup_save_slots(w.g));
    create_story_record(w.g);

    choose_save_slot(w.g, 2);
    ASSERT_EQ(save_story(w.g, 1767000000).outcome, SaveOutcome::saved);
    EXPECT_EQ(file_text(w.g.save_slot_path(2)), Record(story()).dump());
    EXPECT_EQ(file_text(w.g.save_slot_path(0)), R"({"empty":true})");
    EXPECT_EQ(file_text(w.g.save_slot_path(1)), R"({"empty":true})");
}

}  // namespace
}  // namespace kv
