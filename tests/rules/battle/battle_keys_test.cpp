#include "rules/battle/battle_keys.h"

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
    }
    EXPECT_EQ(action({K::cancel}), A::open_menu);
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
