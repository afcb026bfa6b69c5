// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

namespace kv {

class Character;
class Globals;

// One place in the battle's turn order, as the player may see it.
struct TurnOrderPlace {
    const Character* character = nullptr;
    bool acting = false;  // its turn now
    bool fallen = false;  // it is skipped while it stays down
};

// The round's order as the battle takes it: every combatant by speed, fastest first, those of
// equal speed as the battle's sort left them, the fallen in their places. Empty before the
// battle is set up. Tells nothing the player cannot already see: no card of anyone's hand.
std::vector<TurnOrderPlace> turn_order_places(const Globals& g);

}  // namespace kv
