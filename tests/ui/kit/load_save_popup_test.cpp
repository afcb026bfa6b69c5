// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/load_save_popup.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "rules/core/globals.h"
#include "rules/core/story_record.h"
#include "support/world.h"
#include "ui/frontend/main_menu.h"
#include "ui/kit/navigator.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing::file_text;
using testing::TempFolder;
using testing::World;
using testing::write_text;

// A saved story as the town would write it: new mages under the given names, the ladder at
// `next_enemy` and, when given, the time of the save.
Record saved_story(const char* blue, const char* red, const char* yellow, int next_enemy,
                   std::optional<long long> timestamp) {
    World maker;
    maker.g.new_game_mage_names_entered = {
        {"blue_mage_name", blue}, {"red_mage_name", red}, {"yellow_mage_name", yellow}};
    create_story_record(maker.g);
    Record story = maker.g.story_mode_details;
    story["next_enemy_index"] = next_enemy;
    if (timestamp) {
        story["last_save_timestamp"] = *timestamp;
        story["game_version"] = "v1.3";
    }
    return story;
}

// A chooser over a window-sized holder, with its slot files in a folder of its own.
class ChooserTest : public ::testing::Test {
  protected:
    ChooserTest() {
        w.g.data_dir = folder.path();
        holder.resize(1280, 720);
    }

    LoadSavePopup& chooser() {
        if (!chooser_) {
            chooser_ = std::make_unique<LoadSavePopup>(w.g, &holder);
            holder.show();
        }
        return *chooser_;
    }

    fs::path slot_path(int index) const { return w.g.save_slot_path(index); }
    void write_slot(int index, const Record& record) {
        write_text(slot_path(index), record.dump());
    }

    // Presses a display as the player does, with the chooser on screen.
    void press(QAbstractButton* button) {
        chooser().show_popup();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    World w;
    TempFolder folder;
    QWidget holder;
    std::unique_ptr<LoadSavePopup> chooser_;
};

TEST_F(ChooserTest, FirstStartMakesThreeFreeSlotsThatOnlyANewGameMayPick) {
    chooser();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Record::parse(file_text(slot_path(i))), Record({{"empty", true}})) << i;
    }
    EXPECT_TRUE(chooser().isHidden());

    chooser().load_game_picked();
    EXPECT_EQ(chooser().title()->text(), QStringLiteral("Load A Game"));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(chooser().slot(i)->isEnabled());
        EXPECT_FALSE(chooser().slot(i)->details_shown());
        EXPECT_EQ(chooser().slot(i)->text(), QStringLiteral("Save Slot %1: Empty").arg(i));
        EXPECT_EQ(chooser().slot(i)->objectName(), QStringLiteral("SaveSlot%1").arg(i));
    }

    chooser().new_game_picked();
    EXPECT_EQ(chooser().title()->text(), QStringLiteral("Choose A Save Slot"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(chooser().slot(i)->isEnabled()) << i;
        EXPECT_EQ(chooser().slot(i)->text(), QStringLiteral("Save Slot %1: Empty").arg(i));
    }
}

TEST_F(ChooserTest, ASavedGameShowsItsTitleNamesNextEnemyAndDate) {
    write_slot(1, saved_story("Ann", "Bo", "Cy", 3, 1700000000));
    // Written with the index as 3.0, as some JSON writers give whole numbers.
    Record with_float_index = saved_story("Di", "Ed", "Fay", 3, std::nullopt);
    std::string text = with_float_index.dump();
    const std::string whole = "\"next_enemy_index\":3";
    text.replace(text.find(whole), whole.size(), whole + ".0");
    write_text(slot_path(2), text);

    chooser().load_game_picked();
    SaveSlot* one = chooser().slot(1);
    EXPECT_TRUE(one->isEnabled());
    EXPECT_TRUE(one->details_shown());
    EXPECT_EQ(one->text(), QString());
    EXPECT_EQ(one->title_text(), QStringLiteral("Save Slot 1"));
    EXPECT_EQ(one->blue_text(), QStringLiteral("Ann"));
    EXPECT_EQ(one->red_text(), QStringLiteral("Bo"));
    EXPECT_EQ(one->yellow_text(), QStringLiteral("Cy"));
    EXPECT_EQ(one->next_enemy_text(), QStringLiteral("Next Enemy:\nPurple Slime (3)"));
    EXPECT_EQ(one->next_enemy_picture(), QStringLiteral("enemies/tesk-enemy purple slime.png"));
    EXPECT_EQ(one->date_text(), QStringLiteral("Date: 2023/11/14 22:13 UTC"));

    SaveSlot* two = chooser().slot(2);
    EXPECT_EQ(two->next_enemy_text(), QStringLiteral("Next Enemy:\nPurple Slime (3)"));
    EXPECT_EQ(two->date_text(), QString()) << "no save time, no date";

    EXPECT_FALSE(chooser().slot(0)->isEnabled());
}

