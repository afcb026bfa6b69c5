// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "rules/core/mana.h"
#include "rules/core/record.h"

namespace kv {

// One thing the player did in a battle. A hand card is named by its place in the hand and
// its card id, so a replay that finds another card there knows it has gone astray.
struct JournalAction {
    enum class Kind { hand_card, bonus, undo, end_turn };

    Kind kind = Kind::end_turn;
    std::size_t place = 0;             // hand_card: the card's place in the hand
    std::string card_id;               // hand_card
    ManaColor color = ManaColor::red;  // bonus

    bool operator==(const JournalAction& other) const;
    bool operator!=(const JournalAction& other) const { return !(*this == other); }
};

// A battle as it was played: where it started and what the player did. The rules are
// deterministic from the generator's state, so this is enough to play the whole battle
// again, the enemy's turns included.
struct BattleJournal {
    std::string game_version;
    long long started_at = 0;  // seconds since 1970
    std::string generator;     // the game's generator as the battle began, as Rng::state gives it
    bool story = false;
    // For a story battle, the story record as the battle found it; null for a single fight.
    Record story_record;
    // The three mages as the battle built them, by mage colour; the enemy's roster record.
    Record party = Record::object();
    Record enemy = Record::object();
    std::vector<JournalAction> actions;

    std::string enemy_name() const;
};

Record journal_to_record(const BattleJournal& journal);
// The journal a record holds, or why it holds none. Checks the shape of every field, not
// whether the actions can be played: replay_problem does that.
struct JournalRead {
    std::optional<BattleJournal> journal;
    std::string problem;
};
JournalRead journal_from_record(const Record& record);
JournalRead journal_from_text(const std::string& text);

// Where the journals live: the "battles" folder of the data folder.
std::filesystem::path journal_folder(const std::filesystem::path& data_dir);

// How many readable journals the folder keeps; older ones go when a new one is written.
// A journal the game cannot read is never removed and does not count.
inline constexpr std::size_t kJournalsKept = 50;

// Writes a journal into the folder (made when missing), replacing the file in one step as a
// save does, and removes the oldest readable journals beyond kJournalsKept. `file_name` is
// the file to write, as journal_file_name gives it; the same name again replaces it, so a
// battle under way can be written as often as wanted. Gives an error text on failure.
std::optional<std::string> write_journal(const std::filesystem::path& folder,
                                         const std::string& file_name,
                                         const BattleJournal& journal);

// A new file name for a journal begun at `started_at`, one no file in the folder has yet.
// Names sort by the time they were begun.
std::string journal_file_name(const std::filesystem::path& folder, long long started_at);

// The journal files of the folder, newest first.
std::vector<std::filesystem::path> journal_files(const std::filesystem::path& folder);

// Reads one journal file: size and shape checked, the file left as it is either way.
JournalRead read_journal_file(const std::filesystem::path& path);

}  // namespace kv
