// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/story/town_screen.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "rules/core/character.h"
#include "rules/core/globals.h"
#include "rules/core/story_record.h"
#include "support/world.h"
#include "ui/kit/character_panel.h"
#include "ui/kit/how_to_play_popup.h"
#include "ui/kit/load_save_popup.h"
#include "ui/kit/sliding_panels.h"
#include "ui/library/card_library.h"
#include "ui/story/shop_panel.h"
#include "ui/story/statistics_popup.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing::file_text;
using testing::TempFolder;
using testing::World;

// Stands in for the screens the town leads to.
class StandIn : public Screen {
  public:
    using Screen::Screen;
};

// The town on a window-sized navigator, its slot files in a folder of its own, the battle and
// the main menu stood in for, and the end of the program counted instead of done.
class TownTest : public ::testing::Test {
  protected:
    TownTest() {
        w.g.data_dir = folder.path();
        register_story_screen(navigator, w.g);
        for (ScreenKind kind : {ScreenKind::MainMenu, ScreenKind::Battle}) {
            navigator.register_screen(kind,
                                      [](Navigator& nav) -> Screen* { return new StandIn(nav); });
        }
        navigator.set_end_program_handler([this] { ++ends; });
        navigator.resize(1280, 720);
        navigator.show();
    }

    TownScreen& open_town() {
        EXPECT_TRUE(navigator.switch_to(ScreenKind::StoryMode));
        auto* town = qobject_cast<TownScreen*>(navigator.current());
        EXPECT_NE(town, nullptr);
        return *town;
    }

    // A story as a loaded game holds it: made new, the ladder at `next_enemy`.
    void story_at(int next_enemy) {
        create_story_record(w.g);
        w.g.story_mode_details.next_enemy_index = next_enemy;
    }

    bool still_in_town() const { return navigator.current_kind() == ScreenKind::StoryMode; }

    fs::path slot_path(int index) const { return w.g.save_slot_path(index); }

    World w;
    TempFolder folder;
    Navigator navigator;
    int ends = 0;
};

TEST_F(TownTest, ANewStoryOpensWithItsMagesAndTheFirstTwoRungs) {
    w.g.in_battle = true;
    w.g.new_game_mage_names_entered["red_mage_name"] = "Ember";
    TownScreen& town = open_town();

    EXPECT_FALSE(w.g.in_battle);
    ASSERT_FALSE(w.g.story_mode_details.empty());
    EXPECT_EQ(w.g.story_mode_details.mage("red_mage")->char_name, "Ember");

    ASSERT_EQ(town.mage_panels().size(), 3u);
    const char* const colours[] = {"blue_mage", "red_mage", "yellow_mage"};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        CharacterPanel* panel = town.mage_panels()[i];
        EXPECT_EQ(panel->character().mage_color, colours[i]);
        EXPECT_TRUE(
            panel->findChild<QWidget*>(QStringLiteral("NonBattleOptions"))->isVisibleTo(panel));
        EXPECT_FALSE(panel->findChild<QWidget*>(QStringLiteral("Decks"))->isVisibleTo(panel));
    }
    EXPECT_EQ(town.mage_panels()[1]->character().char_name, "Ember");

    ASSERT_EQ(town.enemy_buttons().size(), 2u);
    LadderButton* bat = town.enemy_buttons()[0];
    LadderButton* wolf = town.enemy_buttons()[1];
    EXPECT_EQ(bat->objectName(), QStringLiteral("Red Bat"));
    EXPECT_EQ(bat->text(), QStringLiteral("Red Bat"));
    EXPECT_EQ(bat->toolTip(), QStringLiteral("Easy enemy with all red spells"));
    EXPECT_EQ(bat->picture(), QStringLiteral("enemies/tesk-enemy red bat.png"));
    EXPECT_TRUE(bat->isEnabled());
    EXPECT_EQ(wolf->objectName(), QStringLiteral("Wolf"));
    EXPECT_FALSE(wolf->isEnabled());
    EXPECT_GE(bat->height(), 75);

    EXPECT_TRUE(town.confirm_dialog()->isHidden());
    EXPECT_TRUE(town.save_message()->isHidden());
    EXPECT_TRUE(town.stats_popup()->isHidden());
    EXPECT_TRUE(town.story_container()->isVisible());
}

