// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/battle/hint_control.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

#include "rules/battle/advisor.h"
#include "rules/core/character.h"
#include "rules/core/game_modes.h"
#include "rules/core/story_record.h"
#include "support/advisor.h"
#include "support/world.h"
#include "ui/battle/battle_odds.h"
#include "ui/battle/battle_screen.h"
#include "ui/kit/card_view.h"
#include "ui/kit/character_panel.h"
#include "ui/kit/odds_text.h"
#include "ui/kit/sliding_panels.h"

namespace kv {
namespace {

using testing::OddsShown;
using testing::run_sliced_work;
using testing::World;

// The search's own answer for the battle as it stands, run to its end at once.
Advice advice_for(const BattleEngine& engine) {
    TurnSearch search(engine);
    while (!search.run_slice(std::numeric_limits<int>::max())) {
    }
    return search.advice();
}

Odds odds_for(const BattleEngine& engine) {
    OddsEstimate estimate(engine);
    while (!estimate.run_slice(std::numeric_limits<int>::max())) {
    }
    return estimate.odds();
}

// Everything of the game a hint could touch, written out: the story record, every
// combatant's piles in their order, hit points, action points and played marks, the pool,
// the turn, the undo list, the log, the console and the next numbers of the generator.
std::string game_state(const World& w) {
    std::ostringstream out;
    const Globals& g = w.g;
    out << Record(g.story_mode_details).dump() << '\n';
    for (const auto& who : g.turn_order) {
        out << who->char_name << " hp " << who->hp_current << " ap " << who->ap_current << '\n';
        const std::pair<const char*, const std::vector<Card*>*> piles[] = {
            {"deck", &who->pile_deck},
            {"hand", &who->pile_hand},
            {"draw", &who->pile_draw},
            {"discard", &who->pile_discard},
            {"sideboard", &who->pile_sideboard}};
        for (const auto& [name, pile] : piles) {
            out << ' ' << name << ':';
            for (const Card* card : *pile) {
                out << ' ' << card->card_id << (card->played_this_turn ? "*" : "")
                    << (card->disabled ? "-" : "");
            }
            out << '\n';
        }
    }
    out << "mana " << g.mana.blue << ' ' << g.mana.red << ' ' << g.mana.yellow << '\n';
    out << "turn " << g.current_turn_index << " actions " << g.current_turn_completed_actions.size()
        << '\n';
    out << g.status_text << '\n' << w.console_text() << '\n';
    Rng next = g.rng;
    for (int i = 0; i < 8; ++i) {
        out << next.below(1u << 30) << ' ';
    }
    return out.str();
}

// A battle screen shown in a navigator, as the game shows it.
class HintTest : public ::testing::Test {
  public:
    HintTest() {
        navigator.register_screen(ScreenKind::Battle,
                                  [this](Navigator& n) { return new BattleScreen(n, w.g); });
        navigator.register_screen(ScreenKind::MainMenu, [](Navigator& n) { return new Screen(n); });
        navigator.set_end_program_handler([] {});
        navigator.resize(1280, 720);
        navigator.show();
    }

    void open(const char* enemy = "Wolf") {
        if (!w.g.story_mode_active) {
            ASSERT_TRUE(begin_single_fight(w.g, enemy));
        }
        ASSERT_TRUE(navigator.switch_to(ScreenKind::Battle));
        screen = qobject_cast<BattleScreen*>(navigator.current());
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(mage_active()) << "the battle opens on a mage's turn";
    }

