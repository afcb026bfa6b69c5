// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/data/character_catalogue.h"

#include <gtest/gtest.h>

#include "support/world.h"

#include "rules/data/card_catalogue.h"
#include "rules/data/shop_upgrades.h"

namespace kv {
namespace {

using testing::keys;

class CharacterCatalogueTest : public ::testing::Test {
  protected:
    CardCatalogue cards;
    CharacterCatalogue catalogue;
};

TEST_F(CharacterCatalogueTest, StartingDecksAreTwentyCardsInTheirOrder) {
    for (const auto* deck : {&catalogue.red_deck, &catalogue.blue_deck, &catalogue.yellow_deck}) {
        EXPECT_EQ(deck->size(), 20u);
    }
    const auto& red = catalogue.red_deck;
    EXPECT_EQ(std::vector<std::string>(red.begin(), red.begin() + 4),
              std::vector<std::string>(4, "add_2_red"));
    EXPECT_EQ(red[4], "add_3_red");
    EXPECT_EQ(red[9], "add_5_red");
    EXPECT_EQ(red[10], "red_basic_attack");
    EXPECT_EQ(red[14], "red_strong_attack");
    EXPECT_EQ(red[17], "red_mega_attack");
    EXPECT_EQ(red.back(), "red_giga_attack");
}

TEST_F(CharacterCatalogueTest, StartingMagesHaveTheirFieldsInKeyOrder) {
    const std::vector<std::string> order = {"char_name",
                                            "description",
                                            "icon",
                                            "hp_max",
                                            "hp_current",
                                            "ap_max",
                                            "ap_current",
                                            "speed",
                                            "deck",
                                            "mage_color",
                                            "gold",
                                            "bp",
                                            "rp",
                                            "yp",
                                            "sideboard",
                                            "total_deaths",
                                            "total_damage_taken",
                                            "total_damage_dealt",
                                            "total_damage_prevented"};
    struct Row {
        const char* color;
        const char* name;
        int hp, speed, bp, rp, yp;
        const std::vector<std::string>* deck;
    };
    const Row rows[] = {{"blue_mage", "Blue Mage", 13, 9, 5, 0, 0, &catalogue.blue_deck},
                        {"red_mage", "Red Mage", 15, 7, 0, 5, 0, &catalogue.red_deck},
                        {"yellow_mage", "Yellow Mage", 17, 5, 0, 0, 5, &catalogue.yellow_deck}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.color);
        const Record mage = *catalogue.default_mage(row.color);
        EXPECT_EQ(keys(mage), order);
        EXPECT_EQ(mage["char_name"], row.name);
        EXPECT_EQ(mage["description"], std::string("Starting ") + row.name);
        EXPECT_EQ(mage["hp_max"], row.hp);
        EXPECT_EQ(mage["hp_current"], row.hp);
        EXPECT_EQ(mage["ap_max"], 2);
        EXPECT_EQ(mage["speed"], row.speed);
        EXPECT_EQ(mage["bp"], row.bp);
        EXPECT_EQ(mage["rp"], row.rp);
        EXPECT_EQ(mage["yp"], row.yp);
        EXPECT_EQ(mage["gold"], 10);
        EXPECT_EQ(mage["mage_color"], row.color);
        EXPECT_EQ(mage["deck"].get<std::vector<std::string>>(), *row.deck);
        EXPECT_TRUE(mage["sideboard"].empty());
    }
    EXPECT_EQ(catalogue.default_mage("green_mage"), nullptr);
}

TEST_F(CharacterCatalogueTest, RosterHoldsTenEnemiesInOrderWithValidDecks) {
    struct Row {
        const char* name;
        int hp, speed, gold;
        std::size_t cards;
    };
    const Row rows[] = {{"Red Bat", 30, 3, 5, 20},       {"Wolf", 50, 3, 10, 12},
                        {"Green Slime", 60, 3, 12, 12},  {"Purple Slime", 60, 3, 12, 12},
                        {"Dwarf", 70, 9, 20, 18},        {"Kobold", 100, 5, 30, 18},
                        {"Devil", 150, 3, 40, 12},       {"Purple Mage", 200, 3, 40, 12},
                        {"Green Witch", 250, 3, 50, 15}, {"Skull Wizard", 400, 3, 100, 18}};
    const std::vector<std::string> order = {"char_name",  "description", "icon",       "hp_max",
                                            "hp_current", "ap_max",      "ap_current", "speed",
                                            "gold",       "deck"};
    ASSERT_EQ(catalogue.possible_enemies.size(), 10u);
    auto it = catalogue.possible_enemies.begin();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(it.key(), row.name);
        const Record& enemy = *it++;
        EXPECT_EQ(keys(enemy), order);
        EXPECT_EQ(enemy["char_name"], row.name);
        EXPECT_EQ(enemy["hp_max"], row.hp);
        EXPECT_EQ(enemy["hp_current"], row.hp);
        EXPECT_EQ(enemy["ap_max"], 4);
        EXPECT_EQ(enemy["ap_current"], 4);
        EXPECT_EQ(enemy["speed"], row.speed);
        EXPECT_EQ(enemy["gold"], row.gold);
        EXPECT_EQ(enemy["deck"].size(), row.cards);
        for (const auto& id : enemy["deck"]) {
            EXPECT_TRUE(cards.contains(id.get<std::string>())) << id;
        }
    }
    EXPECT_EQ((*catalogue.enemy_record("Red Bat"))["icon"], "enemies/tesk-enemy red bat.png");
    EXPECT_EQ((*catalogue.enemy_record("Skull Wizard"))["icon"],
              "enemies/tesk-enemy skull wizard.png");
    const auto& witch = (*catalogue.enemy_record("Green Witch"))["deck"];
    EXPECT_EQ(witch[3], "chartreuse_basic_attack");
    EXPECT_EQ(witch[8], "green_mega_attack");
    EXPECT_EQ(witch[9], "add_5_green");
}

TEST_F(CharacterCatalogueTest, LadderCoversIndicesZeroToNineOnly) {
    EXPECT_EQ(catalogue.ladder_enemy(0), "Red Bat");
    EXPECT_EQ(catalogue.ladder_enemy(9), "Skull Wizard");
    EXPECT_EQ(catalogue.ladder_enemy(10), std::nullopt);
    EXPECT_EQ(catalogue.ladder_enemy(-1), std::nullopt);
    for (int i = 0; i < 10; ++i) {
        std::string name = *catalogue.ladder_enemy(i);
        EXPECT_NE(catalogue.enemy_record(name), nullptr) << name;
        EXPECT_EQ(catalogue.ladder_index(name), i);
    }
    EXPECT_EQ(catalogue.ladder_index("Nobody"), std::nullopt);
}

TEST(ShopUpgrades, FiveUpgradesInShopOrder) {
    const auto& options = shop_upgrade_options();
    ASSERT_EQ(options.size(), 5u);
    EXPECT_EQ(options[0].upgrade_name, "+10 Max HP");
    EXPECT_EQ(options[0].upgrade_effect, "add_hp");
    EXPECT_EQ(options[0].upgrade_effect_amount, 10);
    EXPECT_EQ(options[4].upgrade_name, "+1 Yellow Power");
    EXPECT_EQ(options[4].shop_button_color, "yellow");
    for (const auto& option : options)
        EXPECT_EQ(option.upgrade_cost, 10);
}

}  // namespace
}  // namespace kv