TEST_F(TownTest, TheLadderShowsEveryBeatenEnemyTheNextAndOneLocked) {
    const struct {
        int next;
        std::size_t shown;
        std::size_t enabled;
    } cases[] = {{0, 2, 1}, {4, 6, 5}, {8, 10, 9}, {9, 10, 10}, {10, 10, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.next);
        w.g.story_mode_details = StoryRecord();
        story_at(c.next);
        TownScreen& town = open_town();
        ASSERT_EQ(town.enemy_buttons().size(), c.shown);
        std::size_t enabled = 0;
        for (std::size_t n = 0; n < c.shown; ++n) {
            LadderButton* button = town.enemy_buttons()[n];
            EXPECT_EQ(button->objectName().toStdString(), w.g.characters.story_mode_enemies[n]);
            enabled += button->isEnabled() ? 1 : 0;
            EXPECT_EQ(button->isEnabled(), static_cast<int>(n) <= c.next) << n;
        }
        EXPECT_EQ(enabled, c.enabled);
    }
}

TEST_F(TownTest, ALoadedStoryIsKeptAsItIs) {
    story_at(3);
    w.g.story_mode_details.mage("blue_mage")->char_name = "Tide";
    w.g.story_mode_details.mage("blue_mage")->gold = 77;
    const StoryRecord loaded = w.g.story_mode_details;
    TownScreen& town = open_town();
    EXPECT_EQ(w.g.story_mode_details, loaded);
    EXPECT_EQ(town.mage_panels()[0]->character().char_name, "Tide");
    EXPECT_EQ(town.mage_panels()[0]->character().gold, 77);
}

// Three mages with the most gold a save holds have more together than an int holds.
TEST_F(TownTest, TheJourneyCountsThePartysGoldInFull) {
    story_at(3);
    for (MageRecord& mage : w.g.story_mode_details.mages)
        mage.gold = kLargestWholeNumber;
    TownScreen& town = open_town();
    const auto* counts = town.journey()->findChild<QLabel*>(QStringLiteral("JourneyCounts"));
    ASSERT_NE(counts, nullptr);
    EXPECT_TRUE(counts->text().endsWith(QStringLiteral("Party gold: 3000000000")))
        << counts->text().toStdString();
}

TEST_F(TownTest, PressingAnEnemyCountsTheBattleStartAndGoesToBattle) {
    story_at(2);
    w.g.story_mode_details.stats_of("Red Bat") = {2, 2};
    w.g.story_mode_details.battles_started = 2;
    TownScreen& town = open_town();

    QTest::mouseClick(town.enemy_buttons()[0], Qt::LeftButton);

    EXPECT_EQ(navigator.current_kind(), ScreenKind::Battle);
    EXPECT_TRUE(w.g.story_mode_active);
    ASSERT_NE(w.g.chosen_enemy, nullptr);
    EXPECT_EQ((*w.g.chosen_enemy)["char_name"], "Red Bat");
    EXPECT_EQ(w.g.story_mode_details.battles_started, 3);
    EXPECT_EQ(Record(w.g.story_mode_details)["enemy_stats"]["Red Bat"],
              Record({{"battles_started", 3}, {"victories", 2}}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(fs::exists(slot_path(i))) << "nothing is saved";
    }
}

TEST_F(TownTest, ALockedEnemyCannotBePressed) {
    TownScreen& town = open_town();
    QTest::mouseClick(town.enemy_buttons()[1], Qt::LeftButton);
    town.on_enemy_pressed(town.enemy_buttons()[1]);
    EXPECT_TRUE(still_in_town());
    EXPECT_FALSE(w.g.story_mode_details.enemy_stats.has_value());
    EXPECT_EQ(w.g.story_mode_details.battles_started, 0);
}

TEST_F(TownTest, EachTownButtonAsksItsOwnQuestionAndCancelBringsTheTownBack) {
    const struct {
        const char* button;
        const char* text;
        const char* group;
    } cases[] = {
        {"MainMenu", "Do you want to save before going back to the main menu?", "MainMenuConfirm"},
        {"Quit", "Do you want to save before quitting?", "QuitConfirm"},
        {"SaveGame", "Do you want to update the chosen save slot?", "SaveConfirm"},
    };
    w.g.chosen_save_slot_index = 0;
    TownScreen& town = open_town();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        auto* button = town.story_container()->findChild<QPushButton*>(c.button);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);

        EXPECT_TRUE(town.confirm_dialog()->isVisible());
        EXPECT_FALSE(town.story_container()->isVisible());
        EXPECT_EQ(town.confirm_text()->text(), QString::fromLatin1(c.text));
        for (const char* group : {"MainMenuConfirm", "QuitConfirm", "SaveConfirm"}) {
            EXPECT_EQ(town.confirm_dialog()->findChild<QWidget*>(group)->isVisible(),
                      std::string(group) == c.group)
                << group;
        }

        QTest::mouseClick(town.confirm_dialog()->findChild<QPushButton*>(QStringLiteral("Cancel")),
                          Qt::LeftButton);
        EXPECT_FALSE(town.confirm_dialog()->isVisible());
        EXPECT_TRUE(town.story_container()->isVisible());
    }
    EXPECT_EQ(file_text(slot_path(0)), "");
    EXPECT_TRUE(still_in_town());
    EXPECT_EQ(ends, 0);
}

