// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Save files as the game has written them over its life: each loads and is written back
// byte for byte, and each damaged one is refused with the reason the player is told.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "rules/core/game_modes.h"
#include "rules/core/save_slots.h"
#include "rules/core/story_record.h"
#include "support/world.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing::file_text;
using testing::TempFolder;
using testing::World;

const fs::path kSaves = fs::path(KV_FIXTURES_DIR) / "saves";

class SaveFile : public ::testing::Test {
  protected:
    SaveFile() { w.g.data_dir = folder.path(); }

    // Puts a fixture into slot 1, as if the game had found it there.
    void put_in_slot(const fs::path& fixture) {
        fs::copy_file(fixture, w.g.save_slot_path(1), fs::copy_options::overwrite_existing);
    }

    TempFolder folder;
    World w;
};

struct GoodFile {
    const char* file;
    // What a save writes back; the file itself when empty.
    const char* written_back = "";
};

void PrintTo(const GoodFile& f, std::ostream* out) {
    *out << f.file;
}

class GoodSaveFile : public SaveFile, public ::testing::WithParamInterface<GoodFile> {};

// Saved again at the time it was saved, a story's file comes out as it went in.
TEST_P(GoodSaveFile, LoadsAndIsWrittenBackByteForByte) {
    put_in_slot(kSaves / GetParam().file);
    ASSERT_TRUE(load_story(w.g, 1)) << w.console_text();
    const SlotContents read = read_save_slot(w.g, 1);
    ASSERT_EQ(read.state, SlotState::saved);
    ASSERT_TRUE(read.story.last_save_timestamp);
    const long long saved_at = *read.story.last_save_timestamp;

    w.g.chosen_save_slot_index = 2;
    ASSERT_EQ(save_story(w.g, saved_at).outcome, SaveOutcome::saved);
    const std::string expected = *GetParam().written_back == '\0'
                                     ? file_text(kSaves / GetParam().file)
                                     : file_text(kSaves / GetParam().written_back);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(file_text(w.g.save_slot_path(2)), expected);
    EXPECT_FALSE(story_differs_from_slot(w.g));
}

const GoodFile kGoodFiles[] = {
    {"fresh_story.json"},
    {"mid_ladder.json"},
    // Saved once before any battle: the enemy stats came after the time of that save.
    {"mid_ladder_saved_before_first_battle.json"},
    {"finished_ladder.json"},
    {"renamed_mages.json"},
    {"upgrades_and_purchases.json"},
    {"whole_numbers_written_as_floats.json", "mid_ladder.json"},
    {"tab_indented.json", "upgrades_and_purchases.json"},
};

INSTANTIATE_TEST_SUITE_P(SaveFiles, GoodSaveFile, ::testing::ValuesIn(kGoodFiles),
                         [](const auto& p) { return fs::path(p.param.file).stem().string(); });

// The enemy stats are made at the first battle start: in a story saved before it, they come
// after the save's time, and every later save keeps them there.
TEST_F(SaveFile, AStorySavedBeforeItsFirstBattleKeepsItsStatsAfterTheTimeOfTheSave) {
    create_story_record(w.g);
    w.g.chosen_save_slot_index = 1;
    ASSERT_EQ(save_story(w.g, 1767000000).outcome, SaveOutcome::saved);
    ASSERT_TRUE(begin_story_battle(w.g, "Red Bat"));
    ASSERT_EQ(save_story(w.g, 1767000060).outcome, SaveOutcome::saved);
    const std::vector<std::string> tail = {"last_save_timestamp", "game_version", "enemy_stats"};
    std::vector<std::string> names = testing::keys(Record::parse(file_text(w.g.save_slot_path(1))));
    ASSERT_GE(names.size(), tail.size());
    EXPECT_EQ(std::vector<std::string>(names.end() - 3, names.end()), tail);

    World other;
    other.g.data_dir = w.g.data_dir;
    ASSERT_TRUE(load_story(other.g, 1));
    other.g.chosen_save_slot_index = 2;
    ASSERT_EQ(save_story(other.g, 1767000060).outcome, SaveOutcome::saved);
    EXPECT_EQ(file_text(other.g.save_slot_path(2)), file_text(w.g.save_slot_path(1)));
}

TEST_F(SaveFile, AFreeSlotReadsFreeAndLoadsNothing) {
    put_in_slot(kSaves / "free_slot.json");
    EXPECT_EQ(read_save_slot(w.g, 1).state, SlotState::free);
    EXPECT_FALSE(load_story(w.g, 1));
    EXPECT_TRUE(w.g.story_mode_details.empty());
}

struct DamagedFile {
    const char* file;
    const char* problem;
};

void PrintTo(const DamagedFile& f, std::ostream* out) {
    *out << f.file;
}

