// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/core/story_record.h"
#include "rules/core/wording.h"
#include "rules/data/card_catalogue.h"
#include "rules/data/shop_upgrades.h"

namespace kv {

// The shop's transactions, on one mage's entry of the story record. Every
// transaction changes the entry at once; nothing reaches the disk until the player saves.

// One card the shop offers a mage, and whether the mage's gold covers its price.
struct ShopOffer {
    const CardDefinition* card;
    bool affordable;
};

// The two pages of the shop, each in catalogue order.
struct ShopPages {
    std::vector<ShopOffer> add_mana;       // the "Add Mana" page
    std::vector<ShopOffer> basic_attacks;  // the "Basic Attacks" page
};

enum class PurchaseDestination { deck, sideboard };

// The deck or the sideboard: the list of the entry a purchase goes to.
std::vector<std::string>& destination_list(MageRecord& entry, PurchaseDestination destination);

// A mage's color points limit what it may buy: an add-mana card is offered when each mana it
// adds is at most the matching color points, an attack when each mana it uses is.
bool shop_offers(const CardDefinition& card, const MageRecord& entry);

// The cards on sale for the mage, with the ones its gold covers marked affordable.
ShopPages cards_for_sale(const CardCatalogue& cards, const MageRecord& entry);

// A price equal to the gold on hand is affordable.
bool can_afford(const MageRecord& entry, int price);

// What the shop pays for a card: half its price, the remainder dropped.
int sell_price(const CardDefinition& card);

// Buys a card into the deck or the sideboard. False, and nothing changes, when the mage's gold
// does not cover the price.
bool buy_card(MageRecord& entry, const CardDefinition& card, PurchaseDestination destination);

// Buys an upgrade and applies its effect ("add_hp" raises both the greatest and the current
// hit points).
// False, and nothing changes, when the gold does not cover it or the effect is unknown.
bool buy_upgrade(MageRecord& entry, const UpgradeOption& upgrade);

// Sells one copy of a sideboard card: its first id leaves the sideboard and the mage gets
// sell_price. False, and nothing changes, when the sideboard holds no such card.
bool sell_card(MageRecord& entry, const CardDefinition& card);

// The upgrade of that name, or nullptr.
const UpgradeOption* find_upgrade(std::string_view upgrade_name);

// The upgrade button's caption: "+10 Max HP - 10 gold".
std::string upgrade_button_text(const UpgradeOption& upgrade, const Wording& w = Wording());

// The X11 tint of an upgrade's button: "blue" is skyblue, "red" and "yellow" themselves;
// any other colour leaves the button untinted (nothing).
std::optional<std::string_view> upgrade_button_tint(const UpgradeOption& upgrade);

// The confirmation dialog's questions.
std::string confirm_upgrade_text(const Wording& w = Wording());
std::string confirm_card_purchase_text(const Wording& w = Wording());
std::string confirm_card_sale_text(const Wording& w = Wording());

}  // namespace kv