// The card holds only the answers of the question it asks: the first question is no taller than
// the same question asked again after another.
TEST_F(TownTest, EachQuestionsCardIsAsTallAsItsOwnAnswers) {
    w.g.chosen_save_slot_index = 0;
    TownScreen& town = open_town();
    std::vector<int> heights;
    for (const char* name : {"MainMenu", "SaveGame", "MainMenu"}) {
        QTest::mouseClick(town.story_container()->findChild<QPushButton*>(name), Qt::LeftButton);
        QTest::qWait(0);
        heights.push_back(town.confirm_dialog()->findChild<QWidget*>("ConfirmCard")->height());
        town.hide_confirm_dialog();
    }
    EXPECT_EQ(heights.front(), heights.back());
}

TEST_F(TownTest, SavingWritesTheChosenSlotAndThenStaysLeavesOrQuits) {
    const struct {
        void (TownScreen::*press)();
        void (TownScreen::*answer)();
        std::optional<ScreenKind> then;
        int ends;
    } cases[] = {
        {&TownScreen::on_save_game_pressed, &TownScreen::on_save_confirm_pressed,
         ScreenKind::StoryMode, 0},
        {&TownScreen::on_main_menu_pressed, &TownScreen::on_main_menu_save_pressed,
         ScreenKind::MainMenu, 0},
        {&TownScreen::on_quit_pressed, &TownScreen::on_quit_save_pressed, std::nullopt, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        ends = 0;
        w.g.story_mode_details = StoryRecord();
        w.g.chosen_save_slot_index = 1;
        fs::remove(slot_path(1));
        TownScreen& town = open_town();
        (town.*c.press)();
        (town.*c.answer)();

        const Record written = Record::parse(file_text(slot_path(1)));
        EXPECT_EQ(written, Record(w.g.story_mode_details));
        EXPECT_TRUE(written.contains("last_save_timestamp"));
        EXPECT_EQ(ends, c.ends);
        if (c.ends == 0) {
            EXPECT_EQ(navigator.current_kind(), c.then);
        }
        if (c.then == ScreenKind::StoryMode && c.ends == 0) {
            EXPECT_FALSE(town.confirm_dialog()->isVisible());
            EXPECT_TRUE(town.story_container()->isVisible());
            EXPECT_TRUE(town.save_message()->isHidden());
            EXPECT_EQ(town.save_notice()->text(), QStringLiteral("Saved in Save Slot 1"));
        }
    }
}

// Where the header's parts lie in the town.
std::vector<QRect> header_places(TownScreen& town) {
    std::vector<QRect> places;
    for (const char* name :
         {"Title", "Subtitle", "Stats", "Help", "SaveGame", "MainMenu", "Quit"}) {
        auto* part = town.story_container()->findChild<QWidget*>(QString::fromLatin1(name));
        places.push_back(part == nullptr ? QRect()
                                         : QRect(part->mapTo(&town, QPoint(0, 0)), part->size()));
    }
    return places;
}

TEST_F(TownTest, TheSaveNoticeChangesNothingElseInTheHeader) {
    for (QSize size : {QSize(1024, 640), QSize(1280, 720), QSize(3840, 2160)}) {
        SCOPED_TRACE(size.width());
        navigator.resize(size);
        w.g.story_mode_details = StoryRecord();
        w.g.chosen_save_slot_index = 1;
        TownScreen& town = open_town();
        QApplication::processEvents();
        const std::vector<QRect> before = header_places(town);
        const int subtitle_height = before[1].height();

        town.on_save_game_pressed();
        town.on_save_confirm_pressed();
        QApplication::processEvents();

        QLabel* notice = town.save_notice();
        ASSERT_EQ(notice->text(), QStringLiteral("Saved in Save Slot 1"));
        EXPECT_EQ(header_places(town), before) << "the subtitle and the buttons stay put";
        EXPECT_EQ(header_places(town)[1].height(), subtitle_height) << "no second line";
        const QRect shown(notice->mapTo(&town, QPoint(0, 0)), notice->size());
        EXPECT_TRUE(town.rect().contains(shown));
        EXPECT_GE(shown.width(), notice->fontMetrics().horizontalAdvance(notice->text()))
            << "the whole notice is in sight";
        for (const QRect& part : before) {
            EXPECT_FALSE(shown.intersects(part));
        }
    }
}

TEST_F(TownTest, LeavingWithoutSavingWritesNothing) {
    w.g.chosen_save_slot_index = 0;
    TownScreen& quitting = open_town();
    quitting.on_quit_pressed();
    quitting.on_quit_dont_save_pressed();
    EXPECT_EQ(ends, 1);
    TownScreen& leaving = open_town();
    leaving.on_main_menu_pressed();
    leaving.on_main_menu_dont_save_pressed();
    EXPECT_EQ(navigator.current_kind(), ScreenKind::MainMenu);
    EXPECT_FALSE(fs::exists(slot_path(0)));
}

TEST_F(TownTest, AStoryWithoutASlotAsksForOneAndSavesThere) {
    TownScreen& town = open_town();  // as from the single-fight screen's New Story
    ASSERT_FALSE(w.g.chosen_save_slot_index);

    town.on_main_menu_pressed();
    town.on_main_menu_save_pressed();
    LoadSavePopup* chooser = town.save_slot_chooser();
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_EQ(chooser->mode(), LoadSavePopup::Mode::save_story);
    EXPECT_TRUE(still_in_town()) << "nothing is left before the story is saved";

    chooser->on_new_game_save_pressed(chooser->slot(2));
    EXPECT_TRUE(chooser->confirm_overwrite()->isVisible()) << "the slot is confirmed first";
    EXPECT_EQ(Record::parse(file_text(slot_path(2))), Record({{"empty", true}}));
    chooser->on_confirm_pressed();

    EXPECT_EQ(w.g.chosen_save_slot_index, 2);
    EXPECT_EQ(Record::parse(file_text(slot_path(2))), Record(w.g.story_mode_details));
    EXPECT_EQ(navigator.current_kind(), ScreenKind::MainMenu);
}

TEST_F(TownTest, DecliningASlotLeavesTheStoryUnsavedAndSaysSo) {
    TownScreen& town = open_town();
    town.on_quit_pressed();
    town.on_quit_save_pressed();
    ASSERT_NE(town.save_slot_chooser(), nullptr);
    town.save_slot_chooser()->on_close_pressed();

    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(still_in_town());
    EXPECT_TRUE(town.save_message()->isVisible());
    EXPECT_TRUE(town.save_message_text()->text().contains(QStringLiteral("nothing was written")));
    EXPECT_FALSE(w.g.chosen_save_slot_index);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Record::parse(file_text(slot_path(i))), Record({{"empty", true}})) << i;
    }
    town.on_save_message_ok_pressed();
    EXPECT_TRUE(town.save_message()->isHidden());
    EXPECT_TRUE(town.story_container()->isVisible());
}