TEST(SaveDateText, WritesTheYearInFullAndTheRestWithTwoDigits) {
    const struct {
        long long timestamp;
        const char* text;
    } cases[] = {
        {0, "Date: 1970/01/01 00:00 UTC"},
        {1709622480, "Date: 2024/03/05 07:08 UTC"},
        {1956527999, "Date: 2031/12/31 23:59 UTC"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(save_date_text(c.timestamp), QString::fromLatin1(c.text)) << c.timestamp;
    }
}

TEST_F(ChooserTest, ALadderBeatenToTheEndNeedsNoNextEnemy) {
    write_slot(0, saved_story("Ann", "Bo", "Cy", 10, 1700000000));
    chooser().load_game_picked();
    EXPECT_TRUE(chooser().slot(0)->isEnabled());
    EXPECT_EQ(chooser().slot(0)->next_enemy_text(), QStringLiteral("Every enemy beaten"));
}

TEST_F(ChooserTest, NewGameNamesTheMagesAndChoosesTheSlotButWritesNothing) {
    write_slot(2, saved_story("Ann", "Bo", "Cy", 3, 1700000000));
    const std::string before = file_text(slot_path(2));
    QSignalSpy town(&chooser(), &LoadSavePopup::town_requested);

    chooser().new_game_picked();
    press(chooser().slot(2));
    EXPECT_EQ(w.console_text(), "Save: SaveSlot2\n");
    EXPECT_EQ(chooser().index(), 2);
    ASSERT_TRUE(chooser().confirm_overwrite()->isVisible());
    EXPECT_FALSE(chooser().name_characters()->isVisible());
    SaveSlot* preview = chooser().preview();
    EXPECT_EQ(preview->objectName(), QStringLiteral("SaveSlotPreview"));
    EXPECT_EQ(preview->title_text(), QStringLiteral("Save Slot 2"));
    EXPECT_EQ(preview->blue_text(), QStringLiteral("Ann"));
    EXPECT_EQ(preview->date_text(), QStringLiteral("Date: 2023/11/14 22:13 UTC"));
    EXPECT_EQ(preview->next_enemy_text(), QString()) << "the preview shows no next enemy";
    EXPECT_EQ(preview->next_enemy_picture(), QString());

    QTest::mouseClick(chooser().confirm_button(), Qt::LeftButton);
    EXPECT_FALSE(chooser().confirm_overwrite()->isVisible());
    ASSERT_TRUE(chooser().name_characters()->isVisible());

    QTest::keyClicks(chooser().name_field(1), QStringLiteral("Ember"));
    QTest::mouseClick(chooser().start_game_button(), Qt::LeftButton);

    EXPECT_EQ(town.count(), 1);
    EXPECT_EQ(w.g.chosen_save_slot_index, 2);
    EXPECT_EQ(w.g.new_game_mage_names_entered, Record({{"blue_mage_name", "Blue Mage"},
                                                       {"red_mage_name", "Ember"},
                                                       {"yellow_mage_name", "Yellow Mage"}}))
        << "empty fields keep their entries";
    EXPECT_TRUE(w.g.story_mode_details.empty());
    EXPECT_EQ(file_text(slot_path(2)), before) << "the slot keeps its game until a save";
}

TEST_F(ChooserTest, CancelGoesBackAndTheSlotPickedLastIsTheOneUsed) {
    write_slot(1, saved_story("Ann", "Bo", "Cy", 3, 1700000000));
    chooser().new_game_picked();

    press(chooser().slot(0));
    EXPECT_FALSE(chooser().preview()->isEnabled());
    EXPECT_EQ(chooser().preview()->text(), QStringLiteral("Save Slot 0: Empty"));
    QTest::mouseClick(chooser().confirm_button(), Qt::LeftButton);
    chooser().on_cancel_pressed();  // from the naming dialog
    EXPECT_FALSE(chooser().confirm_overwrite()->isVisible());
    EXPECT_FALSE(chooser().name_characters()->isVisible());
    EXPECT_TRUE(chooser().isVisible()) << "the chooser stays open in its mode";
    EXPECT_EQ(chooser().mode(), LoadSavePopup::Mode::new_game);

    press(chooser().slot(1));
    EXPECT_TRUE(chooser().preview()->isEnabled());
    EXPECT_TRUE(chooser().preview()->details_shown());
    EXPECT_EQ(chooser().preview()->title_text(), QStringLiteral("Save Slot 1"));
    EXPECT_EQ(chooser().preview()->yellow_text(), QStringLiteral("Cy"));
    EXPECT_EQ(chooser().preview()->date_text(), QStringLiteral("Date: 2023/11/14 22:13 UTC"));
    chooser().on_confirm_pressed();
    chooser().on_start_game_pressed();
    EXPECT_EQ(w.g.chosen_save_slot_index, 1);
}

TEST_F(ChooserTest, LoadingMakesTheSlotTheStoryAndItsIndexTheChosenSlot) {
    const Record story = saved_story("Ann", "Bo", "Cy", 4, 1700000000);
    write_slot(2, story);
    QSignalSpy town(&chooser(), &LoadSavePopup::town_requested);

    chooser().load_game_picked();
    press(chooser().slot(2));

    EXPECT_EQ(w.console_text(), "Load: SaveSlot2\n");
    EXPECT_EQ(town.count(), 1);
    EXPECT_EQ(w.g.chosen_save_slot_index, 2);
    EXPECT_EQ(Record(w.g.story_mode_details), story);
}

TEST_F(ChooserTest, SaveAndLoadLinesReachARedirectedConsoleAtOnce) {
    testing::FileConsole file;
    w.g.console = &file.stream();
    write_slot(0, saved_story("Ann", "Bo", "Cy", 1, 1700000000));

    chooser().new_game_picked();
    press(chooser().slot(1));
    EXPECT_EQ(file.written(), "Save: SaveSlot1\n");
    chooser().on_cancel_pressed();
    chooser().load_game_picked();
    press(chooser().slot(0));
    EXPECT_EQ(file.written(), "Save: SaveSlot1\nLoad: SaveSlot0\n");
}

TEST_F(ChooserTest, ADamagedSlotIsShownDamagedAndNeverLoaded) {
    write_text(slot_path(0), "{\"empty\": fals");
    write_slot(1, {{"empty", false}, {"next_enemy_index", 2}});  // no mages
    QSignalSpy town(&chooser(), &LoadSavePopup::town_requested);

    chooser().load_game_picked();
    for (int i : {0, 1}) {
        SCOPED_TRACE(i);
        SaveSlot* display = chooser().slot(i);
        EXPECT_EQ(display->shown_state(), SlotState::damaged);
        EXPECT_FALSE(display->isEnabled());
        EXPECT_EQ(display->text(), QStringLiteral("Save Slot %1: Damaged").arg(i));
        EXPECT_FALSE(display->toolTip().isEmpty()) << "the reason is told";
    }
    EXPECT_TRUE(chooser().slot(0)->toolTip().contains(QStringLiteral("not valid JSON")));

    press(chooser().slot(0));
    chooser().on_load_game_pressed(chooser().slot(1));  // even when asked directly
    EXPECT_EQ(town.count(), 0);
    EXPECT_TRUE(w.g.story_mode_details.empty());
    EXPECT_FALSE(w.g.chosen_save_slot_index);

    // A new game may still take the slot, once the player has seen what it holds.
    chooser().new_game_picked();
    press(chooser().slot(0));
    EXPECT_TRUE(chooser().confirm_overwrite()->isVisible());
    EXPECT_EQ(chooser().preview()->text(), QStringLiteral("Save Slot 0: Damaged"));
    chooser().on_confirm_pressed();
    chooser().on_start_game_pressed();
    EXPECT_EQ(w.g.chosen_save_slot_index, 0);
    EXPECT_EQ(town.count(), 1);
}

TEST_F(ChooserTest, AMissingFileKeepsTheDisplayAndStopsTheLoad) {
    write_slot(1, saved_story("Ann", "Bo", "Cy", 3, 1700000000));
    chooser().load_game_picked();
    fs::remove(slot_path(1));
    QSignalSpy town(&chooser(), &LoadSavePopup::town_requested);

    chooser().load_game_picked();
    EXPECT_TRUE(chooser().slot(1)->isEnabled()) << "the display keeps what it showed";
    EXPECT_EQ(chooser().slot(1)->blue_text(), QStringLiteral("Ann"));
    press(chooser().slot(1));

    EXPECT_EQ(town.count(), 0);
    EXPECT_TRUE(chooser().isVisible());
    EXPECT_TRUE(w.g.story_mode_details.empty());
    EXPECT_NE(w.console_text().find("Error opening save file " + slot_path(1).string()),
              std::string::npos);
    EXPECT_NE(w.console_text().find("Load: SaveSlot1\n"), std::string::npos);
}

TEST_F(ChooserTest, PressingADisplayRunsOnlyTheModeSelectedLast) {
    write_slot(0, saved_story("Ann", "Bo", "Cy", 1, 1700000000));
    QSignalSpy town(&chooser(), &LoadSavePopup::town_requested);

    press(chooser().slot(0));  // no mode yet
    EXPECT_EQ(w.console_text(), "");

    chooser().new_game_picked();
    chooser().load_game_picked();
    press(chooser().slot(0));
    EXPECT_EQ(w.console_text(), "Load: SaveSlot0\n");
    EXPECT_FALSE(chooser().confirm_overwrite()->isVisible());
    EXPECT_EQ(town.count(), 1);

    w.console.str("");
    chooser().new_game_picked();
    press(chooser().slot(0));
    EXPECT_EQ(w.console_text(), "Save: SaveSlot0\n");
    EXPECT_TRUE(chooser().confirm_overwrite()->isVisible());
}

TEST_F(ChooserTest, CloseHidesTheChooserAndKeepsModeIndexAndNames) {
    chooser().new_game_picked();
    press(chooser().slot(1));
    chooser().on_confirm_pressed();
    chooser().name_field(0)->setText(QStringLiteral("Tide"));
    // The naming dialog lies over Close: its handler, as the chooser runs it.
    chooser().on_close_pressed();
    EXPECT_TRUE(chooser().isHidden());

    chooser().show_popup();
    EXPECT_EQ(chooser().mode(), LoadSavePopup::Mode::new_game);
    EXPECT_EQ(chooser().index(), 1);
    EXPECT_EQ(chooser().name_field(0)->text(), QStringLiteral("Tide"));
    EXPECT_FALSE(chooser().name_characters()->isVisible());
    EXPECT_FALSE(w.g.chosen_save_slot_index);
}

TEST_F(ChooserTest, SaveModeReportsTheConfirmedSlotOrTheRefusal) {
    QSignalSpy chosen(&chooser(), &LoadSavePopup::save_slot_chosen);
    QSignalSpy declined(&chooser(), &LoadSavePopup::save_slot_declined);

    chooser().save_slot_wanted();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(chooser().slot(i)->isEnabled()) << "free slots may take the story";
    }
    press(chooser().slot(2));
    EXPECT_TRUE(chooser().confirm_overwrite()->isVisible());
    chooser().on_cancel_pressed();
    EXPECT_EQ(chosen.count(), 0);
    press(chooser().slot(1));
    chooser().on_confirm_pressed();
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toInt(), 1);
    EXPECT_FALSE(chooser().name_characters()->isVisible()) << "a story in play keeps its names";
    EXPECT_TRUE(chooser().isHidden());

    chooser().save_slot_wanted();
    chooser().show_popup();
    chooser().on_close_pressed();
    EXPECT_EQ(declined.count(), 1);
    EXPECT_EQ(w.console_text(), "") << "nothing else goes to the console";
}

