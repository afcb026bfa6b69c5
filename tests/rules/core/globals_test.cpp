// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/core/globals.h"

#include <gtest/gtest.h>

#include "rules/core/character.h"
#include "support/world.h"

namespace kv {
namespace {

using testing::World;

std::shared_ptr<Character> combatant(World& w, const std::string& name, int speed,
                                     CharacterType type = CharacterType::mage) {
    Record r = {{"char_name", name}, {"speed", speed}, {"deck", Record::array()}};
    return std::make_shared<Character>(type, r, w.cards, w.g.rng);
}

TEST(Globals, StartsWithItsInitialValues) {
    World w;
    const Globals& g = w.g;
    EXPECT_EQ(g.game_version, "v1.3");
    EXPECT_TRUE(g.party.empty() && g.enemies.empty() && g.turn_order.empty());
    EXPECT_EQ(g.current_turn_index, 0);
    EXPECT_EQ(g.active_char, nullptr);
    EXPECT_EQ(g.mana, ManaPool{});
    EXPECT_TRUE(g.status_text.empty());
    EXPECT_EQ(g.chosen_enemy, nullptr);
    EXPECT_EQ(g.cards.all_cards().size(), 75u);
    EXPECT_FALSE(g.story_mode_active);
    EXPECT_TRUE(g.story_mode_details.empty());
    EXPECT_FALSE(g.in_battle);
    EXPECT_EQ(g.save_slots[2], "kestrelvaine_save_2.json");
    EXPECT_FALSE(g.chosen_save_slot_index.has_value());
    EXPECT_EQ(g.min_deck_size, 20);
    EXPECT_EQ(
        g.new_game_mage_names_entered.dump(),
        R"({"blue_mage_name":"Blue Mage","red_mage_name":"Red Mage","yellow_mage_name":"Yellow Mage"})");
}

TEST(Globals, PreBattleResetClearsTheBattleAndKeepsTheRest) {
    World w;
    Globals& g = w.g;
    auto mage = combatant(w, "Red", 7);
    g.party = {mage};
    g.turn_order = {mage};
    g.enemies = {combatant(w, "Bat", 3, CharacterType::enemy)};
    g.active_char = mage;
    g.current_turn_index = 2;
    g.mana = {1, 2, 3};
    g.status_text = "old log\n";
    g.current_turn_completed_actions.push_back(CompletedAction::bonus(ManaColor::red));
    g.story_mode_active = true;
    g.in_battle = true;
    g.chosen_save_slot_index = 1;
    create_story_record(g);
    g.chosen_enemy = g.characters.enemy_record("Wolf");

    g.pre_battle_reset();

    EXPECT_TRUE(g.party.empty() && g.enemies.empty() && g.turn_order.empty());
    EXPECT_EQ(g.active_char, nullptr);
    EXPECT_EQ(mage.use_count(), 1) << "the battle's characters are let go";
    EXPECT_EQ(g.current_turn_index, 0);
    EXPECT_EQ(g.mana, ManaPool{});
    EXPECT_TRUE(g.status_text.empty());
    EXPECT_TRUE(g.current_turn_completed_actions.empty());
    EXPECT_TRUE(g.story_mode_active);
    EXPECT_TRUE(g.in_battle);
    EXPECT_EQ(g.chosen_save_slot_index, 1);
    EXPECT_FALSE(g.story_mode_details.empty());
    EXPECT_EQ(g.chosen_enemy, g.characters.enemy_record("Wolf"));
}

std::vector<std::string> sorted_names(World& w, std::vector<std::pair<std::string, int>> list) {
    w.g.turn_order.clear();
    for (auto& [name, speed] : list)
        w.g.turn_order.push_back(combatant(w, name, speed));
    w.g.sort_turn_order();
    std::vector<std::string> names;
    for (auto& c : w.g.turn_order)
        names.push_back(c->char_name);
    return names;
}

TEST(Globals, SortTurnOrderIsFastestFirstAndKeepsTiesInListOrder) {
    World w;
    using V = std::vector<std::string>;
    EXPECT_EQ(sorted_names(w, {{"red", 7}, {"blue", 9}, {"yellow", 5}, {"enemy", 3}}),
              (V{"blue", "red", "yellow", "enemy"}));
    // The Dwarf ties with the Blue Mage, the Kobold with the Yellow Mage: the mage, listed
    // first, goes first, every run.
    EXPECT_EQ(sorted_names(w, {{"red", 7}, {"blue", 9}, {"yellow", 5}, {"dwarf", 9}}),
              (V{"blue", "dwarf", "red", "yellow"}));
    EXPECT_EQ(sorted_names(w, {{"red", 7}, {"blue", 9}, {"yellow", 5}, {"kobold", 5}}),
              (V{"blue", "red", "yellow", "kobold"}));
    EXPECT_EQ(sorted_names(w, {{"a", 4}, {"b", 4}, {"c", 4}, {"d", 4}}), (V{"a", "b", "c", "d"}));
    EXPECT_EQ(sorted_names(w, {{"red", 7}, {"blue", 9}, {"yellow", 5}, {"fast", 12}}),
              (V{"fast", "blue", "red", "yellow"}));

    auto slow = combatant(w, "slow", 3);
    auto fast = combatant(w, "fast", 4);
    EXPECT_TRUE(Globals::turn_order_speed_sort(*fast, *slow));
    EXPECT_FALSE(Globals::turn_order_speed_sort(*slow, *fast));
    EXPECT_FALSE(Globals::turn_order_speed_sort(*slow, *slow));
}

TEST(Rng, SameSeedDealsTheSameShuffle) {
    Rng a(42), b(42), c(43);
    std::vector<int> x(20), y(20), z(20);
    for (int i = 0; i < 20; ++i)
        x[i] = y[i] = z[i] = i;
    a.shuffle(x);
    b.shuffle(y);
    c.shuffle(z);
    EXPECT_EQ(x, y);
    EXPECT_NE(x, z);
    std::vector<int> sorted = x;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(sorted[i], i) << "a shuffle only reorders";
}

// The order one seed deals is part of the game: a replayed seed must give the same battle.
// Any change to the shuffle's draws or swaps, such as skipping its last swap, shows here.
TEST(Rng, OneSeedDealsOneExactOrder) {
    Rng rng(11);
    std::vector<int> deck(20);
    for (int i = 0; i < 20; ++i)
        deck[i] = i;
    rng.shuffle(deck);
    EXPECT_EQ(deck, (std::vector<int>{11, 8,  10, 18, 7,  0,  13, 5, 17, 2,
                                      14, 15, 3,  16, 12, 19, 9,  6, 4,  1}));
}

}  // namespace
}  // namespace kv
