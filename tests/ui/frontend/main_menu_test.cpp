// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/frontend/main_menu.h"

#include <gtest/gtest.h>

#include <set>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVariantAnimation>

#include "rules/core/character.h"
#include "support/shown_navigator.h"
#include "support/world.h"
#include "ui/kit/how_to_play_popup.h"
#include "ui/kit/sliding_panels.h"

namespace kv {
namespace {

class MainMenuTest : public ::testing::Test {
  protected:
    MainMenuTest() {
        navigator.register_screen(ScreenKind::MainMenu, [this](Navigator& nav) -> Screen* {
            return new MainMenu(world.g, nav);
        });
        EXPECT_TRUE(testing::show_with_stand_ins(navigator, ends));
    }

    MainMenu& open_menu() {
        navigator.switch_to(ScreenKind::MainMenu);
        return *static_cast<MainMenu*>(navigator.current());
    }

    QPushButton* button(MainMenu& menu, const char* name) {
        return menu.findChild<QPushButton*>(QString::fromLatin1(name));
    }

    // A card library stand-in: a panel with its Back button.
    QPushButton* give_library(MainMenu& menu) {
        auto* library = new QWidget;
        auto* back = new QPushButton(QStringLiteral("Back"), library);
        menu.set_card_library(library, back);
        return back;
    }

