// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/core/story_record.h"

#include <gtest/gtest.h>

#include "support/world.h"

namespace kv {
namespace {

using testing::keys;

using testing::World;

TEST(StoryRecord, NewCampaignHasItsKeysInOrderAndEveryCounterAtZero) {
    World w;
    create_story_record(w.g);
    const Record story = w.g.story_mode_details;
    EXPECT_EQ(keys(story),
              (std::vector<std::string>{
                  "empty", "blue_mage", "red_mage", "yellow_mage", "next_enemy_index", "total_wins",
                  "battles_started", "total_damage_dealt_all_mages", "total_undos",
                  "total_cards_played", "total_add_mana_played", "total_basic_attack_played"}));
    EXPECT_EQ(story["empty"], false);
    EXPECT_EQ(story["next_enemy_index"], 0);
    for (const char* counter :
         {"total_wins", "battles_started", "total_damage_dealt_all_mages", "total_undos",
          "total_cards_played", "total_add_mana_played", "total_basic_attack_played"})
        EXPECT_EQ(story[counter], 0) << counter;
    EXPECT_EQ(story["blue_mage"]["char_name"], "Blue Mage");
    EXPECT_EQ(story["red_mage"]["char_name"], "Red Mage");
    EXPECT_EQ(story["yellow_mage"]["char_name"], "Yellow Mage");
    for (const char* mage : {"blue_mage", "red_mage", "yellow_mage"}) {
        EXPECT_EQ(keys(story[mage]), keys(Record(*w.g.characters.default_mage(mage))))
            << "the name keeps its place";
        EXPECT_FALSE(story[mage].contains("total_bonus_actions"));
        EXPECT_EQ(story[mage]["total_deaths"], 0);
    }
}

TEST(StoryRecord, NamesTypedEarlierInTheRunCarryOver) {
    World w;
    w.g.new_game_mage_names_entered["red_mage_name"] = "Ash";
    create_story_record(w.g);
    w.g.story_mode_details = StoryRecord();
    create_story_record(w.g);
    EXPECT_EQ(w.g.story_mode_details.mage("red_mage")->char_name, "Ash");
    EXPECT_EQ(w.g.story_mode_details.mage("blue_mage")->char_name, "Blue Mage");
}

TEST(StoryRecord, CampaignChangesNeverReachTheStartingRecords) {
    World w;
    MageRecord before = *w.g.characters.default_mage("blue_mage");
    create_story_record(w.g);
    MageRecord& mage = *w.g.story_mode_details.mage("blue_mage");
    mage.deck.push_back("add_6_blue");
    mage.sideboard.push_back("add_1_red");
    mage.gold = 0;
    EXPECT_EQ(*w.g.characters.default_mage("blue_mage"), before);
}

}  // namespace
}  // namespace kv
