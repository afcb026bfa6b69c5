// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/core/globals.h"

#include <algorithm>
#include <iostream>

#include "rules/core/character.h"

namespace kv {

Globals::Globals(const CardCatalogue& carddict, std::uint32_t seed)
    : cards(carddict), rng(seed), console(&std::cout) {}

void Globals::console_line(std::string_view line) const {
    std::string whole(line);
    whole += '\n';
    console->write(whole.data(), static_cast<std::streamsize>(whole.size()));
    console->flush();
}

std::filesystem::path Globals::save_slot_path(int index) const {
    return data_dir / save_slots.at(static_cast<std::size_t>(index));
}

void Globals::pre_battle_reset() {
    party.clear();
    enemies.clear();
    turn_order.clear();
    current_turn_index = 0;
    active_char.reset();
    mana = ManaPool{};
    status_text.clear();
    current_turn_completed_actions.clear();
}

bool Globals::turn_order_speed_sort(const Character& a, const Character& b) {
    return a.speed > b.speed;
}

void Globals::sort_turn_order() {
    std::stable_sort(turn_order.begin(), turn_order.end(),
                     [](const std::shared_ptr<Character>& a, const std::shared_ptr<Character>& b) {
                         return turn_order_speed_sort(*a, *b);
                     });
}

}  // namespace kv