    testing::World world;
    Navigator navigator;
    int ends = 0;
};

TEST_F(MainMenuTest, ComingHereEndsTheBattleAndTheStoryButKeepsTheSlot) {
    Globals& g = world.g;
    g.party.push_back(std::make_shared<Character>(g.characters.default_red_mage, g.cards, g.rng));
    g.turn_order = g.party;
    g.active_char = g.party.front();
    g.current_turn_index = 2;
    g.mana.blue = 3;
    g.mana.red = 1;
    g.mana.yellow = 4;
    g.status_text = "Red Mage plays card";
    g.current_turn_completed_actions.push_back(CompletedAction::card("add_2_red"));
    g.in_battle = true;
    create_story_record(g);
    g.story_mode_details.next_enemy_index = 4;
    g.chosen_save_slot_index = 2;

    open_menu();
    EXPECT_TRUE(g.party.empty());
    EXPECT_TRUE(g.enemies.empty());
    EXPECT_TRUE(g.turn_order.empty());
    EXPECT_EQ(g.active_char, nullptr);
    EXPECT_EQ(g.current_turn_index, 0);
    EXPECT_EQ(g.mana.blue + g.mana.red + g.mana.yellow, 0);
    EXPECT_TRUE(g.status_text.empty());
    EXPECT_TRUE(g.current_turn_completed_actions.empty());
    EXPECT_FALSE(g.in_battle);
    EXPECT_TRUE(g.story_mode_details.empty());
    EXPECT_EQ(g.chosen_save_slot_index, 2);
}

TEST_F(MainMenuTest, ShowsTheVersionAndTheFiveMenuButtons) {
    MainMenu& menu = open_menu();
    ASSERT_NE(menu.version_label(), nullptr);
    EXPECT_EQ(menu.version_label()->text(), QStringLiteral("v1.3"));
    EXPECT_EQ(menu.version_label()->objectName(), QStringLiteral("VersionLabel"));

    std::set<QString> names;
    for (QPushButton* b : menu.menu_buttons()) {
        names.insert(b->objectName());
        EXPECT_FALSE(b->accessibleName().isEmpty());
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    }
    const std::set<QString> expected = {QStringLiteral("NewGame"), QStringLiteral("HowToPlay"),
                                        QStringLiteral("LoadGame"), QStringLiteral("CardLibrary"),
                                        QStringLiteral("Exit")};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(menu.main_panel()->objectName(), QStringLiteral("MainMenu"));
}

TEST_F(MainMenuTest, EachButtonDoesWhatItsNameSays) {
    MainMenu& menu = open_menu();
    std::vector<bool> chooser_modes;
    menu.open_save_slots = [&chooser_modes](bool new_game) { chooser_modes.push_back(new_game); };

    QTest::mouseClick(button(menu, "NewGame"), Qt::LeftButton);
    QTest::mouseClick(button(menu, "LoadGame"), Qt::LeftButton);
    EXPECT_EQ(chooser_modes, (std::vector<bool>{true, false}));

    QTest::mouseClick(button(menu, "HowToPlay"), Qt::LeftButton);
    EXPECT_TRUE(menu.how_to_play()->isVisible());
    EXPECT_EQ(ends, 0);

    menu.how_to_play()->on_close_pressed();
    QTest::mouseClick(button(menu, "Exit"), Qt::LeftButton);
    EXPECT_EQ(ends, 1);
}

TEST_F(MainMenuTest, ButtonsWithoutTheirPartsAndUnknownNamesDoNothing) {
    MainMenu& menu = open_menu();
    for (const char* name : {"NewGame", "LoadGame", "CardLibrary"}) {
        QTest::mouseClick(button(menu, name), Qt::LeftButton);
    }
    menu.on_button_pressed(QStringLiteral("Settings"));
    EXPECT_FALSE(menu.panels().any_sliding());
    EXPECT_EQ(menu.main_panel()->x(), 0);
    EXPECT_FALSE(menu.how_to_play()->isVisible());
    EXPECT_EQ(navigator.current(), &menu);
    EXPECT_EQ(ends, 0);
}

TEST_F(MainMenuTest, TheCardLibrarySlidesInAndBackOut) {
    MainMenu& menu = open_menu();
    QPushButton* back = give_library(menu);
    QWidget* library = menu.card_library();
    EXPECT_EQ(library->geometry(), QRect(-menu.width(), 0, menu.width(), menu.height()));

    QTest::mouseClick(button(menu, "CardLibrary"), Qt::LeftButton);
    SlidingPanels::finish_all_slides();
    EXPECT_EQ(library->x(), 0);
    EXPECT_EQ(menu.main_panel()->x(), menu.width());

    QTest::mouseClick(back, Qt::LeftButton);
    SlidingPanels::finish_all_slides();
    EXPECT_EQ(library->x(), -menu.width());
    EXPECT_EQ(menu.main_panel()->x(), 0);
}

TEST_F(MainMenuTest, ALibraryMadeOnDemandIsMadeOnceAtTheFirstOpening) {
    MainMenu& menu = open_menu();
    int made = 0;
    menu.make_card_library = [this, &made](MainMenu& holder) {
        ++made;
        give_library(holder);
    };
    EXPECT_EQ(menu.card_library(), nullptr);
    QTest::mouseClick(button(menu, "CardLibrary"), Qt::LeftButton);
    SlidingPanels::finish_all_slides();
    ASSERT_NE(menu.card_library(), nullptr);
    EXPECT_EQ(menu.card_library()->x(), 0);
    menu.on_card_library_back_pressed();
    SlidingPanels::finish_all_slides();
    QTest::mouseClick(button(menu, "CardLibrary"), Qt::LeftButton);
    EXPECT_EQ(made, 1);
}

TEST_F(MainMenuTest, BackWhileTheLibraryIsStillSlidingInReturnsFromWhereItStands) {
    MainMenu& menu = open_menu();
    QPushButton* back = give_library(menu);
    QWidget* library = menu.card_library();

    menu.switch_to_tab(library);
    menu.panels().slide_animation(library)->setCurrentTime(200);
    const int halfway = library->x();
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(menu.panels().slide_animation(library)->startValue().toInt(), halfway);

    menu.panels().finish_slides();
    EXPECT_EQ(library->x(), -menu.width());
    EXPECT_EQ(menu.main_panel()->x(), 0);
}

TEST_F(MainMenuTest, TheLibraryFollowsTheWindowSize) {
    MainMenu& menu = open_menu();
    give_library(menu);
    menu.switch_to_tab(menu.card_library());
    menu.panels().finish_slides();

    navigator.resize(1920, 1080);
    EXPECT_EQ(menu.card_library()->geometry(), QRect(0, 0, 1920, 1080));
    EXPECT_EQ(menu.main_panel()->geometry(), QRect(1920, 0, 1920, 1080));
}

TEST_F(MainMenuTest, EscapeEndsTheProgramWhateverIsShown) {
    struct Case {
        const char* shown;
        void (*show)(MainMenu&);
    };
    const Case cases[] = {
        {"the menu", [](MainMenu&) {}},
        {"the help pages", [](MainMenu& menu) { menu.how_to_play()->show_popup(); }},
        {"the card library",
         [](MainMenu& menu) {
             menu.switch_to_tab(menu.card_library());
             menu.panels().finish_slides();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        ends = 0;
        MainMenu& menu = open_menu();
        give_library(menu);
        c.show(menu);
        QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget()
                                                                 : static_cast<QWidget*>(&menu);
        QTest::keyClick(target, Qt::Key_Escape);
        EXPECT_EQ(ends, 1);
    }
}

}  // namespace
}  // namespace kv
