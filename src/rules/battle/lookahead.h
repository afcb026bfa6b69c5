// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "rules/battle/battle_engine.h"
#include "rules/core/mana.h"
#include "rules/core/record.h"

namespace kv {

class CardCatalogue;
class Character;
class Globals;

// One combatant of a battle position. Cards are named by their place in the combatant's deck
// (pile_deck), so a position fits any battle built from the same decks.
struct CombatantPosition {
    int hp_current = 0;
    int ap_current = 0;
    bool fallen_look = false;
    std::vector<std::uint16_t> hand;     // in hand order
    std::vector<std::uint8_t> played;    // played_this_turn, for each card of the hand
    std::vector<std::uint16_t> draw;     // a mage's in draw order; the enemy's by card id, hidden
    std::vector<std::uint16_t> discard;  // by card id: it is shuffled before it is drawn again
};

// A battle as it stands: what `g` and the engine hold of it, in plain values. The enemy's
// draw pile is kept in card id order, so two battles that differ only in its order give the
// same position; a mage's is kept in draw order, which the card library shows.
struct BattlePosition {
    std::vector<CombatantPosition> combatants;  // the party (red, blue, yellow), then the enemy
    std::vector<std::uint8_t> turn_order;       // combatant indexes
    int current_turn_index = 0;
    int active = -1;  // the active combatant's index; -1 for none
    ManaPool mana;
    std::vector<CompletedAction> completed_actions;
    BattleEngine::Progress progress;
};

// A copy of a battle to play forward and set back, as often as wanted: its combatants rebuilt
// card for card in a Globals and an engine of its own, with its own generator and a console
// that drops every line. Nothing it does reaches the battle it was copied from. It plays as a
// single fight: no story takes part.
class LookaheadBattle {
  public:
    // The battle that `engine` runs, as it stands now.
    explicit LookaheadBattle(const BattleEngine& engine);
    // A story battle before its first turn: the mages built from the story record's entries
    // and the enemy from its roster record, as a story battle builds them, in their sorted
    // turn order. engine().begin() starts it.
    LookaheadBattle(const CardCatalogue& cards, const StoryRecord& story_record,
                    const Record& enemy);
    ~LookaheadBattle();
    LookaheadBattle(const LookaheadBattle&) = delete;
    LookaheadBattle& operator=(const LookaheadBattle&) = delete;

    // The position the copy was made with.
    const BattlePosition& initial() const { return initial_; }
    // The copy's position now.
    BattlePosition capture() const;
    // Sets the copy to a position of this battle.
    void load(const BattlePosition& position);
    // Deals the enemy's draw pile afresh from what it holds, and with `mages_too` the mages'
    // as well (before a battle, when no order has been shown yet). One deal for one seed: the
    // copy's own generator, which the battle's chances draw on, is left alone.
    void deal_draw_piles(std::uint64_t deal_seed, bool mages_too = false);

    // What the player sees of a position, hashed: everything but the order of the enemy's draw
    // pile.
    // With `hand_as_set`, the hand's order and played marks count for nothing either, as at
    // the end of a turn, when the hand is about to be discarded.
    std::uint64_t visible_hash(const BattlePosition& position, bool hand_as_set = false) const;

    Globals& globals() { return *g_; }
    BattleEngine& engine() { return *engine_; }
    const BattleEngine& engine() const { return *engine_; }

  private:
    void index_decks();

    std::unique_ptr<Globals> g_;
    std::unique_ptr<BattleEngine> engine_;
    std::vector<std::shared_ptr<Character>> combatants_;
    // For each combatant and deck place: the hash of the card's id.
    std::vector<std::vector<std::uint64_t>> id_hash_;
    BattlePosition initial_;
};

// The position of the battle that `engine` runs, cards named by their place in their
// owners' decks.
BattlePosition capture_position(const BattleEngine& engine);

}  // namespace kv
