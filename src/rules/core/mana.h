// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kv {

enum class ManaColor { blue, red, yellow };

// Blue, red, yellow: the order in which the pool, the mana display and the colour points
// are listed.
inline constexpr std::array<ManaColor, 3> kManaColors = {ManaColor::blue, ManaColor::red,
                                                         ManaColor::yellow};

// "blue", "red" or "yellow".
std::string_view mana_color_name(ManaColor color);

// The one pool of mana that every combatant of a battle shares.
struct ManaPool {
    int blue = 0;
    int red = 0;
    int yellow = 0;

    int& operator[](ManaColor color) {
        return color == ManaColor::blue ? blue : color == ManaColor::red ? red : yellow;
    }
    int operator[](ManaColor color) const {
        return color == ManaColor::blue ? blue : color == ManaColor::red ? red : yellow;
    }
    bool operator==(const ManaPool& other) const {
        return blue == other.blue && red == other.red && yellow == other.yellow;
    }
    bool operator!=(const ManaPool& other) const { return !(*this == other); }
    ManaPool& operator+=(const ManaPool& change) {
        blue += change.blue;
        red += change.red;
        yellow += change.yellow;
        return *this;
    }
    ManaPool& operator-=(const ManaPool& change) {
        blue -= change.blue;
        red -= change.red;
        yellow -= change.yellow;
        return *this;
    }
};

// One entry of the undo list: a card played (its id) or a bonus action (its colour).
struct CompletedAction {
    enum class Type { card, bonus_action };
    Type type = Type::card;
    std::string card_name;  // the card id, for a card play
    ManaColor color = ManaColor::blue;

    static CompletedAction card(std::string card_id) {
        return {Type::card, std::move(card_id), ManaColor::blue};
    }
    static CompletedAction bonus(ManaColor c) { return {Type::bonus_action, {}, c}; }
};

}  // namespace kv
