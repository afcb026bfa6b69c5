// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cstdint>
#include <memory>
#include <string>

#include "rules/battle/battle_engine.h"
#include "rules/battle/battle_listener.h"
#include "rules/core/markup.h"
#include "rules/core/wording.h"

// The enemy's turn: its automated passes, each followed by a pause the caller ends, and the
// card it last played as the battle shows it.

namespace kv {

void BattleEngine::automated_enemy_turn() {
    const Character& foe = *g_.active_char;
    enemy_attacks_.clear();
    enemy_mana_cards_.clear();
    for (Card* card : foe.pile_hand) {
        (card->is_attack() ? enemy_attacks_ : enemy_mana_cards_).push_back(card);
    }
    next_enemy_step();
}

void BattleEngine::continue_enemy_turn() {
    if (!enemy_pass_pending_) {
        return;
    }
    enemy_pass_pending_ = false;
    enemy_pass_ = {};
    next_enemy_step();
}

void BattleEngine::next_enemy_step() {
    // A pass while AP are left, each followed by its pause; then the turn ends.
    if (g_.active_char->ap_current > 0) {
        run_enemy_pass();
        enemy_pass_pending_ = true;
        if (listener_)
            listener_->enemy_pause_started();
    } else {
        finish_enemy_turn();
    }
}

void BattleEngine::run_enemy_pass() {
    Character& foe = *g_.active_char;
    enemy_pass_ = {};
    bool played = false;
    for (Card* card : enemy_attacks_) {
        if (!played && card->affordable(g_.mana)) {
            if (!quiet_)
                g_.console_line("-- playing attack card " + card->card_name);
            card->press();
            card_played_func(*card);
            show_enemy_card(*card);
            enemy_pass_ = last_hit_;
            enemy_pass_.card = enemy_card_.get();
            played = true;
        } else {
            if (!quiet_)
                g_.console_line("----- can't play " + card->card_name + " - current mana: B=" +
                                std::to_string(g_.mana.blue) + " R=" + std::to_string(g_.mana.red) +
                                " Y=" + std::to_string(g_.mana.yellow));
        }
    }
    if (!played && !enemy_mana_cards_.empty()) {
        Card& card =
            *enemy_mana_cards_[g_.rng.below(static_cast<std::uint32_t>(enemy_mana_cards_.size()))];
        show_enemy_card(card);
        card.press();
        card_played_func(card);
        if (!quiet_)
            g_.console_line("-- enemy picking random mana generation card - " + card.card_name);
        enemy_pass_.card = enemy_card_.get();
        played = true;
    }
    if (!played) {
        if (party_fallen()) {
            foe.ap_current = 0;
        } else {
            g_.mana.blue += 1;
            g_.mana.red += 1;
            g_.mana.yellow += 1;
            if (!quiet_)
                log(fill(g_.wording.translate("Battle",
                                              "%1 can't play anything, so they generate %2"),
                         {escape_markup(foe.shown_name(g_)),
                          "[color=gray]" + g_.wording.translate("Battle", "1 mana of each color!") +
                              "[/color]"}) +
                    "\n");
            foe.ap_current -= 1;
            if (listener_)
                listener_->mana_changed();
        }
    }
}

void BattleEngine::finish_enemy_turn() {
    clean_enemycardplayed();
    on_end_turn_pressed();
}

void BattleEngine::show_enemy_card(const Card& card) {
    if (quiet_) {
        return;
    }
    clean_enemycardplayed();
    enemy_card_ = std::make_unique<Card>(card.definition());
    enemy_card_->disabled = false;
    enemy_card_->disable_overlay_visibility();
    enemy_card_->remove_cost_section_from_card();
    if (listener_)
        listener_->enemy_card_changed(enemy_card_.get());
}

void BattleEngine::clean_enemycardplayed() {
    if (!enemy_card_) {
        return;
    }
    // The view lets go of the card before it is destroyed.
    if (listener_)
        listener_->enemy_card_changed(nullptr);
    enemy_card_.reset();
}

}  // namespace kv
