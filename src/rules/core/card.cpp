// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/core/card.h"

#include <algorithm>
#include <utility>

#include "rules/core/character.h"
#include "rules/core/globals.h"

namespace kv {

std::string_view Effect::picture() const {
    if (type == "damage")
        return "tesk-sword_206.png";
    if (type == "add_red")
        return "Red-Symbol.png";
    if (type == "add_blue")
        return "Blue-Symbol.png";
    if (type == "add_yellow")
        return "Yellow-Symbol.png";
    return "";
}

Card::Card(const CardDefinition& definition)
    : card_id(definition.card_id),
      card_name(definition.card_name),
      card_type(card_type_name(definition.card_type)),
      card_color(definition.card_color),
      shop_cost(definition.shop_cost),
      sell_cost(definition.shop_cost / 2),
      definition_(&definition) {
    if (definition.is_attack()) {
        has_cost_section = true;
        use_red = definition.use_red;
        use_blue = definition.use_blue;
        use_yellow = definition.use_yellow;
        damage = definition.damage;
        add_effect("damage", damage);
    } else {
        add_red = definition.add_red;
        if (add_red != 0)
            add_effect("add_red", add_red);
        add_blue = definition.add_blue;
        if (add_blue != 0)
            add_effect("add_blue", add_blue);
        add_yellow = definition.add_yellow;
        if (add_yellow != 0)
            add_effect("add_yellow", add_yellow);
        remove_cost_section_from_card();
    }
}

void Card::refresh_ui(const Globals& g) {
    const Character* active = g.active_char.get();
    if (active == nullptr) {
        return;
    }
    missing_mana = shortfall(g.mana);
    if (active->type == CharacterType::enemy) {
        refusal = CardRefusal::enemy_turn;
    } else if (played_this_turn) {
        refusal = CardRefusal::played;
    } else if (active->ap_current <= 0) {
        refusal = CardRefusal::no_actions;
    } else if (missing_mana != ManaPool{}) {
        refusal = CardRefusal::mana;
    } else {
        refusal = CardRefusal::none;
    }
    disabled = refusal != CardRefusal::none;
    disable_overlay_visibility(false);
}

ManaPool Card::shortfall(const ManaPool& pool) const {
    ManaPool missing;
    for (ManaColor color : kManaColors) {
        missing[color] = std::max(0, use(color) - pool[color]);
    }
    return missing;
}

void Card::show_shop_cost(const Wording& w) {
    shop_cost_text = fill(w.translate("Card", "%1 gold"), {std::to_string(shop_cost)});
}

void Card::show_sell_cost(const Wording& w) {
    shop_cost_text = fill(w.translate("Card", "%1 gold"), {std::to_string(sell_cost)});
}

void Card::remove_cost_section_from_card() {
    if (!is_attack()) {
        has_cost_section = false;
    }
}

void Card::add_effect(std::string type, int amount) {
    effects.push_back({std::move(type), amount});
}

void Card::disable_overlay_visibility(bool shop_active) {
    if (!disabled) {
        overlay = CardOverlay::hidden;
    } else {
        overlay = shop_active ? CardOverlay::selected : CardOverlay::disabled;
    }
}

std::string_view Card::card_tint(std::string_view card_color) {
    static constexpr std::string_view kSameName[] = {"white",  "blue",    "yellow",    "red",
                                                     "orange", "green",   "purple",    "teal",
                                                     "violet", "magenta", "chartreuse"};
    for (std::string_view name : kSameName) {
        if (name == card_color)
            return name;
    }
    if (card_color == "amber")
        return "peachpuff";
    if (card_color == "vermilion")
        return "orangered";
    return "white";
}

std::string Card::accessible_description(const Wording& w) const {
    const std::string name = w.catalogue("Card", card_name);
    if (is_attack()) {
        return fill(w.translate("Card", "%1, costs %2 red, %3 blue, %4 yellow, deals %5 damage"),
                    {name, std::to_string(use_red), std::to_string(use_blue),
                     std::to_string(use_yellow), std::to_string(damage)});
    }
    // The gains, each "2 red", joined by " and ".
    std::string gains;
    auto add = [&](int amount, const char* pattern) {
        if (amount == 0)
            return;
        const std::string gain = fill(pattern, {std::to_string(amount)});
        gains = gains.empty() ? gain : fill(w.translate("Card", "%1 and %2"), {gains, gain});
    };
    add(add_red, w.translate("Card", "%1 red").c_str());
    add(add_blue, w.translate("Card", "%1 blue").c_str());
    add(add_yellow, w.translate("Card", "%1 yellow").c_str());
    return gains.empty() ? fill(w.translate("Card", "%1, adds"), {name})
                         : fill(w.translate("Card", "%1, adds %2"), {name, gains});
}

}  // namespace kv
