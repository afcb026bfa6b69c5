// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/battle/battle_sounds.h"

#include "rules/battle/battle_engine.h"
#include "rules/core/character.h"

namespace kv {

void BattleSounds::character_damaged(const Character& character) {
    play_sound(character.is_mage() && character.is_fallen() ? Sound::mage_falls : Sound::hit);
}

void BattleSounds::mana_shown(bool gained) {
    if (gained) {
        play_sound(Sound::mana_gained);
    }
}

void BattleSounds::menu_popup_changed() {
    if (ended_ || !engine_.is_over()) {
        return;
    }
    ended_ = true;
    play_sound(engine_.enemy().is_fallen() ? Sound::victory : Sound::defeat);
}

}  // namespace kv
