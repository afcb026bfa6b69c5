// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/core/mana.h"
#include "rules/core/wording.h"
#include "rules/data/card_catalogue.h"

namespace kv {

class Globals;

// One badge of a card: a picture and a number.
struct Effect {
    std::string type;  // "add_red", "add_blue", "add_yellow" or "damage"
    int amount = 0;

    // The picture file, in the images folder, that shows this kind of badge.
    std::string_view picture() const;
    bool operator==(const Effect& other) const {
        return type == other.type && amount == other.amount;
    }
};

// What the translucent layer over a card shows.
enum class CardOverlay {
    hidden,
    disabled,  // grey: the card cannot be pressed
    selected,  // light green: picked in the deck editor
};

// Why a card of the active hand cannot be played at the moment. When several reasons hold,
// the first in this order is the one given: a played card is played, whatever else is true.
enum class CardRefusal {
    none,        // playable, or not in a battle's hand
    enemy_turn,  // the hand is the enemy's: the player plays none of it
    played,      // pressed this turn already
    no_actions,  // the mage has spent its action points
    mana,        // the pool lacks mana the card spends (Card::missing_mana)
};

// The runtime card: a card built from a catalogue entry, with the state a view shows and the
// rule that decides, in battle, whether it can be played. Views paint it; they decide nothing.
class Card {
  public:
    explicit Card(const CardDefinition& definition);

    const CardDefinition& definition() const { return *definition_; }
    bool is_attack() const { return definition_->is_attack(); }

    std::string card_id;
    std::string card_name;
    std::string card_type;  // "add_mana" or "basic_attack"
    int add_red = 0;
    int add_blue = 0;
    int add_yellow = 0;
    int use_red = 0;
    int use_blue = 0;
    int use_yellow = 0;
    int damage = 0;
    bool played_this_turn = false;
    std::string shortcut_text;
    std::string card_color;
    int shop_cost = 0;
    int sell_cost = 0;

    bool disabled = false;
    // Why the card is disabled and what the pool lacked for it, as the last refresh_ui in a
    // battle found them; none and nothing outside a battle.
    CardRefusal refusal = CardRefusal::none;
    ManaPool missing_mana;
    // An add-mana card has no cost section; an attack shows its three cost figures.
    bool has_cost_section = false;
    std::vector<Effect> effects;
    CardOverlay overlay = CardOverlay::hidden;
    // The price line, empty until a shop or a sale asks for one.
    std::string shop_cost_text;

    // Updates the enabled state, the reason for it and the overlay while a character is
    // active; outside a battle it leaves them alone.
    void refresh_ui(const Globals& g);
    // "4 gold", worded as `w` words it.
    void show_shop_cost(const Wording& w = Wording());
    void show_sell_cost(const Wording& w = Wording());
    void remove_cost_section_from_card();
    // Shows the overlay exactly when the card is disabled: grey, or light green for the
    // shop and the deck editor's selection.
    void disable_overlay_visibility(bool shop_active = false);

    // The X11 colour name of the card's face.
    std::string_view tint() const { return card_tint(card_color); }
    static std::string_view card_tint(std::string_view card_color);

    // A description for screen readers: the name, the cost or gain and the damage.
    std::string accessible_description(const Wording& w = Wording()) const;

    // The mana of one colour the card spends (0 for an add-mana card).
    int use(ManaColor color) const {
        return color == ManaColor::blue ? use_blue : color == ManaColor::red ? use_red : use_yellow;
    }
    // The pool covers every colour the card spends; always true for an add-mana card.
    bool affordable(const ManaPool& pool) const {
        return use_red <= pool.red && use_blue <= pool.blue && use_yellow <= pool.yellow;
    }

    // What the pool lacks of each colour to pay for the card: 0 where it covers the cost, so
    // nothing at all for an add-mana card.
    ManaPool shortfall(const ManaPool& pool) const;

    // The press: marks the card played. The caller then resolves it.
    void press() { played_this_turn = true; }

  private:
    void add_effect(std::string type, int amount);

    const CardDefinition* definition_;
};

}  // namespace kv
