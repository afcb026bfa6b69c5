// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/story/statistics.h"

#include <gtest/gtest.h>

#include <string>

#include "rules/core/markup.h"
#include "rules/core/story_record.h"
#include "support/world.h"

namespace kv {
namespace {

using testing::World;

const std::string kMageHead =
    "Mage Stats:\n[table=6][cell][/cell][cell][indent]Total Deaths[/indent][/cell]"
    "[cell][indent]Damage Taken[/indent][/cell][cell][indent]Damage Dealt[/indent][/cell]"
    "[cell][indent]Damage Prevented[/indent][/cell][cell][indent]Bonus Actions[/indent][/cell]";

std::string zero_row(const std::string& name) {
    std::string row = "[cell]" + name + "[/cell]";
    for (int i = 0; i < 5; ++i)
        row += "[cell][center]0[/center][/cell]";
    return row;
}

struct StatisticsTest : ::testing::Test {
    StatisticsTest() { create_story_record(w.g); }
    StoryRecord& story() { return w.g.story_mode_details; }
    World w;
};

TEST_F(StatisticsTest, NewCampaignShowsEveryCounterAtZeroAndNoEnemies) {
    const std::string expected =
        "[table=2]"
        "[cell]Total victories:[/cell][cell]0[/cell]"
        "[cell]Battles started:[/cell][cell]0[/cell]"
        "[cell]Total damage dealt by all mages:[/cell][cell]0[/cell]"
        "[cell]Total cards played:[/cell][cell]0[/cell]"
        "[cell]Total 'Add Mana' cards played:[/cell][cell]0[/cell]"
        "[cell]Total 'Basic Attack' cards played:[/cell][cell]0[/cell]"
        "[cell]Total actions undone:[/cell][cell]0[/cell]"
        "[/table]\n\n" +
        kMageHead + zero_row("Blue Mage") + zero_row("Red Mage") + zero_row("Yellow Mage") +
        "[/table]\n\n";
    EXPECT_EQ(statistics_markup(story()), expected);
}

TEST_F(StatisticsTest, CountersShowTheirValuesInTheirColumns) {
    story().total_wins = 3;
    story().total_undos = 7;
    MageRecord& red = *story().mage("red_mage");
    red.total_deaths = 1;
    red.total_damage_taken = 22;
    red.total_damage_dealt = 40;
    red.total_damage_prevented = 5;
    red.total_bonus_actions = 2;
    const std::string markup = statistics_markup(story());
    EXPECT_NE(markup.find("[cell]Total victories:[/cell][cell]3[/cell]"), std::string::npos);
    EXPECT_NE(markup.find("[cell]Total actions undone:[/cell][cell]7[/cell][/table]"),
              std::string::npos);
    EXPECT_NE(markup.find("[cell]Red Mage[/cell][cell][center]1[/center][/cell]"
                          "[cell][center]22[/center][/cell][cell][center]40[/center][/cell]"
                          "[cell][center]5[/center][/cell][cell][center]2[/center][/cell]"
                          "[cell]Yellow Mage[/cell]"),
              std::string::npos);
}

TEST_F(StatisticsTest, MissingCampaignKeyDropsItsRowWhileMissingMageCounterShowsZero) {
    story().battles_started.reset();
    story().total_undos.reset();
    story().mage("blue_mage")->total_damage_taken.reset();
    story().mage("blue_mage")->total_deaths = 4;
    const std::string markup = statistics_markup(story());
    EXPECT_EQ(markup.find("Battles started:"), std::string::npos);
    EXPECT_EQ(markup.find("Total actions undone:"), std::string::npos);
    EXPECT_NE(markup.find("[cell]Total victories:[/cell][cell]0[/cell]"
                          "[cell]Total damage dealt by all mages:[/cell]"),
              std::string::npos);
    EXPECT_NE(markup.find("[cell]Blue Mage[/cell][cell][center]4[/center][/cell]"
                          "[cell][center]0[/center][/cell]"),
              std::string::npos);
}

TEST_F(StatisticsTest, EnemyTableFollowsTheOrderEnemiesWereFirstFought) {
    story().stats_of("Wolf") = {3, 1};
    story().stats_of("Red Bat") = {1, 0};
    const std::string markup = statistics_markup(story());
    const std::string tail =
        "[/table]\n\nEnemy stats:\n[table=3][cell][/cell]"
        "[cell][indent]Battles Started[/indent][/cell][cell][indent]Victories[/indent][/cell]"
        "[cell]Wolf[/cell][cell][center]3[/center][/cell][cell][center]1[/center][/cell]"
        "[cell]Red Bat[/cell][cell][center]1[/center][/cell][cell][center]0[/center][/cell]"
        "[/table]";
    ASSERT_GE(markup.size(), tail.size());
    EXPECT_EQ(markup.substr(markup.size() - tail.size()), tail);
}

TEST_F(StatisticsTest, NumbersReadBackAsFractionsShowAsWholeNumbers) {
    Record file = story();
    file["total_wins"] = 3.0;
    file["yellow_mage"]["total_damage_dealt"] = 12.0;
    file["enemy_stats"] = {{"Red Bat", {{"battles_started", 2.0}, {"victories", 1.0}}}};
    const SlotRecord read =
        read_slot_record(file, w.cards, w.g.characters.story_mode_enemies.size());
    ASSERT_FALSE(read.problem) << *read.problem;
    const std::string markup = statistics_markup(read.story);
    EXPECT_NE(markup.find("[cell]Total victories:[/cell][cell]3[/cell]"), std::string::npos);
    EXPECT_NE(markup.find("[cell][center]12[/center][/cell]"), std::string::npos);
    EXPECT_NE(markup.find("[cell]Red Bat[/cell][cell][center]2[/center][/cell]"
                          "[cell][center]1[/center][/cell]"),
              std::string::npos);
    EXPECT_EQ(markup.find(".0"), std::string::npos);
}

TEST_F(StatisticsTest, TypedNamesShowAsTyped) {
    const std::string typed = "<b>Zed [color=red]";
    story().mage("blue_mage")->char_name = typed;
    story().stats_of("[/table]Bat") = {1, 0};
    const std::string markup = statistics_markup(story());
    EXPECT_EQ(markup.find("[color=red]"), std::string::npos);
    EXPECT_NE(markup.find("[cell]" + escape_markup(typed) + "[/cell]"), std::string::npos);
    const std::string html = markup_to_html(markup);
    EXPECT_NE(html.find("&lt;b&gt;Zed [color=red]"), std::string::npos);
    EXPECT_NE(html.find("[/table]Bat"), std::string::npos);
}

TEST_F(StatisticsTest, RawTextPutsEveryMemberOnItsOwnLineIndentedByTabs) {
    const std::string raw = statistics_raw_text(story());
    const std::string head =
        "{\n"
        "\t\"empty\": false,\n"
        "\t\"blue_mage\": {\n"
        "\t\t\"char_name\": \"Blue Mage\",\n"
        "\t\t\"description\": ";
    EXPECT_EQ(raw.substr(0, head.size()), head);
    EXPECT_NE(raw.find("\t\t\"deck\": [\n"
                       "\t\t\t\"add_2_blue\",\n"
                       "\t\t\t\"add_2_blue\",\n"),
              std::string::npos);
    EXPECT_NE(raw.find("\t\t\"sideboard\": [],\n"), std::string::npos);
    EXPECT_EQ(raw.substr(raw.size() - 33), "\t\"total_basic_attack_played\": 0\n}");
}

TEST_F(StatisticsTest, RawTextShowsTheWholeRecordAsItStandsNow) {
    EXPECT_EQ(statistics_raw_text(story()).find("last_save_timestamp"), std::string::npos);
    story().last_save_timestamp = 1767000000;
    story().game_version = "v1.3";
    const std::string raw = statistics_raw_text(story());
    EXPECT_NE(raw.find("\n\t\"last_save_timestamp\": 1767000000"), std::string::npos);
    EXPECT_NE(raw.find("\n\t\"game_version\": \"v1.3\""), std::string::npos);
    EXPECT_EQ(Record::parse(raw), Record(story())) << "nothing is left out";
}

}  // namespace
}  // namespace kv
