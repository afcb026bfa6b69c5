// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every control that leaves a screen, pressed as an impatient player presses it: twice by
// Space, twice by its key, or clicked with a key on its heels in one turn of the event loop.
// The first press leaves; whatever of the presses is still on its way to the screen left
// behind finds nothing to run: no second battle, no second reward, no second end.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

#include "rules/battle/battle_engine.h"
#include "rules/core/character.h"
#include "rules/core/globals.h"
#include "rules/core/record.h"
#include "rules/core/save_slots.h"
#include "rules/core/story_record.h"
#include "support/settle.h"
#include "support/world.h"
#include "ui/battle/battle_screen.h"
#include "ui/battle/menu_popup_view.h"
#include "ui/frontend/app.h"
#include "ui/frontend/main_menu.h"
#include "ui/kit/confirm_dialog.h"
#include "ui/kit/load_save_popup.h"
#include "ui/kit/navigator.h"
#include "ui/kit/sliding_panels.h"
#include "ui/story/ladder_button.h"
#include "ui/story/town_screen.h"

namespace kv {
namespace {

using kv::testing::settle;

using testing::TempFolder;
using testing::World;

// How the control is pressed.
enum class Presses { space_twice, key_twice, click_and_key };

class Leaving;

struct LeavingCase {
    const char* name;
    // Brings the game to the control and gives it, shown.
    std::function<QAbstractButton*(Leaving&)> reach;
    // The key that presses it where it stands (with the focus on it, for a dialog's answer),
    // or 0 when it has none.
    int key;
    // Where it leads; none when it ends the game.
    std::optional<ScreenKind> to;
    // What the one press must have left behind, besides the screen.
    std::function<void(Leaving&)> check = {};
};

struct LeavingParam {
    const LeavingCase* leaving;
    Presses presses;
};

std::string leaving_name(const LeavingParam& param) {
    const char* const how[] = {"SpaceTwice", "KeyTwice", "ClickAndKey"};
    return std::string(param.leaving->name) + how[static_cast<int>(param.presses)];
}

void PrintTo(const LeavingParam& param, std::ostream* out) {
    *out << leaving_name(param);
}

// The game's own window, its slot files in a folder of the test's own; every switch and the
// end of the program are counted instead of done.
class Leaving : public ::testing::TestWithParam<LeavingParam> {
  public:
    Leaving() : app(w.g) {
        w.g.data_dir = folder.path();
        app.navigator().set_end_program_handler([this] { ++ends; });
        QObject::connect(&app.navigator(), &Navigator::screen_switched,
                         [this](ScreenKind) { ++switches; });
        QApplication::setQuitOnLastWindowClosed(false);
        EXPECT_TRUE(setup_save_slots(w.g));
    }
    ~Leaving() override { QApplication::setQuitOnLastWindowClosed(true); }

    void start(ScreenKind first) {
        app.start(first);
        settle();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&app.window()));
    }

    Screen* screen() const { return app.navigator().current(); }
    TownScreen* town() const { return qobject_cast<TownScreen*>(screen()); }
    BattleScreen* battle() const { return qobject_cast<BattleScreen*>(screen()); }
    MainMenu* menu() const { return qobject_cast<MainMenu*>(screen()); }

    template <class T = QAbstractButton>
    T* named(const char* name) const {
        return screen() != nullptr ? screen()->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    }

    // The answer named `name` of the question on show.
    QAbstractButton* answer(const char* name) const {
        for (auto* dialog : screen()->findChildren<ConfirmDialog*>()) {
            if (dialog->isVisible()) {
                return dialog->findChild<QPushButton*>(QString::fromLatin1(name));
            }
        }
        return nullptr;
    }

    void story_in_town() {
        w.g.chosen_save_slot_index = 1;
        create_story_record(w.g);
        start(ScreenKind::StoryMode);
    }

    // A story battle against the ladder's first enemy, on a mage's turn.
    void story_battle() {
        story_in_town();
        ASSERT_NE(town(), nullptr);
        town()->on_enemy_pressed(town()->enemy_buttons().front());
        ASSERT_NE(battle(), nullptr);
        to_a_mages_turn();
    }

    void single_battle() {
        start(ScreenKind::Game);
        QTest::mouseClick(named("Red Bat"), Qt::LeftButton);
        ASSERT_NE(battle(), nullptr);
        to_a_mages_turn();
    }

    void to_a_mages_turn() {
        while (battle()->engine().enemy_pass_pending()) {
            battle()->engine().continue_enemy_turn();
        }
        settle();
    }

