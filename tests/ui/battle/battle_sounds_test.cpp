// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a battle sounds like: each thing that happens in it, and the sounds it plays, in order.
#include "ui/battle/battle_sounds.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "rules/core/story_record.h"
#include "support/recording_sound_board.h"
#include "support/world.h"
#include "ui/battle/battle_screen.h"
#include "ui/kit/character_panel.h"
#include "ui/kit/settings.h"
#include "ui/kit/sliding_panels.h"
#include "ui/library/card_library.h"

namespace kv {
namespace {

using testing::RecordingSoundBoard;
using testing::World;

// A story battle on screen whose decks the case chooses: Blue (speed 9) plays first, then the
// enemy "Dummy" (speed 8), then Red and Yellow.
class BattleSoundsTest : public ::testing::Test {
  public:
    BattleSoundsTest() {
        Settings::current().set(Preferences{});
        create_story_record(w.g);
        w.g.story_mode_active = true;
        for (const char* mage : {"blue_mage", "red_mage", "yellow_mage"}) {
            set_deck(mage, "add_2_red");
        }
        set_enemy("add_1_green");
    }

    void set_deck(const char* mage_color, const char* card) {
        w.g.story_mode_details.mage(mage_color)->deck = std::vector<std::string>(20, card);
    }
    void set_enemy(const char* card) {
        enemy_record = {{"char_name", "Dummy"},
                        {"description", "a target"},
                        {"icon", "enemies/tesk-enemy wolf.png"},
                        {"hp_max", 50},
                        {"hp_current", 50},
                        {"ap_max", 4},
                        {"ap_current", 4},
                        {"speed", 8},
                        {"gold", 7},
                        {"deck", std::vector<std::string>(12, card)}};
        w.g.chosen_enemy = &enemy_record;
    }
    BattleScreen& open() {
        navigator.register_screen(ScreenKind::Battle,
                                  [this](Navigator& n) { return new BattleScreen(n, w.g); });
        navigator.resize(1280, 720);
        navigator.show();
        EXPECT_TRUE(navigator.switch_to(ScreenKind::Battle));
        screen = static_cast<BattleScreen*>(navigator.current());
        return *screen;
    }
    void key(Qt::Key k) { QTest::keyClick(&navigator, k); }
    BattleEngine& engine() { return screen->engine(); }
    void set_party_hp(int hp) {
        for (const auto& mage : w.g.party) {
            mage->hp_current = hp;
        }
    }

    World w;
    Record enemy_record;
    Navigator navigator;
    BattleScreen* screen = nullptr;

  private:
    ScopedPreferences kept_preferences_;
};

struct SoundCase {
    const char* name;
    std::function<void(BattleSoundsTest&)> before;  // decks and the like, before the battle
    std::function<void(BattleSoundsTest&)> ready;   // on screen, before the sounds count
    std::function<void(BattleSoundsTest&)> act;
    std::vector<Sound> heard;
};

void nothing(BattleSoundsTest&) {}

const SoundCase kCases[] = {
    {"BonusAction",
     nothing,
     nothing,
     [](BattleSoundsTest& t) { t.key(Qt::Key_R); },
     {Sound::mana_gained}},
    {"UndoneBonusAction",
     nothing,
     [](BattleSoundsTest& t) { t.key(Qt::Key_R); },
     [](BattleSoundsTest& t) { t.key(Qt::Key_U); },
     {}},
    {"ManaCard",
     nothing,
     nothing,
     [](BattleSoundsTest& t) { t.key(Qt::Key_H); },
     {Sound::card_played, Sound::mana_gained}},
    // The refusal's own sound comes with the look that tells the player why.
    {"UnaffordableCard",
     [](BattleSoundsTest& t) { t.set_deck("blue_mage", "blue_mega_attack"); },
     nothing,
     [](BattleSoundsTest& t) { t.key(Qt::Key_H); },
     {}},
    {"AttackOnTheEnemy",
     [](BattleSoundsTest& t) { t.set_deck("blue_mage", "blue_basic_attack"); },
     [](BattleSoundsTest& t) {
         t.w.g.mana.blue = 2;
         t.engine().refresh_ui();
     },
     [](BattleSoundsTest& t) { t.key(Qt::Key_H); },
     {Sound::card_played, Sound::hit}},
    {"EnemyHitsAMage",
     [](BattleSoundsTest& t) { t.set_enemy("red_basic_attack"); },
     [](BattleSoundsTest& t) {
         t.key(Qt::Key_R);
         t.key(Qt::Key_R);
     },
     [](BattleSoundsTest& t) { t.key(Qt::Key_E); },  // the enemy's first pass runs at once
     {Sound::card_played, Sound::hit}},
    {"EnemyFellsAMage",
     [](BattleSoundsTest& t) { t.set_enemy("red_basic_attack"); },
     [](BattleSoundsTest& t) {
         t.key(Qt::Key_R);
         t.key(Qt::Key_R);
         t.set_party_hp(1);
     },
     [](BattleSoundsTest& t) { t.key(Qt::Key_E); },
     {Sound::card_played, Sound::mage_falls}},
    {"Victory",
     nothing,
     [](BattleSoundsTest& t) {
         t.key(Qt::Key_R);
         t.key(Qt::Key_R);
         t.engine().enemy().hp_current = 0;
     },
     [](BattleSoundsTest& t) {
         t.key(Qt::Key_E);
         // The popup closed and the battle menu opened over the won battle: no second fanfare.
         t.key(Qt::Key_Escape);
         t.key(Qt::Key_Escape);
     },
     {Sound::victory}},
    {"Defeat",
     nothing,
     [](BattleSoundsTest& t) {
         t.key(Qt::Key_R);
         t.key(Qt::Key_R);
         t.set_party_hp(0);
     },
     [](BattleSoundsTest& t) { t.key(Qt::Key_E); },
     {Sound::defeat}},
    {"CardLibraryOpenedAndClosed",
     nothing,
     nothing,
     [](BattleSoundsTest& t) {
         Character* blue = t.engine().party_in_panel_order().front();
         QTest::mouseClick(t.screen->panel_of(*blue)->findChild<QPushButton*>("deck"),
                           Qt::LeftButton);
         SlidingPanels::finish_all_slides();
         QTest::mouseClick(t.screen->card_library()->back_button(), Qt::LeftButton);
         SlidingPanels::finish_all_slides();
     },
     {Sound::slide, Sound::slide}},
};

class BattleSoundTable : public BattleSoundsTest,
                         public ::testing::WithParamInterface<SoundCase> {};

TEST_P(BattleSoundTable, EachEventPlaysItsSound) {
    GetParam().before(*this);
    open();
    ASSERT_TRUE(engine().active()->is_mage());
    GetParam().ready(*this);
    RecordingSoundBoard board;
    GetParam().act(*this);
    EXPECT_EQ(board.played, GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(Events, BattleSoundTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SoundCase>& c) {
                             return std::string(c.param.name);
                         });

TEST_F(BattleSoundsTest, MutedTheBattleIsSilent) {
    open();
    Preferences p = Settings::current().get();
    p.muted = true;
    Settings::current().set(p);
    RecordingSoundBoard board;
    key(Qt::Key_H);
    key(Qt::Key_R);
    EXPECT_TRUE(board.played.empty());
}

}  // namespace
}  // namespace kv
