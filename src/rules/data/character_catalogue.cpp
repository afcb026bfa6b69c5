// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/data/character_catalogue.h"

#include <utility>

#include "rules/core/wording.h"

namespace kv {

namespace {

void repeat(std::vector<std::string>& deck, const std::string& card_id, int count) {
    deck.insert(deck.end(), static_cast<std::size_t>(count), card_id);
}

std::vector<std::string> starting_deck(const std::string& c) {
    std::vector<std::string> deck;
    repeat(deck, "add_2_" + c, 4);
    repeat(deck, "add_3_" + c, 3);
    repeat(deck, "add_4_" + c, 2);
    repeat(deck, "add_5_" + c, 1);
    repeat(deck, c + "_basic_attack", 4);
    repeat(deck, c + "_strong_attack", 3);
    repeat(deck, c + "_mega_attack", 2);
    repeat(deck, c + "_giga_attack", 1);
    return deck;
}

MageRecord mage(const char* name, const char* description, const char* icon, int hp, int speed,
                const std::vector<std::string>& deck, const char* mage_color, int bp, int rp,
                int yp) {
    MageRecord r;
    r.char_name = name;
    r.description = description;
    r.icon = icon;
    r.hp_max = hp;
    r.hp_current = hp;
    r.ap_max = 2;
    r.ap_current = 2;
    r.speed = speed;
    r.deck = deck;
    r.mage_color = mage_color;
    r.gold = 10;
    r.bp = bp;
    r.rp = rp;
    r.yp = yp;
    r.total_deaths = 0;
    r.total_damage_taken = 0;
    r.total_damage_dealt = 0;
    r.total_damage_prevented = 0;
    return r;
}

std::string lower(std::string text) {
    for (char& ch : text) {
        if (ch >= 'A' && ch <= 'Z') {
            ch = static_cast<char>(ch - 'A' + 'a');
        }
    }
    return text;
}

Record enemy(const std::string& name, const char* description, int hp, int speed, int gold,
             std::vector<std::string> deck) {
    Record r = Record::object();
    r["char_name"] = name;
    r["description"] = description;
    r["icon"] = "enemies/tesk-enemy " + lower(name) + ".png";
    r["hp_max"] = hp;
    r["hp_current"] = hp;
    r["ap_max"] = 4;
    r["ap_current"] = 4;
    r["speed"] = speed;
    r["gold"] = gold;
    r["deck"] = std::move(deck);
    return r;
}

std::vector<std::string> runs(std::initializer_list<std::pair<const char*, int>> parts) {
    std::vector<std::string> deck;
    for (const auto& [card_id, count] : parts) {
        repeat(deck, card_id, count);
    }
    return deck;
}

std::vector<std::string> times(int count, std::initializer_list<const char*> group) {
    std::vector<std::string> deck;
    for (int i = 0; i < count; ++i) {
        deck.insert(deck.end(), group.begin(), group.end());
    }
    return deck;
}

std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Record roster() {
    Record r = Record::object();
    auto add = [&r](Record e) {
        std::string name = e["char_name"];
        r[name] = std::move(e);
    };
    add(enemy(KV_TR_NOOP("Character", "Red Bat"),
              KV_TR_NOOP("Character", "Easy enemy with all red spells"), 30, 3, 5,
              runs({{"red_basic_attack", 5},
                    {"red_mega_attack", 5},
                    {"add_2_red", 5},
                    {"add_3_red", 5}})));
    add(enemy(KV_TR_NOOP("Character", "Wolf"),
              KV_TR_NOOP("Character", "Easy enemy with all single-color spells"), 50, 3, 10,
              {"yellow_basic_attack", "blue_basic_attack", "red_basic_attack", "yellow_mega_attack",
               "blue_mega_attack", "red_mega_attack", "add_2_red", "add_2_blue", "add_2_yellow",
               "add_4_red", "add_4_blue", "add_4_yellow"}));
    add(enemy(KV_TR_NOOP("Character", "Green Slime"),
              KV_TR_NOOP("Character", "Easy enemy with all green spells"), 60, 3, 12,
              runs({{"green_basic_attack", 3},
                    {"green_mega_attack", 3},
                    {"add_1_green", 3},
                    {"add_2_green", 3}})));
    add(enemy(KV_TR_NOOP("Character", "Purple Slime"),
              KV_TR_NOOP("Character", "Easy enemy with all purple spells"), 60, 3, 12,
              runs({{"purple_basic_attack", 3},
                    {"purple_mega_attack", 3},
                    {"add_1_purple", 3},
                    {"add_2_purple", 3}})));
    add(enemy(
        KV_TR_NOOP("Character", "Dwarf"),
        KV_TR_NOOP("Character", "Medium enemy with orange spells"), 70, 9, 20,
        {"yellow_basic_attack", "red_basic_attack", "orange_basic_attack", "yellow_strong_attack",
         "red_strong_attack", "orange_strong_attack", "yellow_mega_attack", "red_mega_attack",
         "orange_mega_attack", "add_3_red", "add_3_yellow", "add_3_orange", "add_4_red",
         "add_4_yellow", "add_4_orange", "add_5_red", "add_5_yellow", "add_5_orange"}));
    add(enemy(
        KV_TR_NOOP("Character", "Kobold"),
        KV_TR_NOOP("Character", "Medium enemy with green spells"), 100, 5, 30,
        {"yellow_basic_attack", "blue_basic_attack", "green_basic_attack", "yellow_strong_attack",
         "blue_strong_attack", "green_strong_attack", "yellow_mega_attack", "blue_mega_attack",
         "green_mega_attack", "add_3_blue", "add_3_yellow", "add_3_green", "add_4_blue",
         "add_4_yellow", "add_4_green", "add_5_blue", "add_5_yellow", "add_5_green"}));
    add(enemy(KV_TR_NOOP("Character", "Devil"),
              KV_TR_NOOP("Character", "Hard enemy with all multicolor spells"), 150, 3, 40,
              {"green_basic_attack", "orange_basic_attack", "purple_basic_attack",
               "green_mega_attack", "orange_mega_attack", "purple_mega_attack", "add_3_green",
               "add_3_orange", "add_3_purple", "add_4_green", "add_4_orange", "add_4_purple"}));
    add(enemy(KV_TR_NOOP("Character", "Purple Mage"),
              KV_TR_NOOP("Character", "Hard enemy with all purple spells"), 200, 3, 40,
              runs({{"purple_mega_attack", 6}, {"add_3_purple", 3}, {"add_4_purple", 3}})));
    add(enemy(
        KV_TR_NOOP("Character", "Green Witch"),
        KV_TR_NOOP("Character", "Green, teal, and chartreuse spells"), 250, 3, 50,
        concat(times(3, {"chartreuse_basic_attack", "teal_basic_attack", "green_mega_attack"}),
               runs({{"add_5_green", 6}}))));
    add(enemy(KV_TR_NOOP("Character", "Skull Wizard"), KV_TR_NOOP("Character", "GOOD LUCK!"), 400,
              3, 100,
              concat(times(3, {"red_giga_attack", "blue_giga_attack", "yellow_giga_attack"}),
                     times(3, {"add_5_green", "add_5_orange", "add_5_purple"}))));
    return r;
}

}  // namespace

CharacterCatalogue::CharacterCatalogue()
    : red_deck(starting_deck("red")),
      blue_deck(starting_deck("blue")),
      yellow_deck(starting_deck("yellow")),
      default_blue_mage(mage(KV_TR_NOOP("Character", "Blue Mage"),
                             KV_TR_NOOP("Character", "Starting Blue Mage"), "tesk-mage blue.png",
                             13, 9, blue_deck, "blue_mage", 5, 0, 0)),
      default_red_mage(mage(KV_TR_NOOP("Character", "Red Mage"),
                            KV_TR_NOOP("Character", "Starting Red Mage"), "tesk-mage red.png", 15,
                            7, red_deck, "red_mage", 0, 5, 0)),
      default_yellow_mage(mage(KV_TR_NOOP("Character", "Yellow Mage"),
                               KV_TR_NOOP("Character", "Starting Yellow Mage"),
                               "tesk-mage yellow.png", 17, 5, yellow_deck, "yellow_mage", 0, 0, 5)),
      possible_enemies(roster()),
      story_mode_enemies{"Red Bat", "Wolf",  "Green Slime", "Purple Slime", "Dwarf",
                         "Kobold",  "Devil", "Purple Mage", "Green Witch",  "Skull Wizard"} {}

std::optional<std::string> CharacterCatalogue::ladder_enemy(long long index) const {
    if (index < 0 || index >= static_cast<long long>(story_mode_enemies.size())) {
        return std::nullopt;
    }
    return story_mode_enemies[static_cast<std::size_t>(index)];
}

std::optional<int> CharacterCatalogue::ladder_index(const std::string& enemy_name) const {
    for (std::size_t i = 0; i < story_mode_enemies.size(); ++i) {
        if (story_mode_enemies[i] == enemy_name) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

const Record* CharacterCatalogue::enemy_record(const std::string& enemy_name) const {
    auto it = possible_enemies.find(enemy_name);
    return it == possible_enemies.end() ? nullptr : &*it;
}

const MageRecord* CharacterCatalogue::default_mage(const std::string& mage_color) const {
    if (mage_color == "blue_mage")
        return &default_blue_mage;
    if (mage_color == "red_mage")
        return &default_red_mage;
    if (mage_color == "yellow_mage")
        return &default_yellow_mage;
    return nullptr;
}

}  // namespace kv
