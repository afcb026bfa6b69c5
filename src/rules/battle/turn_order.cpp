// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/battle/turn_order.h"

#include "rules/core/character.h"
#include "rules/core/globals.h"

namespace kv {

std::vector<TurnOrderPlace> turn_order_places(const Globals& g) {
    std::vector<TurnOrderPlace> places;
    places.reserve(g.turn_order.size());
    for (std::size_t i = 0; i < g.turn_order.size(); ++i) {
        const Character* character = g.turn_order[i].get();
        TurnOrderPlace place;
        place.character = character;
        place.acting = character != nullptr && character == g.active_char.get() &&
                       static_cast<int>(i) == g.current_turn_index;
        place.fallen = character != nullptr && character->is_fallen();
        places.push_back(place);
    }
    return places;
}

}  // namespace kv
