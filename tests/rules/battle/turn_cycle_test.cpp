// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "battle_fixture.h"

namespace kv {
namespace {

using testing::BattleTest;

TEST_F(BattleTest, StartSortsTheTurnOrderAndBeginsTheFastestTurn) {
    start();
    std::vector<std::string> order;
    for (auto& c : w.g.turn_order)
        order.push_back(c->char_name);
    EXPECT_EQ(order, (std::vector<std::string>{"Blue Mage", "Red Mage", "Yellow Mage", "Dummy"}));
    std::vector<std::string> party;
    for (auto& c : w.g.party)
        party.push_back(c->mage_color);
    EXPECT_EQ(party, (std::vector<std::string>{"red_mage", "blue_mage", "yellow_mage"}));
    EXPECT_TRUE(w.g.in_battle);
    EXPECT_EQ(w.g.status_text, "[color=lime]  ---  Start Turn:[/color] Blue Mage\n");
    EXPECT_EQ(engine.active_label(), "Blue Mage - Actions In Hand:");
    ASSERT_EQ(active().pile_hand.size(), 4u);
    std::vector<std::string> labels;
    for (Card* card : active().pile_hand)
        labels.push_back(card->shortcut_text);
    EXPECT_EQ(labels, (std::vector<std::string>{"[H]", "[J]", "[N]", "[M]"}));
    EXPECT_EQ(active().ap_current, 2);
    EXPECT_FALSE(engine.controls().end_turn);
    EXPECT_FALSE(engine.controls().undo);
    EXPECT_TRUE(engine.controls().bonus);
    EXPECT_EQ(w.g.mana, ManaPool{});
    EXPECT_EQ(engine.rounds(), 1);
}

TEST_F(BattleTest, AFasterEnemyTakesTheFirstTurnAndRunsOnePassAtOnce) {
    set_enemy(std::vector<std::string>(12, "add_1_green"), /*speed=*/12);
    start();
    EXPECT_EQ(active().char_name, "Dummy");
    EXPECT_TRUE(engine.enemy_pass_pending());
    EXPECT_EQ(enemy().ap_current, 3);
    EXPECT_FALSE(engine.controls().end_turn || engine.controls().bonus || engine.controls().undo);
    for (Card* card : enemy().pile_hand)
        EXPECT_TRUE(card->disabled);
    finish_enemy_turn();
    EXPECT_EQ(active().char_name, "Blue Mage");
    EXPECT_EQ(engine.enemy_card(), nullptr) << "the enemy-card area is emptied after its turn";
    EXPECT_EQ(w.g.mana, (ManaPool{4, 0, 4})) << "the enemy's mana stays in the pool";
}

TEST_F(BattleTest, EndTurnOpensOnlyAtZeroApAndUndoClosesItAgain) {
    start();
    EXPECT_FALSE(engine.press_end_turn());
    ASSERT_TRUE(engine.bonus_action(ManaColor::blue));
    EXPECT_FALSE(engine.controls().end_turn);
    EXPECT_TRUE(engine.controls().undo);
    ASSERT_TRUE(engine.press_hand_card(0));
    EXPECT_TRUE(engine.controls().end_turn);
    EXPECT_FALSE(engine.controls().bonus);
    EXPECT_FALSE(engine.bonus_action(ManaColor::red)) << "no AP left";
    EXPECT_FALSE(engine.press_hand_card(1)) << "cards are disabled at 0 AP";
    ASSERT_TRUE(engine.undo());
    EXPECT_FALSE(engine.controls().end_turn);
    EXPECT_TRUE(engine.controls().bonus);
    EXPECT_EQ(active().ap_current, 1);
}

TEST_F(BattleTest, TurnPassesOnAndMageManaIsLeftForTheNext) {
    start();
    ASSERT_TRUE(engine.press_hand_card(0));  // add 2 blue
    ASSERT_TRUE(engine.press_hand_card(1));
    Card* first = active().pile_hand[0];
    ASSERT_TRUE(engine.press_end_turn());
    EXPECT_FALSE(first->played_this_turn);
    EXPECT_EQ(first->shortcut_text, "");
    EXPECT_EQ(active().char_name, "Red Mage");
    EXPECT_EQ(w.g.mana.blue, 4);
    EXPECT_TRUE(w.g.current_turn_completed_actions.empty());
    EXPECT_EQ(mage("blue_mage").pile_discard.size(), 4u);
    EXPECT_EQ(events.turns, (std::vector<std::string>{"Blue Mage", "Red Mage"}));
}

// A deck of 20 and an enemy's of 12 run out of cards to draw every few rounds: each turn
// still begins with four cards, the discards shuffled back in.
TEST_F(BattleTest, EveryTurnOfALongBattleBeginsWithAFullHand) {
    start();
    for (int round = 1; round <= 12; ++round) {
        SCOPED_TRACE(round);
        while (active().is_mage()) {
            EXPECT_EQ(active().pile_hand.size(), 4u) << active().char_name;
            EXPECT_EQ(active().pile_draw.size() + active().pile_hand.size() +
                          active().pile_discard.size(),
                      20u);
            while (active().ap_current > 0)
                ASSERT_TRUE(engine.bonus_action(ManaColor::red));
            ASSERT_TRUE(engine.press_end_turn());
        }
        EXPECT_EQ(active().pile_hand.size(), 4u) << "the enemy's hand";
        finish_enemy_turn();
    }
    EXPECT_EQ(engine.rounds(), 13);
}

TEST_F(BattleTest, FallenMagesAreSkippedWithOneLineEachInTurnOrder) {
    start();
    mage("red_mage").hp_current = 0;
    mage("yellow_mage").hp_current = -3;
    pass_mage_turns();
    std::string log = w.g.status_text;
    EXPECT_NE(log.find("[color=red] = Skipping Turn:[/color] Red Mage is unconsious!\n"
                       "[color=red] = Skipping Turn:[/color] Yellow Mage is unconsious!\n"
                       "[color=lime]  ---  Start Turn:[/color] Dummy\n"),
              std::string::npos);
    EXPECT_EQ(mage("red_mage").pile_hand.size(), 0u) << "a skipped mage draws nothing";
    EXPECT_EQ(mage("red_mage").ap_current, 2);
    finish_enemy_turn();
    EXPECT_EQ(active().char_name, "Blue Mage");
    EXPECT_EQ(engine.rounds(), 2);
}

TEST_F(BattleTest, VictoryIsShownAtEndTurnAndAgainAfterTheCancel) {
    set_deck("blue_mage", std::vector<std::string>(20, "blue_basic_attack"));
    start();
    enemy().hp_current = 3;
    w.g.mana.blue = 4;
    engine.refresh_ui();
    ASSERT_TRUE(engine.press_hand_card(0));
    EXPECT_EQ(enemy().hp_current, -1) << "hit points go below 0";
    EXPECT_FALSE(engine.menu_popup().visible) << "nothing ends before End Turn";
    ASSERT_TRUE(engine.press_hand_card(1));
    EXPECT_EQ(enemy().hp_current, -5);
    ASSERT_TRUE(engine.press_end_turn());
    const MenuPopup& popup = engine.menu_popup();
    EXPECT_TRUE(popup.visible);
    EXPECT_EQ(popup.title, "You WIN!");
    EXPECT_EQ(popup.secondary_text, "Your mages each earned 7 gold from defeating the Dummy.");
    EXPECT_TRUE(popup.return_to_town);
    EXPECT_FALSE(popup.main_menu || popup.quit || popup.back_to_battle);
    EXPECT_TRUE(popup.help);
    EXPECT_EQ(active().char_name, "Blue Mage") << "no next turn begins";

    engine.hide_menu_popup();
    ASSERT_TRUE(engine.undo()) << "the turn's controls stand as they were";
    EXPECT_EQ(enemy().hp_current, -1);
    EXPECT_TRUE(enemy().fallen_look);
    ASSERT_TRUE(engine.undo());
    EXPECT_EQ(enemy().hp_current, 3);
    EXPECT_TRUE(enemy().fallen_look) << "the fallen look stays until the next hit";
    EXPECT_FALSE(engine.press_end_turn());
}

TEST_F(BattleTest, SingleFightPopupOffersMainMenuAndQuit) {
    w.g.story_mode_active = false;
    w.g.chosen_enemy = w.g.characters.enemy_record("Red Bat");
    start();
    enemy().hp_current = 0;
    while (active().ap_current > 0)
        ASSERT_TRUE(engine.bonus_action(ManaColor::red));
    ASSERT_TRUE(engine.press_end_turn());
    const MenuPopup& popup = engine.menu_popup();
    EXPECT_EQ(popup.secondary_text, "Your mages each earned 5 gold from defeating the Red Bat.");
    EXPECT_FALSE(popup.return_to_town);
    EXPECT_TRUE(popup.main_menu && popup.quit);
    EXPECT_FALSE(popup.back_to_battle);
}

class LastMageFalls : public BattleTest {
  protected:
    // Red and Yellow are down and Blue has 1 HP left when the enemy, holding only Red Basic
    // Attacks, begins its turn with `red` in the pool.
    void enemy_turn_with(int red) {
        set_enemy(std::vector<std::string>(12, "red_basic_attack"));
        start();
        mage("red_mage").hp_current = 0;
        mage("yellow_mage").hp_current = 0;
        mage("blue_mage").hp_current = 1;
        while (active().ap_current > 0)
            ASSERT_TRUE(engine.bonus_action(ManaColor::blue));
        w.g.mana.red = red;
        mark = w.g.status_text.size();
        ASSERT_TRUE(engine.press_end_turn());
        ASSERT_EQ(active().char_name, "Dummy");
        ASSERT_TRUE(mage("blue_mage").is_fallen()) << "the first pass fells the last mage";
    }
    std::size_t mark = 0;
};

TEST_F(LastMageFalls, DefeatIsShownAtTheNextAttackWithNoTargetAndThePassesGoOn) {
    enemy_turn_with(8);
    EXPECT_FALSE(engine.is_over()) << "the hit that fells the last mage ends nothing";
    engine.continue_enemy_turn();
    EXPECT_TRUE(engine.is_over());
    EXPECT_TRUE(engine.menu_popup().visible);
    EXPECT_EQ(engine.menu_popup().title, "You LOSE!");
    EXPECT_EQ(engine.menu_popup().secondary_text,
              "Your mages fell in battle to the Dummy. They head back to town to heal up.");
    std::string log = log_since(mark);
    EXPECT_EQ(log.find("damage[/color]", log.find("damage[/color]") + 1), std::string::npos)
        << "only the first attack had a target";
    finish_enemy_turn();
    EXPECT_EQ(w.g.mana.red, 0) << "every pass still spends its mana";
    EXPECT_EQ(w.g.current_turn_completed_actions.size(), 4u);
    EXPECT_EQ(active().char_name, "Dummy") << "no further turn begins";
    EXPECT_EQ(engine.menu_popup().title, "You LOSE!");
}

TEST_F(LastMageFalls, NothingPlayableEndsTheTurnAfterThatPass) {
    enemy_turn_with(2);
    engine.continue_enemy_turn();
    EXPECT_EQ(enemy().ap_current, 0);
    EXPECT_EQ(log_since(mark).find("can't play anything"), std::string::npos);
    EXPECT_FALSE(engine.is_over());
    ASSERT_TRUE(engine.enemy_pass_pending()) << "its pause still follows";
    engine.continue_enemy_turn();
    EXPECT_FALSE(engine.enemy_pass_pending());
    EXPECT_EQ(engine.menu_popup().title, "You LOSE!") << "shown by the closing End Turn";
}

TEST_F(BattleTest, EndTurnWithEveryMageDownShowsTheDefeat) {
    start();
    for (auto& m : w.g.party)
        m->hp_current = 0;
    while (active().ap_current > 0)
        ASSERT_TRUE(engine.bonus_action(ManaColor::red));
    ASSERT_TRUE(engine.press_end_turn());
    EXPECT_EQ(engine.menu_popup().title, "You LOSE!");
    EXPECT_EQ(active().char_name, "Blue Mage");
}

TEST_F(BattleTest, MenuPopupTitleAndButtonsPerMode) {
    start();
    engine.show_menu_popup();
    const MenuPopup& popup = engine.menu_popup();
    EXPECT_EQ(popup.title, "Kestrelvaine\nMenu");
    EXPECT_TRUE(popup.return_to_town && popup.back_to_battle && popup.help);
    EXPECT_FALSE(popup.main_menu || popup.quit);
    engine.hide_menu_popup();
    EXPECT_FALSE(popup.visible);
    w.g.story_mode_active = false;
    engine.show_menu_popup();
    EXPECT_FALSE(popup.return_to_town);
    EXPECT_TRUE(popup.main_menu && popup.quit && popup.back_to_battle);
}

}  // namespace
}  // namespace kv
