// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/battle/battle_replay.h"

#include <utility>

#include "rules/battle/battle_engine.h"
#include "rules/core/character.h"
#include "rules/core/globals.h"
#include "rules/core/quiet_console.h"
#include "rules/core/story_record.h"

namespace kv {

BattleReplay::BattleReplay(const CardCatalogue& cards, BattleJournal journal)
    : journal_(std::move(journal)), g_(std::make_unique<Globals>(cards, 0)) {
    g_->console = &quiet_console();
    engine_ = std::make_unique<BattleEngine>(*g_);
    if (journal_.game_version != g_->game_version) {
        problem_ = "it was recorded by version " + journal_.game_version;
        return;
    }
    if (!g_->rng.set_state(journal_.generator)) {
        problem_ = "its generator state cannot be read";
        return;
    }
    g_->story_mode_active = journal_.story;
    if (journal_.story) {
        SlotRecord read = read_slot_record(journal_.story_record, cards,
                                           g_->characters.story_mode_enemies.size());
        if (read.problem || read.free) {
            problem_ = "its story record cannot be read: " + read.problem.value_or("it is free");
            return;
        }
        g_->story_mode_details = std::move(read.story);
    }
    for (const char* mage_color : kMageColors) {
        const MageRecord* built = journal_.story ? g_->story_mode_details.mage(mage_color)
                                                 : g_->characters.default_mage(mage_color);
        if (built == nullptr || !journal_.party.contains(mage_color) ||
            journal_.party[mage_color] != Record(*built)) {
            problem_ = "its party is not the one its battle builds";
            return;
        }
    }
    // Every card of every deck must be one the catalogue knows, or building would fail.
    auto decks_known = [&cards](const Record& record) {
        if (!record.contains("deck") || !record["deck"].is_array())
            return false;
        for (const Record& id : record["deck"]) {
            if (!id.is_string() || !cards.contains(id.get<std::string>()))
                return false;
        }
        return true;
    };
    for (const char* mage_color : kMageColors) {
        if (!decks_known(journal_.party[mage_color])) {
            problem_ = "its party holds a card the game does not know";
            return;
        }
    }
    const Record* roster = g_->characters.enemy_record(journal_.enemy_name());
    if (roster == nullptr || *roster != journal_.enemy) {
        problem_ = "its enemy is not one of the roster";
        return;
    }
    g_->chosen_enemy = roster;
    engine_->start();
}

BattleReplay::~BattleReplay() = default;

bool BattleReplay::at_action() const {
    return problem_.empty() && !engine_->enemy_pass_pending() && !engine_->is_over() &&
           next_action_ < journal_.actions.size();
}

const JournalAction* BattleReplay::next_action() const {
    return next_action_ < journal_.actions.size() ? &journal_.actions[next_action_] : nullptr;
}

bool BattleReplay::finished() const {
    return problem_.empty() && next_action_ == journal_.actions.size() &&
           (engine_->is_over() || !engine_->enemy_pass_pending());
}

bool BattleReplay::take(const JournalAction& action) {
    switch (action.kind) {
        case JournalAction::Kind::hand_card: {
            const Character* active = engine_->active();
            if (active == nullptr || action.place >= active->pile_hand.size() ||
                active->pile_hand[action.place]->card_id != action.card_id)
                return false;
            return engine_->press_hand_card(action.place);
        }
        case JournalAction::Kind::bonus:
            return engine_->bonus_action(action.color);
        case JournalAction::Kind::undo:
            return engine_->undo();
        case JournalAction::Kind::end_turn:
            break;
    }
    return engine_->press_end_turn();
}

bool BattleReplay::step() {
    if (!problem_.empty())
        return false;
    // An enemy pass that ends the battle leaves its pause pending: nothing follows it.
    if (engine_->is_over()) {
        if (next_action_ < journal_.actions.size())
            problem_ = "its action " + std::to_string(next_action_ + 1) +
                       " comes after the end of the battle";
        return false;
    }
    if (engine_->enemy_pass_pending()) {
        engine_->continue_enemy_turn();
        return true;
    }
    if (next_action_ >= journal_.actions.size())
        return false;
    if (!take(journal_.actions[next_action_])) {
        problem_ =
            "its action " + std::to_string(next_action_ + 1) + " is not one the battle allows";
        return false;
    }
    ++next_action_;
    return true;
}

void BattleReplay::run_to_end() {
    while (step()) {
    }
}

std::optional<std::string> replay_problem(const CardCatalogue& cards,
                                          const BattleJournal& journal) {
    BattleReplay replay(cards, journal);
    replay.run_to_end();
    if (!replay.problem().empty())
        return replay.problem();
    return std::nullopt;
}

JournalListing open_journal(const CardCatalogue& cards, const std::filesystem::path& path) {
    JournalListing listing;
    listing.path = path;
    JournalRead read = read_journal_file(path);
    if (!read.journal) {
        listing.problem = read.problem;
        return listing;
    }
    BattleReplay replay(cards, *read.journal);
    replay.run_to_end();
    if (!replay.problem().empty()) {
        listing.problem = replay.problem();
        return listing;
    }
    listing.over = replay.engine().is_over();
    listing.won = listing.over && replay.engine().enemy().is_fallen();
    listing.journal = std::move(read.journal);
    return listing;
}

std::vector<JournalListing> list_journals(const CardCatalogue& cards,
                                          const std::filesystem::path& folder) {
    std::vector<JournalListing> listings;
    for (const std::filesystem::path& path : journal_files(folder))
        listings.push_back(open_journal(cards, path));
    return listings;
}

}  // namespace kv
