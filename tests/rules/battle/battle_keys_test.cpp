// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/battle/battle_keys.h"

#include <optional>
#include <string>
#include <vector>

#include "battle_fixture.h"

namespace kv {
namespace {

using testing::BattleTest;
using K = BattleKey;
using A = BattleAction;

class BattleKeys : public BattleTest {
  protected:
    A action(std::set<K> held) const { return battle_key_action(held, engine); }
};

TEST_F(BattleKeys, FirstHeldKeyInOrderDecidesAndADisabledOneBlocksTheRest) {
    start();  // Blue Mage, 2 AP, nothing to undo, End Turn disabled
    const std::pair<std::set<K>, A> cases[] = {
        {{K::cancel, K::r}, A::open_menu},
        {{K::e, K::u, K::r, K::h}, A::none},  // End Turn disabled blocks everything after it
        {{K::enter}, A::none},
        {{K::u, K::r}, A::none},  // nothing to undo
        {{K::r, K::b}, A::red_bonus},
        {{K::y, K::b}, A::yellow_bonus},
        {{K::b, K::h}, A::blue_bonus},
        {{K::h}, A::card_1},
        {{K::m, K::j}, A::card_2},
        {{K::n}, A::card_3},
        {{K::m}, A::card_4},
        {{K::q, K::t}, A::none},  // letters of the menu mean nothing here
        {{}, A::none},
    };
    for (const auto& [held, expected] : cases) {
        EXPECT_EQ(action(held), expected) << "case " << static_cast<int>(expected);
    }
}

// Two neighbours in the battle's order held together, both of their controls enabled: the
// earlier one acts and the later one does not.
struct OrderCase {
    const char* name;
    int bonus_actions_first;  // red bonus actions taken before the keys are held
    K earlier;
    K later;
    A expected;
    ManaPool pool_after;  // blue, red, yellow once the action has run
};

class KeyOrder : public BattleKeys, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(KeyOrder, TheEarlierOfTwoEnabledKeysActsAndTheLaterDoesNot) {
    const OrderCase& c = GetParam();
    start();  // Blue Mage, 2 AP, a hand of four add-2-blue cards
    for (int i = 0; i < c.bonus_actions_first; ++i)
        ASSERT_TRUE(engine.bonus_action(ManaColor::red));
    ASSERT_NE(action({c.later}), A::none) << "the later key's control is enabled on its own";
    EXPECT_EQ(action({c.earlier, c.later}), c.expected);
    EXPECT_EQ(action({c.later, c.earlier}), c.expected)
        << "the order of pressing counts for nothing";
    ASSERT_TRUE(apply_battle_action(action({c.earlier, c.later}), engine));
    EXPECT_EQ(w.g.mana, c.pool_after);
}

INSTANTIATE_TEST_SUITE_P(
    Neighbours, KeyOrder,
    ::testing::Values(OrderCase{"EBeforeU", 2, K::e, K::u, A::end_turn, {0, 2, 0}},
                      OrderCase{"UBeforeR", 1, K::u, K::r, A::undo, {0, 0, 0}},
                      OrderCase{"RBeforeY", 0, K::r, K::y, A::red_bonus, {0, 1, 0}},
                      OrderCase{"YBeforeB", 0, K::y, K::b, A::yellow_bonus, {0, 0, 1}},
                      OrderCase{"BBeforeH", 0, K::b, K::h, A::blue_bonus, {1, 0, 0}},
                      OrderCase{"HBeforeJ", 0, K::h, K::j, A::card_1, {2, 0, 0}}),
    [](const ::testing::TestParamInfo<OrderCase>& each) { return std::string(each.param.name); });

TEST_F(BattleKeys, HeldBonusKeyRepeatsUntilTheApRunOutAndCardKeysPressOnce) {
    start();
    EXPECT_TRUE(apply_battle_action(action({K::h}), engine));
    EXPECT_FALSE(apply_battle_action(action({K::h}), engine)) << "a pressed card is played";
    EXPECT_TRUE(apply_battle_action(action({K::r}), engine));
    EXPECT_EQ(action({K::r}), A::none);
    EXPECT_EQ(action({K::e, K::u}), A::end_turn);
    EXPECT_EQ(action({K::u}), A::undo);
    while (apply_battle_action(action({K::u}), engine)) {
    }
    EXPECT_TRUE(w.g.current_turn_completed_actions.empty()) << "holding U undoes everything";
}

TEST_F(BattleKeys, EnemyTurnLeavesOnlyTheMenuKey) {
    set_enemy(std::vector<std::string>(12, "add_1_red"), /*speed=*/20);
    start();
    for (K key : {K::enter, K::e, K::u, K::r, K::y, K::b, K::h, K::j, K::n, K::m}) {
        EXPECT_EQ(action({key}), A::none);
        EXPECT_EQ(refused_card({key}, engine), std::nullopt) << "the enemy's cards are not ours";
    }
    EXPECT_EQ(action({K::cancel}), A::open_menu);
}

// A blue mage whose every card is an attack of 2 blue, against an empty pool: each card key
// meets a card it cannot play.
class RefusedCardKeys : public BattleKeys {
  protected:
    RefusedCardKeys() {
        set_deck("blue_mage", std::vector<std::string>(20, "blue_basic_attack"));
        start();
    }
    std::optional<std::size_t> refused(std::set<K> held) const {
        return refused_card(held, engine);
    }
};

TEST_F(RefusedCardKeys, TheBlockingCardKeyNamesItsCard) {
    const std::pair<std::set<K>, std::optional<std::size_t>> cases[] = {
        {{K::h}, 0},
        {{K::j}, 1},
        {{K::m, K::n}, 2},  // N comes before M in the order
        {{K::m}, 3},
        {{K::r, K::h}, std::nullopt},  // the bonus key acts; the card key is not reached
        {{K::e, K::h}, std::nullopt},  // End Turn blocks first: no card is refused
        {{K::cancel, K::h}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& [held, expected] : cases) {
        SCOPED_TRACE(expected ? static_cast<int>(*expected) : -1);
        EXPECT_EQ(refused(held), expected);
        if (expected) {
            EXPECT_EQ(action(held), A::none) << "the refused key still blocks the keys after it";
        }
    }
    engine.show_menu_popup();
    EXPECT_EQ(refused({K::j}), std::nullopt) << "the menu's keys apply";
    engine.hide_menu_popup();

    // A card the pool pays for is played, not refused.
    w.g.mana.blue = 2;
    engine.refresh_ui();
    EXPECT_EQ(refused({K::h}), std::nullopt);
    EXPECT_EQ(action({K::h}), A::card_1);
}

TEST_F(RefusedCardKeys, AreToldOncePerPress) {
    CardKeyRefusals refusals;
    auto event = [&](std::set<K> held) {
        refusals.keys_held(held);
        return refusals.refusal(held, engine);
    };
    EXPECT_EQ(event({K::h}), 0u) << "the press";
    EXPECT_EQ(event({K::h}), std::nullopt) << "the same key, still held, at the next event";
    EXPECT_EQ(event({K::h, K::j}), std::nullopt) << "H still blocks J; J is not refused";
    EXPECT_EQ(event({K::j}), 1u) << "H let go: J now meets its card";
    EXPECT_EQ(event({}), std::nullopt);
    EXPECT_EQ(event({K::h}), 0u) << "a new press of H";

    // Keys let go while the battle's keys did not apply (a popup over the battle) still end
    // their press.
    refusals.keys_held({});
    EXPECT_EQ(refusals.refusal({K::h}, engine), 0u);

    // A card that can be played again after a refusal is played by its held key, and the
    // press refuses nothing more once it is played.
    w.g.mana.blue = 2;
    engine.refresh_ui();
    EXPECT_TRUE(apply_battle_action(action({K::h}), engine));
    EXPECT_EQ(event({K::h}), std::nullopt);
}

TEST_F(BattleKeys, PopupKeysFollowItsButtons) {
    start();
    engine.show_menu_popup();  // story mode: Return To Town, Back To Battle, help
    EXPECT_EQ(action({K::cancel, K::t}), A::hide_menu);
    EXPECT_EQ(action({K::q}), A::none);
    EXPECT_EQ(action({K::m}), A::none);
    EXPECT_EQ(action({K::q, K::b}), A::hide_menu);
    EXPECT_EQ(action({K::h, K::t}), A::help);
    EXPECT_EQ(action({K::t}), A::return_to_town);
    EXPECT_EQ(action({K::r}), A::none) << "battle keys are off while the popup shows";

    w.g.story_mode_active = false;
    engine.show_menu_popup();
    EXPECT_EQ(action({K::q, K::m}), A::quit);
    EXPECT_EQ(action({K::m, K::b}), A::main_menu);
    EXPECT_EQ(action({K::t}), A::none);

    // At the end of a battle Back To Battle is hidden.
    enemy().hp_current = 0;
    engine.check_for_game_over();
    EXPECT_EQ(action({K::b}), A::none);
    EXPECT_TRUE(apply_battle_action(action({K::cancel}), engine));
    EXPECT_FALSE(engine.menu_popup().visible);
}

}  // namespace
}  // namespace kv
