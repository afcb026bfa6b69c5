#include "core/save_slots.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <fstream>
#include <sstream>

#include "core/story_record.h"
#include "support/world.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing::file_text;
using testing::TempFolder;
using testing::World;
using testing::write_text;

class SaveSlots : public ::testing::Test {
  protected:
    SaveSlots() { w.g.data_dir = folder.path() / "kestrelvaine"; }

    fs::path slot(int i) const { return w.g.save_slot_path(i); }

    // A campaign with some history, as a player would save it.
    void play_a_little() {
        create_story_record(w.g);
        Record& story = w.g.story_mode_details;
        story["red_mage"]["deck"].push_back("vermilion_strong_attack");
        story["red_mage"]["gold"] = 3;
        story["blue_mage"]["total_bonus_actions"] = 2;
        story["enemy_stats"]["Wolf"] = {{"battles_started", 1}, {"victories", 0}};
        story["next_enemy_index"] = 1;
    }

    TempFolder folder;
    World w;
};

TEST_F(SaveSlots, SetupCreatesFreeSlotsOnceAndNeverTouchesExistingFiles) {
    ASSERT_TRUE(setup_save_slots(w.g));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(file_text(slot(i)), R"({"empty":true})");

    write_text(slot(1), R"({"empty":false,"anything":1})");
    write_text(slot(2), "not json at all");
    fs::remove(slot(0));
    ASSERT_TRUE(setup_save_slots(w.g));
    EXPECT_EQ(file_text(slot(0)), R"({"empty":true})");
    EXPECT_EQ(file_text(slot(1)), R"({"empty":false,"anything":1})");
    EXPECT_EQ(file_text(slot(2)), "not json at all");
    for (const auto& entry : fs::directory_iterator(w.g.data_dir)) {
        EXPECT_EQ(entry.path().extension(), ".json") << "no temporary file is left behind";
    }
}

TEST_F(SaveSlots, SavedGameLoadsBackExactlyWithItsKeyOrder) {
    setup_save_slots(w.g);
    play_a_little();
    w.g.chosen_save_slot_index = 2;
    ASSERT_EQ(save_story(w.g).outcome, SaveOutcome::saved);
    EXPECT_TRUE(w.g.story_mode_details.contains("last_save_timestamp"));
    EXPECT_EQ(w.g.story_mode_details["game_version"], "v1.3");
    Record saved = w.g.story_mode_details;
    EXPECT_EQ(file_text(slot(2)), saved.dump()) << "compact, in the record's own order";

    World other;
    other.g.data_dir = w.g.data_dir;
    ASSERT_TRUE(load_story(other.g, 2));
    EXPECT_EQ(other.g.chosen_save_slot_index, 2);
    EXPECT_EQ(other.g.story_mode_details.dump(), saved.dump());
    EXPECT_EQ(read_save_slot(other.g, 0).state, SlotState::free);
}

TEST_F(SaveSlots, SavingAgainRewritesTheWholeFileWithALaterTime) {
    play_a_little();
    w.g.chosen_save_slot_index = 0;
    setup_save_slots(w.g);
    ASSERT_EQ(save_story(w.g).outcome, SaveOutcome::saved);
    long long first = w.g.story_mode_details["last_save_timestamp"];
    w.g.story_mode_details["total_wins"] = 5;
    ASSERT_EQ(save_story(w.g).outcome, SaveOutcome::saved);
    SlotContents read = read_save_slot(w.g, 0);
    ASSERT_EQ(read.state, SlotState::saved);
    EXPECT_EQ(read.record["total_wins"], 5);
    EXPECT_GE(read.record["last_save_timestamp"].get<long long>(), first);
}

TEST_F(SaveSlots, NothingIsWrittenWithoutASlotOrAStory) {
    setup_save_slots(w.g);
    EXPECT_EQ(save_story(w.g).outcome, SaveOutcome::nothing_to_save);
    w.g.chosen_save_slot_index = 1;
    EXPECT_EQ(save_story(w.g).outcome, SaveOutcome::nothing_to_save) << "no story loaded";
    play_a_little();
    w.g.chosen_save_slot_index.reset();
    EXPECT_EQ(save_story(w.g).outcome, SaveOutcome::nothing_to_save);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(file_text(slot(i)), R"({"empty":true})");
    EXPECT_EQ(w.console_text(), "");
}

