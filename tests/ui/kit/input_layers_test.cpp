// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Input goes only where the player can see and click: Tab, keys and clicks reach the layer
// on top of each screen and nothing beneath it or resting off to a side; the battle's keys
// follow exactly the keys held.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QKeySequence>
#include <QPushButton>
#include <QTest>

#include "rules/battle/battle_engine.h"
#include "rules/core/card.h"
#include "rules/core/character.h"
#include "rules/core/record.h"
#include "rules/core/story_record.h"
#include "support/settle.h"
#include "support/world.h"
#include "ui/battle/battle_screen.h"
#include "ui/battle/menu_popup_view.h"
#include "ui/frontend/app.h"
#include "ui/frontend/main_menu.h"
#include "ui/frontend/single_fight_screen.h"
#include "ui/kit/application.h"
#include "ui/kit/card_view.h"
#include "ui/kit/character_panel.h"
#include "ui/kit/how_to_play_popup.h"
#include "ui/kit/input_layers.h"
#include "ui/kit/load_save_popup.h"
#include "ui/kit/navigator.h"
#include "ui/kit/sliding_panels.h"
#include "ui/kit/style.h"
#include "ui/kit/theme.h"
#include "ui/library/card_library.h"
#include "ui/story/shop_panel.h"
#include "ui/story/statistics_popup.h"
#include "ui/story/town_screen.h"

namespace kv {
namespace {

using kv::testing::settle;

using testing::TempFolder;
using testing::World;

// The part of `widget` that its window shows: its rectangle cut by every parent's.
QRect seen_rect(const QWidget* widget) {
    const QWidget* window = widget->window();
    QRect seen(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (const QWidget* up = widget->parentWidget(); up != nullptr; up = up->parentWidget()) {
        seen &= QRect(up->mapTo(window, QPoint(0, 0)), up->size());
    }
    return seen;
}

std::string describe(const QWidget* widget) {
    if (widget == nullptr) {
        return "nothing";
    }
    std::string text = widget->metaObject()->className();
    text += "#" + widget->objectName().toStdString();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        text += " \"" + button->text().toStdString() + "\"";
    }
    for (const QWidget* up = widget->parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (!up->objectName().isEmpty()) {
            text += " < " + up->objectName().toStdString();
        }
    }
    return text;
}

// Every screen of the game on one navigator, in an active window, its slots in a folder of
// their own. Keys go where the keyboard sends them: to the widget with the focus.
class LayersTest : public ::testing::Test {
  public:
    LayersTest() {
        w.g.data_dir = folder.path();
        register_frontend_screens(navigator, w.g);
        navigator.set_end_program_handler([this] { ++ends; });
        navigator.resize(1280, 720);
        navigator.show();
        navigator.activateWindow();
        active = QTest::qWaitForWindowActive(&navigator);
    }

    QWidget* target() {
        QWidget* focused = QApplication::focusWidget();
        return focused != nullptr ? focused : &navigator;
    }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(target(), k, modifiers);
        settle();
    }
    void down(Qt::Key k) { QTest::keyPress(target(), k); }
    void up(Qt::Key k) { QTest::keyRelease(target(), k); }
    void tab(int times) {
        for (int i = 0; i < times; ++i) {
            key(Qt::Key_Tab);
        }
    }

    template <class T = QAbstractButton>
    T* shown(const QString& name, QWidget* root = nullptr) {
        if (root == nullptr) {
            root = navigator.current();
        }
        for (T* each : root->findChildren<T*>(name)) {
            if (each->isVisible()) {
                return each;
            }
        }
        ADD_FAILURE() << name.toStdString() << " is not shown";
        return nullptr;
    }
    void click(QAbstractButton* button) {
        if (button == nullptr) {
            return;
        }
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }
    void click(const char* name, QWidget* root = nullptr) {
        click(shown(QString::fromLatin1(name), root));
    }

    template <class T>
    T* current() const {
        return qobject_cast<T*>(navigator.current());
    }