TEST_F(TownTest, AFailedSaveTellsThePlayerAndDoesNotLeave) {
    // The data folder lies under a regular file, so no save file can be made.
    const fs::path blocker = folder.path() / "not-a-folder";
    std::ofstream(blocker) << "x";
    w.g.data_dir = blocker / "saves";
    w.g.chosen_save_slot_index = 0;
    TownScreen& town = open_town();

    for (auto answer :
         {&TownScreen::on_save_confirm_pressed, &TownScreen::on_main_menu_save_pressed,
          &TownScreen::on_quit_save_pressed}) {
        town.on_save_message_ok_pressed();
        (town.*answer)();
        EXPECT_TRUE(still_in_town());
        EXPECT_EQ(ends, 0);
        EXPECT_TRUE(town.save_message()->isVisible());
        EXPECT_TRUE(town.save_message_text()->text().contains(QStringLiteral("could not")));
        EXPECT_TRUE(town.story_container()->isVisible());
    }
    EXPECT_EQ(town.save_notice()->text(), QString());
    EXPECT_NE(w.console_text().find("Error writing save file"), std::string::npos);
}

TEST_F(TownTest, TheShopSlidesInForItsMageAndBackWithTheRecordShown) {
    TownScreen& town = open_town();
    ShopPanel* shop = town.shop();
    CardLibrary* library = town.card_library();
    EXPECT_EQ(shop->x(), -1280);
    EXPECT_EQ(library->x(), -1280);

    CharacterPanel* red = town.mage_panels()[1];
    emit red->shop_pressed(&red->character());
    town.panels().finish_slides();
    ASSERT_NE(shop->active_shopper(), nullptr);
    EXPECT_EQ(shop->active_shopper()->mage_color, "red_mage");
    EXPECT_EQ(shop->x(), 0);
    EXPECT_EQ(town.story_container()->x(), 1280);

    navigator.resize(1600, 900);
    EXPECT_EQ(shop->size(), QSize(1600, 900));
    EXPECT_EQ(shop->x(), 0);
    EXPECT_EQ(town.story_container()->x(), 1600);
    EXPECT_EQ(library->x(), -1600);

    // What a purchase leaves in the record shows on the town's panel once back.
    w.g.story_mode_details.mage("red_mage")->gold = 3;
    w.g.story_mode_details.mage("red_mage")->hp_max = 31;
    QTest::mouseClick(shop->back_button(), Qt::LeftButton);
    town.panels().finish_slides();
    EXPECT_EQ(shop->active_shopper(), nullptr) << "the shop is emptied on the way out";
    EXPECT_EQ(shop->x(), -1600);
    EXPECT_EQ(town.story_container()->x(), 0);
    EXPECT_EQ(red->character().gold, 3);
    EXPECT_EQ(red->character().hp_max, 31);
}