    BattleEngine& engine() { return screen->engine(); }
    HintControl& hint() { return *screen->hint(); }
    QPushButton* button(const char* name) {
        return screen->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    bool mage_active() {
        const Character* active = engine().active();
        return active != nullptr && active->is_mage();
    }
    void key(Qt::Key k) {
        QTest::keyClick(&navigator, k);
        SlidingPanels::finish_all_slides();
    }
    void click(QWidget* control) {
        ASSERT_NE(control, nullptr);
        QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    }
    CardView* playable_card() {
        for (CardView* view : screen->hand_views()) {
            if (view->isEnabled()) {
                return view;
            }
        }
        return nullptr;
    }
    // The control the player presses for the action.
    QWidget* control_for(const MageAction& action) {
        switch (action.kind) {
            case MageAction::Kind::hand_card:
                for (CardView* view : screen->hand_views()) {
                    if (&view->card() == engine().active()->pile_hand.at(action.hand_index)) {
                        return view;
                    }
                }
                return nullptr;
            case MageAction::Kind::bonus:
                return button(action.color == ManaColor::blue  ? "BluePlus1"
                              : action.color == ManaColor::red ? "RedPlus1"
                                                               : "YellowPlus1");
            case MageAction::Kind::end_turn:
                return button("EndTurn");
        }
        return nullptr;
    }
    // Spends the active mage's points on bonus actions and ends its turn, until the enemy's
    // turn has begun.
    void reach_enemy_turn() {
        for (int turn = 0; turn < 3 && mage_active(); ++turn) {
            while (engine().controls().bonus) {
                engine().bonus_action(ManaColor::red);
            }
            engine().press_end_turn();
        }
        ASSERT_FALSE(mage_active());
    }

    World w;
    Navigator navigator;
    BattleScreen* screen = nullptr;
};

// --- what a hint lights ----------------------------------------------------------------------

struct Position {
    const char* name;
    std::function<void(HintTest&)> reach;
};

void PrintTo(const Position& position, std::ostream* out) {
    *out << position.name;
}

class HintLights : public HintTest, public ::testing::WithParamInterface<Position> {};

TEST_P(HintLights, TheHintKeyLightsTheAdvisorsFirstActionWithItsChance) {
    open();
    GetParam().reach(*this);
    const Advice expected = advice_for(engine());
    ASSERT_FALSE(expected.sequence.empty());

    key(Qt::Key_I);
    EXPECT_TRUE(hint().searching()) << "the search runs on the event loop, not in the key press";
    EXPECT_TRUE(button("Hint")->text().contains(QStringLiteral("%")))
        << button("Hint")->text().toStdString();
    EXPECT_EQ(hint().lit(), nullptr);
    ASSERT_TRUE(run_sliced_work());

    QWidget* lit = hint().lit();
    ASSERT_NE(lit, nullptr);
    EXPECT_EQ(lit, control_for(expected.sequence.front()));
    EXPECT_TRUE(lit->isEnabled());
    EXPECT_EQ(hint().suggestion(), expected.sequence);
    ASSERT_NE(hint().marker(), nullptr);
    EXPECT_TRUE(hint().marker()->isVisible());
    EXPECT_EQ(hint().marker()->geometry(), lit->geometry());
    EXPECT_EQ(hint().marker()->badge().toStdString(),
              percent_text(expected.win_chance).toStdString());
    // The tooltip names the whole turn, in order.
    const QString told = button("Hint")->toolTip();
    int from = 0;
    for (const MageAction& action : expected.sequence) {
        const QString step = QString::fromStdString(describe(action, engine()));
        const int at = told.indexOf(step, from);
        EXPECT_GE(at, from) << step.toStdString() << " in " << told.toStdString();
        from = at + 1;
    }
    EXPECT_EQ(button("Hint")->text().toStdString(), "Hint [I]");
}

const Position kPositions[] = {
    {"FreshTurn", [](HintTest&) {}},
    {"AfterABonusAction", [](HintTest& t) { t.key(Qt::Key_R); }},
    {"EveryPointSpent",
     [](HintTest& t) {
         while (t.engine().controls().bonus) {
             t.key(Qt::Key_Y);
         }
     }},
    {"SecondMageTurn",
     [](HintTest& t) {
         while (t.engine().controls().bonus) {
             t.key(Qt::Key_B);
         }
         t.key(Qt::Key_E);
         ASSERT_TRUE(t.mage_active());
     }},
};

INSTANTIATE_TEST_SUITE_P(Positions, HintLights, ::testing::ValuesIn(kPositions),
                         [](const ::testing::TestParamInfo<Position>& p) {
                             return std::string(p.param.name);
                         });

TEST_F(HintTest, AHintLeavesTheGameExactlyAsItWas) {
    const OddsShown odds;
    create_story_record(w.g);
    ASSERT_TRUE(begin_story_battle(w.g, "Wolf"));
    open();
    key(Qt::Key_R);
    ASSERT_TRUE(run_sliced_work());
    const std::string before = game_state(w);

    key(Qt::Key_I);
    ASSERT_TRUE(run_sliced_work());
    ASSERT_NE(hint().lit(), nullptr);
    EXPECT_EQ(game_state(w), before);
}

// --- what puts a hint out --------------------------------------------------------------------

struct Input {
    const char* name;
    std::function<void(HintTest&)> prepare;  // before the hint
    std::function<void(HintTest&)> act;      // the input that changes the battle
};

struct Cancel {
    Input input;
    bool during_search;  // else once the hint is shown
};

void PrintTo(const Cancel& cancel, std::ostream* out) {
    *out << cancel.input.name << (cancel.during_search ? " during the search" : " once shown");
}

class HintGoesOut : public HintTest, public ::testing::WithParamInterface<Cancel> {};

TEST_P(HintGoesOut, AnInputThatChangesTheBattleEndsTheHintForGood) {
    open();
    const Input& input = GetParam().input;
    input.prepare(*this);
    key(Qt::Key_I);
    if (GetParam().during_search) {
        for (int slice = 0; slice < 3; ++slice) {
            QApplication::processEvents();
        }
        ASSERT_TRUE(hint().searching()) << "the search is still under way";
    } else {
        ASSERT_TRUE(run_sliced_work());
        ASSERT_NE(hint().lit(), nullptr);
    }

    input.act(*this);
    EXPECT_FALSE(hint().searching());
    ASSERT_TRUE(run_sliced_work());
    EXPECT_EQ(hint().lit(), nullptr);
    EXPECT_TRUE(hint().suggestion().empty());
    EXPECT_FALSE(hint().marker()->isVisible());
    EXPECT_EQ(button("Hint")->text().toStdString(), "Hint [I]");
}

const Input kInputs[] = {
    {"RedBonusKey", [](HintTest&) {}, [](HintTest& t) { t.key(Qt::Key_R); }},
    {"BlueBonusClick", [](HintTest&) {}, [](HintTest& t) { t.click(t.button("BluePlus1")); }},
    {"CardClick", [](HintTest&) {}, [](HintTest& t) { t.click(t.playable_card()); }},
    {"UndoKey", [](HintTest& t) { t.key(Qt::Key_Y); }, [](HintTest& t) { t.key(Qt::Key_U); }},
};

std::vector<Cancel> cancels() {
    std::vector<Cancel> all;
    for (const Input& input : kInputs) {
        all.push_back({input, true});
        all.push_back({input, false});
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Inputs, HintGoesOut, ::testing::ValuesIn(cancels()),
                         [](const ::testing::TestParamInfo<Cancel>& p) {
                             return std::string(p.param.input.name) +
                                    (p.param.during_search ? "DuringTheSearch" : "OnceShown");
                         });

// --- when the hint key does nothing ----------------------------------------------------------

struct Cover {
    const char* name;
    std::function<void(HintTest&)> open;
};

void PrintTo(const Cover& cover, std::ostream* out) {
    *out << cover.name;
}

class HintKeyIgnored : public HintTest, public ::testing::WithParamInterface<Cover> {};

TEST_P(HintKeyIgnored, TheHintKeyStartsNoSearch) {
    open();
    GetParam().open(*this);
    key(Qt::Key_I);
    EXPECT_FALSE(hint().searching());
    ASSERT_TRUE(run_sliced_work());
    EXPECT_EQ(hint().lit(), nullptr);
}

const Cover kCovers[] = {
    {"BattleMenu", [](HintTest& t) { t.key(Qt::Key_Escape); }},
    {"HelpOverTheMenu",
     [](HintTest& t) {
         t.key(Qt::Key_Escape);
         t.key(Qt::Key_H);
     }},
    {"CardLibrary",
     [](HintTest& t) {
         t.click(t.screen->panel_of(*t.engine().party_in_panel_order().front())
                     ->findChild<QWidget*>(QStringLiteral("deck")));
         SlidingPanels::finish_all_slides();
     }},
    {"EnemysTurn",
     [](HintTest& t) {
         t.reach_enemy_turn();
         EXPECT_FALSE(t.button("Hint")->isEnabled());
     }},
    {"BattleWon",
     [](HintTest& t) {
         t.engine().enemy().hp_current = 0;
         while (t.engine().controls().bonus) {
             t.key(Qt::Key_R);
         }
         t.key(Qt::Key_E);
         t.key(Qt::Key_Escape);  // the victory popup closed, the last mage's turn stands
         ASSERT_TRUE(t.engine().is_over());
         EXPECT_FALSE(t.button("Hint")->isEnabled());
     }},
};

INSTANTIATE_TEST_SUITE_P(Covers, HintKeyIgnored, ::testing::ValuesIn(kCovers),
                         [](const ::testing::TestParamInfo<Cover>& p) {
                             return std::string(p.param.name);
                         });

TEST_F(HintTest, AHeldHintKeyAsksOnceAndTheButtonAsksLikeIt) {
    open();
    QTest::keyPress(&navigator, Qt::Key_I);
    ASSERT_TRUE(run_sliced_work());
    ASSERT_NE(hint().lit(), nullptr);
    // An action while the key is still held puts the hint out; the key's repeats and the
    // other input that follows ask nothing more.
    key(Qt::Key_R);
    ASSERT_EQ(hint().lit(), nullptr);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_I, Qt::NoModifier, QStringLiteral("i"), true);
    QApplication::sendEvent(&navigator, &repeat);
    QTest::mouseMove(&navigator, QPoint(20, 20));
    EXPECT_FALSE(hint().searching());
    QTest::keyRelease(&navigator, Qt::Key_I);
    ASSERT_TRUE(run_sliced_work());
    EXPECT_EQ(hint().lit(), nullptr);

    click(button("Hint"));
    EXPECT_TRUE(hint().searching());
    ASSERT_TRUE(run_sliced_work());
    EXPECT_EQ(hint().lit(), control_for(advice_for(engine()).sequence.front()));
}

TEST_F(HintTest, TheHintButtonIsATabStopNamedForReadersAndOffInTheEnemysTurn) {
    open();
    QPushButton* hint_button = button("Hint");
    ASSERT_NE(hint_button, nullptr);
    EXPECT_EQ(hint_button->accessibleName(), "Hint");
    EXPECT_TRUE(hint_button->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(hint_button->isEnabled());
    reach_enemy_turn();
    EXPECT_FALSE(hint_button->isEnabled());
    while (!mage_active()) {
        engine().continue_enemy_turn();
    }
    EXPECT_TRUE(hint_button->isEnabled()) << "the next mage's turn";
}

// --- the chance to win beside the enemy ------------------------------------------------------

TEST_F(HintTest, TheOddsFollowTheOptionAndEveryChangeOfTheBattle) {
    OddsShown odds(false);
    open();
    BattleOdds* label = screen->odds();
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->isVisible());
    EXPECT_FALSE(label->estimating());

    odds.set(true);
    EXPECT_TRUE(label->isVisible());
    ASSERT_TRUE(run_sliced_work());
    EXPECT_EQ(label->text().toStdString(),
              chance_to_win_text(odds_for(engine()).win_chance).toStdString());

    // After an action, and after the enemy's turn.
    key(Qt::Key_R);
    EXPECT_TRUE(label->estimating());
    ASSERT_TRUE(run_sliced_work());
    EXPECT_EQ(label->text().toStdString(),
              chance_to_win_text(odds_for(engine()).win_chance).toStdString());
    reach_enemy_turn();
    while (!mage_active() && !engine().is_over()) {
        engine().continue_enemy_turn();
    }
    ASSERT_TRUE(run_sliced_work());
    EXPECT_EQ(label->text().toStdString(),
              chance_to_win_text(odds_for(engine()).win_chance).toStdString());

    key(Qt::Key_B);
    odds.set(false);
    EXPECT_FALSE(label->isVisible());
    EXPECT_FALSE(label->estimating()) << "an estimate nobody sees stops";
}

}  // namespace
}  // namespace kv