    TownScreen& town() {
        if (current<TownScreen>() == nullptr) {
            EXPECT_TRUE(navigator.switch_to(ScreenKind::StoryMode));
            settle();
        }
        return *current<TownScreen>();
    }
    CharacterPanel* town_panel(int mage) { return town().mage_panels()[mage]; }
    ShopPanel& shop_for(int mage) {
        click("ShopButton", town_panel(mage));
        return *town().shop();
    }
    BattleScreen& battle(const char* enemy = "Wolf") {
        w.g.chosen_enemy = w.g.characters.enemy_record(enemy);
        w.g.story_mode_active = false;
        EXPECT_TRUE(navigator.switch_to(ScreenKind::Battle));
        settle();
        return *current<BattleScreen>();
    }
    MainMenu& main_menu() {
        EXPECT_TRUE(navigator.switch_to(ScreenKind::MainMenu));
        settle();
        return *current<MainMenu>();
    }

    World w;
    TempFolder folder;
    Navigator navigator;
    int ends = 0;
    bool active = false;
};

// --- the Tab walk ---------------------------------------------------------------------------

// One screen with its layers opened as a player opens them.
struct Scene {
    const char* name;
    std::function<void(LayersTest&)> open;
};

class TabWalk : public LayersTest, public ::testing::WithParamInterface<Scene> {
  protected:
    void walk() {
        ASSERT_TRUE(active);
        GetParam().open(*this);
        QWidget* window = navigator.window();
        QWidget* top = layers::top_modal(window);
        QWidget* scope = top != nullptr ? top : navigator.current();
        if (top != nullptr) {
            ASSERT_NE(QApplication::focusWidget(), nullptr)
                << "a layer takes the focus as it opens";
            EXPECT_TRUE(top->isAncestorOf(QApplication::focusWidget()))
                << describe(QApplication::focusWidget());
        }
        key(Qt::Key_Tab);
        QWidget* start = QApplication::focusWidget();
        ASSERT_NE(start, nullptr);
        std::set<QWidget*> reached;
        for (int step = 0; step < 2000; ++step) {
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr) << "step " << step;
            EXPECT_TRUE(focused->isVisible() && !seen_rect(focused).isEmpty())
                << describe(focused) << " has the focus but cannot be seen";
            EXPECT_TRUE(layers::takes_input(focused))
                << describe(focused) << " has the focus beneath " << describe(top);
            reached.insert(focused);
            key(Qt::Key_Tab);
            if (QApplication::focusWidget() == start) {
                break;
            }
        }
        EXPECT_EQ(QApplication::focusWidget(), start) << "Tab comes round to where it began";
        // Every button the player can click on the layer is a stop on the way.
        for (QAbstractButton* button : scope->findChildren<QAbstractButton*>()) {
            if (button->isVisible() && button->isEnabled() &&
                !button->testAttribute(Qt::WA_TransparentForMouseEvents) &&
                button->property("inert").toBool() == false && layers::takes_input(button) &&
                !seen_rect(button).isEmpty()) {
                EXPECT_TRUE(reached.count(button) != 0) << describe(button) << " is no Tab stop";
            }
        }
    }
};

TEST_P(TabWalk, EveryStopIsSeenAndOnTheTopLayer) {
    walk();
}