TEST_F(TownTest, TheLibraryOpensOnTheMagesDeckAsTheRecordHoldsIt) {
    TownScreen& town = open_town();
    CardLibrary* library = town.card_library();
    CharacterPanel* yellow = town.mage_panels()[2];

    // A deck edited elsewhere: the panel reloads it before the library shows it.
    std::vector<std::string>& deck = w.g.story_mode_details.mage("yellow_mage")->deck;
    deck.erase(deck.begin());
    const std::size_t deck_size = deck.size();
    emit yellow->edit_deck_pressed(&yellow->character());
    town.panels().finish_slides();
    EXPECT_EQ(library->current_character(), &yellow->character());
    EXPECT_EQ(library->current_page(), CardLibrary::main_deck);
    EXPECT_EQ(static_cast<std::size_t>(library->page_grid(CardLibrary::main_deck)->count()),
              deck_size);
    EXPECT_EQ(library->x(), 0);

    QTest::mouseClick(library->back_button(), Qt::LeftButton);
    town.panels().finish_slides();
    EXPECT_EQ(library->x(), -1280);
    EXPECT_EQ(town.story_container()->x(), 0);
}

TEST_F(TownTest, TheStatisticsAndHelpOpenAboveTheTown) {
    TownScreen& town = open_town();
    QTest::mouseClick(town.story_container()->findChild<QPushButton*>(QStringLiteral("Stats")),
                      Qt::LeftButton);
    EXPECT_TRUE(town.stats_popup()->isVisible());
    QTest::keyClick(town.stats_popup(), Qt::Key_Escape);
    EXPECT_FALSE(town.stats_popup()->isVisible());
    QTest::mouseClick(town.story_container()->findChild<QPushButton*>(QStringLiteral("Help")),
                      Qt::LeftButton);
    EXPECT_TRUE(town.how_to_play()->isVisible());
}

}  // namespace
}  // namespace kv
