// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/core/save_slots.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <vector>

#include "rules/core/story_record.h"
#include "support/world.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing::file_text;
using testing::TempFolder;
using testing::World;
using testing::write_text;

// The time the tests' saves are made at.
constexpr long long kSavedAt = 1767000000;

class SaveSlots : public ::testing::Test {
  protected:
    SaveSlots() { w.g.data_dir = folder.path() / "kestrelvaine"; }

    fs::path slot(int i) const { return w.g.save_slot_path(i); }

    // A campaign with some history, as a player would save it.
    void play_a_little() {
        create_story_record(w.g);
        StoryRecord& story = w.g.story_mode_details;
        story.mage("red_mage")->deck.push_back("vermilion_strong_attack");
        story.mage("red_mage")->gold = 3;
        story.mage("blue_mage")->total_bonus_actions = 2;
        story.stats_of("Wolf") = {1, 0};
        story.next_enemy_index = 1;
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
    ASSERT_EQ(save_story(w.g, kSavedAt).outcome, SaveOutcome::saved);
    EXPECT_TRUE(w.g.story_mode_details.last_save_timestamp.has_value());
    EXPECT_EQ(w.g.story_mode_details.last_save_timestamp, kSavedAt);
    EXPECT_EQ(w.g.story_mode_details.game_version, "v1.3");
    Record saved = w.g.story_mode_details;
    EXPECT_EQ(file_text(slot(2)), saved.dump()) << "compact, in the record's own order";

    World other;
    other.g.data_dir = w.g.data_dir;
    ASSERT_TRUE(load_story(other.g, 2));
    EXPECT_EQ(other.g.chosen_save_slot_index, 2);
    EXPECT_EQ(Record(other.g.story_mode_details).dump(), saved.dump());
    EXPECT_EQ(read_save_slot(other.g, 0).state, SlotState::free);
}

TEST_F(SaveSlots, SavingAgainRewritesTheWholeFileWithALaterTime) {
    play_a_little();
    w.g.chosen_save_slot_index = 0;
    setup_save_slots(w.g);
    ASSERT_EQ(save_story(w.g, kSavedAt).outcome, SaveOutcome::saved);
    long long first = *w.g.story_mode_details.last_save_timestamp;
    w.g.story_mode_details.total_wins = 5;
    ASSERT_EQ(save_story(w.g, kSavedAt + 60).outcome, SaveOutcome::saved);
    SlotContents read = read_save_slot(w.g, 0);
    ASSERT_EQ(read.state, SlotState::saved);
    EXPECT_EQ(read.story.total_wins, 5);
    EXPECT_GE(*read.story.last_save_timestamp, first);
}

TEST_F(SaveSlots, NothingIsWrittenWithoutASlotOrAStory) {
    setup_save_slots(w.g);
    EXPECT_EQ(save_story(w.g, kSavedAt).outcome, SaveOutcome::nothing_to_save);
    w.g.chosen_save_slot_index = 1;
    EXPECT_EQ(save_story(w.g, kSavedAt).outcome, SaveOutcome::nothing_to_save) << "no story loaded";
    play_a_little();
    w.g.chosen_save_slot_index.reset();
    EXPECT_EQ(save_story(w.g, kSavedAt).outcome, SaveOutcome::nothing_to_save);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(file_text(slot(i)), R"({"empty":true})");
    EXPECT_EQ(w.console_text(), "");
}

TEST_F(SaveSlots, NumbersWrittenAsFloatsReadBackWhole) {
    setup_save_slots(w.g);
    play_a_little();
    std::string text = Record(w.g.story_mode_details).dump();
    auto replace = [&text](const std::string& from, const std::string& to) {
        text.replace(text.find(from), from.size(), to);
    };
    replace("\"next_enemy_index\":1", "\"next_enemy_index\":3.0");
    replace("\"gold\":3", "\"gold\":3.0");
    write_text(slot(1), text);
    ASSERT_TRUE(load_story(w.g, 1));
    EXPECT_EQ(w.g.story_mode_details.next_enemy_index, 3);
    EXPECT_EQ(Record(w.g.story_mode_details)["red_mage"]["gold"].dump(), "3");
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
    // The reason the player is told, where its words matter.
    const char* problem = nullptr;
};

void PrintTo(const Damage& d, std::ostream* out) {
    *out << d.name;
}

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
     },
     "the story \"next_enemy_index\" is past the ladder"},
    {"NegativeNextEnemy",
     [](Record r) {
         r["next_enemy_index"] = -1;
         return r.dump();
     },
     "the story \"next_enemy_index\" is below the ladder"},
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
    {"VersionNotText",
     [](Record r) {
         r["game_version"] = 13;
         return r.dump();
     },
     "the story \"game_version\" is not a text"},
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
    if (GetParam().problem != nullptr) {
        EXPECT_EQ(read.problem, GetParam().problem);
    }
    EXPECT_NE(game.console_text().find(read.problem), std::string::npos);
    EXPECT_FALSE(load_story(game.g, 1));
    EXPECT_TRUE(game.g.story_mode_details.empty());
    EXPECT_EQ(game.g.chosen_save_slot_index, 0);
    EXPECT_EQ(file_text(slot(1)), text);
}