// A screen that stands in for the town.
class TownStandIn : public Screen {
  public:
    using Screen::Screen;
};

TEST_F(ChooserTest, TheMainMenuOpensItAndAStartedGameGoesToTown) {
    Navigator navigator;
    MainMenu* menu = nullptr;
    navigator.register_screen(ScreenKind::MainMenu, [&](Navigator& nav) -> Screen* {
        menu = new MainMenu(w.g, nav);
        attach_save_slot_chooser(*menu, w.g);
        return menu;
    });
    navigator.register_screen(ScreenKind::StoryMode,
                              [](Navigator& nav) -> Screen* { return new TownStandIn(nav); });
    navigator.resize(1280, 720);
    navigator.show();
    ASSERT_TRUE(navigator.switch_to(ScreenKind::MainMenu));
    auto* chooser = menu->findChild<LoadSavePopup*>(QStringLiteral("LoadSavePopup"));
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->isHidden());

    menu->on_button_pressed(QStringLiteral("LoadGame"));
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_EQ(chooser->mode(), LoadSavePopup::Mode::load);

    menu->on_button_pressed(QStringLiteral("NewGame"));
    EXPECT_EQ(chooser->mode(), LoadSavePopup::Mode::new_game);
    chooser->on_new_game_save_pressed(chooser->slot(0));
    chooser->on_confirm_pressed();
    chooser->on_start_game_pressed();
    EXPECT_EQ(navigator.current_kind(), ScreenKind::StoryMode);
    EXPECT_EQ(w.g.chosen_save_slot_index, 0);
}

}  // namespace
}  // namespace kv
