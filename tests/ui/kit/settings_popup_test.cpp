// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings popup, as the player reaches it from the main menu, the single-fight screen and
// the town, and works it with the keyboard alone; and the mute key, which works everywhere.
#include "ui/kit/settings_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include "rules/core/game_modes.h"
#include "rules/core/story_record.h"
#include "support/recording_sound_board.h"
#include "support/settle.h"
#include "support/world.h"
#include "ui/battle/battle_screen.h"
#include "ui/frontend/app.h"
#include "ui/kit/how_to_play_popup.h"
#include "ui/kit/input_layers.h"
#include "ui/kit/navigator.h"
#include "ui/kit/sliding_panels.h"

namespace kv {
namespace {

using kv::testing::settle;

using testing::TempFolder;
using testing::World;

// The game's screens in an active window, the player's settings put back afterwards. Keys go
// where the keyboard sends them: to the widget with the focus.
class SettingsPopupTest : public ::testing::Test {
  protected:
    SettingsPopupTest() {
        Settings::current().set(Preferences{});
        w.g.data_dir = folder.path();
        register_frontend_screens(navigator, w.g);
        navigator.set_end_program_handler([this] { ++ends; });
        navigator.resize(1280, 720);
        navigator.show();
        navigator.activateWindow();
        active = QTest::qWaitForWindowActive(&navigator);
    }

    Screen* open(ScreenKind kind) {
        if (kind == ScreenKind::StoryMode) {
            create_story_record(w.g);
        }
        EXPECT_TRUE(navigator.switch_to(kind));
        settle();
        return navigator.current();
    }
    QWidget* target() {
        QWidget* focused = QApplication::focusWidget();
        return focused != nullptr ? focused : &navigator;
    }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(target(), k, modifiers);
        settle();
    }
    QPushButton* settings_button() {
        return navigator.current()->findChild<QPushButton*>(QStringLiteral("Settings"));
    }
    SettingsPopup* popup() { return settings_popup_of(*navigator.current()); }
    bool popup_shown() { return popup() != nullptr && popup()->isVisible(); }
    const Preferences& now() const { return Settings::current().get(); }

    ScopedPreferences kept_preferences;
    World w;
    TempFolder folder;
    Navigator navigator;
    bool active = false;
    int ends = 0;
};

struct Opening {
    const char* name;
    ScreenKind screen;
    bool by_key;  // Ctrl+, rather than a click on the button
};

class OpenSettings : public SettingsPopupTest, public ::testing::WithParamInterface<Opening> {};

TEST_P(OpenSettings, TheButtonAndCtrlCommaOpenThePopupAndEscapeClosesIt) {
    ASSERT_TRUE(active);
    open(GetParam().screen);
    QPushButton* button = settings_button();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->accessibleName(), QStringLiteral("Settings"));
    button->setFocus();
    EXPECT_EQ(popup(), nullptr) << "made the first time it is asked for";

    if (GetParam().by_key) {
        key(Qt::Key_Comma, Qt::ControlModifier);
    } else {
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }
    ASSERT_TRUE(popup_shown());
    EXPECT_EQ(layers::top_modal(navigator.window()), popup());
    EXPECT_EQ(QApplication::focusWidget(), popup()->pace_button(EnemyPace::normal));

    key(Qt::Key_Escape);
    EXPECT_FALSE(popup_shown());
    EXPECT_EQ(ends, 0) << "Escape closed the settings and nothing else";
    EXPECT_EQ(navigator.current_kind(), GetParam().screen);
    EXPECT_EQ(QApplication::focusWidget(), button) << "the focus goes back where it was";
}

INSTANTIATE_TEST_SUITE_P(Screens, OpenSettings,
                         ::testing::Values(Opening{"MainMenuButton", ScreenKind::MainMenu, false},
                                           Opening{"MainMenuKey", ScreenKind::MainMenu, true},
                                           Opening{"SingleFightButton", ScreenKind::Game, false},
                                           Opening{"SingleFightKey", ScreenKind::Game, true},
                                           Opening{"TownButton", ScreenKind::StoryMode, false},
                                           Opening{"TownKey", ScreenKind::StoryMode, true}),
                         [](const ::testing::TestParamInfo<Opening>& opening) {
                             return std::string(opening.param.name);
                         });