INSTANTIATE_TEST_SUITE_P(SaveSlots, DamagedSlot, ::testing::ValuesIn(kDamages),
                         [](const auto& p) { return std::string(p.param.name); });

// Opened to be read, a FIFO in a slot's place would hold the game until something wrote to
// it: it is looked at first, told of as a damaged slot, and left as it is.
TEST_F(SaveSlots, AFifoInASlotsPlaceIsDamagedAndLeftAlone) {
    ASSERT_TRUE(setup_save_slots(w.g));
    fs::remove(slot(2));
    ASSERT_EQ(::mkfifo(slot(2).c_str(), 0600), 0);
    const SlotContents read = read_save_slot(w.g, 2);
    EXPECT_EQ(read.state, SlotState::damaged);
    EXPECT_EQ(read.problem, "it is not a file");
    EXPECT_NE(w.console_text().find("Damaged save file " + slot(2).string()), std::string::npos);
    EXPECT_FALSE(load_story(w.g, 2));
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(slot(2))));
}

TEST_F(SaveSlots, TheNextEnemyMayStandJustPastTheLadderWhateverItsLength) {
    play_a_little();
    Record story = w.g.story_mode_details;
    const std::size_t ladder = w.g.characters.story_mode_enemies.size();
    struct Case {
        std::size_t ladder_length;
        long long next_enemy_index;
        bool accepted;
    };
    for (const Case& c : {Case{ladder, static_cast<long long>(ladder), true},
                          Case{ladder, static_cast<long long>(ladder) + 1, false}, Case{3, 3, true},
                          Case{3, 4, false}, Case{12, 11, true}}) {
        story["next_enemy_index"] = c.next_enemy_index;
        const std::optional<std::string> problem =
            check_slot_record(story, w.cards, c.ladder_length);
        EXPECT_EQ(!problem.has_value(), c.accepted)
            << "ladder of " << c.ladder_length << ", next enemy " << c.next_enemy_index << ": "
            << problem.value_or("accepted");
    }
}

// The data folder's path runs through a regular file, so nothing can be made in it, whoever
// runs the game: every save fails, says so and leaves the disk as it was.
TEST_F(SaveSlots, FailedWriteLeavesTheDiskAsItWasAndSaysSo) {
    const fs::path in_the_way = folder.path() / "in-the-way";
    write_text(in_the_way, "a file, not a folder");
    w.g.data_dir = in_the_way / "kestrelvaine";
    EXPECT_FALSE(setup_save_slots(w.g));
    EXPECT_NE(w.console_text().find("Error creating save folder " + w.g.data_dir.string()),
              std::string::npos);

    play_a_little();
    w.g.chosen_save_slot_index = 1;
    SaveResult result = save_story(w.g, kSavedAt);
    EXPECT_EQ(result.outcome, SaveOutcome::failed);
    EXPECT_FALSE(result.error.empty());
    EXPECT_NE(w.console_text().find("Error writing save file " + slot(1).string() + ": "),
              std::string::npos);
    EXPECT_EQ(file_text(in_the_way), "a file, not a folder");
    std::vector<fs::path> entries(fs::directory_iterator(folder.path()), {});
    EXPECT_EQ(entries, std::vector<fs::path>{in_the_way});
    EXPECT_EQ(w.g.story_mode_details.mage("red_mage")->gold, 3) << "the story in play is kept";
}

