// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/battle/battle_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVariantAnimation>

#include "rules/battle/battle_replay.h"
#include "rules/core/battle_journal.h"
#include "rules/core/story_record.h"
#include "support/world.h"
#include "ui/battle/battle_tips.h"
#include "ui/battle/enemy_play_view.h"
#include "ui/battle/mana_display.h"
#include "ui/battle/menu_popup_view.h"
#include "ui/battle/refusal_note.h"
#include "ui/battle/turn_order_strip.h"
#include "ui/kit/card_view.h"
#include "ui/kit/character_panel.h"
#include "ui/kit/how_to_play_popup.h"
#include "ui/kit/rich_text_view.h"
#include "ui/kit/settings.h"
#include "ui/kit/sliding_panels.h"
#include "ui/library/card_library.h"

namespace kv {
namespace {

using testing::World;

// A battle screen inside a navigator, as the game shows it, against a chosen enemy.
class BattleScreenTest : public ::testing::Test {
  protected:
    void open(const char* enemy = "Wolf") { open(w.g.characters.enemy_record(enemy)); }
    void open(const Record* enemy) {
        w.g.chosen_enemy = enemy;
        navigator.register_screen(ScreenKind::Battle,
                                  [this](Navigator& n) { return new BattleScreen(n, w.g); });
        navigator.register_screen(ScreenKind::MainMenu, [](Navigator& n) {
            auto* s = new Screen(n);
            s->setObjectName(QStringLiteral("MainMenu"));
            return s;
        });
        navigator.resize(1280, 720);
        navigator.set_end_program_handler([this] { ended = true; });
        ASSERT_TRUE(navigator.switch_to(ScreenKind::Battle));
        navigator.show();
        screen = static_cast<BattleScreen*>(navigator.current());
    }
    // A battle against an enemy of the test's own, slower than every mage.
    void open_against(std::vector<std::string> deck) {
        dummy = {{"char_name", "Dummy"},
                 {"description", "a target"},
                 {"icon", "enemies/tesk-enemy wolf.png"},
                 {"hp_max", 50},
                 {"hp_current", 50},
                 {"ap_max", 4},
                 {"ap_current", 4},
                 {"speed", 1},
                 {"gold", 7},
                 {"deck", std::move(deck)}};
        open(&dummy);
    }
    // Each mage adds 2 red with its bonus actions and ends its turn.
    void pass_mage_turns() {
        while (active().is_mage()) {
            key(Qt::Key_R);
            key(Qt::Key_R);
            key(Qt::Key_E);
        }
    }
    static void set_motion(bool reduced, EnemyPace pace) {
        Preferences p = Settings::current().get();
        p.reduced_motion = reduced;
        p.enemy_pace = pace;
        Settings::current().set(p);
    }

    template <typename T = QPushButton>
    T* find(const char* name) const {
        return screen->findChild<T*>(QString::fromLatin1(name));
    }
    Character& active() { return *screen->engine().active(); }
    void key(Qt::Key k) { QTest::keyClick(&navigator, k); }