const Scene kScenes[] = {
    {"MainMenu", [](LayersTest& t) { t.main_menu(); }},
    {"MainMenuLibrary",
     [](LayersTest& t) {
         t.main_menu();
         t.click("CardLibrary");
     }},
    {"MainMenuHelp",
     [](LayersTest& t) {
         t.main_menu();
         t.click("HowToPlay");
     }},
    {"ChooserNewGame",
     [](LayersTest& t) {
         t.main_menu();
         t.click("NewGame");
     }},
    {"ChooserOverwrite",
     [](LayersTest& t) {
         t.main_menu();
         t.click("NewGame");
         t.click("SaveSlot0");
     }},
    {"ChooserNames",
     [](LayersTest& t) {
         t.main_menu();
         t.click("NewGame");
         t.click("SaveSlot0");
         t.click("Confirm");
     }},
    {"MainMenuSettings",
     [](LayersTest& t) {
         t.main_menu();
         t.click("Settings");
     }},
    {"SingleFight",
     [](LayersTest& t) {
         EXPECT_TRUE(t.navigator.switch_to(ScreenKind::Game));
         settle();
     }},
    {"SingleFightSettings",
     [](LayersTest& t) {
         EXPECT_TRUE(t.navigator.switch_to(ScreenKind::Game));
         settle();
         t.click("Settings");
     }},
    {"Town", [](LayersTest& t) { t.town(); }},
    {"TownStatistics",
     [](LayersTest& t) {
         t.town();
         t.click("Stats");
     }},
    {"TownHelp",
     [](LayersTest& t) {
         t.town();
         t.click("Help");
     }},
    {"TownSettings",
     [](LayersTest& t) {
         t.town();
         t.click("Settings");
     }},
    {"TownQuitQuestion",
     [](LayersTest& t) {
         t.town();
         t.click("Quit");
     }},
    {"TownLibrary", [](LayersTest& t) { t.click("ViewDeckButton", t.town_panel(1)); }},
    {"TownDeckEditor",
     [](LayersTest& t) {
         t.click("ViewDeckButton", t.town_panel(1));
         t.click("editdeck_button");
     }},
    {"Shop", [](LayersTest& t) { t.shop_for(0); }},
    {"ShopPurchase",
     [](LayersTest& t) {
         ShopPanel& shop = t.shop_for(0);
         t.click(shop.add_mana_for_sale().front());
     }},
    {"ShopUpgrade",
     [](LayersTest& t) {
         ShopPanel& shop = t.shop_for(0);
         t.click(shop.upgrade_buttons().front());
     }},
    {"ShopSelling",
     [](LayersTest& t) {
         ShopPanel& shop = t.shop_for(0);
         t.click("SellCardsButton", &shop);
     }},
    {"ShopLibrary",
     [](LayersTest& t) {
         ShopPanel& shop = t.shop_for(0);
         t.click("ViewDeckButton", &shop);
     }},
    {"Battle", [](LayersTest& t) { t.battle(); }},
    {"BattleMenu",
     [](LayersTest& t) {
         t.battle();
         t.key(Qt::Key_Escape);
     }},
    {"BattleMenuHelp",
     [](LayersTest& t) {
         t.battle();
         t.key(Qt::Key_Escape);
         t.key(Qt::Key_H);
     }},
    {"BattleLibrary",
     [](LayersTest& t) {
         BattleScreen& screen = t.battle();
         t.click("deck", screen.panel_of(*screen.engine().party_in_panel_order().front()));
     }},
};

INSTANTIATE_TEST_SUITE_P(Screens, TabWalk, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<Scene>& scene) {
                             return std::string(scene.param.name);
                         });

// --- the faults a keyboard found --------------------------------------------------------------

// The shop's own library rests beside the shop once the shop is left; its Edit Deck must not
// reach the shopper the shop has let go of.
TEST_F(LayersTest, NoKeyReachesTheLibraryOfAShopThatWasLeft) {
    ASSERT_TRUE(active);
    ShopPanel& shop = shop_for(0);
    click("ViewDeckButton", &shop);
    click(shop.card_library()->back_button());
    click(shop.back_button());
    tab(4);
    key(Qt::Key_Space);
    EXPECT_EQ(navigator.current_kind(), ScreenKind::StoryMode);
    EXPECT_FALSE(shop.card_library()->isVisible());
    EXPECT_EQ(shop.card_library()->current_character(), nullptr);
    shop.card_library()->on_edit_deck_pressed();  // even called directly, nothing is left to edit
    EXPECT_EQ(shop.card_library()->findChild<QWidget*>(QStringLiteral("EditDeck"))->isVisible(),
              false);
}