// Under a file-size limit (ulimit -f) every write past it fails, as on a full disk, even for
// root; but first the kernel sends SIGXFSZ, which ends a program that does not ignore it. The
// child does what the game does at start-up, then saves under a limit smaller than the save.
TEST_F(SaveSlots, SaveThatRunsOutOfSpaceKeepsTheOldFileAndTheGameGoesOn) {
    setup_save_slots(w.g);
    play_a_little();
    w.g.chosen_save_slot_index = 0;
    ASSERT_EQ(save_story(w.g, kSavedAt).outcome, SaveOutcome::saved);
    std::string before = file_text(slot(0));
    w.g.story_mode_details.mage("red_mage")->deck = std::vector<std::string>(200, "add_1_red");

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        prepare_for_saving(w.g);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = before.size();
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(3);
        SaveResult result = save_story(w.g, kSavedAt);
        if (result.outcome != SaveOutcome::failed)
            ::_exit(1);
        ::_exit(result.error.find(std::strerror(EFBIG)) != std::string::npos ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_FALSE(WIFSIGNALED(status)) << "the save ended the game with signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the save did not fail, 2: it did not say why, "
                                         "3: no limit could be set";
    EXPECT_EQ(file_text(slot(0)), before);
    EXPECT_EQ(read_save_slot(w.g, 0).state, SlotState::saved);
    for (const auto& entry : fs::directory_iterator(w.g.data_dir)) {
        EXPECT_EQ(entry.path().extension(), ".json") << "the partial file is removed";
    }
}

// The folder as a kill during a save leaves it, with names that only look like the save's
// temporary files beside the real ones.
TEST_F(SaveSlots, StartUpRemovesOnlyTheSavesOwnLeftovers) {
    ASSERT_TRUE(setup_save_slots(w.g));
    const fs::path& dir = w.g.data_dir;
    const std::vector<std::string> leftovers = {
        "kestrelvaine_save_0.json.aB3xYz", "kestrelvaine_save_1.json.000000",
        "kestrelvaine_save_2.json.ZZZZZZ", "kestrelvaine_save_2.json.q1w2e3"};
    const std::vector<std::string> look_alikes = {
        "kestrelvaine_save_3.json.aB3xYz",   // not a slot of the game
        "kestrelvaine_save_0.json.aB3xY",    // five characters
        "kestrelvaine_save_0.json.aB3xYzz",  // seven
        "kestrelvaine_save_0.json.aB-xYz",   // not a letter or digit
        "kestrelvaine_save_0.json.aB xYz",  "kestrelvaine_save_0.json_aB3xYz",
        "kestrelvaine_save_0.jsonaB3xYzz",  "xkestrelvaine_save_0.json.aB3xYz",
        "Kestrelvaine_save_0.json.aB3xYz",  "kestrelvaine_save_0.json.aB3xYz.json",
        "kestrelvaine_save_1.json.",        "notes.txt",
    };
    for (const auto& name : leftovers)
        write_text(dir / name, "{\"empty\":fal");
    for (const auto& name : look_alikes)
        write_text(dir / name, "kept");
    // A folder and a link of the right name are not what a save makes: they stay too.
    fs::create_directory(dir / "kestrelvaine_save_1.json.Folder");
    write_text(folder.path() / "elsewhere.json", "kept");
    fs::create_symlink(folder.path() / "elsewhere.json", dir / "kestrelvaine_save_0.json.Link12");

    prepare_for_saving(w.g);

    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir))
        left.insert(entry.path().filename().string());
    std::set<std::string> expected(look_alikes.begin(), look_alikes.end());
    expected.insert({"kestrelvaine_save_0.json", "kestrelvaine_save_1.json",
                     "kestrelvaine_save_2.json", "kestrelvaine_save_1.json.Folder",
                     "kestrelvaine_save_0.json.Link12"});
    EXPECT_EQ(left, expected);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(file_text(slot(i)), R"({"empty":true})");
    EXPECT_EQ(file_text(folder.path() / "elsewhere.json"), "kept");
    EXPECT_EQ(w.console_text(), "");

    World fresh;
    fresh.g.data_dir = folder.path() / "not-made-yet";
    prepare_for_saving(fresh.g);  // a first start: no folder, nothing to do
    EXPECT_FALSE(fs::exists(fresh.g.data_dir));
}

// A player's power cut, many times over: a child saves again and again and is killed at a
// random moment. The slot always holds a whole record, the one before the kill or one the
// child wrote, and what the kills left behind goes at the next start.
TEST_F(SaveSlots, KilledMidSaveTheSlotHoldsAWholeRecordAndStartUpClearsTheLeftovers) {
    setup_save_slots(w.g);
    play_a_little();
    w.g.chosen_save_slot_index = 1;
    ASSERT_EQ(save_story(w.g, kSavedAt).outcome, SaveOutcome::saved);
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delay_us(0, 1500);

    for (int kill = 0; kill < 200; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int n = 0; n < 1'000'000; ++n) {  // killed long before the end
                raise(w.g.story_mode_details.total_wins, 1);
                save_story(w.g, kSavedAt);
            }
            ::_exit(0);
        }
        ::usleep(static_cast<useconds_t>(delay_us(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        SlotContents read = read_save_slot(w.g, 1);
        ASSERT_EQ(read.state, SlotState::saved) << "after kill " << kill << ": " << read.problem;
        const int wins = *read.story.total_wins;
        ASSERT_GE(wins, *w.g.story_mode_details.total_wins) << "after kill " << kill;
        StoryRecord expected = w.g.story_mode_details;
        expected.total_wins = wins;
        expected.last_save_timestamp = read.story.last_save_timestamp;
        ASSERT_EQ(read.story, expected) << "after kill " << kill;
        w.g.story_mode_details = std::move(read.story);  // the next child goes on from here
    }

    prepare_for_saving(w.g);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(w.g.data_dir))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left,
              (std::vector<std::string>{"kestrelvaine_save_0.json", "kestrelvaine_save_1.json",
                                        "kestrelvaine_save_2.json"}));
}