    World w;
    Record dummy;
    Navigator navigator;
    BattleScreen* screen = nullptr;
    bool ended = false;
    ScopedPreferences kept_preferences;
};

TEST_F(BattleScreenTest, ShowsEveryElementOfTheBattle) {
    open();
    for (const char* name : {"EndTurn", "Undo", "BluePlus1", "RedPlus1", "YellowPlus1", "Menu"}) {
        QPushButton* b = find(name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_FALSE(b->accessibleName().isEmpty()) << name;
    }
    for (const char* name : {"BattleContainer", "PartyList", "EnemyList", "EnemyCardPlayed",
                             "ManaList", "ActionGrid", "MenuPopup", "TextOutput", "ActiveChar"}) {
        EXPECT_NE(find<QWidget>(name), nullptr) << name;
    }
    EXPECT_EQ(find<QLabel>("ActiveChar")->text(), "Blue Mage - Actions In Hand:");
    ASSERT_EQ(screen->hand_views().size(), 4u);
    EXPECT_EQ(screen->hand_views()[0]->shown_text("Shortcut"), "[H]");
    EXPECT_EQ(screen->hand_views()[3]->shown_text("Shortcut"), "[M]");
    EXPECT_FALSE(find("EndTurn")->isEnabled());
    EXPECT_FALSE(find("Undo")->isEnabled());
    EXPECT_TRUE(find("RedPlus1")->isEnabled());
    EXPECT_FALSE(find<MenuPopupView>("MenuPopup")->isVisible());
    // The party is listed blue, red, yellow.
    auto panels = find<QWidget>("PartyList")->findChildren<CharacterPanel*>();
    ASSERT_EQ(panels.size(), 3);
    EXPECT_EQ(panels[0]->character().mage_color, "blue_mage");
    EXPECT_EQ(panels[2]->character().mage_color, "yellow_mage");
}

TEST_F(BattleScreenTest, BonusClickFlashesItsCounterGreenAndUndoFlashesRed) {
    open();
    ManaCounter* red = screen->mana_counter(ManaColor::red);
    ManaCounter* blue = screen->mana_counter(ManaColor::blue);
    EXPECT_FALSE(red->flashing()) << "a counter already showing 0 does not flash";
    QTest::mouseClick(find("RedPlus1"), Qt::LeftButton);
    EXPECT_EQ(w.g.mana.red, 1);
    EXPECT_EQ(red->shown(), 1);
    EXPECT_TRUE(red->flashing());
    EXPECT_EQ(red->overlay_color().rgb(), QColor(0, 255, 0).rgb());
    const QVariantAnimation* flash = red->flash_motion();
    EXPECT_EQ(flash->duration(), 400) << "0.2 s up and 0.2 s down";
    EXPECT_EQ(flash->keyValueAt(0.5).toDouble(), 0.5);
    EXPECT_EQ(flash->easingCurve().type(), QEasingCurve::Linear);
    EXPECT_FALSE(blue->flashing());
    red->finish_flash();
    EXPECT_TRUE(find("Undo")->isEnabled());
    QTest::mouseClick(find("Undo"), Qt::LeftButton);
    EXPECT_EQ(red->shown(), 0);
    EXPECT_EQ(red->overlay_color().rgb(), QColor(255, 0, 0).rgb());
}

TEST_F(BattleScreenTest, ClickingAnEnabledCardPlaysItAndTheLogShowsIt) {
    open();
    CardView* playable = nullptr;
    for (CardView* view : screen->hand_views()) {
        if (view->isEnabled())
            playable = view;
    }
    ASSERT_NE(playable, nullptr) << "a starting hand always holds an add-mana card or two";
    QTest::mouseClick(playable, Qt::LeftButton, {}, playable->rect().center());
    EXPECT_TRUE(playable->card().played_this_turn);
    EXPECT_FALSE(playable->isEnabled());
    EXPECT_TRUE(find<RichTextView>("TextOutput")->toPlainText().contains("Blue Mage plays card:"));
    EXPECT_EQ(active().ap_current, 1);
}

TEST_F(BattleScreenTest, KeysDriveTheBattleThroughEnabledControlsOnly) {
    open();
    key(Qt::Key_E);  // End Turn is disabled
    EXPECT_EQ(active().char_name, "Blue Mage");
    key(Qt::Key_R);
    key(Qt::Key_Y);
    EXPECT_EQ(w.g.mana, (ManaPool{0, 1, 1}));
    EXPECT_TRUE(find("EndTurn")->isEnabled());
    key(Qt::Key_U);
    EXPECT_EQ(w.g.mana, (ManaPool{0, 1, 0}));
    key(Qt::Key_B);
    key(Qt::Key_Enter);  // the keypad's Enter is not End Turn
    EXPECT_EQ(active().char_name, "Blue Mage");
    key(Qt::Key_Return);
    EXPECT_EQ(active().char_name, "Red Mage");
    EXPECT_EQ(find<QLabel>("ActiveChar")->text(), "Red Mage - Actions In Hand:");
}

TEST_F(BattleScreenTest, ARefusedCardSaysWhyOncePerPressAndItsKeyStillBlocksTheRest) {
    open();
    // The first card costs more blue than there is; the second one is free to play.
    Card& dear = *active().pile_hand[0];
    Card& free = *active().pile_hand[1];
    dear.use_red = dear.use_yellow = 0;
    dear.use_blue = 9;
    free.use_red = free.use_blue = free.use_yellow = 0;
    screen->engine().refresh_ui();
    CardView* view = screen->hand_views()[0];
    ASSERT_EQ(view->look(), CardView::Look::short_of_mana);
    ASSERT_TRUE(screen->hand_views()[1]->isEnabled());
    QSignalSpy refused(view, &CardView::refusal_shown);
    const std::string log = w.g.status_text;

    QTest::keyPress(&navigator, Qt::Key_H);
    EXPECT_EQ(refused.count(), 1);
    // The reason, in a bubble over the card for the player at the keyboard.
    RefusalNote* note = screen->refusal_note();
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(note->text().endsWith(QStringLiteral("needs 9 more blue")))
        << note->text().toStdString();
    // Held: the key repeats and the pointer moves, each an input event the keys act on.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_H, Qt::NoModifier, QStringLiteral("h"), true);
    QApplication::sendEvent(navigator.focusWidget() ? navigator.focusWidget() : &navigator,
                            &repeat);
    QTest::mouseMove(&navigator, QPoint(200, 200));
    QTest::keyPress(&navigator, Qt::Key_J);
    EXPECT_EQ(refused.count(), 1) << "one press, one refusal";
    EXPECT_FALSE(free.played_this_turn) << "a held refused key blocks the keys after it";
    QTest::keyRelease(&navigator, Qt::Key_J);
    QTest::keyRelease(&navigator, Qt::Key_H);
    key(Qt::Key_H);
    EXPECT_EQ(refused.count(), 2) << "a new press";

    QTest::mouseClick(view, Qt::LeftButton, {}, view->rect().center());
    EXPECT_EQ(refused.count(), 3) << "a click on the card";
    EXPECT_EQ(w.g.status_text, log) << "the log stays as the game writes it";
    EXPECT_EQ(active().ap_current, 2);
    EXPECT_TRUE(view->toolTip().endsWith(QStringLiteral("needs 9 more blue")))
        << view->toolTip().toStdString();

    key(Qt::Key_B);  // the battle moves on: the reason may no longer hold
    EXPECT_FALSE(note->isVisible());
}

TEST_F(BattleScreenTest, EscapeOpensTheMenuWhoseKeysThenApply) {
    open();
    key(Qt::Key_Escape);
    auto* popup = find<MenuPopupView>("MenuPopup");
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(popup->back_to_battle()->isVisible());
    EXPECT_FALSE(popup->return_to_town()->isVisible()) << "a single fight";
    EXPECT_TRUE(popup->main_menu()->isVisible());
    key(Qt::Key_R);
    EXPECT_EQ(w.g.mana.red, 0) << "battle keys are off while the menu shows";
    key(Qt::Key_H);
    EXPECT_TRUE(screen->help_popup()->isVisible());
    key(Qt::Key_B);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(screen->help_popup()->isVisible()) << "the help pages stay";
    key(Qt::Key_Escape);
    key(Qt::Key_Q);
    EXPECT_TRUE(ended);
}

// With the menu hidden the battle's keys are the battle's, whatever lies over it.
TEST_F(BattleScreenTest, TheBattlesKeysWorkWhileTheCardLibraryCoversIt) {
    open();
    CharacterPanel* blue = screen->panel_of(active());
    ASSERT_EQ(active().mage_color, "blue_mage");
    QTest::mouseClick(blue->findChild<QPushButton*>("draw"), Qt::LeftButton);
    SlidingPanels::finish_all_slides();
    ASSERT_EQ(screen->card_library()->x(), 0);
    key(Qt::Key_R);
    key(Qt::Key_B);
    QTest::mouseClick(screen->card_library()->back_button(), Qt::LeftButton);
    SlidingPanels::finish_all_slides();
    EXPECT_EQ(w.g.mana, (ManaPool{1, 1, 0}));
    EXPECT_EQ(active().ap_current, 0);
    EXPECT_TRUE(find("EndTurn")->isEnabled());
}

TEST_F(BattleScreenTest, TheBattlesKeysWorkUnderHelpPagesLeftOverTheBattle) {
    open();
    auto* popup = find<MenuPopupView>("MenuPopup");
    HowToPlayPopup* help = screen->help_popup();
    key(Qt::Key_Escape);
    key(Qt::Key_H);
    key(Qt::Key_Escape);  // the menu goes, the help pages stay over the battle
    ASSERT_FALSE(popup->isVisible());
    ASSERT_TRUE(help->isVisible());

    key(Qt::Key_R);
    EXPECT_EQ(w.g.mana.red, 1) << "the red bonus";
    key(Qt::Key_Escape);
    EXPECT_TRUE(popup->isVisible()) << "Escape opens the battle menu";
    EXPECT_TRUE(help->isVisible());
    key(Qt::Key_Escape);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(help->isVisible());

    key(Qt::Key_Y);
    ASSERT_TRUE(find("EndTurn")->isEnabled());
    // Return stays the help pages' own, as in every layer; E ends the turn.
    key(Qt::Key_Return);
    EXPECT_EQ(active().char_name, "Blue Mage");
    key(Qt::Key_E);
    EXPECT_EQ(active().char_name, "Red Mage");
}

TEST_F(BattleScreenTest, MainMenuKeyLeavesTheBattle) {
    open();
    key(Qt::Key_Escape);
    key(Qt::Key_M);
    EXPECT_EQ(navigator.current_kind(), ScreenKind::MainMenu);
}

TEST_F(BattleScreenTest, EnemyTurnWaitsOnTheScreensTimerWithEveryControlOff) {
    open();
    while (active().is_mage()) {
        key(Qt::Key_R);
        key(Qt::Key_R);
        key(Qt::Key_E);
    }
    EXPECT_TRUE(screen->enemy_pause_waiting());
    for (const char* name : {"EndTurn", "Undo", "BluePlus1", "RedPlus1", "YellowPlus1"}) {
        EXPECT_FALSE(find(name)->isEnabled()) << name;
    }
    for (CardView* view : screen->hand_views())
        EXPECT_FALSE(view->isEnabled());
    EXPECT_TRUE(find("Menu")->isEnabled());
    // Run the passes at once instead of waiting out the pauses.
    while (screen->engine().enemy_pass_pending())
        screen->engine().continue_enemy_turn();
    EXPECT_EQ(active().char_name, "Blue Mage");
    EXPECT_EQ(screen->enemy_card_view(), nullptr);
    EXPECT_FALSE(screen->enemy_play()->shown()) << "a mage's turn shows no enemy's play";
}

QRect rect_in(const QWidget* widget, const QWidget* holder) {
    return QRect(widget->mapTo(holder, QPoint(0, 0)), widget->size());
}

TEST_F(BattleScreenTest, EnemysPlayIsShownLargeWithItsTargetForThePauseAndGoneAfter) {
    for (bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        // The pause ends on the next turn of the event loop: no test waits the 1.5 s.
        set_motion(reduced, EnemyPace::instant);
        open_against(std::vector<std::string>(12, "red_basic_attack"));
        pass_mage_turns();  // 6 red in the pool: the enemy attacks with its first pass
        ASSERT_TRUE(screen->enemy_pause_waiting());
        const EnemyPass pass = screen->engine().enemy_pass();
        ASSERT_NE(pass.target, nullptr);

        EnemyPlayView* play = screen->enemy_play();
        ASSERT_TRUE(play->shown());
        CardView* big = play->card_view();
        EXPECT_TRUE(big->isVisible());
        EXPECT_EQ(big->card().card_id, "red_basic_attack");
        EXPECT_GT(big->width(), screen->hand_views()[0]->width()) << "larger than a hand card";
        EXPECT_GT(big->width(), screen->enemy_card_view()->width());
        // Between the enemy and its target, clear of the party and the pool.
        QWidget* container = find<QWidget>("BattleContainer");
        const QRect card = rect_in(big, container);
        EXPECT_TRUE(container->rect().contains(card));
        EXPECT_FALSE(card.intersects(rect_in(find<QWidget>("PartyList"), container)));
        EXPECT_FALSE(card.intersects(rect_in(find<QWidget>("ManaList"), container)));
        EXPECT_FALSE(card.intersects(rect_in(find<QWidget>("EnemyList"), container)));

        // The target is marked, and only the target.
        for (Character* mage : screen->engine().party_in_panel_order()) {
            EXPECT_EQ(screen->panel_of(*mage)->targeted(), mage == pass.target) << mage->char_name;
        }
        // The damage rises over the target's picture, and stands at the top of it at the end.
        RisingNumber* number = play->damage_number();
        ASSERT_NE(number, nullptr);
        EXPECT_TRUE(number->isVisible());
        EXPECT_EQ(number->text(), QStringLiteral("\u2212%1").arg(pass.damage));
        EXPECT_EQ(pass.damage, 4 - std::min(2, pass.target->rp));
        EXPECT_EQ(play->rising(), !reduced);
        play->finish_rising();
        const QRect picture = rect_in(screen->panel_of(*pass.target)->picture(), container);
        EXPECT_NEAR(rect_in(number, container).center().y(), picture.top(), 1);
        EXPECT_NEAR(rect_in(number, container).center().x(), picture.center().x(), 1);

        // The enemy's hand marks the card it played.
        EXPECT_EQ(screen->hand_views()[0]->look(), CardView::Look::played);
        EXPECT_EQ(screen->hand_views()[1]->look(), CardView::Look::greyed);

        // The pauses end; once the turn is over, nothing of it is left on the battle.
        for (int spins = 0; spins < 20 && !active().is_mage(); ++spins)
            QApplication::processEvents();
        ASSERT_TRUE(active().is_mage());
        EXPECT_FALSE(play->shown());
        EXPECT_EQ(play->damage_number(), nullptr);
        EXPECT_TRUE(find<QWidget>("BattleContainer")->findChildren<RisingNumber*>().isEmpty());
        for (Character* mage : screen->engine().party_in_panel_order())
            EXPECT_FALSE(screen->panel_of(*mage)->targeted());
    }
}

TEST_F(BattleScreenTest, EnemysManaCardGoesTowardsThePoolWithNoTarget) {
    set_motion(false, EnemyPace::instant);
    open_against(std::vector<std::string>(12, "add_2_red"));
    pass_mage_turns();
    EnemyPlayView* play = screen->enemy_play();
    ASSERT_TRUE(play->shown());
    EXPECT_EQ(play->card_view()->card().card_id, "add_2_red");
    EXPECT_EQ(play->damage_number(), nullptr);
    for (Character* mage : screen->engine().party_in_panel_order())
        EXPECT_FALSE(screen->panel_of(*mage)->targeted());
}

// The enemy's pause at each pace the player can choose.
struct PaceCase {
    const char* name;
    EnemyPace pace;
    int pause_ms;  // 0: no timer, the next pass on the next turn of the event loop
};

class EnemyPaceTest : public BattleScreenTest, public ::testing::WithParamInterface<PaceCase> {
  protected:
    void SetUp() override {
        kept_preferences.change([this](Preferences& p) { p.enemy_pace = GetParam().pace; });
    }

    void to_enemy_turn() {
        while (active().is_mage()) {
            key(Qt::Key_R);
            key(Qt::Key_R);
            key(Qt::Key_E);
        }
        ASSERT_TRUE(screen->engine().enemy_pass_pending());
    }
    bool pause_timer_running() const {
        return screen->enemy_pause_timer() != nullptr && screen->enemy_pause_timer()->isActive();
    }
};

TEST_P(EnemyPaceTest, EachPassWaitsThePausesOfThePace) {
    open();
    to_enemy_turn();
    const int passes = screen->engine().enemy().ap_max;
    if (GetParam().pause_ms > 0) {
        for (int pass = 1; pass <= passes; ++pass) {
            SCOPED_TRACE(pass);
            ASSERT_TRUE(pause_timer_running());
            EXPECT_EQ(screen->enemy_pause_timer()->interval(), GetParam().pause_ms);
            EXPECT_TRUE(screen->enemy_pause_timer()->isSingleShot());
            EXPECT_EQ(screen->enemy_pause_timer()->timerType(), Qt::PreciseTimer)
                << "to the millisecond, not within 5 %";
            screen->engine().continue_enemy_turn();
        }
    } else {
        // One pass on each turn of the event loop, and no timer waits in between.
        int turns = 0;
        while (screen->engine().enemy_pass_pending() && turns <= passes) {
            EXPECT_FALSE(pause_timer_running());
            QCoreApplication::processEvents();
            ++turns;
        }
        EXPECT_EQ(turns, passes);
        EXPECT_EQ(screen->enemy_pause_timer(), nullptr);
    }
    EXPECT_FALSE(screen->engine().enemy_pass_pending());
    EXPECT_TRUE(active().is_mage()) << "the enemy's turn ended and the next began";
    EXPECT_EQ(screen->enemy_card_view(), nullptr);
}

TEST_P(EnemyPaceTest, APassPendingWhenTheScreenIsLeftNeverRuns) {
    open();
    to_enemy_turn();
    Character& enemy = screen->engine().enemy();
    const int ap = enemy.ap_current;
    const QPointer<QObject> timer = const_cast<QTimer*>(screen->enemy_pause_timer());
    key(Qt::Key_Escape);
    key(Qt::Key_M);
    ASSERT_EQ(navigator.current_kind(), ScreenKind::MainMenu);
    EXPECT_TRUE(timer.isNull()) << "the pause went with the screen";
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(enemy.ap_current, ap) << "no pass ran after the screen was left";
}

INSTANTIATE_TEST_SUITE_P(Paces, EnemyPaceTest,
                         ::testing::Values(PaceCase{"Normal", EnemyPace::normal, 1500},
                                           PaceCase{"Fast", EnemyPace::fast, 500},
                                           PaceCase{"Instant", EnemyPace::instant, 0}),
                         [](const ::testing::TestParamInfo<PaceCase>& pace) {
                             return std::string(pace.param.name);
                         });

// The turn order on show: the round by speed, the one acting marked, the fallen crossed out,
// kept up as the turns pass.
TEST_F(BattleScreenTest, TheTurnOrderStripFollowsTheTurns) {
    set_motion(true, EnemyPace::instant);
    open("Red Bat");
    TurnOrderStrip* strip = screen->turn_order();
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->isVisible());
    auto names = [strip] {
        std::vector<std::string> order;
        for (const TurnOrderStrip::Shown& each : strip->shown()) {
            order.push_back(each.name.toStdString() + " " + std::to_string(each.speed) +
                            (each.acting ? " acting" : "") + (each.fallen ? " fallen" : ""));
        }
        return order;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Blue Mage 9 acting", "Red Mage 7",
                                                 "Yellow Mage 5", "Red Bat 3"}));
    screen->engine().party_in_panel_order()[1]->hp_current = 0;  // Red falls
    key(Qt::Key_R);
    key(Qt::Key_R);
    key(Qt::Key_E);
    EXPECT_EQ(names(), (std::vector<std::string>{"Blue Mage 9", "Red Mage 7 fallen",
                                                 "Yellow Mage 5 acting", "Red Bat 3"}));
    EXPECT_NE(
        strip->accessibleDescription().indexOf(QStringLiteral("Yellow Mage, speed 5, acting")), -1)
        << strip->accessibleDescription().toStdString();
}

