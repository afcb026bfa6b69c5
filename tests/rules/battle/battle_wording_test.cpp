// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "battle_fixture.h"

namespace kv {
namespace {

using testing::BattleTest;

// Shows which texts went through the translation: each reads "<context|source>".
std::string marked(const char* context, const char* source) {
    return std::string("<") + context + "|" + source + ">";
}

class WordedBattleTest : public BattleTest {
  protected:
    WordedBattleTest() { w.g.wording = Wording(marked); }
};

TEST_F(WordedBattleTest, LogTranslatesItsWordsAndCardsButKeepsTheMagesTypedNames) {
    set_deck("blue_mage", std::vector<std::string>(20, "blue_mega_attack"));
    story().mage("blue_mage")->char_name = "Wolf";  // typed by the player, never translated
    start();
    w.g.mana.blue = 4;
    engine.refresh_ui();
    std::size_t mark = w.g.status_text.size();
    ASSERT_TRUE(engine.press_hand_card(0));
    ASSERT_TRUE(engine.undo());
    EXPECT_EQ(log_since(mark),
              "<Battle|Wolf plays card: [color=yellow]<Card|Blue Mega Attack>[/color]>\n"
              "<Battle|10 - 0 = [color=red]<Battle|10 damage>[/color] done to "
              "<Character|Dummy>>\n"
              "[color=aqua]<Battle|+ UNDO +> [/color] - <Battle|played card has been undone - "
              "<Card|Blue Mega Attack>>\n");
    mark = w.g.status_text.size();
    ASSERT_TRUE(engine.bonus_action(ManaColor::red));
    ASSERT_TRUE(engine.undo());
    EXPECT_EQ(log_since(mark),
              "[color=aqua]<Battle|+ UNDO +> [/color] - <Battle|bonus action undone - add red>\n");
}

TEST_F(WordedBattleTest, EnemyTurnLogsWordedLinesWhileTheConsoleStaysInEnglish) {
    set_enemy(std::vector<std::string>(12, "red_mega_attack"), 3, 50);
    start();
    mage("blue_mage").hp_current = 0;
    std::size_t mark = w.g.status_text.size();
    pass_mage_turns();
    finish_enemy_turn();
    const std::string log = log_since(mark);
    EXPECT_NE(log.find("[color=red] = <Battle|Skipping Turn:>[/color] <Battle|Blue Mage is "
                       "unconsious!>\n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("<Battle|<Character|Dummy> can't play anything, so they generate "
                       "[color=gray]<Battle|1 mana of each color!>[/color]>\n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("[color=lime]  ---  <Battle|Start Turn:>[/color] <Character|Dummy>\n"),
              std::string::npos)
        << log;
    EXPECT_NE(w.console_text().find("----- can't play Red Mega Attack - current mana:"),
              std::string::npos);
    EXPECT_EQ(w.console_text().find('<'), std::string::npos) << w.console_text();
}

TEST_F(WordedBattleTest, SingleFightMagesAndTheEndOfBattleReadTranslated) {
    w.g.story_mode_active = false;
    w.g.chosen_enemy = w.g.characters.enemy_record("Wolf");
    start();
    EXPECT_EQ(mage("red_mage").shown_name(w.g), "<Character|Red Mage>");
    enemy().hp_current = 0;
    ASSERT_TRUE(engine.check_for_game_over());
    EXPECT_EQ(engine.menu_popup().title, "<Battle|You WIN!>");
    EXPECT_EQ(engine.menu_popup().secondary_text,
              "<Battle|Your mages each earned 10 gold from defeating the <Character|Wolf>.>");
    engine.show_menu_popup();
    EXPECT_EQ(engine.menu_popup().title, "<Battle|Kestrelvaine\nMenu>");
}

}  // namespace
}  // namespace kv