    QAbstractButton* battle_menu(QPushButton* (MenuPopupView::*button)() const) {
        battle()->engine().show_menu_popup();
        settle();
        return (battle()->menu_popup_view()->*button)();
    }

    // The slot chooser of the main menu, opened for a new game or a load.
    LoadSavePopup* chooser(bool new_game) {
        menu()->on_button_pressed(new_game ? QStringLiteral("NewGame")
                                           : QStringLiteral("LoadGame"));
        settle();
        return menu()->findChild<LoadSavePopup*>();
    }

    World w;
    TempFolder folder;
    App app;
    int ends = 0;
    int switches = 0;
    StoryRecord story_before;  // as the control found it
};

const LeavingCase kLeavingCases[] = {
    {"SingleFightEnemy",
     [](Leaving& t) {
         t.start(ScreenKind::Game);
         return t.named("Red Bat");
     },
     0, ScreenKind::Battle,
     [](Leaving& t) {
         EXPECT_EQ(t.w.g.enemies.size(), 1u);
         ASSERT_NE(t.battle(), nullptr);
         EXPECT_EQ(t.battle()->engine().enemy().char_name, "Red Bat");
     }},
    {"SingleFightMainMenu",
     [](Leaving& t) {
         t.start(ScreenKind::Game);
         return t.named("MainMenu");
     },
     0, ScreenKind::MainMenu},
    {"SingleFightNewStory",
     [](Leaving& t) {
         t.start(ScreenKind::Game);
         return t.named("NewStory");
     },
     0, ScreenKind::StoryMode},
    {"SingleFightQuit",
     [](Leaving& t) {
         t.start(ScreenKind::Game);
         return t.named("Quit");
     },
     Qt::Key_Escape, std::nullopt},
    {"MainMenuExit",
     [](Leaving& t) {
         t.start(ScreenKind::MainMenu);
         return t.named("Exit");
     },
     Qt::Key_Escape, std::nullopt},
    {"MainMenuLoadsASavedSlot",
     [](Leaving& t) -> QAbstractButton* {
         t.w.g.chosen_save_slot_index = 1;
         create_story_record(t.w.g);
         EXPECT_EQ(save_story(t.w.g, 1767000000).outcome, SaveOutcome::saved);
         t.w.g.story_mode_details = StoryRecord();
         t.start(ScreenKind::MainMenu);
         return t.chooser(false)->slot(1);
     },
     0, ScreenKind::StoryMode},
    {"MainMenuStartsANewGame",
     [](Leaving& t) -> QAbstractButton* {
         t.start(ScreenKind::MainMenu);
         LoadSavePopup* chooser = t.chooser(true);
         QTest::mouseClick(chooser->slot(0), Qt::LeftButton);
         QTest::mouseClick(chooser->confirm_button(), Qt::LeftButton);
         settle();
         return chooser->start_game_button();
     },
     Qt::Key_Return, ScreenKind::StoryMode,
     [](Leaving& t) { EXPECT_EQ(t.w.g.chosen_save_slot_index, 0); }},
    {"TownLadderEnemy",
     [](Leaving& t) -> QAbstractButton* {
         t.story_in_town();
         return t.town()->enemy_buttons().front();
     },
     0, ScreenKind::Battle,
     [](Leaving& t) {
         EXPECT_EQ(t.w.g.story_mode_details.battles_started, 1)
             << "the battle's start counted once";
     }},
    {"TownMainMenuSaveAndLeave",
     [](Leaving& t) {
         t.story_in_town();
         t.town()->on_main_menu_pressed();
         return t.answer("MainMenuSave");
     },
     Qt::Key_Return, ScreenKind::MainMenu},
    {"TownMainMenuLeaveWithoutSaving",
     [](Leaving& t) {
         t.story_in_town();
         t.town()->on_main_menu_pressed();
         return t.answer("MainMenuDontSave");
     },
     Qt::Key_Return, ScreenKind::MainMenu},
    {"TownQuitSaveAndQuit",
     [](Leaving& t) {
         t.story_in_town();
         t.town()->on_quit_pressed();
         return t.answer("QuitSave");
     },
     Qt::Key_Return, std::nullopt},
    {"TownQuitWithoutSaving",
     [](Leaving& t) {
         t.story_in_town();
         t.town()->on_quit_pressed();
         return t.answer("QuitDontSave");
     },
     Qt::Key_Return, std::nullopt},
    {"StoryBattleMenuReturnToTown",
     [](Leaving& t) {
         t.story_battle();
         return t.battle_menu(&MenuPopupView::return_to_town);
     },
     Qt::Key_T, ScreenKind::StoryMode},
    {"StoryBattleWonReturnToTown",
     [](Leaving& t) -> QAbstractButton* {
         t.story_battle();
         t.battle()->engine().enemy().hp_current = 0;
         EXPECT_TRUE(t.battle()->engine().check_for_game_over());
         settle();
         t.story_before = t.w.g.story_mode_details;
         return t.battle()->menu_popup_view()->return_to_town();
     },
     Qt::Key_T, ScreenKind::StoryMode,
     [](Leaving& t) {
         const StoryRecord& story = t.w.g.story_mode_details;
         EXPECT_EQ(story.total_wins, 1) << "one victory, counted once";
         EXPECT_EQ(story.next_enemy_index, 1);
         for (std::size_t i = 0; i < story.mages.size(); ++i) {
             EXPECT_EQ(story.mages[i].gold, t.story_before.mages[i].gold + 5)
                 << "mage " << i << " paid the Red Bat's gold once";
         }
     }},
    {"StoryBattleCloseQuitWithoutSaving",
     [](Leaving& t) {
         t.story_battle();
         EXPECT_TRUE(t.battle()->engine().bonus_action(ManaColor::blue));
         EXPECT_FALSE(t.app.window().close());
         settle();
         return t.answer("QuitDontSave");
     },
     Qt::Key_Return, std::nullopt},
    {"StoryBattleCloseSaveAndQuit",
     [](Leaving& t) {
         t.story_battle();
         EXPECT_TRUE(t.battle()->engine().bonus_action(ManaColor::blue));
         EXPECT_FALSE(t.app.window().close());
         settle();
         return t.answer("QuitSave");
     },
     Qt::Key_Return, std::nullopt},
    {"SingleFightBattleMenuMainMenu",
     [](Leaving& t) {
         t.single_battle();
         return t.battle_menu(&MenuPopupView::main_menu);
     },
     Qt::Key_M, ScreenKind::MainMenu,
     [](Leaving& t) {
         EXPECT_TRUE(t.w.g.party.empty());
         EXPECT_TRUE(t.w.g.enemies.empty());
     }},
    {"SingleFightBattleMenuQuit",
     [](Leaving& t) {
         t.single_battle();
         return t.battle_menu(&MenuPopupView::quit);
     },
     Qt::Key_Q, std::nullopt},
};

