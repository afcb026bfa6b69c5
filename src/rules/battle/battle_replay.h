// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rules/core/battle_journal.h"

namespace kv {

class BattleEngine;
class CardCatalogue;
class Globals;

// A battle played again from its journal, in a Globals and an engine of its own, one step at
// a time: a step is the next enemy pass when one is pending, else the player's next action.
// Nothing it does reaches the game's own state.
class BattleReplay {
  public:
    BattleReplay(const CardCatalogue& cards, BattleJournal journal);
    ~BattleReplay();
    BattleReplay(const BattleReplay&) = delete;
    BattleReplay& operator=(const BattleReplay&) = delete;

    // Takes the next step. False, with nothing done, at the end of the journal or when the
    // step cannot be taken; problem() then says which.
    bool step();
    // Steps until the journal is played out or a step fails.
    void run_to_end();
    // The journal's actions taken so far.
    std::size_t actions_taken() const { return next_action_; }
    // The next step is the player's next action (no enemy pass pending, the battle going on).
    bool at_action() const;
    const JournalAction* next_action() const;
    // Every action of the journal has been taken and no enemy pass waits.
    bool finished() const;
    // Why the replay went astray; empty while it follows the journal.
    const std::string& problem() const { return problem_; }

    const BattleJournal& journal() const { return journal_; }
    BattleEngine& engine() { return *engine_; }
    const BattleEngine& engine() const { return *engine_; }
    Globals& globals() { return *g_; }

  private:
    bool take(const JournalAction& action);

    BattleJournal journal_;
    std::unique_ptr<Globals> g_;
    std::unique_ptr<BattleEngine> engine_;
    std::size_t next_action_ = 0;
    std::string problem_;
};

// Why a journal cannot be played again in this game, or nothing when every action of it
// replays: another version's journal, a party that is not the one its battle builds, an
// action the battle does not allow.
std::optional<std::string> replay_problem(const CardCatalogue& cards, const BattleJournal& journal);

// A journal file as the game lists it: read, checked and played through, or named damaged.
struct JournalListing {
    std::filesystem::path path;
    std::optional<BattleJournal> journal;  // empty for a damaged journal
    std::string problem;                   // why it is damaged
    bool won = false;
    bool over = false;  // the battle came to its end
};
JournalListing open_journal(const CardCatalogue& cards, const std::filesystem::path& path);
// Every journal of the folder, newest first, the damaged ones among them.
std::vector<JournalListing> list_journals(const CardCatalogue& cards,
                                          const std::filesystem::path& folder);

}  // namespace kv
