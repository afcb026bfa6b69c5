// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace kv {

class Card;
class Character;

// What the battle screen must show as the engine runs. Every call comes after the model has
// changed, so a view reads the new state from the engine and `g`.
class BattleListener {
  public:
    virtual ~BattleListener() = default;

    // A card of `player`'s hand was played, a mage's or the enemy's; its effects follow.
    virtual void card_played(Character& /*player*/, const Card& /*card*/) {}
    // Hit points were lowered: the damage flash and shake; the fallen look is in the model.
    virtual void character_damaged(Character& /*character*/) {}
    // The enemy-card area shows this card now; null when it was emptied.
    virtual void enemy_card_changed(const Card* /*card*/) {}
    // The menu popup was opened, changed or closed (end of battle included).
    virtual void menu_popup_changed() {}
    // A character's turn began (its hand is the new action grid).
    virtual void turn_began(Character& /*character*/) {}
    // The whole battle screen is to be refreshed: panels, mana, hand, log, controls.
    virtual void refreshed() {}
    // The enabled state of EndTurn, Undo or the bonus buttons changed.
    virtual void controls_changed() {}
    // Only the mana display changed (the enemy's fallback pass).
    virtual void mana_changed() {}
    // The enemy finished a pass: the screen waits its pause, then calls continue_enemy_turn.
    virtual void enemy_pause_started() {}
};

}  // namespace kv