TEST_P(Leaving, TheControlLeavesOnceAndNothingOfTheScreenLeftRunsAfter) {
    const LeavingCase& c = *GetParam().leaving;
    QAbstractButton* control = c.reach(*this);
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(in_view(control));
    ASSERT_TRUE(control->isEnabled());
    const auto key = static_cast<Qt::Key>(c.key != 0 ? c.key : Qt::Key_Space);
    // A dialog's answer takes Return where the focus is; the battle reads its keys wherever
    // they go.
    if (c.key == Qt::Key_Return || c.key == 0) {
        control->setFocus(Qt::TabFocusReason);
    }
    // The presses were read while the screen still stood: each goes where it was addressed.
    QWidget* focused = QApplication::focusWidget();
    QWidget* key_target = focused != nullptr ? focused : &app.window();
    switches = 0;
    ends = 0;

    switch (GetParam().presses) {
        case Presses::space_twice:
            QTest::keyClick(control, Qt::Key_Space);
            QTest::keyClick(control, Qt::Key_Space);
            break;
        case Presses::key_twice:
            QTest::keyClick(key_target, key);
            QTest::keyClick(key_target, key);
            break;
        case Presses::click_and_key:
            QTest::mouseClick(control, Qt::LeftButton);
            QTest::keyClick(c.key != 0 ? key_target : control, key);
            break;
    }
    settle();

    if (c.to) {
        EXPECT_EQ(switches, 1);
        EXPECT_EQ(ends, 0);
        EXPECT_EQ(app.navigator().current_kind(), c.to);
    } else {
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(switches, 0);
    }
    if (c.check) {
        c.check(*this);
    }
}

std::vector<LeavingParam> leaving_params() {
    std::vector<LeavingParam> params;
    for (const LeavingCase& c : kLeavingCases) {
        params.push_back({&c, Presses::space_twice});
        if (c.key != 0) {
            params.push_back({&c, Presses::key_twice});
        }
        params.push_back({&c, Presses::click_and_key});
    }
    return params;
}

INSTANTIATE_TEST_SUITE_P(Controls, Leaving, ::testing::ValuesIn(leaving_params()),
                         [](const ::testing::TestParamInfo<LeavingParam>& each) {
                             return leaving_name(each.param);
                         });

}  // namespace
}  // namespace kv