// A first battle teaches: one tip at a time, each gone at the next key or click, which still
// does what it does; none comes back, and none shows once the tips are switched off.
TEST_F(BattleScreenTest, TheFirstBattlesTipsGoAtAKeyAndNeverComeBack) {
    kept_preferences.change([](Preferences& p) {
        p.show_tips = true;
        p.tips_seen = 0;
    });
    open("Red Bat");
    QCoreApplication::processEvents();
    BattleTips* tips = screen->tips();
    ASSERT_EQ(tips->shown(), BattleTips::pool);
    EXPECT_TRUE(tips->bubble()->isVisible());
    EXPECT_TRUE(tips->bubble()->testAttribute(Qt::WA_TransparentForMouseEvents));

    key(Qt::Key_R);  // the battle's own key: it acts, and the tip goes
    EXPECT_EQ(w.g.mana.red, 1) << "the tip took nothing from the battle";
    QCoreApplication::processEvents();
    EXPECT_EQ(tips->shown(), BattleTips::costs);
    // A click on the card beneath the tip plays it all the same.
    QTest::mouseClick(find("Undo"), Qt::LeftButton);
    EXPECT_EQ(w.g.mana.red, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(tips->shown(), BattleTips::action_points);
    for (BattleTips::Tip next : {BattleTips::end_turn, BattleTips::leftover_mana}) {
        key(Qt::Key_Shift);
        QCoreApplication::processEvents();
        EXPECT_EQ(tips->shown(), next);
    }
    key(Qt::Key_Shift);
    QCoreApplication::processEvents();
    EXPECT_EQ(tips->shown(), BattleTips::tip_count);
    EXPECT_FALSE(tips->bubble()->isVisible());
    EXPECT_EQ(Settings::current().get().tips_seen, 0b11111);

    // The next battle has nothing more to tell; nor has one with the tips switched off.
    navigator.switch_to(ScreenKind::MainMenu);
    open("Wolf");
    QCoreApplication::processEvents();
    EXPECT_EQ(screen->tips()->shown(), BattleTips::tip_count);
    kept_preferences.change([](Preferences& p) {
        p.show_tips = false;
        p.tips_seen = 0;
    });
    navigator.switch_to(ScreenKind::MainMenu);
    open("Wolf");
    QCoreApplication::processEvents();
    EXPECT_EQ(screen->tips()->shown(), BattleTips::tip_count);
}

TEST_F(BattleScreenTest, VictoryPopupAtEndTurn) {
    open("Red Bat");
    screen->engine().enemy().hp_current = 0;
    key(Qt::Key_R);
    key(Qt::Key_R);
    key(Qt::Key_E);
    auto* popup = find<MenuPopupView>("MenuPopup");
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->findChild<QLabel*>("Title")->text(), "You WIN!");
    EXPECT_EQ(popup->findChild<QLabel*>("SecondaryText")->text(),
              "Your mages each earned 5 gold from defeating the Red Bat.");
    EXPECT_FALSE(popup->back_to_battle()->isVisible());
}

