// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <set>

namespace kv {

class BattleEngine;

// The keys the battle listens to. `cancel` is the platform's cancel key (Escape); `enter` is
// the main keyboard's Return, not the keypad's.
enum class BattleKey { cancel, enter, e, u, r, y, b, h, j, n, m, q, t };

enum class BattleAction {
    none,
    open_menu,
    end_turn,
    undo,
    red_bonus,
    yellow_bonus,
    blue_bonus,
    card_1,
    card_2,
    card_3,
    card_4,
    hide_menu,
    quit,
    main_menu,
    help,
    return_to_town,
};

// What the keys held at this input event do. While the menu popup is shown its own keys
// apply; otherwise only the first held key in the battle's order counts, and it acts only
// through an enabled control, so a held key whose control is disabled blocks the rest.
BattleAction battle_key_action(const std::set<BattleKey>& held, const BattleEngine& engine);

// The hand card, by its place in the action grid, whose key is the first held in the
// battle's order while that card cannot be played: the key that blocks the rest at this
// event. Nothing while the menu popup is shown or the enemy plays.
std::optional<std::size_t> refused_card(const std::set<BattleKey>& held,
                                        const BattleEngine& engine);

// Tells the player once per press that a card key met a card it cannot play. The battle acts
// on the keys held at every input event, so a key held down meets its refused card again and
// again; the player pressed it once.
class CardKeyRefusals {
  public:
    // Forgets the keys let go since the last event, so that their next press counts anew.
    // Give it every key held, also while the battle's keys do not apply.
    void keys_held(const std::set<BattleKey>& held);
    // The card to show the refusal on at this event: a refused card's key the first time it
    // refuses during its press.
    std::optional<std::size_t> refusal(const std::set<BattleKey>& held, const BattleEngine& engine);

  private:
    std::set<BattleKey> told_;
};

// Carries the action out on the engine. The screen handles what is not the engine's: it
// switches screens for quit, main menu and the return to town, and shows the help pages.
// Gives whether anything happened.
bool apply_battle_action(BattleAction action, BattleEngine& engine);

}  // namespace kv
