// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "battle_fixture.h"

namespace kv {
namespace {

using testing::BattleTest;

TEST_F(BattleTest, AddManaCardFillsThePoolLogsAndCounts) {
    set_deck("blue_mage", std::vector<std::string>(20, "add_2_green"));
    start();
    std::size_t mark = w.g.status_text.size();
    ASSERT_TRUE(engine.press_hand_card(2));
    EXPECT_EQ(w.g.mana, (ManaPool{2, 0, 2}));
    EXPECT_EQ(log_since(mark), "Blue Mage plays card: [color=yellow]Add 2 Green[/color]\n");
    EXPECT_EQ(active().ap_current, 1);
    ASSERT_EQ(w.g.current_turn_completed_actions.size(), 1u);
    EXPECT_EQ(w.g.current_turn_completed_actions[0].card_name, "add_2_green");
    EXPECT_TRUE(active().pile_hand[2]->disabled) << "played this turn";
    EXPECT_FALSE(engine.press_hand_card(2));
    EXPECT_EQ(story().total_cards_played, 1);
    EXPECT_EQ(story().total_add_mana_played, 1);
    EXPECT_EQ(story().total_basic_attack_played, 0);
}

TEST_F(BattleTest, MageAttackHitsTheEnemyUnreducedAndCountsDamage) {
    set_deck("blue_mage", std::vector<std::string>(20, "blue_mega_attack"));
    start();
    EXPECT_TRUE(active().pile_hand[0]->disabled) << "4 blue are needed";
    w.g.mana.blue = 4;
    engine.refresh_ui();
    std::size_t mark = w.g.status_text.size();
    ASSERT_TRUE(engine.press_hand_card(0));
    EXPECT_EQ(log_since(mark),
              "Blue Mage plays card: [color=yellow]Blue Mega Attack[/color]\n"
              "10 - 0 = [color=red]10 damage[/color] done to Dummy\n");
    EXPECT_EQ(enemy().hp_current, 40);
    EXPECT_EQ(w.g.mana.blue, 0);
    EXPECT_EQ(events.damaged, (std::vector<std::string>{"Dummy"}));
    EXPECT_EQ(story().mage("blue_mage")->total_damage_dealt, 10);
    EXPECT_EQ(story().total_damage_dealt_all_mages, 10);
    EXPECT_EQ(story().total_basic_attack_played, 1);
}

TEST_F(BattleTest, EveryCardPlayedIsReportedOnceAndARefusedOneNot) {
    set_deck("blue_mage", std::vector<std::string>(20, "blue_mega_attack"));
    set_deck("red_mage", std::vector<std::string>(20, "add_2_red"));
    set_enemy(std::vector<std::string>(12, "add_1_green"), 8);  // after Blue, before Red
    start();
    EXPECT_FALSE(engine.press_hand_card(0)) << "4 blue are needed";
    EXPECT_TRUE(events.played.empty());
    w.g.mana.blue = 4;
    engine.refresh_ui();
    ASSERT_TRUE(engine.press_hand_card(0));
    EXPECT_FALSE(engine.press_hand_card(0)) << "played already";
    ASSERT_TRUE(engine.bonus_action(ManaColor::red));
    ASSERT_TRUE(engine.press_end_turn());
    finish_enemy_turn();
    ASSERT_EQ(active().char_name, "Red Mage");
    ASSERT_TRUE(engine.press_hand_card(1));
    EXPECT_EQ(events.played,
              (std::vector<std::string>{"Blue Mage: blue_mega_attack", "Dummy: add_1_green",
                                        "Dummy: add_1_green", "Dummy: add_1_green",
                                        "Dummy: add_1_green", "Red Mage: add_2_red"}));
}

struct Reduction {
    int bp;
    int expected_reduction;
};

void PrintTo(const Reduction& r, std::ostream* out) {
    *out << "bp " << r.bp << " takes off " << r.expected_reduction;
}

class EnemyAttackReduction : public BattleTest, public ::testing::WithParamInterface<Reduction> {};

TEST_P(EnemyAttackReduction, ColourPointsTakeOffAtMostTheColoursUse) {
    set_enemy(std::vector<std::string>(12, "blue_mega_attack"));
    story().mage("red_mage")->bp = GetParam().bp;
    start();
    mage("blue_mage").hp_current = 0;
    mage("yellow_mage").hp_current = 0;  // Red is the only target
    // Blue's and Red's bonus actions and Yellow's leave 2+2+2 in the pool: blue for the attack.
    while (active().is_mage()) {
        while (active().ap_current > 0)
            ASSERT_TRUE(engine.bonus_action(ManaColor::blue));
        ASSERT_TRUE(engine.press_end_turn());
    }
    int reduction = GetParam().expected_reduction;
    int damage = 10 - reduction;
    EXPECT_NE(w.g.status_text.find("10 - " + std::to_string(reduction) + " = [color=red]" +
                                   std::to_string(damage) + " damage[/color] done to Red Mage\n"),
              std::string::npos);
    EXPECT_EQ(mage("red_mage").hp_current, 15 - damage);
    EXPECT_EQ(story().mage("red_mage")->total_damage_taken, damage);
    EXPECT_EQ(story().mage("red_mage")->total_damage_prevented, reduction);
}

INSTANTIATE_TEST_SUITE_P(BattleTest, EnemyAttackReduction,
                         ::testing::Values(Reduction{5, 4}, Reduction{2, 2}, Reduction{0, 0}),
                         [](const ::testing::TestParamInfo<Reduction>& p) {
                             return "Bp" + std::to_string(p.param.bp) + "TakesOff" +
                                    std::to_string(p.param.expected_reduction);
                         });

TEST_F(BattleTest, MixedAttackIsReducedColourByColour) {
    set_enemy(std::vector<std::string>(12, "violet_strong_attack"));  // 2 red, 4 blue, 18
    story().mage("yellow_mage")->bp = 1;
    story().mage("yellow_mage")->rp = 9;
    story().mage("yellow_mage")->yp = 9;
    start();
    mage("blue_mage").hp_current = 0;
    mage("red_mage").hp_current = 0;
    pass_mage_turns();
    w.g.mana = {4, 2, 0};
    engine.continue_enemy_turn();
    EXPECT_NE(w.g.status_text.find("18 - 3 = [color=red]15 damage[/color] done to Yellow Mage\n"),
              std::string::npos);
}

TEST_F(BattleTest, EnemyTargetsOnlyLivingMagesAndCountsDeaths) {
    set_enemy(std::vector<std::string>(12, "red_mega_attack"));
    start();
    mage("blue_mage").hp_current = 0;
    mage("red_mage").hp_current = 4;
    mage("yellow_mage").hp_current = 0;
    w.g.mana.red = 40;
    pass_mage_turns();
    finish_enemy_turn();
    EXPECT_EQ(mage("red_mage").hp_current, 4 - 6) << "red points 5 take 4 off 10; then no target";
    EXPECT_TRUE(mage("red_mage").fallen_look);
    EXPECT_EQ(story().mage("red_mage")->total_deaths, 1);
    EXPECT_EQ(story().mage("blue_mage")->total_deaths, 0);
    EXPECT_EQ(events.damaged, (std::vector<std::string>{"Red Mage"}));
}

TEST_F(BattleTest, BonusActionBuysOneManaWithoutALogLine) {
    start();
    std::size_t mark = w.g.status_text.size();
    ASSERT_TRUE(engine.bonus_action(ManaColor::yellow));
    EXPECT_EQ(w.g.mana, (ManaPool{0, 0, 1}));
    EXPECT_EQ(log_since(mark), "");
    EXPECT_EQ(active().ap_current, 1);
    EXPECT_EQ(story().mage("blue_mage")->total_bonus_actions, 1);
    ASSERT_TRUE(engine.undo());
    EXPECT_EQ(w.g.mana, ManaPool{});
    EXPECT_EQ(log_since(mark),
              "[color=aqua]+ UNDO + [/color] - bonus action undone - add yellow\n");
    EXPECT_EQ(story().mage("blue_mage")->total_bonus_actions, 0);
    EXPECT_EQ(story().total_undos, 1);
    EXPECT_FALSE(engine.undo()) << "nothing left to undo";
}

TEST_F(BattleTest, UndoingAnAttackGivesBackManaAndFullDamageButKeepsDamageCounters) {
    set_deck("blue_mage", std::vector<std::string>(20, "blue_basic_attack"));
    start();
    w.g.mana.blue = 4;
    engine.refresh_ui();
    ASSERT_TRUE(engine.press_hand_card(1));
    ASSERT_TRUE(engine.press_hand_card(3));
    EXPECT_EQ(enemy().hp_current, 42);
    std::size_t mark = w.g.status_text.size();
    ASSERT_TRUE(engine.undo());
    EXPECT_EQ(log_since(mark),
              "[color=aqua]+ UNDO + [/color] - played card has been undone - Blue Basic Attack\n");
    EXPECT_EQ(enemy().hp_current, 46);
    EXPECT_EQ(w.g.mana.blue, 2);
    // Both copies were played; the first played copy in hand order is freed.
    EXPECT_FALSE(active().pile_hand[1]->played_this_turn);
    EXPECT_TRUE(active().pile_hand[3]->played_this_turn);
    EXPECT_EQ(story().total_cards_played, 1);
    EXPECT_EQ(story().total_basic_attack_played, 1);
    EXPECT_EQ(story().total_damage_dealt_all_mages, 8);
    EXPECT_EQ(story().mage("blue_mage")->total_damage_dealt, 8);
    EXPECT_EQ(story().total_undos, 1);
    EXPECT_FALSE(active().pile_hand[1]->disabled) << "playable again";
}

TEST_F(BattleTest, UndoOnlyLowersCountersThatArePresent) {
    start();
    story().total_cards_played.reset();
    story().total_add_mana_played.reset();
    ASSERT_TRUE(engine.press_hand_card(0));
    EXPECT_EQ(story().total_cards_played, 1) << "created at 1";
    story().total_cards_played.reset();
    story().total_undos.reset();
    ASSERT_TRUE(engine.undo());
    EXPECT_FALSE(story().total_cards_played.has_value());
    EXPECT_EQ(story().total_add_mana_played, 0);
    EXPECT_EQ(story().total_undos, 1);
}

TEST_F(BattleTest, SingleFightCountsNothing) {
    w.g.story_mode_active = false;
    StoryRecord before = story();
    w.g.chosen_enemy = w.g.characters.enemy_record("Wolf");
    start();
    for (int turn = 0; turn < 8 && !engine.is_over(); ++turn) {
        while (active().is_mage() && active().ap_current > 0) {
            if (!engine.press_hand_card(0) && !engine.press_hand_card(1) &&
                !engine.press_hand_card(2) && !engine.press_hand_card(3)) {
                engine.bonus_action(ManaColor::red);
            }
            engine.undo();
            engine.bonus_action(ManaColor::blue);
        }
        if (active().is_mage())
            engine.press_end_turn();
        finish_enemy_turn();
    }
    EXPECT_EQ(story(), before);
}

TEST_F(BattleTest, TypedNamesAreEscapedInTheLog) {
    story().mage("blue_mage")->char_name = "<b>Zed [color=red]";
    set_deck("blue_mage", std::vector<std::string>(20, "add_1_red"));
    start();
    engine.press_hand_card(0);
    EXPECT_NE(w.g.status_text.find("Start Turn:[/color] <b>Zed [lb]color=red[rb]\n"),
              std::string::npos);
    EXPECT_NE(w.g.status_text.find("<b>Zed [lb]color=red[rb] plays card:"), std::string::npos);
}

}  // namespace
}  // namespace kv
