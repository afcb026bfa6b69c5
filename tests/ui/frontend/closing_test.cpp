// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's close button: with a story in play that its slot file does not hold, the game
// asks first, in the town and in a story battle; with nothing to lose it closes at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "rules/battle/battle_engine.h"
#include "rules/core/globals.h"
#include "rules/core/record.h"
#include "rules/core/save_slots.h"
#include "rules/core/story_record.h"
#include "support/settle.h"
#include "support/world.h"
#include "ui/battle/battle_screen.h"
#include "ui/frontend/app.h"
#include "ui/kit/confirm_dialog.h"
#include "ui/kit/load_save_popup.h"
#include "ui/kit/navigator.h"
#include "ui/kit/sliding_panels.h"
#include "ui/story/town_screen.h"

namespace kv {
namespace {

using kv::testing::settle;

namespace fs = std::filesystem;
using testing::file_text;
using testing::TempFolder;
using testing::World;
using testing::write_text;

const char* const kFreeSlot = R"({"empty":true})";

// The game's own window, its slot files in a folder of the test's own, and the end of the
// program counted instead of done. The last window closed does not end the test program.
class ClosingTheWindow : public ::testing::Test {
  public:
    ClosingTheWindow() : app(w.g) {
        w.g.data_dir = folder.path();
        app.navigator().set_end_program_handler([this] { ++ends; });
        QApplication::setQuitOnLastWindowClosed(false);
        EXPECT_TRUE(setup_save_slots(w.g));
    }
    ~ClosingTheWindow() override { QApplication::setQuitOnLastWindowClosed(true); }

    void start(ScreenKind first) {
        app.start(first);
        settle();
    }

    // The close button of the window manager; gives whether the window closed.
    bool close_window() {
        const bool closed = app.window().close();
        settle();
        return closed;
    }

    // A story saved in slot 1, loaded as the chooser's Load would.
    void load_saved_story() {
        create_story_record(w.g);
        w.g.chosen_save_slot_index = 1;
        ASSERT_EQ(save_story(w.g, 1767000000).outcome, SaveOutcome::saved);
        w.g.story_mode_details = StoryRecord();
        ASSERT_TRUE(load_story(w.g, 1));
    }

    // Ctrl+Q where the keyboard sends it; gives whether the window closed.
    bool press_control_q() {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused != nullptr ? focused : &app.window(), Qt::Key_Q,
                        Qt::ControlModifier);
        settle();
        return !app.window().isVisible();
    }

    // A new story begun in slot 1, whose file still says it is free.
    void begin_new_story() {
        w.g.chosen_save_slot_index = 1;
        create_story_record(w.g);
    }

    TownScreen* town() const { return qobject_cast<TownScreen*>(app.navigator().current()); }
    BattleScreen* battle() const { return qobject_cast<BattleScreen*>(app.navigator().current()); }

    void click(QAbstractButton* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(in_view(button));
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }

    // The answer named `name` of the question on show.
    QPushButton* answer(const char* name) const {
        QWidget* screen = app.navigator().current();
        for (auto* dialog : screen->findChildren<ConfirmDialog*>()) {
            if (dialog->isVisible()) {
                return dialog->findChild<QPushButton*>(QString::fromLatin1(name));
            }
        }
        return nullptr;
    }

    // The question on show, if any.
    ConfirmDialog* question() const {
        for (auto* dialog : app.navigator().current()->findChildren<ConfirmDialog*>()) {
            if (dialog->isVisible()) {
                return dialog;
            }
        }
        return nullptr;
    }

    std::string slot_text(int index) const { return file_text(w.g.save_slot_path(index)); }

    // The story as a battle against the first enemy finds it, begun from `town`: its start
    // counted. Without the times of the last save, which a new save sets.
    static Record as_the_battle_finds(Record town) {
        town["battles_started"] = town["battles_started"].get<int>() + 1;
        town["enemy_stats"] = {{"Red Bat", {{"battles_started", 1}, {"victories", 0}}}};
        town.erase("last_save_timestamp");
        town.erase("game_version");
        return town;
    }

    static Record without_save_times(Record record) {
        record.erase("last_save_timestamp");
        record.erase("game_version");
        return record;
    }