TEST_F(LayersTest, AShopQuestionKeepsTheFocusAndEndsAsCancelWhenTheShopIsLeft) {
    ASSERT_TRUE(active);
    ShopPanel& shop = shop_for(0);
    MageRecord& red = *w.g.story_mode_details.mage("red_mage");
    CardView* blue_card = nullptr;
    for (CardView* view : shop.add_mana_for_sale()) {
        if (view->card().card_id == "add_1_blue") {
            blue_card = view;
        }
    }
    ASSERT_NE(blue_card, nullptr);
    click(blue_card);
    QWidget* dialog = shop.findChild<QWidget*>(QStringLiteral("ConfirmDialog"));
    ASSERT_TRUE(dialog->isVisible());
    for (int i = 0; i < 8; ++i) {
        key(Qt::Key_Tab);
        EXPECT_TRUE(dialog->isAncestorOf(QApplication::focusWidget()))
            << describe(QApplication::focusWidget());
    }
    key(Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    // Out of the shop, and back in for another mage.
    click(shop.back_button());
    shop_for(1);
    EXPECT_FALSE(dialog->isVisible());
    const long long gold = red.gold;
    const long long rp = red.rp;
    QPushButton* red_power = nullptr;
    for (QPushButton* button : shop.upgrade_buttons()) {
        if (button->text().contains(QStringLiteral("Red Power"))) {
            red_power = button;
        }
    }
    ASSERT_NE(red_power, nullptr);
    click(red_power);
    ASSERT_TRUE(dialog->isVisible());
    key(Qt::Key_Return);  // the question's own answer: yes
    EXPECT_EQ(red.rp, rp + 1);
    EXPECT_LT(red.gold, gold);
    for (const auto& id : red.sideboard) {
        EXPECT_NE(id, "add_1_blue");
    }
}

TEST_F(LayersTest, AShopQuestionOpenWhenTheShopIsEmptiedEndsAsCancel) {
    ASSERT_TRUE(active);
    ShopPanel& shop = shop_for(0);
    click(shop.add_mana_for_sale().front());
    QWidget* dialog = shop.findChild<QWidget*>(QStringLiteral("ConfirmDialog"));
    ASSERT_TRUE(dialog->isVisible());
    const StoryRecord before = w.g.story_mode_details;
    Character red_mage(*w.g.story_mode_details.mage("red_mage"), w.cards, w.g.rng);
    shop.setup_with_character(red_mage);
    EXPECT_FALSE(dialog->isVisibleTo(&shop));
    EXPECT_EQ(w.g.story_mode_details, before);
}

TEST_F(LayersTest, TheTownRestingBesideTheShopTakesNoTab) {
    ASSERT_TRUE(active);
    ShopPanel& shop = shop_for(0);
    for (int i = 0; i < 40; ++i) {
        key(Qt::Key_Tab);
        EXPECT_TRUE(shop.isAncestorOf(QApplication::focusWidget()))
            << describe(QApplication::focusWidget());
    }
    EXPECT_FALSE(town().story_container()->isVisible());
    EXPECT_EQ(navigator.current_kind(), ScreenKind::StoryMode);
}

TEST_F(LayersTest, PopupsOverTheTownKeepTheirTabAndCloseWithEscape) {
    ASSERT_TRUE(active);
    TownScreen& screen = town();
    for (const char* opener : {"Stats", "Help"}) {
        QAbstractButton* button = shown(QString::fromLatin1(opener));
        button->setFocus();
        key(Qt::Key_Space);
        QWidget* popup = layers::top_modal(navigator.window());
        ASSERT_NE(popup, nullptr) << opener;
        for (int i = 0; i < 30; ++i) {
            key(Qt::Key_Tab);
            EXPECT_TRUE(popup->isAncestorOf(QApplication::focusWidget())) << opener;
        }
        key(Qt::Key_Escape);
        EXPECT_FALSE(popup->isVisible()) << opener;
        EXPECT_EQ(QApplication::focusWidget(), button) << "the focus goes back to " << opener;
    }
    EXPECT_FALSE(screen.stats_popup()->isVisible());
}

TEST_F(LayersTest, TheTownQuestionTakesEscapeAsCancelAndReturnAsItsAnswer) {
    ASSERT_TRUE(active);
    town();
    w.g.chosen_save_slot_index = 0;
    click("SaveGame");
    QWidget* dialog = town().confirm_dialog();
    ASSERT_TRUE(dialog->isVisible());
    key(Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    click("Quit");
    key(Qt::Key_Return);  // "Save and Quit"
    EXPECT_EQ(ends, 1);
}

// The help pages left over the battle keep Tab and the clicks; the battle's letters stay the
// battle's, as its menu is hidden.
TEST_F(LayersTest, TheHelpOverTheBattleKeepsTabAndClicksButNotTheBattlesLetters) {
    ASSERT_TRUE(active);
    BattleScreen& screen = battle();
    key(Qt::Key_Escape);
    key(Qt::Key_H);
    ASSERT_TRUE(screen.help_popup()->isVisible());
    key(Qt::Key_Escape);  // the menu's cancel: the menu closes, the help stays
    EXPECT_FALSE(screen.menu_popup_view()->isVisible());
    ASSERT_TRUE(screen.help_popup()->isVisible());
    for (int i = 0; i < 12; ++i) {
        key(Qt::Key_Tab);
        EXPECT_TRUE(screen.help_popup()->isAncestorOf(QApplication::focusWidget()))
            << describe(QApplication::focusWidget());
    }
    const Character& mage = *screen.engine().active();
    QWidget* bonus = screen.findChild<QWidget*>(QStringLiteral("BluePlus1"));
    QTest::mouseClick(bonus, Qt::LeftButton, {}, bonus->rect().center());
    EXPECT_EQ(w.g.mana.blue, 0) << "no click reaches the battle beneath the help";
    key(Qt::Key_R);
    EXPECT_EQ(w.g.mana.red, 1);
    EXPECT_EQ(mage.ap_current, 1);
    EXPECT_TRUE(screen.help_popup()->isVisible());
}

// Ctrl+M and Ctrl+B over the battle menu are not its Main Menu and Back to Battle, however
// the keys are let go; Q alone is still its Quit.
TEST_F(LayersTest, ChordsOverTheBattleMenuAreNotItsLetters) {
    ASSERT_TRUE(active);
    BattleScreen& screen = battle();
    key(Qt::Key_Escape);
    ASSERT_TRUE(screen.menu_popup_view()->isVisible());
    for (Qt::Key letter : {Qt::Key_M, Qt::Key_B}) {
        SCOPED_TRACE(QKeySequence(letter).toString().toStdString());
        down(Qt::Key_Control);
        down(letter);
        up(Qt::Key_Control);
        QTest::mouseMove(screen.menu_popup_view());
        up(letter);
        settle();
        EXPECT_EQ(current<BattleScreen>(), &screen);
        EXPECT_TRUE(screen.menu_popup_view()->isVisible());
        key(letter, Qt::ControlModifier);
        EXPECT_EQ(current<BattleScreen>(), &screen);
        EXPECT_TRUE(screen.menu_popup_view()->isVisible());
    }
    EXPECT_EQ(ends, 0);
    key(Qt::Key_Q);
    EXPECT_EQ(ends, 1);
}

TEST_F(LayersTest, TheBattleMenuButtonsAreTabStopsAndTheFirstTakesTheFocus) {
    ASSERT_TRUE(active);
    BattleScreen& screen = battle();
    key(Qt::Key_Escape);
    MenuPopupView* menu = screen.menu_popup_view();
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), menu->back_to_battle());
    key(Qt::Key_Tab);
    EXPECT_TRUE(menu->isAncestorOf(QApplication::focusWidget()));
}