class DamagedSaveFile : public SaveFile, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedSaveFile, IsRefusedWithItsReason) {
    const fs::path fixture = kSaves / "damaged" / GetParam().file;
    put_in_slot(fixture);
    const SlotContents read = read_save_slot(w.g, 1);
    EXPECT_EQ(read.state, SlotState::damaged);
    EXPECT_EQ(read.problem, GetParam().problem);
    EXPECT_EQ(w.console_text(), "Damaged save file " + w.g.save_slot_path(1).string() + ": " +
                                    GetParam().problem + "\n");
    EXPECT_FALSE(load_story(w.g, 1));
    EXPECT_TRUE(w.g.story_mode_details.empty());
    EXPECT_FALSE(w.g.chosen_save_slot_index);
    EXPECT_EQ(file_text(w.g.save_slot_path(1)), file_text(fixture));
}

const DamagedFile kDamagedFiles[] = {
    {"not_json.json", "it is not valid JSON"},
    {"empty_file.json", "it is not valid JSON"},
    {"too_deep.json", "it is nested too deeply"},
    {"not_an_object.json", "the file does not hold a JSON object"},
    {"no_empty.json", "the file has no \"empty\""},
    {"empty_not_boolean.json", "\"empty\" is not true or false"},
    {"mage_missing.json", "the mage \"yellow_mage\" is missing"},
    {"mage_not_a_record.json", "the mage \"red_mage\" is not a record"},
    {"mage_without_name.json", "\"blue_mage\" has no \"char_name\""},
    {"name_not_text.json", "\"blue_mage\" \"char_name\" is not a text"},
    {"icon_not_text.json", "\"red_mage\" \"icon\" is not a text"},
    {"description_not_text.json", "\"red_mage\" \"description\" is not a text"},
    {"mage_colour_missing.json", "\"yellow_mage\" has no \"mage_color\""},
    {"mage_colour_of_another.json", "\"red_mage\" \"mage_color\" does not name its own entry"},
    {"gold_missing.json", "\"blue_mage\" has no \"gold\""},
    {"gold_text.json", "\"blue_mage\" \"gold\" is not a whole number"},
    {"gold_fraction.json", "\"blue_mage\" \"gold\" is not a whole number"},
    {"gold_too_large.json", "\"blue_mage\" \"gold\" is out of range"},
    {"hp_too_low.json", "\"yellow_mage\" \"hp_current\" is out of range"},
    {"speed_boolean.json", "\"yellow_mage\" \"speed\" is not a whole number"},
    {"colour_points_huge_unsigned.json", "\"red_mage\" \"rp\" is out of range"},
    {"mage_counter_text.json", "\"blue_mage\" \"total_bonus_actions\" is not a whole number"},
    {"mage_counter_too_large.json", "\"red_mage\" \"total_damage_taken\" is out of range"},
    {"deck_missing.json", "\"red_mage\" has no \"deck\""},
    {"deck_not_a_list.json", "\"red_mage\" \"deck\" is not a list of cards"},
    {"deck_holds_a_number.json", "\"red_mage\" \"deck\" holds something that is not a card id"},
    {"deck_unknown_card.json", "\"red_mage\" \"deck\" holds the unknown card \"add_99_red\""},
    {"sideboard_not_a_list.json", "\"blue_mage\" \"sideboard\" is not a list of cards"},
    {"sideboard_unknown_card.json", "\"blue_mage\" \"sideboard\" holds the unknown card \"\""},
    {"next_enemy_missing.json", "the story has no \"next_enemy_index\""},
    {"next_enemy_text.json", "the story \"next_enemy_index\" is not a whole number"},
    {"next_enemy_fraction.json", "the story \"next_enemy_index\" is not a whole number"},
    {"next_enemy_below_ladder.json", "the story \"next_enemy_index\" is below the ladder"},
    {"next_enemy_past_ladder.json", "the story \"next_enemy_index\" is past the ladder"},
    {"campaign_counter_text.json", "the story \"total_wins\" is not a whole number"},
    {"campaign_counter_too_large.json", "the story \"total_undos\" is out of range"},
    {"save_time_text.json", "the story \"last_save_timestamp\" is not a whole number"},
    {"save_time_past_year_9999.json", "the story \"last_save_timestamp\" is out of range"},
    {"enemy_stats_list.json", "the story \"enemy_stats\" is not a record"},
    {"enemy_stats_entry_not_a_record.json", "the enemy stats of \"Wolf\" are not a record"},
    {"enemy_stats_victories_text.json",
     "the enemy stats of \"Wolf\" \"victories\" is not a whole number"},
    {"enemy_stats_battles_fraction.json",
     "the enemy stats of \"Red Bat\" \"battles_started\" is not a whole number"},
};

INSTANTIATE_TEST_SUITE_P(SaveFiles, DamagedSaveFile, ::testing::ValuesIn(kDamagedFiles),
                         [](const auto& p) { return fs::path(p.param.file).stem().string(); });

}  // namespace
}  // namespace kv