// In a battle, which has no Settings button: Ctrl+, is no battle key, and the battle takes no
// key while the settings lie over it. A pace chosen while the enemy waits holds at once.
TEST_F(SettingsPopupTest, InABattleCtrlCommaOpensThemAndANewPaceHoldsFromTheNextPass) {
    ASSERT_TRUE(active);
    ASSERT_TRUE(begin_single_fight(w.g, "Red Bat"));  // slower than every mage
    auto* battle = static_cast<BattleScreen*>(open(ScreenKind::Battle));
    BattleEngine& engine = battle->engine();
    for (int mage = 0; mage < 3; ++mage) {
        ASSERT_TRUE(engine.active()->is_mage());
        key(Qt::Key_Comma, Qt::ControlModifier);
        ASSERT_TRUE(popup_shown());
        EXPECT_EQ(popup()->parentWidget(), battle);
        key(Qt::Key_R);  // the battle's keys wait beneath the settings
        EXPECT_EQ(w.g.mana.red, 0);
        key(Qt::Key_Escape);
        EXPECT_FALSE(popup_shown());
        EXPECT_FALSE(engine.menu_popup().visible) << "Escape closed the settings alone";
        key(Qt::Key_R);
        key(Qt::Key_R);
        key(Qt::Key_E);
        w.g.mana.red = 0;
    }
    ASSERT_FALSE(engine.active()->is_mage());
    ASSERT_TRUE(battle->enemy_pause_waiting());
    ASSERT_NE(battle->enemy_pause_timer(), nullptr);
    EXPECT_EQ(battle->enemy_pause_timer()->interval(), 1500);

    key(Qt::Key_Comma, Qt::ControlModifier);
    ASSERT_TRUE(popup_shown());
    QTest::mouseClick(popup()->pace_button(EnemyPace::fast), Qt::LeftButton);
    ASSERT_TRUE(battle->enemy_pause_timer()->isActive());
    EXPECT_LE(battle->enemy_pause_timer()->remainingTime(), 500) << "the pause under way";
    const int ap = engine.enemy().ap_current;
    QTest::mouseClick(popup()->pace_button(EnemyPace::instant), Qt::LeftButton);
    EXPECT_FALSE(battle->enemy_pause_timer()->isActive());
    QApplication::processEvents();
    EXPECT_LT(engine.enemy().ap_current, ap) << "the next pass ran without waiting";
}

TEST_F(SettingsPopupTest, CtrlCommaDoesNothingWhileAPopupIsOnTop) {
    ASSERT_TRUE(active);
    open(ScreenKind::MainMenu);
    QTest::mouseClick(navigator.current()->findChild<QPushButton*>(QStringLiteral("HowToPlay")),
                      Qt::LeftButton);
    settle();
    auto* help = navigator.current()->findChild<HowToPlayPopup*>();
    ASSERT_TRUE(help->isVisible());
    key(Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_FALSE(popup_shown());
    EXPECT_EQ(layers::top_modal(navigator.window()), help);
}

TEST_F(SettingsPopupTest, EveryControlWorksFromTheKeyboardAndTakesEffectAtOnce) {
    ASSERT_TRUE(active);
    open(ScreenKind::Game);
    key(Qt::Key_Comma, Qt::ControlModifier);
    ASSERT_TRUE(popup_shown());
    SettingsPopup& p = *popup();

    // Tab visits every control in reading order, and comes round again.
    const std::vector<QWidget*> stops = {p.pace_button(EnemyPace::normal),
                                         p.pace_button(EnemyPace::fast),
                                         p.pace_button(EnemyPace::instant),
                                         p.reduced_motion_box(),
                                         p.volume_slider(),
                                         p.mute_box(),
                                         p.show_odds_box(),
                                         p.show_tips_box(),
                                         p.close_button()};
    for (std::size_t i = 1; i <= stops.size(); ++i) {
        key(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), stops[i % stops.size()]) << "stop " << i;
    }
    for (QWidget* stop : stops) {
        EXPECT_FALSE(stop->accessibleName().isEmpty()) << stop->objectName().toStdString();
    }

    // The arrows move along the pace's choices; Space takes one, and only one is taken.
    key(Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), p.pace_button(EnemyPace::fast));
    key(Qt::Key_Right);
    EXPECT_EQ(now().enemy_pace, EnemyPace::normal) << "moving on takes nothing";
    key(Qt::Key_Space);
    EXPECT_EQ(now().enemy_pace, EnemyPace::instant);
    EXPECT_EQ(enemy_pause_ms(now().enemy_pace), 0);
    key(Qt::Key_Space);
    for (EnemyPace pace : {EnemyPace::normal, EnemyPace::fast, EnemyPace::instant}) {
        EXPECT_EQ(p.pace_button(pace)->isChecked(), pace == EnemyPace::instant);
    }

    key(Qt::Key_Tab);
    key(Qt::Key_Space);
    EXPECT_TRUE(now().reduced_motion);
    EXPECT_EQ(motion_ms(350), 0) << "at once";

    // The slider takes the arrows itself: a step of 5 each.
    key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), p.volume_slider());
    key(Qt::Key_Left);
    key(Qt::Key_Left);
    EXPECT_EQ(now().volume, 70);
    key(Qt::Key_End);
    EXPECT_EQ(now().volume, 100);

    key(Qt::Key_Tab);
    key(Qt::Key_Space);
    EXPECT_TRUE(now().muted);
    key(Qt::Key_Tab);
    key(Qt::Key_Space);
    EXPECT_TRUE(now().show_odds);
    key(Qt::Key_Tab);
    key(Qt::Key_Space);
    EXPECT_FALSE(now().show_tips) << "the tips switched off";

    // Kept: a new popup, as on the next start, shows the same choices.
    key(Qt::Key_Tab);
    key(Qt::Key_Return);
    EXPECT_FALSE(popup_shown());
    SettingsPopup fresh(navigator.current());
    EXPECT_TRUE(fresh.pace_button(EnemyPace::instant)->isChecked());
    EXPECT_TRUE(fresh.reduced_motion_box()->isChecked());
    EXPECT_EQ(fresh.volume_slider()->value(), 100);
    EXPECT_TRUE(fresh.mute_box()->isChecked());
    EXPECT_TRUE(fresh.show_odds_box()->isChecked());
    EXPECT_FALSE(fresh.show_tips_box()->isChecked());
    EXPECT_EQ(ends, 0);
}