TEST_F(BattleScreenTest, PileButtonOpensTheLibraryOverTheBattleAndBackReturns) {
    open();
    CharacterPanel* blue = screen->panel_of(*w.g.party[1]);
    ASSERT_EQ(blue->character().mage_color, "blue_mage");
    QTest::mouseClick(blue->findChild<QPushButton*>("discard"), Qt::LeftButton);
    CardLibrary* library = screen->card_library();
    ASSERT_NE(library, nullptr);
    SlidingPanels::finish_all_slides();
    EXPECT_EQ(library->x(), 0);
    EXPECT_EQ(find<QWidget>("BattleContainer")->x(), navigator.width());
    navigator.resize(1600, 900);  // the library keeps filling the window
    QApplication::processEvents();
    EXPECT_EQ(library->width(), screen->width());
    EXPECT_EQ(find<QWidget>("BattleContainer")->x(), screen->width());
    QTest::mouseClick(library->back_button(), Qt::LeftButton);
    SlidingPanels::finish_all_slides();
    EXPECT_EQ(find<QWidget>("BattleContainer")->x(), 0);
    EXPECT_EQ(library->x(), -screen->width());
}

// The battle is kept as it was played, and the journal left behind plays it again.
TEST_F(BattleScreenTest, LeavingKeepsTheBattlesJournal) {
    testing::TempFolder folder;
    w.g.data_dir = folder.path();
    open();
    QTest::mouseClick(find("RedPlus1"), Qt::LeftButton);
    QTest::mouseClick(find("Undo"), Qt::LeftButton);
    QTest::mouseClick(find("BluePlus1"), Qt::LeftButton);
    ASSERT_TRUE(navigator.switch_to(ScreenKind::MainMenu));
    auto files = journal_files(journal_folder(folder.path()));
    ASSERT_EQ(files.size(), 1u);
    JournalListing listing = open_journal(w.cards, files.front());
    ASSERT_TRUE(listing.journal) << listing.problem;
    EXPECT_FALSE(listing.over);
    const std::vector<JournalAction> taken = {{JournalAction::Kind::bonus, 0, {}, ManaColor::red},
                                              {JournalAction::Kind::undo, 0, {}, {}},
                                              {JournalAction::Kind::bonus, 0, {}, ManaColor::blue}};
    EXPECT_EQ(listing.journal->actions, taken);
    EXPECT_EQ(listing.journal->enemy_name(), "Wolf");
}

}  // namespace
}  // namespace kv