// Redirected to a file, standard output keeps what it is given in a buffer until it is full
// or closed; each line must reach the file as it is written.
TEST_F(SaveSlots, ConsoleLinesReachARedirectedConsoleAtOnce) {
    testing::FileConsole file;
    w.g.console = &file.stream();
    ASSERT_TRUE(setup_save_slots(w.g));
    fs::remove(slot(1));
    read_save_slot(w.g, 1);
    const std::string missing = "Error opening save file " + slot(1).string() + "\n";
    EXPECT_EQ(file.written(), missing);
    write_text(slot(2), "[]");
    read_save_slot(w.g, 2);
    EXPECT_EQ(file.written(), missing + "Damaged save file " + slot(2).string() +
                                  ": the file does not hold a JSON object\n");
}

TEST_F(SaveSlots, AtomicWriteLeavesTargetAloneWhenTheFolderIsMissing) {
    auto error = write_file_atomically(folder.path() / "nowhere" / "file.json", "{}");
    ASSERT_TRUE(error);
    EXPECT_FALSE(fs::exists(folder.path() / "nowhere"));
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// Whether ending the program now would lose the story in play, case by case: each case sets
// up the story and slot 1 from a saved game, then changes one thing.
TEST_F(SaveSlots, AStoryDiffersFromItsSlotUnlessTheFileHoldsItExactly) {
    const struct {
        const char* what;
        std::function<void(Globals&)> then;
        bool differs;
    } cases[] = {
        {"just saved", [](Globals&) {}, false},
        {"just loaded",
         [](Globals& g) {
             g.story_mode_details = StoryRecord();
             ASSERT_TRUE(load_story(g, 1));
         },
         false},
        {"loaded from a file with whole numbers written as 3.0",
         [](Globals& g) {
             std::string text = file_text(g.save_slot_path(1));
             const std::string gold = "\"gold\":3,";
             text.replace(text.find(gold), gold.size(), "\"gold\":3.0,");
             write_text(g.save_slot_path(1), text);
             g.story_mode_details = StoryRecord();
             ASSERT_TRUE(load_story(g, 1));
         },
         false},
        {"no story in play", [](Globals& g) { g.story_mode_details = StoryRecord(); }, false},
        {"gold spent since", [](Globals& g) { g.story_mode_details.mage("red_mage")->gold = 0; },
         true},
        {"a battle started since",
         [](Globals& g) { raise(g.story_mode_details.battles_started, 1); }, true},
        {"a new story over a free slot",
         [](Globals& g) {
             write_text(g.save_slot_path(1), R"({"empty":true})");
             g.story_mode_details = StoryRecord();
             create_story_record(g);
         },
         true},
        {"no slot chosen", [](Globals& g) { g.chosen_save_slot_index.reset(); }, true},
        {"the slot file gone", [](Globals& g) { fs::remove(g.save_slot_path(1)); }, true},
        {"the slot file damaged",
         [](Globals& g) { write_text(g.save_slot_path(1), "{\"empty\":"); }, true},
        {"another story in the slot file",
         [](Globals& g) {
             Record other = g.story_mode_details;
             other["total_wins"] = 9;
             write_text(g.save_slot_path(1), other.dump());
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        w.g.story_mode_details = StoryRecord();
        ASSERT_TRUE(setup_save_slots(w.g));
        play_a_little();
        w.g.chosen_save_slot_index = 1;
        ASSERT_EQ(save_story(w.g, kSavedAt).outcome, SaveOutcome::saved);
        c.then(w.g);
        const std::string file_before = file_text(slot(1));
        EXPECT_EQ(story_differs_from_slot(w.g), c.differs);
        EXPECT_EQ(file_text(slot(1)), file_before) << "asking writes nothing";
    }
}

}  // namespace
}  // namespace kv
