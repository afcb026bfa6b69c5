// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "rules/core/mana.h"

namespace kv {

enum class CardType { add_mana, basic_attack };

// "add_mana" or "basic_attack": the name of the table a card comes from.
std::string_view card_type_name(CardType type);

// One entry of the catalogue. Add-mana cards leave the use_* and damage fields at 0,
// attacks leave the add_* fields at 0.
struct CardDefinition {
    std::string card_id;
    std::string card_name;
    CardType card_type;
    std::string card_color;
    int add_red;
    int add_blue;
    int add_yellow;
    int use_red;
    int use_blue;
    int use_yellow;
    int damage;
    int shop_cost;

    // The one place that tells the two kinds apart; the battle, undo, the shop, the filters
    // and the statistics all ask it.
    bool is_attack() const { return card_type == CardType::basic_attack; }
    int total_use() const { return use_red + use_blue + use_yellow; }
    // What playing the card does to the shared pool: an add-mana card adds its mana, an
    // attack takes what it uses. Undo takes the same change back.
    ManaPool pool_change() const {
        return is_attack() ? ManaPool{-use_blue, -use_red, -use_yellow}
                           : ManaPool{add_blue, add_red, add_yellow};
    }
};

// The 75 kinds of card, fixed for the whole run. Lookups go through a hash index, so the
// battle and the shop never walk the tables to find a card.
class CardCatalogue {
  public:
    CardCatalogue();
    CardCatalogue(const CardCatalogue&) = delete;
    CardCatalogue& operator=(const CardCatalogue&) = delete;

    // The add-mana table, then the attack table, each in table order.
    const std::vector<const CardDefinition*>& add_mana() const { return add_mana_; }
    const std::vector<const CardDefinition*>& basic_attack() const { return basic_attack_; }
    // All 75 cards: the add-mana table followed by the attack table.
    const std::vector<const CardDefinition*>& all_cards() const { return all_; }

    // nullptr when the catalogue has no such card.
    const CardDefinition* find(std::string_view card_id) const;
    // Throws UnknownCardError when the catalogue has no such card.
    const CardDefinition& at(std::string_view card_id) const;
    bool contains(std::string_view card_id) const { return find(card_id) != nullptr; }

  private:
    std::vector<CardDefinition> storage_;
    std::vector<const CardDefinition*> add_mana_;
    std::vector<const CardDefinition*> basic_attack_;
    std::vector<const CardDefinition*> all_;
    std::unordered_map<std::string_view, const CardDefinition*> index_;
};

}  // namespace kv