// The card library covers the battle: Tab goes round the library alone, while the battle's
// keys still play the battle beneath it.
TEST_F(LayersTest, TheCardLibraryOverTheBattleTakesTabAndLeavesTheBattlesKeys) {
    ASSERT_TRUE(active);
    BattleScreen& screen = battle();
    click("deck", screen.panel_of(*screen.engine().party_in_panel_order().front()));
    ASSERT_EQ(screen.card_library()->x(), 0);
    for (int i = 0; i < 12; ++i) {
        key(Qt::Key_Tab);
        EXPECT_TRUE(screen.card_library()->isAncestorOf(QApplication::focusWidget()))
            << describe(QApplication::focusWidget());
    }
    const int ap = screen.engine().active()->ap_current;
    key(Qt::Key_R);
    EXPECT_EQ(screen.engine().active()->ap_current, ap - 1);
    key(Qt::Key_Escape);
    EXPECT_TRUE(screen.menu_popup_view()->isVisible());
}

// --- focus that a player can see ----------------------------------------------------------

TEST_F(LayersTest, ArrowsMoveThroughTheTilesByRowAndColumn) {
    ASSERT_TRUE(active);
    ASSERT_TRUE(navigator.switch_to(ScreenKind::Game));
    settle();
    const auto& tiles = current<SingleFightScreen>()->enemy_buttons();
    ASSERT_GE(tiles.size(), 6u);
    QWidget* first = tiles.front();
    first->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Right);
    QWidget* right = QApplication::focusWidget();
    EXPECT_EQ(right->y(), first->y()) << "Right stays in the row";
    EXPECT_GT(right->x(), first->x());
    key(Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), first);
    key(Qt::Key_Down);
    QWidget* below = QApplication::focusWidget();
    EXPECT_GT(below->y(), first->y()) << "Down goes a row down";
    EXPECT_EQ(below->x(), first->x()) << "in the same column";
    key(Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), first);
}

