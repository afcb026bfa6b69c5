// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/frontend/single_fight_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QGridLayout>
#include <QPushButton>
#include <QTest>

#include "support/shown_navigator.h"
#include "support/world.h"
#include "ui/kit/pictures.h"

namespace kv {
namespace {

class SingleFightTest : public ::testing::Test {
  protected:
    SingleFightTest() {
        navigator.register_screen(ScreenKind::Game, [this](Navigator& nav) -> Screen* {
            return new SingleFightScreen(world.g, nav);
        });
        EXPECT_TRUE(testing::show_with_stand_ins(navigator, ends));
    }

    SingleFightScreen& open_screen() {
        navigator.switch_to(ScreenKind::Game);
        return *static_cast<SingleFightScreen*>(navigator.current());
    }

    testing::World world;
    Navigator navigator;
    int ends = 0;
};

TEST_F(SingleFightTest, OneButtonPerRosterEnemyInRosterOrder) {
    SingleFightScreen& game = open_screen();
    const std::vector<std::string> roster_order = {
        "Red Bat", "Wolf",  "Green Slime", "Purple Slime", "Dwarf",
        "Kobold",  "Devil", "Purple Mage", "Green Witch",  "Skull Wizard"};
    const auto& buttons = game.enemy_buttons();
    ASSERT_EQ(buttons.size(), roster_order.size());

    auto* grid = game.findChild<QWidget*>(QStringLiteral("EnemyGrid"));
    ASSERT_NE(grid, nullptr);
    auto* layout = qobject_cast<QGridLayout*>(grid->layout());
    ASSERT_NE(layout, nullptr);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const Record& record = world.g.characters.possible_enemies.at(roster_order[i]);
        PortraitButton* b = buttons[i];
        SCOPED_TRACE(roster_order[i]);
        EXPECT_EQ(b->text().toStdString(), roster_order[i]);
        EXPECT_EQ(b->objectName(), b->text());
        EXPECT_EQ(b->accessibleName(), b->text());
        EXPECT_EQ(b->toolTip().toStdString(), record.at("description").get<std::string>());
        EXPECT_EQ(b->picture().toStdString(), record.at("icon").get<std::string>());
        EXPECT_FALSE(kv::picture(b->picture()).isNull());
        EXPECT_EQ(b->parentWidget(), grid);
        // Read across, then down.
        EXPECT_EQ(layout->indexOf(b), static_cast<int>(i));
    }
    EXPECT_EQ(buttons.back()->toolTip(), QStringLiteral("GOOD LUCK!"));
}

TEST_F(SingleFightTest, PressingAnEnemyStartsASingleFightAgainstThatRosterRecord) {
    for (const char* name : {"Wolf", "Red Bat", "Skull Wizard"}) {
        SCOPED_TRACE(name);
        world.g.story_mode_active = true;  // left over from a story battle
        world.g.chosen_enemy = nullptr;
        SingleFightScreen& game = open_screen();
        auto* button = game.findChild<PortraitButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr);

        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_FALSE(world.g.story_mode_active);
        EXPECT_EQ(world.g.chosen_enemy, world.g.characters.enemy_record(name));
        EXPECT_EQ(navigator.current_kind(), ScreenKind::Battle);
    }
}

TEST_F(SingleFightTest, CreationTurnsTheBattleFlagOffAndTouchesNothingElse) {
    world.g.in_battle = true;
    world.g.story_mode_active = true;
    create_story_record(world.g);
    world.g.story_mode_details.next_enemy_index = 3;
    const StoryRecord story = world.g.story_mode_details;
    world.g.mana.red = 2;
    world.g.status_text = "kept";

    open_screen();
    EXPECT_FALSE(world.g.in_battle);
    EXPECT_TRUE(world.g.story_mode_active);
    EXPECT_EQ(world.g.story_mode_details, story);
    EXPECT_EQ(world.g.mana.red, 2);
    EXPECT_EQ(world.g.status_text, "kept");
}

TEST_F(SingleFightTest, TheFooterLeadsToTheMenuToANewStoryOrOut) {
    struct Case {
        const char* button;
        std::optional<ScreenKind> screen;
        int ends;
    };
    for (const Case& c : {Case{"MainMenu", ScreenKind::MainMenu, 0},
                          Case{"NewStory", ScreenKind::StoryMode, 0}, Case{"Quit", {}, 1}}) {
        SCOPED_TRACE(c.button);
        ends = 0;
        SingleFightScreen& game = open_screen();
        auto* button = game.findChild<QPushButton*>(QString::fromLatin1(c.button));
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->accessibleName().isEmpty());

        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(ends, c.ends);
        if (c.screen) {
            EXPECT_EQ(navigator.current_kind(), c.screen);
        }
    }
}

TEST_F(SingleFightTest, EscapeEndsTheProgramAtOnce) {
    SingleFightScreen& game = open_screen();
    game.enemy_buttons().front()->setFocus();
    QTest::keyClick(game.enemy_buttons().front(), Qt::Key_Escape);
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace kv
