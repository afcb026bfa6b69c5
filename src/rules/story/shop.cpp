#include "rules/story/shop.h"

#include <algorithm>

namespace kv {

namespace {

void offer_from(const std::vector<const CardDefinition*>& table, const Record& entry,
                std::vector<ShopOffer>& page) {
    for (const CardDefinition* card : table) {
        if (shop_offers(*card, entry)) {
            page.push_back({card, can_afford(entry, card->shop_cost)});
        }
    }
}

void pay(Record& entry, int amount) {
    add_to(entry, "gold", -amount);
}

}  // namespace

std::string_view destination_key(PurchaseDestination destination) {
    return destination == PurchaseDestination::deck ? "deck" : "sideboard";
}

Record* mage_entry(Record& story_record, std::string_view mage_color) {
    auto it = story_record.find(mage_color);
    return it != story_record.end() && it->is_object() ? &*it : nullptr;
}

const Record* mage_entry(const Record& story_record, std::string_view mage_color) {
    auto it = story_record.find(mage_color);
    return it != story_record.end() && it->is_object() ? &*it : nullptr;
}

bool shop_offers(const CardDefinition& card, const Record& entry) {
    const int bp = get_int(entry, "bp");
    const int rp = get_int(entry, "rp");
    const int yp = get_int(entry, "yp");
    if (card.is_attack()) {
        return card.use_blue <= bp && card.use_red <= rp && card.use_yellow <= yp;
    }
    return card.add_blue <= bp && card.add_red <= rp && card.add_yellow <= yp;
}

ShopPages cards_for_sale(const CardCatalogue& cards, const Record& entry) {
    ShopPages pages;
    offer_from(cards.add_mana(), entry, pages.add_mana);
    offer_from(cards.basic_attack(), entry, pages.basic_attacks);
    return pages;
}

bool can_afford(const Record& entry, int price) {
    return price <= get_int(entry, "gold");
}

int sell_price(const CardDefinition& card) {
    return card.shop_cost / 2;
}

bool buy_card(Record& entry, const CardDefinition& card, PurchaseDestination destination) {
    if (!can_afford(entry, card.shop_cost)) {
        return false;
    }
    Record& list = entry[std::string(destination_key(destination))];
    if (!list.is_array()) {
        list = Record::array();
    }
    list.push_back(card.card_id);
    pay(entry, card.shop_cost);
    return true;
}

bool buy_upgrade(Record& entry, const UpgradeOption& upgrade) {
    static constexpr std::pair<std::string_view, std::string_view> kRaised[] = {
        {"add_speed", "speed"}, {"add_bp", "bp"}, {"add_rp", "rp"}, {"add_yp", "yp"}};
    if (!can_afford(entry, upgrade.upgrade_cost)) {
        return false;
    }
    const int amount = upgrade.upgrade_effect_amount;
    if (upgrade.upgrade_effect == "add_hp") {
        add_to(entry, "hp_max", amount);
        add_to(entry, "hp_current", amount);
    } else {
        auto raised = std::find_if(std::begin(kRaised), std::end(kRaised), [&](const auto& pair) {
            return pair.first == upgrade.upgrade_effect;
        });
        if (raised == std::end(kRaised)) {
            return false;
        }
        add_to(entry, raised->second, amount);
    }
    pay(entry, upgrade.upgrade_cost);
    return true;
}

bool sell_card(Record& entry, const CardDefinition& card) {
    auto sideboard = entry.find("sideboard");
    if (sideboard == entry.end() || !sideboard->is_array()) {
        return false;
    }
    for (auto it = sideboard->begin(); it != sideboard->end(); ++it) {
        if (it->is_string() && it->get_ref<const std::string&>() == card.card_id) {
            sideboard->erase(it);
            pay(entry, -sell_price(card));
            return true;
        }
    }
    return false;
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
