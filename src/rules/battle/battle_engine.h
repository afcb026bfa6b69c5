// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rules/core/battle_journal.h"
#include "rules/core/card.h"
#include "rules/core/character.h"
#include "rules/core/globals.h"
#include "rules/core/mana.h"
#include "rules/core/record.h"
#include "rules/core/save_slots.h"
#include "rules/core/wording.h"

namespace kv {

class BattleListener;

// The battle's one popup, as the battle menu or as the end-of-battle popup.
struct MenuPopup {
    bool visible = false;
    std::string title;
    std::string secondary_text;
    bool return_to_town = false;
    bool main_menu = false;
    bool quit = false;
    bool back_to_battle = false;
    bool help = true;
};

// The enabled state of the battle's own controls, as the turn rules set them.
struct BattleControls {
    bool end_turn = false;
    bool undo = false;
    bool bonus = false;  // the three bonus buttons share one state
};

// What the enemy's latest pass did, for the screen to show during the pause after it.
struct EnemyPass {
    const Card* card = nullptr;   // the enemy-card area's copy of the card played; null when
                                  // it could play nothing
    Character* target = nullptr;  // the mage its attack hit; null for a mana card, or an
                                  // attack with no living mage to hit
    int damage = 0;               // the hit points the hit took off the target
};

// One battle of the three mages against one enemy, run on `g`: creation, turns, card
// resolution, bonus actions, undo, the enemy's automated passes and the end of the battle.
// It never waits: after each enemy pass it reports a pause, and the caller runs
// continue_enemy_turn when the pause is over (the screen on a timer, the simulator at once).
class BattleEngine {
  public:
    explicit BattleEngine(Globals& g, BattleListener* listener = nullptr);
    BattleEngine(const BattleEngine&) = delete;
    BattleEngine& operator=(const BattleEngine&) = delete;

    void set_listener(BattleListener* listener) { listener_ = listener; }
    // Records the battle into `journal` from the next start() on: where it began and every
    // command that acted. Null records nothing. The journal must outlive the recording.
    void set_journal(BattleJournal* journal) { journal_ = journal; }
    // A battle nobody watches (the advisor's copies, played forward thousands of times)
    // writes no status log and no console trace and shows no enemy card; it plays the same.
    void set_quiet(bool quiet) { quiet_ = quiet; }

    // Resets the battle state, builds the party and the enemy from `g`, sorts the turn order
    // and begins the first turn (the enemy's first pass runs at once when it is fastest).
    void start();

    // What the engine holds of a battle beyond `g`. With a copy of `g`'s battle state it is
    // enough to carry the battle on elsewhere: the advisor plays copies forward with it.
    struct Progress {
        BattleControls controls;
        bool enemy_pass_pending = false;
        bool over = false;
        int rounds = 0;
    };
    Progress progress() const;
    // Takes up the battle that stands in `g` where `progress` left it, as if this engine had
    // run it: the enemy's lists for a turn under way are made again from its hand, as its
    // turn made them.
    void resume(const Progress& progress);
    // Begins a battle whose combatants already stand in `g`, built and in their sorted turn
    // order: the first turn, as start() begins it.
    void begin();

    // The player's commands. Each acts only through an enabled control, as a click would,
    // and gives whether it did.
    bool press_hand_card(std::size_t index);
    bool press_card(Card& card);
    bool bonus_action(ManaColor color);
    bool undo();
    bool press_end_turn();

    // The enemy's turn: true while a pass has run and its pause is pending.
    bool enemy_pass_pending() const { return enemy_pass_pending_; }
    // After the pause: the next pass, or the end of the enemy's turn.
    void continue_enemy_turn();
    // The pass whose pause is pending; empty at any other time.
    const EnemyPass& enemy_pass() const { return enemy_pass_; }

    // The battle menu.
    void show_menu_popup();
    void hide_menu_popup();
    const MenuPopup& menu_popup() const { return popup_; }

    // The story rewards of a won battle, then the battle state reset. The caller switches
    // to the town afterwards. Gives whether the battle counted as won.
    bool return_to_town();

    // A story battle's save, for a player who leaves the game in the middle of it: the story
    // as it stood when the battle began, its start counted. What the battle has done since
    // (its counts, a victory's reward) comes into the story only on the return to town, so a
    // save now could only hold half a battle. The story in play stays as the battle has it.
    // `saved_at` is the time of the save, as save_story takes it.
    SaveResult save_story_as_begun(long long saved_at);

    Globals& globals() const { return g_; }
    const BattleControls& controls() const { return controls_; }
    Character* active() const { return g_.active_char.get(); }
    Character& enemy() const { return *g_.enemies.front(); }
    // The mages in the order their panels are listed: blue, red, yellow.
    std::vector<Character*> party_in_panel_order() const;
    // The display copy of the enemy's latest card, or null.
    const Card* enemy_card() const { return enemy_card_.get(); }
    // "NAME - Actions In Hand:"
    std::string active_label() const;
    // The words after the name in active_label().
    static constexpr const char* kActiveLabelTail = KV_TR_NOOP("Battle", " - Actions In Hand:");
    // Passes through the turn order so far, the first one included.
    int rounds() const { return rounds_; }
    // The end-of-battle test has held at least once.
    bool is_over() const { return over_; }

    // The steps of the turn cycle, public for tests that drive them one at a time.
    void check_for_zero_ap();
    bool check_for_game_over();
    void refresh_ui();

  private:
    void beginning_of_turn();
    void next_turn();
    void on_end_turn_pressed();
    void card_played_func(Card& card);
    void new_party();
    void new_enemy();
    void automated_enemy_turn();
    void next_enemy_step();
    void run_enemy_pass();
    void finish_enemy_turn();
    void show_enemy_card(const Card& card);
    void clean_enemycardplayed();
    void apply_bonus_action(ManaColor color);
    bool story() const { return g_.story_mode_active; }
    bool party_fallen() const;
    MageRecord* mage_entry(const Character& mage);
    std::optional<int>& played_counter(const CardDefinition& def);
    void log(const std::string& text) { g_.status_text += text; }
    void note(JournalAction action) {
        if (journal_)
            journal_->actions.push_back(std::move(action));
    }

    Globals& g_;
    BattleListener* listener_;
    BattleJournal* journal_ = nullptr;
    BattleControls controls_;
    MenuPopup popup_;
    std::unique_ptr<Card> enemy_card_;
    std::vector<Card*> enemy_attacks_;
    std::vector<Card*> enemy_mana_cards_;
    EnemyPass enemy_pass_;
    EnemyPass last_hit_;  // the target and damage of the card resolved last
    bool enemy_pass_pending_ = false;
    bool quiet_ = false;
    bool over_ = false;
    int rounds_ = 0;
    StoryRecord story_at_start_;  // a story battle's record as the battle found it
};

}  // namespace kv
