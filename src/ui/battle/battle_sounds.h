// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/kit/sound_board.h"

namespace kv {

class BattleEngine;
class Character;

// Which sound each thing the battle reports plays: a card played, by a mage or the enemy;
// mana gained in the pool; a hit, or a mage falling to it; the end of the battle, won or lost,
// once however often its popup is shown again.
class BattleSounds {
  public:
    explicit BattleSounds(const BattleEngine& engine) : engine_(engine) {}

    void card_played() { play_sound(Sound::card_played); }
    void character_damaged(const Character& character);
    // The mana display has just been brought up to the pool; `gained`: some colour rose.
    void mana_shown(bool gained);
    void menu_popup_changed();

  private:
    const BattleEngine& engine_;
    bool ended_ = false;
};

}  // namespace kv