// How many pixels of a picture are, near enough, the colour of the keyboard's ring.
int focus_pixels(const QImage& image) {
    const QColor ring = style::color(theme::focus);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - ring.red()) + std::abs(c.green() - ring.green()) +
                    std::abs(c.blue() - ring.blue()) <
                30) {
                ++count;
            }
        }
    }
    return count;
}

TEST_F(LayersTest, TheFocusRingIsDrawnOnlyForTheFocusAndNotForHover) {
    ASSERT_TRUE(active);
    ASSERT_TRUE(navigator.switch_to(ScreenKind::Game));
    settle();
    const auto& tiles = current<SingleFightScreen>()->enemy_buttons();
    ASSERT_GE(tiles.size(), 2u);
    QWidget* tile = tiles[1];
    tiles[0]->setFocus(Qt::TabFocusReason);
    QTest::mouseMove(tile);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), tile->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(tile, &enter);
    EXPECT_EQ(focus_pixels(tile->grab().toImage()), 0) << "hover alone draws no focus ring";
    tile->setFocus(Qt::TabFocusReason);
    settle();
    EXPECT_GT(focus_pixels(tile->grab().toImage()), 40) << "the focused tile is ringed";
}

// --- held keys --------------------------------------------------------------------------------

// Raw presses and releases, as a keyboard sends them, each with what the battle stands at
// after it: the active mage, its AP and the red mana.
struct Step {
    char what;  // 'd' key down, 'u' key up, 'v' the mouse moves
    Qt::Key key;
    const char* mage;
    int ap;
    int red;
};

struct Rollover {
    const char* name;
    std::vector<Step> steps;
};

class HeldKeys : public LayersTest, public ::testing::WithParamInterface<Rollover> {};

TEST_P(HeldKeys, TheBattleActsOnTheKeysHeldAtEachEvent) {
    ASSERT_TRUE(active);
    BattleScreen& screen = battle();
    int index = 0;
    for (const Step& step : GetParam().steps) {
        if (step.what == 'd') {
            down(step.key);
        } else if (step.what == 'u') {
            up(step.key);
        } else {
            QTest::mouseMove(screen.findChild<QWidget*>(QStringLiteral("TextOutput")));
        }
        const Character& active_mage = *screen.engine().active();
        EXPECT_EQ(active_mage.char_name, step.mage) << "after step " << index;
        EXPECT_EQ(active_mage.ap_current, step.ap) << "after step " << index;
        EXPECT_EQ(w.g.mana.red, step.red) << "after step " << index;
        ++index;
    }
    EXPECT_TRUE(Application::instance()->held_keys().empty());
}