TEST_F(SaveSlots, NumbersWrittenAsFloatsReadBackWhole) {
    setup_save_slots(w.g);
    play_a_little();
    std::string text = w.g.story_mode_details.dump();
    auto replace = [&text](const std::string& from, const std::string& to) {
        text.replace(text.find(from), from.size(), to);
    };
    replace("\"next_enemy_index\":1", "\"next_enemy_index\":3.0");
    replace("\"gold\":3", "\"gold\":3.0");
    write_text(slot(1), text);
    ASSERT_TRUE(load_story(w.g, 1));
    EXPECT_TRUE(w.g.story_mode_details["next_enemy_index"].is_number_integer());
    EXPECT_EQ(w.g.story_mode_details["next_enemy_index"], 3);
    EXPECT_EQ(w.g.story_mode_details["red_mage"]["gold"].dump(), "3");
}

TEST_F(SaveSlots, MissingFileIsReportedOnTheConsoleAndLoadsNothing) {
    fs::create_directories(w.g.data_dir);
    EXPECT_EQ(read_save_slot(w.g, 1).state, SlotState::missing);
    EXPECT_EQ(w.console_text(), "Error opening save file " + slot(1).string() + "\n");
    EXPECT_FALSE(load_story(w.g, 1));
    EXPECT_TRUE(w.g.story_mode_details.empty());
    EXPECT_FALSE(w.g.chosen_save_slot_index);
}

TEST_F(SaveSlots, FreeSlotCannotBeLoadedAsAStory) {
    setup_save_slots(w.g);
    EXPECT_FALSE(load_story(w.g, 0));
    EXPECT_TRUE(w.g.story_mode_details.empty());
}

// Each case spoils one thing of a good save; the slot must read as damaged, refuse to load,
// leave the game's state alone and the file untouched.
struct Damage {
    const char* name;
    std::string (*spoil)(Record good);
};

std::string without(Record r, const char* key) {
    r.erase(key);
    return r.dump();
}

const Damage kDamages[] = {
    {"NotJson", [](Record) { return std::string("{\"empty\": false, "); }},
    {"EmptyFile", [](Record) { return std::string(); }},
    {"NotAnObject", [](Record) { return std::string("[1, 2, 3]"); }},
    {"NoEmptyKey", [](Record r) { return without(r, "empty"); }},
    {"EmptyNotBoolean",
     [](Record r) {
         r["empty"] = "no";
         return r.dump();
     }},
    {"MissingMage", [](Record r) { return without(r, "yellow_mage"); }},
    {"MageNotObject",
     [](Record r) {
         r["red_mage"] = 7;
         return r.dump();
     }},
    {"MissingNextEnemy", [](Record r) { return without(r, "next_enemy_index"); }},
    {"NextEnemyText",
     [](Record r) {
         r["next_enemy_index"] = "3";
         return r.dump();
     }},
    {"NextEnemyFraction",
     [](Record r) {
         r["next_enemy_index"] = 2.5;
         return r.dump();
     }},
    {"NextEnemyPastLadder",
     [](Record r) {
         r["next_enemy_index"] = 11;
         return r.dump();
     }},
    {"NegativeNextEnemy",
     [](Record r) {
         r["next_enemy_index"] = -1;
         return r.dump();
     }},
    {"GoldText",
     [](Record r) {
         r["blue_mage"]["gold"] = "lots";
         return r.dump();
     }},
    {"HugeNumber",
     [](Record r) {
         r["blue_mage"]["gold"] = 1e15;
         return r.dump();
     }},
    {"NameNotText",
     [](Record r) {
         r["blue_mage"]["char_name"] = 5;
         return r.dump();
     }},
    {"DeckNotList",
     [](Record r) {
         r["red_mage"]["deck"] = "add_2_red";
         return r.dump();
     }},
    {"UnknownCardInDeck",
     [](Record r) {
         r["red_mage"]["deck"].push_back("add_99_red");
         return r.dump();
     }},
    {"UnknownCardInSideboard",
     [](Record r) {
         r["red_mage"]["sideboard"].push_back("");
         return r.dump();
     }},
    {"WrongMageColour",
     [](Record r) {
         r["red_mage"]["mage_color"] = "blue_mage";
         return r.dump();
     }},
    {"CounterText",
     [](Record r) {
         r["total_wins"] = "many";
         return r.dump();
     }},
    {"EnemyStatsList",
     [](Record r) {
         r["enemy_stats"] = Record::array();
         return r.dump();
     }},
    {"TooDeep",
     [](Record r) {
         std::string text = r.dump();
         text.pop_back();
         return text + ",\"x\":" + std::string(5000, '[') + std::string(5000, ']') + "}";
     }},
    {"TooLarge",
     [](Record r) {
         r["padding"] = std::string(kMaxSaveFileBytes, ' ');
         return r.dump();
     }},
};

