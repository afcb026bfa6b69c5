// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>

#include "battle_fixture.h"

namespace kv {
namespace {

using testing::BattleTest;

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

class EnemyTurnTest : public BattleTest {
  protected:
    // Starts the battle and plays the mages' turns so that the enemy draws `hand` first.
    void enemy_draws(const std::vector<std::string>& hand) {
        start();
        stack_draw(enemy(), hand);
        pass_mage_turns_without_mana();
    }
    // Each mage's turn ends with its AP spent and the pool as the test wants it.
    void pass_mage_turns_without_mana() {
        while (active().is_mage()) {
            w.g.mana = pool_for_enemy;
            active().ap_current = 0;
            engine.check_for_zero_ap();
            ASSERT_TRUE(engine.press_end_turn());
        }
    }
    ManaPool pool_for_enemy{};
};

TEST_F(EnemyTurnTest, NothingAffordableMeansFourCantPlayLinesAndTheFallback) {
    set_enemy({"red_mega_attack", "blue_mega_attack", "yellow_mega_attack", "green_mega_attack",
               "red_mega_attack", "blue_mega_attack", "yellow_mega_attack", "green_mega_attack"});
    enemy_draws({"red_mega_attack", "blue_mega_attack", "yellow_mega_attack", "green_mega_attack"});
    EXPECT_EQ(lines(w.console_text()),
              (std::vector<std::string>{
                  "----- can't play Red Mega Attack - current mana: B=0 R=0 Y=0",
                  "----- can't play Blue Mega Attack - current mana: B=0 R=0 Y=0",
                  "----- can't play Yellow Mega Attack - current mana: B=0 R=0 Y=0",
                  "----- can't play Green Mega Attack - current mana: B=0 R=0 Y=0"}));
    EXPECT_NE(w.g.status_text.find("Dummy can't play anything, so they generate "
                                   "[color=gray]1 mana of each color![/color]\n"),
              std::string::npos);
    EXPECT_EQ(w.g.mana, (ManaPool{1, 1, 1}));
    EXPECT_EQ(enemy().ap_current, 3);
    EXPECT_EQ(events.mana_updates, 1);
    EXPECT_TRUE(engine.enemy_pass_pending());
    EXPECT_EQ(engine.enemy_card(), nullptr);
    engine.continue_enemy_turn();
    EXPECT_NE(w.console_text().find("can't play Red Mega Attack - current mana: B=1 R=1 Y=1"),
              std::string::npos)
        << "the next pass tests the attacks again against the larger pool";
}

TEST_F(EnemyTurnTest, FirstAffordableAttackInHandOrderIsPlayedAndLinesFollowThePool) {
    set_enemy({"blue_mega_attack", "red_basic_attack", "add_2_red", "red_strong_attack",
               "add_1_red", "add_1_red", "add_1_red", "add_1_red"});
    pool_for_enemy = {0, 5, 0};
    enemy_draws({"blue_mega_attack", "red_basic_attack", "add_2_red", "red_strong_attack"});
    EXPECT_EQ(lines(w.console_text()),
              (std::vector<std::string>{
                  "----- can't play Blue Mega Attack - current mana: B=0 R=5 Y=0",
                  "-- playing attack card Red Basic Attack",
                  // Written for every later attack, with the pool as the play left it.
                  "----- can't play Red Strong Attack - current mana: B=0 R=3 Y=0"}));
    ASSERT_NE(engine.enemy_card(), nullptr);
    EXPECT_EQ(engine.enemy_card()->card_id, "red_basic_attack");
    EXPECT_FALSE(engine.enemy_card()->disabled) << "the shown copy has no grey overlay";
    EXPECT_EQ(engine.enemy_card()->overlay, CardOverlay::hidden);
    EXPECT_EQ(engine.enemy_card()->shortcut_text, "");

    // Second pass: 3 red still cover the basic attack, which is played again.
    engine.continue_enemy_turn();
    std::vector<std::string> all = lines(w.console_text());
    EXPECT_EQ(all[4], "-- playing attack card Red Basic Attack");
    EXPECT_EQ(w.g.mana.red, 1);
    // Third pass: nothing affordable, so a random add-mana card, named after it is played.
    engine.continue_enemy_turn();
    EXPECT_EQ(lines(w.console_text()).back(),
              "-- enemy picking random mana generation card - Add 2 Red");
    EXPECT_EQ(engine.enemy_card()->card_id, "add_2_red");
    EXPECT_EQ(w.g.mana.red, 3);
    engine.continue_enemy_turn();
    EXPECT_EQ(enemy().ap_current, 0);
    EXPECT_TRUE(engine.enemy_pass_pending()) << "the last pass is followed by its pause too";
    engine.continue_enemy_turn();
    EXPECT_EQ(engine.enemy_card(), nullptr);
    EXPECT_EQ(active().char_name, "Blue Mage");
    EXPECT_EQ(events.pauses, 4);
}

// Redirected to a file, standard output keeps what it is given in a buffer until it is full
// or closed; the trace must reach the file line by line as the passes run.
TEST_F(EnemyTurnTest, TraceReachesARedirectedConsoleAsEachPassRuns) {
    testing::FileConsole file;
    w.g.console = &file.stream();
    set_enemy({"blue_mega_attack", "red_basic_attack", "add_2_red", "red_strong_attack",
               "add_1_red", "add_1_red", "add_1_red", "add_1_red"});
    pool_for_enemy = {0, 5, 0};
    enemy_draws({"blue_mega_attack", "red_basic_attack", "add_2_red", "red_strong_attack"});
    EXPECT_EQ(file.written(),
              "----- can't play Blue Mega Attack - current mana: B=0 R=5 Y=0\n"
              "-- playing attack card Red Basic Attack\n"
              "----- can't play Red Strong Attack - current mana: B=0 R=3 Y=0\n");
    engine.continue_enemy_turn();
    engine.continue_enemy_turn();
    EXPECT_EQ(lines(file.written()).back(),
              "-- enemy picking random mana generation card - Add 2 Red");
}

TEST_F(EnemyTurnTest, EachPassReportsItsCardTargetAndDamageUntilItsPauseEnds) {
    set_enemy({"red_basic_attack", "add_2_red", "red_mega_attack", "red_mega_attack", "add_1_red",
               "add_1_red", "add_1_red", "add_1_red"});
    pool_for_enemy = {0, 2, 0};
    enemy_draws({"red_basic_attack", "add_2_red", "red_mega_attack", "red_mega_attack"});

    // An attack: 4 damage, less the target's red points.
    const EnemyPass attack = engine.enemy_pass();
    ASSERT_EQ(attack.card, engine.enemy_card());
    EXPECT_EQ(attack.card->card_id, "red_basic_attack");
    ASSERT_NE(attack.target, nullptr);
    EXPECT_TRUE(attack.target->is_mage());
    EXPECT_EQ(attack.damage, 4 - std::min(2, attack.target->rp));
    EXPECT_EQ(attack.target->hp_current, attack.target->hp_max - attack.damage);

    // A mana card: no target.
    engine.continue_enemy_turn();
    EXPECT_EQ(engine.enemy_pass().card->card_id, "add_2_red");
    EXPECT_EQ(engine.enemy_pass().target, nullptr);
    EXPECT_EQ(engine.enemy_pass().damage, 0);

    // Once the turn is over, nothing is reported.
    finish_enemy_turn();
    EXPECT_EQ(engine.enemy_pass().card, nullptr) << "no pass is pending in a mage's turn";
    EXPECT_EQ(engine.enemy_pass().target, nullptr);
}

TEST_F(EnemyTurnTest, AFallbackPassReportsNoCardThoughTheAreaStillShowsTheLastOne) {
    set_enemy({"red_basic_attack", "red_mega_attack", "red_mega_attack", "red_mega_attack",
               "red_mega_attack", "red_mega_attack", "red_mega_attack", "red_mega_attack"});
    pool_for_enemy = {0, 2, 0};
    enemy_draws({"red_basic_attack", "red_mega_attack", "red_mega_attack", "red_mega_attack"});
    EXPECT_NE(engine.enemy_pass().card, nullptr);
    engine.continue_enemy_turn();  // 0 red left: nothing affordable and no mana card
    EXPECT_NE(engine.enemy_card(), nullptr) << "the area keeps the previous pass's card";
    EXPECT_EQ(engine.enemy_pass().card, nullptr);
    EXPECT_EQ(engine.enemy_pass().target, nullptr);
}

TEST_F(EnemyTurnTest, EnemyHandIsDisabledAndPlayedCardsAreRecorded) {
    set_enemy(std::vector<std::string>(8, "add_1_blue"));
    enemy_draws({});
    for (Card* card : enemy().pile_hand)
        EXPECT_TRUE(card->disabled);
    finish_enemy_turn();
    EXPECT_EQ(w.g.mana.blue, 4);
    std::size_t plays = 0;
    for (const std::string& line : lines(w.g.status_text)) {
        plays += line == "Dummy plays card: [color=yellow]Add 1 Blue[/color]";
    }
    EXPECT_EQ(plays, 4u);
}

}  // namespace
}  // namespace kv