const Rollover kRollovers[] = {
    {"RollFromRedToYellow",
     {{'d', Qt::Key_R, "Blue Mage", 1, 1},
      {'d', Qt::Key_Y, "Blue Mage", 0, 2},
      {'u', Qt::Key_R, "Blue Mage", 0, 2},
      {'u', Qt::Key_Y, "Blue Mage", 0, 2}}},
    {"TapWhileHoldingThenEndTurn",
     {{'d', Qt::Key_R, "Blue Mage", 1, 1},
      {'d', Qt::Key_B, "Blue Mage", 0, 2},
      {'u', Qt::Key_B, "Blue Mage", 0, 2},
      {'u', Qt::Key_R, "Blue Mage", 0, 2},
      {'d', Qt::Key_E, "Red Mage", 2, 2},
      {'u', Qt::Key_E, "Red Mage", 2, 2},
      {'v', Qt::Key_unknown, "Red Mage", 2, 2},
      {'d', Qt::Key_U, "Red Mage", 2, 2},
      {'u', Qt::Key_U, "Red Mage", 2, 2}}},
    {"ADeadEndTurnBlocksUntilLetGo",
     {{'d', Qt::Key_E, "Blue Mage", 2, 0},
      {'d', Qt::Key_R, "Blue Mage", 2, 0},
      {'u', Qt::Key_E, "Blue Mage", 1, 1},
      {'u', Qt::Key_R, "Blue Mage", 1, 1},
      {'d', Qt::Key_U, "Blue Mage", 2, 0},
      {'u', Qt::Key_U, "Blue Mage", 2, 0},
      {'d', Qt::Key_R, "Blue Mage", 1, 1},
      {'u', Qt::Key_R, "Blue Mage", 1, 1}}},
    {"ReturnBlocksLikeE",
     {{'d', Qt::Key_Return, "Blue Mage", 2, 0},
      {'d', Qt::Key_R, "Blue Mage", 2, 0},
      {'u', Qt::Key_Return, "Blue Mage", 1, 1},
      {'u', Qt::Key_R, "Blue Mage", 1, 1}}},
    // A letter pressed with Ctrl or Alt is part of a chord for the window, never the
    // battle's letter, also once the modifier is let go first.
    {"ControlWithALetterIsNoBattleKey",
     {{'d', Qt::Key_Control, "Blue Mage", 2, 0},
      {'d', Qt::Key_R, "Blue Mage", 2, 0},
      {'u', Qt::Key_Control, "Blue Mage", 2, 0},
      {'v', Qt::Key_unknown, "Blue Mage", 2, 0},
      {'u', Qt::Key_R, "Blue Mage", 2, 0},
      {'d', Qt::Key_R, "Blue Mage", 1, 1},
      {'u', Qt::Key_R, "Blue Mage", 1, 1}}},
    {"AltWithALetterIsNoBattleKey",
     {{'d', Qt::Key_Alt, "Blue Mage", 2, 0},
      {'d', Qt::Key_R, "Blue Mage", 2, 0},
      {'u', Qt::Key_R, "Blue Mage", 2, 0},
      {'u', Qt::Key_Alt, "Blue Mage", 2, 0}}},
    {"ControlDownStopsALetterHeldBefore",
     {{'d', Qt::Key_R, "Blue Mage", 1, 1},
      {'d', Qt::Key_Control, "Blue Mage", 1, 1},
      {'v', Qt::Key_unknown, "Blue Mage", 1, 1},
      {'u', Qt::Key_Control, "Blue Mage", 0, 2},
      {'u', Qt::Key_R, "Blue Mage", 0, 2}}},
};

INSTANTIATE_TEST_SUITE_P(Sequences, HeldKeys, ::testing::ValuesIn(kRollovers),
                         [](const ::testing::TestParamInfo<Rollover>& rollover) {
                             return std::string(rollover.param.name);
                         });

}  // namespace
}  // namespace kv