    // A story battle against the first enemy, begun from the town, on its first mage's turn.
    void fight_from_town() {
        ASSERT_NE(town(), nullptr);
        click(town()->enemy_buttons().front());
        ASSERT_NE(battle(), nullptr);
        while (battle()->engine().enemy_pass_pending()) {
            battle()->engine().continue_enemy_turn();
        }
        settle();
    }

    World w;
    TempFolder folder;
    App app;
    int ends = 0;
};

TEST_F(ClosingTheWindow, InTownWithSomethingToLoseAsksTheQuitQuestionAndStaysOpen) {
    const struct {
        const char* what;
        std::function<void(ClosingTheWindow&)> story;
    } cases[] = {
        {"a new story over a free slot", [](ClosingTheWindow& t) { t.begin_new_story(); }},
        {"gold spent since the load",
         [](ClosingTheWindow& t) {
             t.load_saved_story();
             t.w.g.story_mode_details.mage("blue_mage")->gold = 0;
         }},
        {"a story without a slot", [](ClosingTheWindow& t) { create_story_record(t.w.g); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.story(*this);
        start(ScreenKind::StoryMode);
        ASSERT_NE(town(), nullptr);

        EXPECT_FALSE(close_window());
        EXPECT_TRUE(app.window().isVisible());
        ASSERT_NE(question(), nullptr);
        EXPECT_EQ(question(), town()->confirm_dialog());
        EXPECT_EQ(town()->confirm_text()->text(),
                  QStringLiteral("Do you want to save before quitting?"));
        EXPECT_NE(answer("QuitSave"), nullptr);
        EXPECT_NE(answer("QuitDontSave"), nullptr);
        EXPECT_EQ(ends, 0);
        EXPECT_FALSE(close_window()) << "asked again, still open";
        EXPECT_EQ(ends, 0);
        w.g.story_mode_details = StoryRecord();
        w.g.chosen_save_slot_index.reset();
    }
}

// The three answers to the question before quitting, and what each leaves behind.
struct QuitAnswer {
    const char* answer;
    bool saved;
    int ends;
};
const QuitAnswer kQuitAnswers[] = {
    {"QuitSave", true, 1},
    {"QuitDontSave", false, 1},
    {"Cancel", false, 0},
};

TEST_F(ClosingTheWindow, TheTownsAnswersSaveAndEndQuitOrCancel) {
    for (const QuitAnswer& c : kQuitAnswers) {
        SCOPED_TRACE(c.answer);
        ends = 0;
        write_text(w.g.save_slot_path(1), kFreeSlot);
        begin_new_story();
        start(ScreenKind::StoryMode);
        ASSERT_FALSE(close_window());

        click(answer(c.answer));
        EXPECT_EQ(ends, c.ends);
        if (c.saved) {
            EXPECT_EQ(Record::parse(slot_text(1)), Record(w.g.story_mode_details));
        } else {
            EXPECT_EQ(slot_text(1), kFreeSlot);
        }
        if (c.ends == 0) {
            EXPECT_EQ(question(), nullptr);
            EXPECT_TRUE(town()->story_container()->isVisible());
            EXPECT_FALSE(close_window()) << "the next close asks again";
        }
        w.g.story_mode_details = StoryRecord();
    }
}

TEST_F(ClosingTheWindow, WithNothingToLoseClosesAtOnce) {
    const struct {
        const char* what;
        std::function<void(ClosingTheWindow&)> go;
    } cases[] = {
        {"the main menu", [](ClosingTheWindow& t) { t.start(ScreenKind::MainMenu); }},
        {"the single-fight screen", [](ClosingTheWindow& t) { t.start(ScreenKind::Game); }},
        {"a single fight",
         [](ClosingTheWindow& t) {
             t.start(ScreenKind::Game);
             t.click(t.app.navigator().current()->findChild<QAbstractButton*>(
                 QStringLiteral("Red Bat")));
             ASSERT_NE(t.battle(), nullptr);
         }},
        {"a story just loaded",
         [](ClosingTheWindow& t) {
             t.load_saved_story();
             t.start(ScreenKind::StoryMode);
         }},
        {"a story just saved",
         [](ClosingTheWindow& t) {
             t.begin_new_story();
             t.start(ScreenKind::StoryMode);
             t.town()->on_save_game_pressed();
             t.town()->on_save_confirm_pressed();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ends = 0;
        c.go(*this);
        EXPECT_TRUE(close_window());
        EXPECT_FALSE(app.window().isVisible());
        EXPECT_EQ(ends, 1) << "the window closed ends the game";
        w.g.story_mode_details = StoryRecord();
    }
}

// Ctrl+Q is the close button's twin: the same question where there is something to lose,
// the same close where there is not, and never the battle menu's Quit, whose key is Q.
TEST_F(ClosingTheWindow, ControlQAsksWhatTheCloseButtonAsks) {
    const struct {
        const char* what;
        std::function<void(ClosingTheWindow&)> go;
        bool asks;
    } cases[] = {
        {"the town with a new story",
         [](ClosingTheWindow& t) {
             t.begin_new_story();
             t.start(ScreenKind::StoryMode);
         },
         true},
        {"a story battle, its menu open",
         [](ClosingTheWindow& t) {
             t.load_saved_story();
             t.start(ScreenKind::StoryMode);
             t.fight_from_town();
             ASSERT_TRUE(t.battle()->engine().bonus_action(ManaColor::blue));
             t.battle()->engine().show_menu_popup();
             settle();
         },
         true},
        {"the main menu", [](ClosingTheWindow& t) { t.start(ScreenKind::MainMenu); }, false},
        {"a single fight, its menu open",
         [](ClosingTheWindow& t) {
             t.start(ScreenKind::Game);
             t.click(t.app.navigator().current()->findChild<QAbstractButton*>(
                 QStringLiteral("Red Bat")));
             ASSERT_NE(t.battle(), nullptr);
             t.battle()->engine().show_menu_popup();
             settle();
             ASSERT_TRUE(t.battle()->engine().menu_popup().quit) << "Q would quit here";
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ends = 0;
        c.go(*this);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&app.window()));
        // The menu's Quit would end the game with the window still open.
        EXPECT_EQ(press_control_q(), !c.asks) << "the window's close, not the menu's Quit";
        EXPECT_EQ(ends, c.asks ? 0 : 1);
        if (c.asks) {
            ASSERT_NE(question(), nullptr);
            EXPECT_TRUE(question()->text()->text().startsWith(
                QStringLiteral("Do you want to save before quitting?")));
            EXPECT_NE(answer("QuitSave"), nullptr);
            click(answer("Cancel"));
            EXPECT_EQ(ends, 0);
            EXPECT_TRUE(app.window().isVisible());
        }
        app.window().show();
        w.g.story_mode_details = StoryRecord();
        w.g.chosen_save_slot_index.reset();
    }
}

// A battle's doings reach the story only on the return to town: a save made now keeps the
// story as the battle found it, its start counted.
TEST_F(ClosingTheWindow, InAStoryBattleAsksAndSavesTheStoryAsTheBattleFoundIt) {
    for (const QuitAnswer& c : kQuitAnswers) {
        SCOPED_TRACE(c.answer);
        ends = 0;
        load_saved_story();
        const std::string saved_before = slot_text(1);
        const Record expected = as_the_battle_finds(w.g.story_mode_details);
        start(ScreenKind::StoryMode);
        fight_from_town();
        // The battle counts in the story in play from its first action on.
        ASSERT_TRUE(battle()->engine().bonus_action(ManaColor::blue));

        EXPECT_FALSE(close_window());
        EXPECT_TRUE(app.window().isVisible());
        ASSERT_NE(question(), nullptr);
        EXPECT_EQ(question(), battle()->quit_question());
        EXPECT_TRUE(question()->text()->text().startsWith(
            QStringLiteral("Do you want to save before quitting?")));
        EXPECT_TRUE(question()->text()->text().contains(QStringLiteral("This battle is lost")));
        EXPECT_EQ(question()->geometry(), battle()->rect());
        // The battle's keys wait while the question is asked; Escape is the question's Cancel.
        const int blue_mana = w.g.mana.blue;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_B);
        settle();
        EXPECT_EQ(w.g.mana.blue, blue_mana) << "no bonus action beneath the question";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        settle();
        EXPECT_EQ(question(), nullptr);
        EXPECT_FALSE(battle()->engine().menu_popup().visible);
        ASSERT_FALSE(close_window());

        click(answer(c.answer));
        EXPECT_EQ(ends, c.ends);
        if (c.saved) {
            const Record written = Record::parse(slot_text(1));
            EXPECT_TRUE(written.contains("last_save_timestamp"));
            EXPECT_EQ(without_save_times(written), expected);
        } else {
            EXPECT_EQ(slot_text(1), saved_before);
        }
        if (c.ends == 0) {
            EXPECT_EQ(question(), nullptr);
            EXPECT_EQ(app.navigator().current_kind(), ScreenKind::Battle);
            ASSERT_NE(w.g.active_char, nullptr);
            const MageRecord& acting = *w.g.story_mode_details.mage(w.g.active_char->mage_color);
            EXPECT_EQ(acting.total_bonus_actions, 1) << "the battle goes on as it was";
            EXPECT_FALSE(close_window()) << "the next close asks again";
        }
        w.g.story_mode_details = StoryRecord();
    }
}

// The popups, menus and tooltips shown anywhere, which would keep a closed game running.
std::vector<QWidget*> shown_windows() {
    std::vector<QWidget*> shown;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible()) {
            shown.push_back(top);
        }
    }
    return shown;
}

// Input read in the same turn as the close, on its way to the battle log behind it: a
// right-click and a drag.
void queue_right_click_and_drag(QAbstractScrollArea* log) {
    QWidget* viewport = log->viewport();
    const QPoint at = viewport->rect().center();
    auto mouse = [viewport](QEvent::Type type, QPoint where, Qt::MouseButton button,
                            Qt::MouseButtons held) {
        QCoreApplication::postEvent(
            viewport, new QMouseEvent(type, where, viewport->mapToGlobal(where), button, held, {}));
    };
    mouse(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
    QCoreApplication::postEvent(
        viewport, new QContextMenuEvent(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at)));
    mouse(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
    mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, at + QPoint(40, 30), Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, at + QPoint(40, 30), Qt::LeftButton, Qt::NoButton);
}

// A fight begun with a click, the window closed at once, and a right-click on the battle log
// with a drag behind it: the close ends the game, and no context menu opens on the closed
// window to keep it running.
TEST_F(ClosingTheWindow, AClosedWindowEndsTheGameWhateverInputFollows) {
    const struct {
        const char* what;
        std::function<void(ClosingTheWindow&)> close;
    } cases[] = {
        {"Ctrl+Q",
         [](ClosingTheWindow& t) {
             QWidget* focused = QApplication::focusWidget();
             QTest::keyClick(focused != nullptr ? focused : &t.app.window(), Qt::Key_Q,
                             Qt::ControlModifier);
         }},
        {"the close button", [](ClosingTheWindow& t) { t.app.window().close(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ends = 0;
        start(ScreenKind::Game);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&app.window()));
        auto* slime =
            app.navigator().current()->findChild<QAbstractButton*>(QStringLiteral("Green Slime"));
        ASSERT_NE(slime, nullptr);

        QTest::mouseClick(app.window().windowHandle(), Qt::LeftButton, {},
                          slime->mapTo(&app.window(), slime->rect().center()));
        ASSERT_NE(battle(), nullptr);
        auto* log = battle()->findChild<QAbstractScrollArea*>(QStringLiteral("TextOutput"));
        ASSERT_NE(log, nullptr);
        queue_right_click_and_drag(log);
        c.close(*this);
        settle();

        EXPECT_FALSE(app.window().isVisible());
        EXPECT_EQ(ends, 1) << "the close ends the game, once";
        for (QWidget* left : shown_windows()) {
            ADD_FAILURE() << "still shown: " << left->metaObject()->className();
            left->close();
        }
    }
}

TEST_F(ClosingTheWindow, AStoryBattleWithoutASlotAsksForOneBeforeItSaves) {
    create_story_record(w.g);  // as from the single-fight screen's New Story
    const Record expected = as_the_battle_finds(w.g.story_mode_details);
    start(ScreenKind::StoryMode);
    fight_from_town();
    ASSERT_FALSE(close_window());

    click(answer("QuitSave"));
    EXPECT_EQ(ends, 0) << "not before the story is on disk";
    auto* chooser = battle()->findChild<LoadSavePopup*>();
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(chooser->isVisible());
    EXPECT_EQ(chooser->mode(), LoadSavePopup::Mode::save_story);
    click(chooser->slot(2));
    click(chooser->confirm_button());

    EXPECT_EQ(ends, 1);
    EXPECT_EQ(w.g.chosen_save_slot_index, 2);
    EXPECT_EQ(without_save_times(Record::parse(slot_text(2))), expected);
}

}  // namespace
}  // namespace kv
