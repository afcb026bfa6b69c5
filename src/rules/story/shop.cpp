// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/story/shop.h"

#include <algorithm>

namespace kv {

namespace {

void offer_from(const std::vector<const CardDefinition*>& table, const MageRecord& entry,
                std::vector<ShopOffer>& page) {
    for (const CardDefinition* card : table) {
        if (shop_offers(*card, entry)) {
            page.push_back({card, can_afford(entry, card->shop_cost)});
        }
    }
}

void pay(MageRecord& entry, int amount) {
    add_within_range(entry.gold, -amount);
}

}  // namespace

std::vector<std::string>& destination_list(MageRecord& entry, PurchaseDestination destination) {
    return destination == PurchaseDestination::deck ? entry.deck : entry.sideboard;
}

bool shop_offers(const CardDefinition& card, const MageRecord& entry) {
    if (card.is_attack()) {
        return card.use_blue <= entry.bp && card.use_red <= entry.rp && card.use_yellow <= entry.yp;
    }
    return card.add_blue <= entry.bp && card.add_red <= entry.rp && card.add_yellow <= entry.yp;
}

ShopPages cards_for_sale(const CardCatalogue& cards, const MageRecord& entry) {
    ShopPages pages;
    offer_from(cards.add_mana(), entry, pages.add_mana);
    offer_from(cards.basic_attack(), entry, pages.basic_attacks);
    return pages;
}

bool can_afford(const MageRecord& entry, int price) {
    return price <= entry.gold;
}

int sell_price(const CardDefinition& card) {
    return card.shop_cost / 2;
}

bool buy_card(MageRecord& entry, const CardDefinition& card, PurchaseDestination destination) {
    if (!can_afford(entry, card.shop_cost)) {
        return false;
    }
    destination_list(entry, destination).push_back(card.card_id);
    pay(entry, card.shop_cost);
    return true;
}

bool buy_upgrade(MageRecord& entry, const UpgradeOption& upgrade) {
    static constexpr std::pair<std::string_view, int MageRecord::*> kRaised[] = {
        {"add_speed", &MageRecord::speed},
        {"add_bp", &MageRecord::bp},
        {"add_rp", &MageRecord::rp},
        {"add_yp", &MageRecord::yp}};
    if (!can_afford(entry, upgrade.upgrade_cost)) {
        return false;
    }
    const int amount = upgrade.upgrade_effect_amount;
    if (upgrade.upgrade_effect == "add_hp") {
        add_within_range(entry.hp_max, amount);
        add_within_range(entry.hp_current, amount);
    } else {
        auto raised = std::find_if(std::begin(kRaised), std::end(kRaised), [&](const auto& pair) {
            return pair.first == upgrade.upgrade_effect;
        });
        if (raised == std::end(kRaised)) {
            return false;
        }
        add_within_range(entry.*(raised->second), amount);
    }
    pay(entry, upgrade.upgrade_cost);
    return true;
}

bool sell_card(MageRecord& entry, const CardDefinition& card) {
    auto it = std::find(entry.sideboard.begin(), entry.sideboard.end(), card.card_id);
    if (it == entry.sideboard.end()) {
        return false;
    }
    entry.sideboard.erase(it);
    pay(entry, -sell_price(card));
    return true;
}

const UpgradeOption* find_upgrade(std::string_view upgrade_name) {
    for (const UpgradeOption& upgrade : shop_upgrade_options()) {
        if (upgrade.upgrade_name == upgrade_name) {
            return &upgrade;
        }
    }
    return nullptr;
}

std::string upgrade_button_text(const UpgradeOption& upgrade, const Wording& w) {
    return fill(w.translate("Shop", "%1 - %2 gold"), {w.catalogue("Upgrade", upgrade.upgrade_name),
                                                      std::to_string(upgrade.upgrade_cost)});
}

std::optional<std::string_view> upgrade_button_tint(const UpgradeOption& upgrade) {
    if (upgrade.shop_button_color == "blue")
        return "skyblue";
    if (upgrade.shop_button_color == "red")
        return "red";
    if (upgrade.shop_button_color == "yellow")
        return "yellow";
    return std::nullopt;
}

std::string confirm_upgrade_text(const Wording& w) {
    return w.translate("Shop", "Are you sure you want to buy this upgrade from the shop?");
}

std::string confirm_card_purchase_text(const Wording& w) {
    return w.translate("Shop",
                       "Would you like to buy this card from the shop and put it into your main "
                       "deck or your sideboard?");
}

std::string confirm_card_sale_text(const Wording& w) {
    return w.translate("Shop", "Are you sure you want to sell this card to the shop?");
}

}  // namespace kv