class DamagedSlot : public SaveSlots, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedSlot, IsReportedRefusedAndLeftUntouched) {
    setup_save_slots(w.g);
    play_a_little();
    std::string text = GetParam().spoil(w.g.story_mode_details);
    write_text(slot(1), text);

    World game;
    game.g.data_dir = w.g.data_dir;
    game.g.chosen_save_slot_index = 0;
    SlotContents read = read_save_slot(game.g, 1);
    EXPECT_EQ(read.state, SlotState::damaged);
    EXPECT_FALSE(read.problem.empty());
    EXPECT_NE(game.console_text().find(read.problem), std::string::npos);
    EXPECT_FALSE(load_story(game.g, 1));
    EXPECT_TRUE(game.g.story_mode_details.empty());
    EXPECT_EQ(game.g.chosen_save_slot_index, 0);
    EXPECT_EQ(file_text(slot(1)), text);
}

INSTANTIATE_TEST_SUITE_P(SaveSlots, DamagedSlot, ::testing::ValuesIn(kDamages),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SaveSlots, FailedWriteKeepsTheOldFileAndSaysSo) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes into read-only folders";
    }
    setup_save_slots(w.g);
    play_a_little();
    w.g.chosen_save_slot_index = 1;
    ASSERT_EQ(save_story(w.g).outcome, SaveOutcome::saved);
    std::string before = file_text(slot(1));

    fs::permissions(w.g.data_dir, fs::perms::owner_read | fs::perms::owner_exec);
    w.g.story_mode_details["total_wins"] = 9;
    SaveResult result = save_story(w.g);
    fs::permissions(w.g.data_dir, fs::perms::owner_all);

    EXPECT_EQ(result.outcome, SaveOutcome::failed);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(file_text(slot(1)), before);
    EXPECT_NE(w.console_text().find("Error writing save file " + slot(1).string()),
              std::string::npos);
}

// A file-size limit makes every write past it fail, as a full disk would, even for root.
TEST_F(SaveSlots, SaveThatRunsOutOfSpaceKeepsTheOldFile) {
    setup_save_slots(w.g);
    play_a_little();
    w.g.chosen_save_slot_index = 0;
    ASSERT_EQ(save_story(w.g).outcome, SaveOutcome::saved);
    std::string before = file_text(slot(0));
    w.g.story_mode_details["red_mage"]["deck"] = Record(std::vector<std::string>(200, "add_1_red"));

    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old_limit{};
    ::getrlimit(RLIMIT_FSIZE, &old_limit);
    rlimit small = old_limit;
    small.rlim_cur = before.size();
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    SaveResult result = save_story(w.g);
    ::setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_EQ(result.outcome, SaveOutcome::failed);
    EXPECT_EQ(file_text(slot(0)), before);
    EXPECT_EQ(read_save_slot(w.g, 0).state, SlotState::saved);
    for (const auto& entry : fs::directory_iterator(w.g.data_dir)) {
        EXPECT_EQ(entry.path().extension(), ".json") << "the partial file is removed";
    }
}

TEST_F(SaveSlots, AtomicWriteLeavesTargetAloneWhenTheFolderIsMissing) {
    auto error = write_file_atomically(folder.path() / "nowhere" / "file.json", "{}");
    ASSERT_TRUE(error);
    EXPECT_FALSE(fs::exists(folder.path() / "nowhere"));
}

}  // namespace
}  // namespace kv
