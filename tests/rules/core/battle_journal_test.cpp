// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/core/battle_journal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "rules/core/rng.h"
#include "support/world.h"

namespace kv {
namespace {

using testing::file_text;
using testing::TempFolder;
using testing::write_text;

BattleJournal small_journal(long long started_at) {
    BattleJournal journal;
    journal.game_version = "v1.3";
    journal.started_at = started_at;
    journal.generator = Rng(5).state();
    journal.party = {{"blue_mage", {{"char_name", "Blue Mage"}}}};
    journal.enemy = {{"char_name", "Wolf"}, {"hp_max", 30}};
    journal.actions = {{JournalAction::Kind::hand_card, 2, "add_2_red", {}},
                       {JournalAction::Kind::bonus, 0, {}, ManaColor::yellow},
                       {JournalAction::Kind::undo, 0, {}, {}},
                       {JournalAction::Kind::end_turn, 0, {}, {}}};
    return journal;
}

TEST(Rng, StateTextRestoresTheSequence) {
    Rng a(42);
    a.below(10);
    Rng b(1);
    ASSERT_TRUE(b.set_state(a.state()));
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.below(1000), b.below(1000));
    EXPECT_FALSE(b.set_state("12 13"));
    EXPECT_FALSE(b.set_state(a.state() + " 7"));
    EXPECT_EQ(b.below(1000), a.below(1000));  // a refused state left it alone
}

TEST(BattleJournal, FileFormGivesTheJournalBack) {
    BattleJournal journal = small_journal(1'700'000'000);
    journal.story = true;
    journal.story_record = {{"next_enemy_index", 3}};
    JournalRead read = journal_from_text(journal_to_record(journal).dump());
    ASSERT_TRUE(read.journal) << read.problem;
    EXPECT_EQ(journal_to_record(*read.journal), journal_to_record(journal));
    EXPECT_EQ(read.journal->actions, journal.actions);
    EXPECT_EQ(read.journal->enemy_name(), "Wolf");
}

// Every way a file can fail to be a journal is named, and none gives a journal.
class DamagedJournal : public ::testing::TestWithParam<const char*> {};

TEST_P(DamagedJournal, IsRefusedWithAReason) {
    TempFolder folder;
    const auto path = folder.path() / "battle-000000000001-0.json";
    write_text(path, GetParam());
    JournalRead read = read_journal_file(path);
    EXPECT_FALSE(read.journal);
    EXPECT_FALSE(read.problem.empty());
    EXPECT_EQ(file_text(path), GetParam());  // and the file stays as it was
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedJournal,
    ::testing::Values(
        "", "{\"version\": \"v1.3\"", "[1, 2]", "{}",
        R"({"version":"v1.3","started_at":1,"generator":"x","story":false,)"
        R"("story_record":null,"party":{},"enemy":{"char_name":"Wolf"},)"
        R"("actions":[{"action":"fly"}]})",
        R"({"version":"v1.3","started_at":1,"generator":"x","story":true,)"
        R"("story_record":null,"party":{},"enemy":{"char_name":"Wolf"},"actions":[]})",
        R"({"version":"v1.3","started_at":1,"generator":"x","story":false,)"
        R"("story_record":null,"party":{},"enemy":{},"actions":[]})",
        R"({"version":"v1.3","started_at":1,"generator":"x","story":false,)"
        R"("story_record":null,"party":{},"enemy":{"char_name":"Wolf"},)"
        R"("actions":[{"action":"card","card_id":"add_2_red","place":-1}]})",
        R"({"version":"v1.3","started_at":1,"generator":"x","story":false,)"
        R"("story_record":null,"party":{},"enemy":{"char_name":"Wolf"},)"
        R"("actions":[{"action":"bonus","color":"green"}]})"));

TEST(BattleJournal, FolderKeepsTheNewestFiftyAndEveryDamagedFile) {
    TempFolder data;
    const auto folder = journal_folder(data.path());
    std::filesystem::create_directories(folder);
    const auto damaged = folder / "battle-000000000000-0.json";
    write_text(damaged, "not json");
    std::set<std::string> names;
    for (long long t = 1; t <= 60; ++t) {
        std::string name = journal_file_name(folder, 1000 + t / 2);  // two a second
        EXPECT_TRUE(names.insert(name).second) << "a name given twice: " << name;
        ASSERT_FALSE(write_journal(folder, name, small_journal(1000 + t / 2)));
    }
    auto files = journal_files(folder);
    ASSERT_EQ(files.size(), kJournalsKept + 1);
    EXPECT_EQ(files.back(), damaged);
    // Newest first: the last one written leads.
    EXPECT_EQ(read_journal_file(files.front()).journal->started_at, 1030);
    EXPECT_EQ(read_journal_file(files[kJournalsKept - 1]).journal->started_at, 1005);
    EXPECT_EQ(file_text(damaged), "not json");
}

}  // namespace
}  // namespace kv
