#pragma once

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

// Carries the action out on the engine. The screen handles what is not the engine's: it
// switches screens for quit, main menu and the return to town, and shows the help pages.
// Gives whether anything happened.
bool apply_battle_action(BattleAction action, BattleEngine& engine);

}  // namespace kv