TEST_F(SettingsPopupTest, ShowsAChangeMadeElsewhereWhileItIsOpen) {
    open(ScreenKind::MainMenu);
    QTest::mouseClick(settings_button(), Qt::LeftButton);
    settle();
    ASSERT_TRUE(popup_shown());
    Preferences p = now();
    p.muted = true;
    p.volume = 35;
    Settings::current().set(p);
    EXPECT_TRUE(popup()->mute_box()->isChecked());
    EXPECT_EQ(popup()->volume_slider()->value(), 35);
    EXPECT_EQ(now().volume, 35) << "showing the change changed nothing back";
}

// Moving the volume plays a short sound at the new level, so the player hears what was chosen;
// it moves in steps of 5 however it is moved.
TEST_F(SettingsPopupTest, TheVolumeMovesInStepsOfFiveAndIsHeardAtItsNewLevel) {
    open(ScreenKind::MainMenu);
    QTest::mouseClick(settings_button(), Qt::LeftButton);
    settle();
    ASSERT_TRUE(popup_shown());
    QSlider* volume = popup()->volume_slider();
    volume->setFocus(Qt::TabFocusReason);
    testing::RecordingSoundBoard board;
    ASSERT_EQ(now().volume, 80);

    key(Qt::Key_PageUp);
    EXPECT_EQ(now().volume, 85);
    EXPECT_EQ(board.played.size(), 1u) << "one preview";
    EXPECT_NEAR(board.level, sound_level(85), 1e-9) << "heard at the new level";
    key(Qt::Key_Left);
    EXPECT_EQ(now().volume, 80);
    EXPECT_EQ(board.played.size(), 2u);

    // Dragged, the level follows in steps, and is heard once the slider is let go.
    volume->setSliderDown(true);
    volume->setValue(37);
    volume->setValue(43);
    EXPECT_EQ(now().volume, 45);
    EXPECT_EQ(volume->value(), 45);
    EXPECT_EQ(board.played.size(), 2u) << "nothing while dragging";
    volume->setSliderDown(false);
    ASSERT_EQ(board.played.size(), 3u);
    EXPECT_NEAR(board.level, sound_level(45), 1e-9);

    // Muted, the preview is silent too.
    Preferences p = now();
    p.muted = true;
    Settings::current().set(p);
    key(Qt::Key_PageDown);
    EXPECT_EQ(now().volume, 40);
    EXPECT_EQ(board.played.size(), 3u);
}

// The mute key on the game's own window, over each screen and whatever lies on top of it.
TEST(MuteKey, F8TurnsTheSoundOffAndOnAgainEverywhere) {
    const Preferences before = Settings::current().get();
    Settings::current().set(Preferences{});
    World world;
    TempFolder folder;
    world.g.data_dir = folder.path();
    App app(world.g);
    app.navigator().set_end_program_handler([] {});
    app.start(ScreenKind::Game);
    app.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app.window()));

    auto press_f8 = [&app] {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused != nullptr ? focused : &app.window(), Qt::Key_F8);
        QApplication::processEvents();
    };
    press_f8();
    EXPECT_TRUE(Settings::current().get().muted) << "single fight";
    press_f8();
    EXPECT_FALSE(Settings::current().get().muted);

    // Over a popup, and in a battle, where keys are read as held: F8 is none of the battle's.
    QTest::mouseClick(app.navigator().current()->findChild<QPushButton*>("Settings"),
                      Qt::LeftButton);
    press_f8();
    EXPECT_TRUE(Settings::current().get().muted) << "settings popup";
    EXPECT_TRUE(settings_popup_of(*app.navigator().current())->mute_box()->isChecked());
    Settings::current().set(Preferences{});

    world.g.chosen_enemy = world.g.characters.enemy_record("Wolf");
    ASSERT_TRUE(app.navigator().switch_to(ScreenKind::Battle));
    QApplication::processEvents();
    auto* battle = qobject_cast<BattleScreen*>(app.navigator().current());
    ASSERT_NE(battle, nullptr);
    const ManaPool pool = world.g.mana;
    const int ap = battle->engine().active()->ap_current;
    press_f8();
    EXPECT_TRUE(Settings::current().get().muted) << "battle";
    EXPECT_EQ(world.g.mana, pool);
    EXPECT_EQ(battle->engine().active()->ap_current, ap) << "the battle took no action";

    Settings::current().set(before);
}

}  // namespace
}  // namespace kv
