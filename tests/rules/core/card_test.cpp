// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/core/card.h"

#include <gtest/gtest.h>

#include <string>

#include "rules/core/character.h"
#include "support/world.h"

namespace kv {
namespace {

using testing::World;

TEST(Card, AddManaCardShowsOneBadgePerColourAndNoCosts) {
    World w;
    Card card(w.cards.at("add_3_red"));
    EXPECT_EQ(card.card_id, "add_3_red");
    EXPECT_EQ(card.card_name, "Add 3 Red");
    EXPECT_EQ(card.card_type, "add_mana");
    EXPECT_EQ(card.shop_cost, 8);
    EXPECT_EQ(card.sell_cost, 4);
    EXPECT_EQ(card.effects, (std::vector<Effect>{{"add_red", 3}}));
    EXPECT_EQ(card.effects[0].picture(), "Red-Symbol.png");
    EXPECT_FALSE(card.has_cost_section);
    EXPECT_EQ(card.tint(), "red");
    EXPECT_FALSE(card.played_this_turn);
    EXPECT_EQ(card.shortcut_text, "");

    Card green(w.cards.at("add_1_green"));
    EXPECT_EQ(green.effects, (std::vector<Effect>{{"add_blue", 1}, {"add_yellow", 1}}));
    EXPECT_EQ(green.sell_cost, 2) << "half of 5, remainder dropped";
}

TEST(Card, AttackShowsItsCostsAndOneSwordBadge) {
    World w;
    Card card(w.cards.at("green_basic_attack"));
    EXPECT_EQ(card.card_type, "basic_attack");
    EXPECT_TRUE(card.has_cost_section);
    EXPECT_EQ(card.use_red, 0);
    EXPECT_EQ(card.use_blue, 1);
    EXPECT_EQ(card.use_yellow, 1);
    EXPECT_EQ(card.effects, (std::vector<Effect>{{"damage", 6}}));
    EXPECT_EQ(card.effects[0].picture(), "tesk-sword_206.png");
    EXPECT_EQ(card.tint(), "green");
    EXPECT_EQ(card.shop_cost, 4);
    EXPECT_EQ(card.sell_cost, 2);
    card.remove_cost_section_from_card();
    EXPECT_TRUE(card.has_cost_section) << "an attack keeps its cost figures";
}

TEST(Card, TintsFollowTheColourTable) {
    const std::pair<const char*, const char*> rows[] = {{"white", "white"},
                                                        {"blue", "blue"},
                                                        {"yellow", "yellow"},
                                                        {"red", "red"},
                                                        {"orange", "orange"},
                                                        {"green", "green"},
                                                        {"purple", "purple"},
                                                        {"amber", "peachpuff"},
                                                        {"vermilion", "orangered"},
                                                        {"teal", "teal"},
                                                        {"violet", "violet"},
                                                        {"magenta", "magenta"},
                                                        {"chartreuse", "chartreuse"},
                                                        {"black", "white"},
                                                        {"", "white"}};
    for (auto [color, tint] : rows) {
        EXPECT_EQ(Card::card_tint(color), tint) << color;
    }
    World w;
    EXPECT_EQ(Card(w.cards.at("amber_strong_attack")).tint(), "peachpuff");
    EXPECT_EQ(Card(w.cards.at("vermilion_basic_attack")).tint(), "orangered");
}

TEST(Card, PriceTexts) {
    World w;
    Card card(w.cards.at("red_mega_attack"));
    EXPECT_EQ(card.shop_cost_text, "");
    card.show_shop_cost();
    EXPECT_EQ(card.shop_cost_text, "16 gold");
    card.show_sell_cost();
    EXPECT_EQ(card.shop_cost_text, "8 gold");
}

// The enabling rule, against a mage or an enemy at the given AP and pool.
class CardRefresh : public ::testing::Test {
  protected:
    void activate(CharacterType type, int ap, ManaPool pool) {
        Record r = {
            {"char_name", "x"}, {"ap_max", 2}, {"ap_current", ap}, {"deck", Record::array()}};
        w.g.active_char = std::make_shared<Character>(type, r, w.cards, w.g.rng);
        w.g.mana = pool;
    }
    World w;
};

TEST_F(CardRefresh, AttackIsEnabledExactlyWhenThePoolCoversIt) {
    Card attack(w.cards.at("red_basic_attack"));
    activate(CharacterType::mage, 2, {0, 1, 0});
    attack.refresh_ui(w.g);
    EXPECT_TRUE(attack.disabled);
    EXPECT_EQ(attack.overlay, CardOverlay::disabled);
    w.g.mana.red = 2;
    attack.refresh_ui(w.g);
    EXPECT_FALSE(attack.disabled);
    EXPECT_EQ(attack.overlay, CardOverlay::hidden);

    Card mixed(w.cards.at("teal_basic_attack"));  // 2 blue, 1 yellow
    for (auto [pool, disabled] : {std::pair{ManaPool{2, 0, 0}, true},
                                  {ManaPool{1, 9, 1}, true},
                                  {ManaPool{2, 0, 1}, false},
                                  {ManaPool{5, 5, 5}, false}}) {
        w.g.mana = pool;
        mixed.refresh_ui(w.g);
        EXPECT_EQ(mixed.disabled, disabled) << pool.blue << pool.red << pool.yellow;
    }
}

TEST_F(CardRefresh, PlayedCardsAndSpentApDisableEvenAffordableCards) {
    Card mana(w.cards.at("add_2_blue"));
    activate(CharacterType::mage, 2, {});
    mana.refresh_ui(w.g);
    EXPECT_FALSE(mana.disabled);
    mana.press();
    mana.refresh_ui(w.g);
    EXPECT_TRUE(mana.disabled) << "a played add-mana card stays disabled for the turn";

    Card fresh(w.cards.at("add_2_blue"));
    activate(CharacterType::mage, 0, {9, 9, 9});
    fresh.refresh_ui(w.g);
    EXPECT_TRUE(fresh.disabled);
}

TEST_F(CardRefresh, EveryCardIsDisabledDuringTheEnemysTurn) {
    Card card(w.cards.at("add_1_red"));
    activate(CharacterType::enemy, 4, {9, 9, 9});
    card.refresh_ui(w.g);
    EXPECT_TRUE(card.disabled);
    EXPECT_EQ(card.overlay, CardOverlay::disabled);
}

TEST(Card, ShortfallIsWhatThePoolLacksOfEachColour) {
    World w;
    struct Case {
        const char* card_id;
        ManaPool pool;     // blue, red, yellow
        ManaPool missing;  // blue, red, yellow
    };
    const Case cases[] = {
        {"red_basic_attack", {0, 0, 0}, {0, 2, 0}},  // costs 2 red
        {"red_basic_attack", {0, 1, 0}, {0, 1, 0}},
        {"red_basic_attack", {0, 2, 0}, {0, 0, 0}},   // exactly covered
        {"red_basic_attack", {9, 0, 9}, {0, 2, 0}},   // other colours do not stand in
        {"teal_basic_attack", {0, 0, 0}, {2, 0, 1}},  // 2 blue, 1 yellow
        {"teal_basic_attack", {1, 5, 0}, {1, 0, 1}},
        {"teal_basic_attack", {5, 0, 0}, {0, 0, 1}},   // a surplus is no credit
        {"green_basic_attack", {0, 0, 3}, {1, 0, 0}},  // 1 blue, 1 yellow
        {"add_3_red", {0, 0, 0}, {0, 0, 0}},           // an add-mana card spends nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.card_id) + " against " + std::to_string(c.pool.blue) + "B " +
                     std::to_string(c.pool.red) + "R " + std::to_string(c.pool.yellow) + "Y");
        Card card(w.cards.at(c.card_id));
        const ManaPool missing = card.shortfall(c.pool);
        EXPECT_EQ(missing.blue, c.missing.blue);
        EXPECT_EQ(missing.red, c.missing.red);
        EXPECT_EQ(missing.yellow, c.missing.yellow);
        EXPECT_EQ(missing == ManaPool{}, card.affordable(c.pool));
    }
}

TEST_F(CardRefresh, GivesTheFirstReasonThatHoldsAndTheMissingMana) {
    struct Case {
        const char* what;
        CharacterType type;
        int ap;
        bool played;
        CardRefusal refusal;
    };
    // The attack costs 2 red and the pool holds 1: it is short of mana in every case.
    const Case cases[] = {
        {"the mage's own turn", CharacterType::mage, 2, false, CardRefusal::mana},
        {"no action points left", CharacterType::mage, 0, false, CardRefusal::no_actions},
        {"played, then no points left", CharacterType::mage, 0, true, CardRefusal::played},
        {"played with points left", CharacterType::mage, 1, true, CardRefusal::played},
        {"the enemy's turn", CharacterType::enemy, 4, true, CardRefusal::enemy_turn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Card attack(w.cards.at("red_basic_attack"));
        attack.played_this_turn = c.played;
        activate(c.type, c.ap, {0, 1, 0});
        attack.refresh_ui(w.g);
        EXPECT_EQ(attack.refusal, c.refusal);
        EXPECT_TRUE(attack.disabled);
        EXPECT_EQ(attack.missing_mana, (ManaPool{0, 1, 0}));
    }
    Card attack(w.cards.at("red_basic_attack"));
    activate(CharacterType::mage, 2, {0, 2, 0});
    attack.refresh_ui(w.g);
    EXPECT_EQ(attack.refusal, CardRefusal::none);
    EXPECT_EQ(attack.missing_mana, ManaPool{});
}

TEST_F(CardRefresh, OutsideABattleTheStateIsLeftAlone) {
    Card card(w.cards.at("red_giga_attack"));
    card.disabled = true;
    card.disable_overlay_visibility(true);
    card.refresh_ui(w.g);
    EXPECT_TRUE(card.disabled);
    EXPECT_EQ(card.overlay, CardOverlay::selected);
    EXPECT_EQ(card.refusal, CardRefusal::none) << "no reason is given outside a battle";
    card.disabled = false;
    card.refresh_ui(w.g);
    EXPECT_FALSE(card.disabled);
    EXPECT_EQ(card.overlay, CardOverlay::selected) << "only disable_overlay_visibility changes it";
}

TEST(Card, AccessibleDescriptionNamesCostAndDamage) {
    World w;
    EXPECT_EQ(Card(w.cards.at("teal_basic_attack")).accessible_description(),
              "Teal Basic Attack, costs 0 red, 2 blue, 1 yellow, deals 9 damage");
    EXPECT_EQ(Card(w.cards.at("add_2_orange")).accessible_description(),
              "Add 2 Orange, adds 2 red and 2 yellow");
}

}  // namespace
}  // namespace kv
