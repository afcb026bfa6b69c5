// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The turn order the battle shows: who moves in which place of the round, who acts now and who
// is down.
#include "rules/battle/turn_order.h"

#include <string>
#include <vector>

#include "battle_fixture.h"
#include "rules/core/character.h"

namespace kv {
namespace {

using testing::BattleTest;

std::vector<std::string> names(const std::vector<TurnOrderPlace>& places) {
    std::vector<std::string> order;
    for (const TurnOrderPlace& place : places) {
        order.push_back(place.character->char_name);
    }
    return order;
}

struct OrderCase {
    const char* name;
    int enemy_speed;
    int red_speed;  // the starting red mage's is 7
    std::vector<std::string> order;
};

// The starting mages are blue 9, red 7, yellow 5. Ties stay as the battle's sort leaves them:
// the list it sorts runs red, blue, yellow, enemy.
const OrderCase kOrders[] = {
    {"SlowEnemyLast", 3, 7, {"Blue Mage", "Red Mage", "Yellow Mage", "Dummy"}},
    {"FastEnemyFirst", 12, 7, {"Dummy", "Blue Mage", "Red Mage", "Yellow Mage"}},
    {"EnemyBetween", 6, 7, {"Blue Mage", "Red Mage", "Dummy", "Yellow Mage"}},
    {"EnemyTiedWithBlue", 9, 7, {"Blue Mage", "Dummy", "Red Mage", "Yellow Mage"}},
    {"EnemyTiedWithYellow", 5, 7, {"Blue Mage", "Red Mage", "Yellow Mage", "Dummy"}},
    {"RedBoughtSpeedToBlue", 3, 9, {"Red Mage", "Blue Mage", "Yellow Mage", "Dummy"}},
};

class TurnOrderTable : public BattleTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(TurnOrderTable, TheRoundRunsBySpeedWithTiesAsTheBattleSorts) {
    story().mage("red_mage")->speed = GetParam().red_speed;
    set_enemy(std::vector<std::string>(12, "add_1_green"), GetParam().enemy_speed);
    start();
    const std::vector<TurnOrderPlace> places = turn_order_places(w.g);
    EXPECT_EQ(names(places), GetParam().order);
    ASSERT_EQ(places.size(), 4u);
    EXPECT_TRUE(places.front().acting) << "the fastest acts first";
    for (std::size_t i = 1; i < places.size(); ++i) {
        EXPECT_FALSE(places[i].acting);
        EXPECT_FALSE(places[i].fallen);
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, TurnOrderTable, ::testing::ValuesIn(kOrders),
                         [](const ::testing::TestParamInfo<OrderCase>& c) {
                             return std::string(c.param.name);
                         });

TEST_F(BattleTest, TheMarkFollowsTheTurnsAndTheFallenStayInTheirPlaces) {
    start();
    auto acting = [this] {
        std::vector<std::string> now;
        for (const TurnOrderPlace& place : turn_order_places(w.g)) {
            if (place.acting) {
                now.push_back(place.character->char_name);
            }
        }
        return now;
    };
    EXPECT_EQ(acting(), std::vector<std::string>{"Blue Mage"});
    // Red falls during Blue's turn: it keeps its place, crossed out, and its turn is skipped.
    mage("red_mage").hp_current = 0;
    ASSERT_TRUE(engine.bonus_action(ManaColor::blue));
    ASSERT_TRUE(engine.bonus_action(ManaColor::blue));
    ASSERT_TRUE(engine.press_end_turn());
    const std::vector<TurnOrderPlace> places = turn_order_places(w.g);
    EXPECT_EQ(names(places),
              (std::vector<std::string>{"Blue Mage", "Red Mage", "Yellow Mage", "Dummy"}));
    EXPECT_TRUE(places[1].fallen);
    EXPECT_FALSE(places[1].acting);
    EXPECT_EQ(acting(), std::vector<std::string>{"Yellow Mage"});
    ASSERT_TRUE(engine.bonus_action(ManaColor::yellow));
    ASSERT_TRUE(engine.bonus_action(ManaColor::yellow));
    ASSERT_TRUE(engine.press_end_turn());
    EXPECT_EQ(acting(), std::vector<std::string>{"Dummy"}) << "the enemy's turn, shown as such";
}

TEST(TurnOrder, NothingBeforeTheBattleIsSetUp) {
    testing::World w;
    EXPECT_TRUE(turn_order_places(w.g).empty());
}

}  // namespace
}  // namespace kv
