// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/data/card_catalogue.h"

#include "rules/core/errors.h"
#include "rules/core/wording.h"

namespace kv {

namespace {

// The pool of mana a card adds or uses, built as red(1) + yellow(2).
struct Mana {
    int red = 0;
    int blue = 0;
    int yellow = 0;
};
constexpr Mana operator+(Mana a, Mana b) {
    return {a.red + b.red, a.blue + b.blue, a.yellow + b.yellow};
}
constexpr Mana red(int n) {
    return {n, 0, 0};
}
constexpr Mana blue(int n) {
    return {0, n, 0};
}
constexpr Mana yellow(int n) {
    return {0, 0, n};
}
struct Damage {
    int value;
};
struct Price {
    int value;
};

CardDefinition card(const char* id, const char* name, CardType type, const char* colour, Mana added,
                    Mana used, Damage damage, Price price) {
    CardDefinition made{};
    made.card_id = id;
    made.card_name = name;
    made.card_type = type;
    made.card_color = colour;
    made.add_red = added.red;
    made.add_blue = added.blue;
    made.add_yellow = added.yellow;
    made.use_red = used.red;
    made.use_blue = used.blue;
    made.use_yellow = used.yellow;
    made.damage = damage.value;
    made.shop_cost = price.value;
    return made;
}

CardDefinition adds(const char* id, const char* name, const char* colour, Mana added, Price price) {
    return card(id, name, CardType::add_mana, colour, added, Mana{}, Damage{0}, price);
}

CardDefinition attack(const char* id, const char* name, const char* colour, Mana used,
                      Damage damage, Price price) {
    return card(id, name, CardType::basic_attack, colour, Mana{}, used, damage, price);
}

// The add-mana table, then the attack table, in the order the library and the shop list them.
const CardDefinition kCards[] = {
    adds("add_1_red", KV_TR_NOOP("Card", "Add 1 Red"), "red", red(1), Price{2}),
    adds("add_1_blue", KV_TR_NOOP("Card", "Add 1 Blue"), "blue", blue(1), Price{2}),
    adds("add_1_yellow", KV_TR_NOOP("Card", "Add 1 Yellow"), "yellow", yellow(1), Price{2}),
    adds("add_1_green", KV_TR_NOOP("Card", "Add 1 Green"), "green", blue(1) + yellow(1), Price{5}),
    adds("add_1_orange", KV_TR_NOOP("Card", "Add 1 Orange"), "orange", red(1) + yellow(1),
         Price{5}),
    adds("add_1_purple", KV_TR_NOOP("Card", "Add 1 Purple"), "purple", red(1) + blue(1), Price{5}),
    adds("add_2_red", KV_TR_NOOP("Card", "Add 2 Red"), "red", red(2), Price{4}),
    adds("add_2_blue", KV_TR_NOOP("Card", "Add 2 Blue"), "blue", blue(2), Price{4}),
    adds("add_2_yellow", KV_TR_NOOP("Card", "Add 2 Yellow"), "yellow", yellow(2), Price{4}),
    adds("add_2_green", KV_TR_NOOP("Card", "Add 2 Green"), "green", blue(2) + yellow(2), Price{10}),
    adds("add_2_orange", KV_TR_NOOP("Card", "Add 2 Orange"), "orange", red(2) + yellow(2),
         Price{10}),
    adds("add_2_purple", KV_TR_NOOP("Card", "Add 2 Purple"), "purple", red(2) + blue(2), Price{10}),
    adds("add_3_red", KV_TR_NOOP("Card", "Add 3 Red"), "red", red(3), Price{8}),
    adds("add_3_blue", KV_TR_NOOP("Card", "Add 3 Blue"), "blue", blue(3), Price{8}),
    adds("add_3_yellow", KV_TR_NOOP("Card", "Add 3 Yellow"), "yellow", yellow(3), Price{8}),
    adds("add_3_green", KV_TR_NOOP("Card", "Add 3 Green"), "green", blue(3) + yellow(3), Price{20}),
    adds("add_3_orange", KV_TR_NOOP("Card", "Add 3 Orange"), "orange", red(3) + yellow(3),
         Price{20}),
    adds("add_3_purple", KV_TR_NOOP("Card", "Add 3 Purple"), "purple", red(3) + blue(3), Price{20}),
    adds("add_4_red", KV_TR_NOOP("Card", "Add 4 Red"), "red", red(4), Price{16}),
    adds("add_4_blue", KV_TR_NOOP("Card", "Add 4 Blue"), "blue", blue(4), Price{16}),
    adds("add_4_yellow", KV_TR_NOOP("Card", "Add 4 Yellow"), "yellow", yellow(4), Price{16}),
    adds("add_4_green", KV_TR_NOOP("Card", "Add 4 Green"), "green", blue(4) + yellow(4), Price{40}),
    adds("add_4_orange", KV_TR_NOOP("Card", "Add 4 Orange"), "orange", red(4) + yellow(4),
         Price{40}),
    adds("add_4_purple", KV_TR_NOOP("Card", "Add 4 Purple"), "purple", red(4) + blue(4), Price{40}),
    adds("add_5_red", KV_TR_NOOP("Card", "Add 5 Red"), "red", red(5), Price{32}),
    adds("add_5_blue", KV_TR_NOOP("Card", "Add 5 Blue"), "blue", blue(5), Price{32}),
    adds("add_5_yellow", KV_TR_NOOP("Card", "Add 5 Yellow"), "yellow", yellow(5), Price{32}),
    adds("add_5_green", KV_TR_NOOP("Card", "Add 5 Green"), "green", blue(5) + yellow(5), Price{80}),
    adds("add_5_orange", KV_TR_NOOP("Card", "Add 5 Orange"), "orange", red(5) + yellow(5),
         Price{80}),
    adds("add_5_purple", KV_TR_NOOP("Card", "Add 5 Purple"), "purple", red(5) + blue(5), Price{80}),
    adds("add_6_red", KV_TR_NOOP("Card", "Add 6 Red"), "red", red(6), Price{64}),
    adds("add_6_blue", KV_TR_NOOP("Card", "Add 6 Blue"), "blue", blue(6), Price{64}),
    adds("add_6_yellow", KV_TR_NOOP("Card", "Add 6 Yellow"), "yellow", yellow(6), Price{64}),
    adds("add_6_green", KV_TR_NOOP("Card", "Add 6 Green"), "green", blue(6) + yellow(6),
         Price{160}),
    adds("add_6_orange", KV_TR_NOOP("Card", "Add 6 Orange"), "orange", red(6) + yellow(6),
         Price{160}),
    adds("add_6_purple", KV_TR_NOOP("Card", "Add 6 Purple"), "purple", red(6) + blue(6),
         Price{160}),
    attack("red_basic_attack", KV_TR_NOOP("Card", "Red Basic Attack"), "red", red(2), Damage{4},
           Price{4}),
    attack("blue_basic_attack", KV_TR_NOOP("Card", "Blue Basic Attack"), "blue", blue(2), Damage{4},
           Price{4}),
    attack("yellow_basic_attack", KV_TR_NOOP("Card", "Yellow Basic Attack"), "yellow", yellow(2),
           Damage{4}, Price{4}),
    attack("red_strong_attack", KV_TR_NOOP("Card", "Red Strong Attack"), "red", red(3), Damage{7},
           Price{8}),
    attack("blue_strong_attack", KV_TR_NOOP("Card", "Blue Strong Attack"), "blue", blue(3),
           Damage{7}, Price{8}),
    attack("yellow_strong_attack", KV_TR_NOOP("Card", "Yellow Strong Attack"), "yellow", yellow(3),
           Damage{7}, Price{8}),
    attack("red_mega_attack", KV_TR_NOOP("Card", "Red Mega Attack"), "red", red(4), Damage{10},
           Price{16}),
    attack("blue_mega_attack", KV_TR_NOOP("Card", "Blue Mega Attack"), "blue", blue(4), Damage{10},
           Price{16}),
    attack("yellow_mega_attack", KV_TR_NOOP("Card", "Yellow Mega Attack"), "yellow", yellow(4),
           Damage{10}, Price{16}),
    attack("red_giga_attack", KV_TR_NOOP("Card", "Red GIGA Attack"), "red", red(5), Damage{13},
           Price{32}),
    attack("blue_giga_attack", KV_TR_NOOP("Card", "Blue GIGA Attack"), "blue", blue(5), Damage{13},
           Price{32}),
    attack("yellow_giga_attack", KV_TR_NOOP("Card", "Yellow GIGA Attack"), "yellow", yellow(5),
           Damage{13}, Price{32}),
    attack("red_extreme_attack", KV_TR_NOOP("Card", "Red EXTREME Attack"), "red", red(6),
           Damage{16}, Price{64}),
    attack("blue_extreme_attack", KV_TR_NOOP("Card", "Blue EXTREME Attack"), "blue", blue(6),
           Damage{16}, Price{64}),
    attack("yellow_extreme_attack", KV_TR_NOOP("Card", "Yellow EXTREME Attack"), "yellow",
           yellow(6), Damage{16}, Price{64}),
    attack("green_basic_attack", KV_TR_NOOP("Card", "Green Basic Attack"), "green",
           blue(1) + yellow(1), Damage{6}, Price{4}),
    attack("purple_basic_attack", KV_TR_NOOP("Card", "Purple Basic Attack"), "purple",
           red(1) + blue(1), Damage{6}, Price{4}),
    attack("orange_basic_attack", KV_TR_NOOP("Card", "Orange Basic Attack"), "orange",
           red(1) + yellow(1), Damage{6}, Price{4}),
    attack("green_strong_attack", KV_TR_NOOP("Card", "Green Strong Attack"), "green",
           blue(2) + yellow(2), Damage{12}, Price{16}),
    attack("purple_strong_attack", KV_TR_NOOP("Card", "Purple Strong Attack"), "purple",
           red(2) + blue(2), Damage{12}, Price{16}),
    attack("orange_strong_attack", KV_TR_NOOP("Card", "Orange Strong Attack"), "orange",
           red(2) + yellow(2), Damage{12}, Price{16}),
    attack("green_mega_attack", KV_TR_NOOP("Card", "Green Mega Attack"), "green",
           blue(3) + yellow(3), Damage{18}, Price{64}),
    attack("purple_mega_attack", KV_TR_NOOP("Card", "Purple Mega Attack"), "purple",
           red(3) + blue(3), Damage{18}, Price{64}),
    attack("orange_mega_attack", KV_TR_NOOP("Card", "Orange Mega Attack"), "orange",
           red(3) + yellow(3), Damage{18}, Price{64}),
    attack("green_giga_attack", KV_TR_NOOP("Card", "Green GIGA Attack"), "green",
           blue(4) + yellow(4), Damage{24}, Price{256}),
    attack("purple_giga_attack", KV_TR_NOOP("Card", "Purple GIGA Attack"), "purple",
           red(4) + blue(4), Damage{24}, Price{256}),
    attack("orange_giga_attack", KV_TR_NOOP("Card", "Orange GIGA Attack"), "orange",
           red(4) + yellow(4), Damage{24}, Price{256}),
    attack("amber_basic_attack", KV_TR_NOOP("Card", "Amber Basic Attack"), "amber",
           red(1) + yellow(2), Damage{9}, Price{8}),
    attack("vermilion_basic_attack", KV_TR_NOOP("Card", "Vermilion Basic Attack"), "vermilion",
           red(2) + yellow(1), Damage{9}, Price{8}),
    attack("teal_basic_attack", KV_TR_NOOP("Card", "Teal Basic Attack"), "teal",
           blue(2) + yellow(1), Damage{9}, Price{8}),
    attack("chartreuse_basic_attack", KV_TR_NOOP("Card", "Chartreuse Basic Attack"), "chartreuse",
           blue(1) + yellow(2), Damage{9}, Price{8}),
    attack("violet_basic_attack", KV_TR_NOOP("Card", "Violet Basic Attack"), "violet",
           red(1) + blue(2), Damage{9}, Price{8}),
    attack("magenta_basic_attack", KV_TR_NOOP("Card", "Magenta Basic Attack"), "magenta",
           red(2) + blue(1), Damage{9}, Price{8}),
    attack("amber_strong_attack", KV_TR_NOOP("Card", "Amber Strong Attack"), "amber",
           red(2) + yellow(4), Damage{18}, Price{64}),
    attack("vermilion_strong_attack", KV_TR_NOOP("Card", "Vermilion Strong Attack"), "vermilion",
           red(4) + yellow(2), Damage{18}, Price{64}),
    attack("teal_strong_attack", KV_TR_NOOP("Card", "Teal Strong Attack"), "teal",
           blue(4) + yellow(2), Damage{18}, Price{64}),
    attack("chartreuse_strong_attack", KV_TR_NOOP("Card", "Chartreuse Strong Attack"), "chartreuse",
           blue(2) + yellow(4), Damage{18}, Price{64}),
    attack("violet_strong_attack", KV_TR_NOOP("Card", "Violet Strong Attack"), "violet",
           red(2) + blue(4), Damage{18}, Price{64}),
    attack("magenta_strong_attack", KV_TR_NOOP("Card", "Magenta Strong Attack"), "magenta",
           red(4) + blue(2), Damage{18}, Price{64}),
};
}  // namespace

std::string_view card_type_name(CardType type) {
    return type == CardType::add_mana ? "add_mana" : "basic_attack";
}

CardCatalogue::CardCatalogue() : storage_(std::begin(kCards), std::end(kCards)) {
    all_.reserve(storage_.size());
    for (const CardDefinition& def : storage_) {
        (def.is_attack() ? basic_attack_ : add_mana_).push_back(&def);
        index_.emplace(def.card_id, &def);
    }
    all_ = add_mana_;
    all_.insert(all_.end(), basic_attack_.begin(), basic_attack_.end());
}

const CardDefinition* CardCatalogue::find(std::string_view card_id) const {
    auto it = index_.find(card_id);
    return it == index_.end() ? nullptr : it->second;
}

const CardDefinition& CardCatalogue::at(std::string_view card_id) const {
    if (const CardDefinition* def = find(card_id)) {
        return *def;
    }
    throw UnknownCardError(std::string(card_id));
}

}  // namespace kv
