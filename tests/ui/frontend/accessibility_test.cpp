// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every screen and popup of the game, walked as a player opens them: each control on show
// must have a name a screen reader can speak, and at the smallest, the first and the largest
// window every control must lie inside its screen, clear of the buttons beside it, with room
// for its caption, and keep its look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

#include "rules/core/card.h"
#include "rules/core/character.h"
#include "rules/core/globals.h"
#include "rules/core/save_slots.h"
#include "rules/core/story_record.h"
#include "support/advisor.h"
#include "support/settle.h"
#include "support/world.h"
#include "ui/battle/battle_screen.h"
#include "ui/battle/enemy_play_view.h"
#include "ui/battle/hint_control.h"
#include "ui/battle/menu_popup_view.h"
#include "ui/battle/refusal_note.h"
#include "ui/frontend/app.h"
#include "ui/frontend/main_menu.h"
#include "ui/frontend/single_fight_screen.h"
#include "ui/kit/card_view.h"
#include "ui/kit/character_panel.h"
#include "ui/kit/elided_label.h"
#include "ui/kit/how_to_play_popup.h"
#include "ui/kit/hp_bar.h"
#include "ui/kit/load_save_popup.h"
#include "ui/kit/navigator.h"
#include "ui/kit/panel_controls.h"
#include "ui/kit/sliding_panels.h"
#include "ui/kit/style.h"
#include "ui/kit/theme.h"
#include "ui/library/card_library.h"
#include "ui/library/deck_editor_panel.h"
#include "ui/story/shop_panel.h"
#include "ui/story/statistics_popup.h"
#include "ui/story/town_screen.h"

namespace kv {
namespace {

using kv::testing::settle;

using testing::OddsShown;
using testing::run_sliced_work;
using testing::TempFolder;
using testing::World;

// "QPushButton#Close in HowToPlayCard < HowToPlayPopup < MainMenu"
std::string describe(const QWidget* widget) {
    auto name_of = [](const QObject* object) {
        return object->objectName().isEmpty()
                   ? QString::fromLatin1(object->metaObject()->className())
                   : object->objectName();
    };
    QString text = QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char('#') +
                   widget->objectName();
    QStringList chain;
    for (const QWidget* up = widget->parentWidget(); up != nullptr; up = up->parentWidget()) {
        chain << name_of(up);
    }
    if (!chain.isEmpty()) {
        text += QStringLiteral(" in ") + chain.join(QStringLiteral(" < "));
    }
    return text.toStdString();
}

// A control the player works with.
bool interactive(const QWidget* widget) {
    return qobject_cast<const QAbstractButton*>(widget) != nullptr ||
           qobject_cast<const QLineEdit*>(widget) != nullptr ||
           qobject_cast<const QAbstractItemView*>(widget) != nullptr ||
           qobject_cast<const QTextBrowser*>(widget) != nullptr;
}

// What a screen reader says for the control: its accessible name, or a button's text.
QString spoken_name(const QWidget* widget) {
    QString name = widget->accessibleName();
    if (name.trimmed().isEmpty()) {
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            name = button->text();
        }
    }
    return name;
}

// Readable: some letters once the bracketed key hints ("[H]") are taken away.
bool readable(const QString& name) {
    static const QRegularExpression hints(QStringLiteral("\\[[^\\]]*\\]"));
    QString words = name;
    words.remove(hints);
    for (QChar c : words) {
        if (c.isLetter()) {
            return true;
        }
    }
    return false;
}

// A panel resting off the window (a sliding panel at -W or +W) or anything on it.
bool off_stage(const QWidget* widget, const QWidget* screen) {
    for (const QWidget* up = widget; up != nullptr && up != screen; up = up->parentWidget()) {
        const QWidget* parent = up->parentWidget();
        if (parent != nullptr && up->size() == parent->size() && up->x() != 0) {
            return true;
        }
    }
    return false;
}

// Inside a scrolling area's viewport, where lying beyond the edge is what scrolling is for.
bool scrolled_content(const QWidget* widget, const QWidget* screen) {
    for (const QWidget* up = widget->parentWidget(); up != nullptr && up != screen;
         up = up->parentWidget()) {
        const auto* area = qobject_cast<const QAbstractScrollArea*>(up->parentWidget());
        if (area != nullptr && area->viewport() == up) {
            return true;
        }
    }
    return false;
}

// The room a push button leaves its caption: inside its border and padding, beside its icon.
QRect text_room(const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    if (!button->icon().isNull()) {
        room.setLeft(room.left() + button->iconSize().width() + 4);
    }
    return room;
}

// The size a text takes on one line per line break.
QSize text_size(const QFontMetrics& metrics, const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines) {
        width = std::max(width, metrics.horizontalAdvance(line));
    }
    return QSize(width, metrics.height() * static_cast<int>(lines.size()));
}

// The WCAG contrast ratio of two opaque colours, 1 to 21.
double contrast(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor qcolor(theme::Rgb c) {
    return QColor(c.r, c.g, c.b);
}

// A fixture with every screen on one navigator and the slot files in a folder of their own.
class GameWalk : public ::testing::Test {
  protected:
    GameWalk() {
        w.g.data_dir = folder.path();
        register_frontend_screens(navigator, w.g);
        navigator.set_end_program_handler([] {});
        navigator.resize(1280, 720);
        navigator.show();
    }

    Screen* open(ScreenKind kind) {
        EXPECT_TRUE(navigator.switch_to(kind));
        settle();
        return navigator.current();
    }

    template <class T>
    T* current() const {
        return qobject_cast<T*>(navigator.current());
    }

    // Presses a visible control by its name under `root` (the screen shown by default).
    template <class T = QAbstractButton>
    void press(const QString& name, const QWidget* root = nullptr) {
        if (root == nullptr) {
            root = navigator.current();
        }
        T* found = nullptr;
        for (T* each : root->findChildren<T*>(name)) {
            if (each->isVisible() && !off_stage(each, navigator.current())) {
                found = each;
            }
        }
        ASSERT_NE(found, nullptr) << name.toStdString() << " is not on screen";
        ASSERT_TRUE(found->isEnabled()) << name.toStdString();
        QTest::mouseClick(found, Qt::LeftButton);
        settle();
    }

    void click(QAbstractButton* button) {
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }

    void key(Qt::Key k) {
        QTest::keyClick(&navigator, k);
        settle();
    }

    // A story saved in slot 2, so that the chooser shows a full slot beside free ones and
    // asks before overwriting it; then no story is loaded.
    void save_a_story_in_slot_2() {
        create_story_record(w.g);
        w.g.chosen_save_slot_index = 2;
        ASSERT_TRUE(setup_save_slots(w.g));
        ASSERT_EQ(save_story(w.g, 1767000000).outcome, SaveOutcome::saved);
        w.g.story_mode_details = StoryRecord();
        w.g.chosen_save_slot_index.reset();
    }

    // The single fight against `enemy`, begun from the single-fight screen shown and waited
    // on to the party's first turn; null when no battle began.
    BattleScreen* fight(const QString& enemy) {
        press<PortraitButton>(enemy);
        auto* battle = current<BattleScreen>();
        if (battle != nullptr) {
            while (battle->engine().enemy_pass_pending()) {
                battle->engine().continue_enemy_turn();
            }
            settle();
        }
        return battle;
    }

    // A hint over the battle, with the odds shown beside the enemy, while `check` looks.
    void with_a_hint(BattleScreen& battle, const std::function<void()>& check) {
        const OddsShown odds;
        key(Qt::Key_I);
        ASSERT_TRUE(run_sliced_work());
        ASSERT_NE(battle.hint()->lit(), nullptr);
        check();
    }

    // Records every visible control of the screen shown whose name a reader cannot speak.
    void check_names(const char* where) {
        QWidget* screen = navigator.current();
        ASSERT_NE(screen, nullptr) << where;
        for (QWidget* widget : screen->findChildren<QWidget*>()) {
            if (!widget->isVisible() || !interactive(widget)) {
                continue;
            }
            const QString name = spoken_name(widget);
            if (!readable(name)) {
                unnamed.insert(describe(widget) + " reads \"" + name.toStdString() + "\" (" +
                               where + ")");
            }
        }
        ++views_checked;
    }

    World w;
    TempFolder folder;
    Navigator navigator;
    std::set<std::string> unnamed;
    int views_checked = 0;
};

std::string listing(const std::set<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += "\n  " + line;
    }
    return text;
}

class Accessibility : public GameWalk {
  protected:
    // The help pages of a holder, shown, every page turned, then closed.
    void walk_help(HowToPlayPopup* help, const char* where) {
        ASSERT_NE(help, nullptr) << where;
        ASSERT_TRUE(help->isVisible()) << where;
        check_names(where);
        for (int page = 1; page < help->page_count(); ++page) {
            QTest::mouseClick(help->next_button(), Qt::LeftButton);
            check_names(where);
        }
        click(help->close_button());
    }
};

TEST_F(Accessibility, EveryControlOnEveryScreenHasAReadableName) {
    ASSERT_NO_FATAL_FAILURE(save_a_story_in_slot_2());

    // The main menu, its help, its card library and its chooser in both modes.
    auto* menu = qobject_cast<MainMenu*>(open(ScreenKind::MainMenu));
    ASSERT_NE(menu, nullptr);
    check_names("main menu");
    press(QStringLiteral("Settings"));
    check_names("settings");
    press(QStringLiteral("CloseSettings"));
    press(QStringLiteral("HowToPlay"));
    walk_help(menu->how_to_play(), "main menu help");
    settle();
    press(QStringLiteral("CardLibrary"));
    check_names("main menu card library");
    auto* library = qobject_cast<CardLibrary*>(menu->card_library());
    ASSERT_NE(library, nullptr);
    click(library->help_button());
    walk_help(library->help_popup(), "card library help");
    settle();
    click(library->back_button());
    press(QStringLiteral("LoadGame"));
    check_names("chooser, load mode");
    auto* chooser = menu->findChild<LoadSavePopup*>();
    ASSERT_NE(chooser, nullptr);
    click(chooser->close_button());
    press(QStringLiteral("NewGame"));
    check_names("chooser, new-game mode");
    click(chooser->slot(2));
    check_names("chooser, overwrite confirmation");
    click(chooser->confirm_button());
    check_names("chooser, naming dialog");
    click(chooser->close_button());

    // The single-fight screen and a battle from it, with its menu, help and card library.
    open(ScreenKind::Game);
    check_names("single-fight screen");
    BattleScreen* battle = fight(QStringLiteral("Red Bat"));
    ASSERT_NE(battle, nullptr);
    check_names("battle");
    ASSERT_NO_FATAL_FAILURE(
        with_a_hint(*battle, [this] { check_names("battle, a hint and the odds shown"); }));
    key(Qt::Key_Escape);
    check_names("battle menu");
    click(battle->menu_popup_view()->help());
    walk_help(battle->help_popup(), "battle help");
    settle();
    click(battle->menu_popup_view()->back_to_battle());
    Character* blue = battle->engine().party_in_panel_order().front();
    press(QStringLiteral("deck"), battle->panel_of(*blue));
    check_names("battle card library");
    click(battle->card_library()->back_button());

    // A story: the town, its popups, a mage's deck and its editor, the shop.
    create_story_record(w.g);
    w.g.story_mode_details.mage("red_mage")->gold = 500;
    auto* town = qobject_cast<TownScreen*>(open(ScreenKind::StoryMode));
    ASSERT_NE(town, nullptr);
    check_names("town");
    press(QStringLiteral("Stats"));
    check_names("statistics");
    press(QStringLiteral("RawData"));
    check_names("statistics, raw");
    press(QStringLiteral("CloseStats"));
    press(QStringLiteral("Help"));
    walk_help(town->how_to_play(), "town help");
    settle();
    press(QStringLiteral("MainMenu"));
    check_names("town, leave confirmation");
    press(QStringLiteral("Cancel"), town->confirm_dialog());
    press(QStringLiteral("RenameButton"), town->mage_panels()[0]);
    check_names("town, rename");
    press(QStringLiteral("CancelButton"), town->mage_panels()[0]);

    press(QStringLiteral("ViewDeckButton"), town->mage_panels()[0]);
    check_names("town card library");
    click(town->card_library()->editdeck_button());
    DeckEditorPanel* editor = town->card_library()->deck_editor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->isVisible());
    ASSERT_FALSE(editor->deck_grid()->shown_cards().empty());
    click(editor->deck_grid()->shown_cards().front());
    check_names("deck editor, a card selected");
    click(editor->cancel_button());
    click(town->card_library()->back_button());

    press(QStringLiteral("ShopButton"), town->mage_panels()[1]);
    ShopPanel* shop = town->shop();
    check_names("shop");
    ASSERT_FALSE(shop->add_mana_for_sale().empty());
    click(shop->add_mana_for_sale().front());
    check_names("shop, purchase confirmation");
    press(QStringLiteral("PurchaseCardToSideboard"), shop);
    ASSERT_FALSE(shop->upgrade_buttons().empty());
    click(shop->upgrade_buttons().front());
    check_names("shop, upgrade confirmation");
    press(QStringLiteral("CancelSale"), shop);
    press(QStringLiteral("SellCardsButton"), shop);
    check_names("shop, selling");
    ASSERT_FALSE(shop->cards_to_sell().empty());
    click(shop->cards_to_sell().front());
    check_names("shop, sale confirmation");
    press(QStringLiteral("CancelSale"), shop);
    press(QStringLiteral("BackToShop"), shop);
    press(QStringLiteral("ViewDeckButton"), shop);
    check_names("shop card library");
    click(shop->card_library()->back_button());
    click(shop->back_button());

    // A story battle: its end-of-battle popup offers the town.
    press<LadderButton>(QStringLiteral("Red Bat"));
    battle = current<BattleScreen>();
    ASSERT_NE(battle, nullptr);
    battle->engine().enemy().hp_current = 0;
    battle->engine().check_for_game_over();
    settle();
    check_names("story battle, victory popup");

    EXPECT_GE(views_checked, 20);
    EXPECT_TRUE(unnamed.empty()) << unnamed.size()
                                 << " controls a screen reader cannot name:" << listing(unnamed);
}

// The buttons every mage panel repeats say whose they are, by the mage's name as it stands;
// a card in hand says the key that plays it.
TEST_F(GameWalk, RepeatedButtonsSayWhoseTheyAreAndHandCardsTheirKeys) {
    create_story_record(w.g);
    auto* town = qobject_cast<TownScreen*>(open(ScreenKind::StoryMode));
    ASSERT_NE(town, nullptr);
    auto spoken = [](QWidget* panel, const char* button) {
        auto* found = panel->findChild<QPushButton*>(QLatin1String(button));
        return found != nullptr ? found->accessibleName() : QStringLiteral("no such button");
    };
    const struct {
        const char* button;
        const char* name;
    } town_buttons[] = {
        {"RenameButton", "Rename %1"},
        {"ViewDeckButton", "View Deck of %1"},
        {"ShopButton", "Shop for %1"},
    };
    const char* const mages[] = {"Blue Mage", "Red Mage", "Yellow Mage"};
    for (int i = 0; i < 3; ++i) {
        for (const auto& b : town_buttons) {
            EXPECT_EQ(spoken(town->mage_panels()[static_cast<std::size_t>(i)], b.button),
                      QString::fromLatin1(b.name).arg(QLatin1String(mages[i])));
        }
    }

    CharacterPanel* blue = town->mage_panels()[0];
    press(QStringLiteral("RenameButton"), blue);
    auto* entry = blue->findChild<QLineEdit*>(QStringLiteral("NameEntry"));
    ASSERT_NE(entry, nullptr);
    entry->setText(QStringLiteral("Seren"));
    press(QStringLiteral("SaveButton"), blue);
    for (const auto& b : town_buttons) {
        EXPECT_EQ(spoken(blue, b.button), QString::fromLatin1(b.name).arg(QStringLiteral("Seren")));
    }
    EXPECT_EQ(spoken(town->mage_panels()[1], "RenameButton"), QStringLiteral("Rename Red Mage"));

    press(QStringLiteral("ShopButton"), blue);
    auto* shopper = town->shop()->findChild<CharacterPanel*>();
    ASSERT_NE(shopper, nullptr);
    auto* shop_options = shopper->findChild<QWidget*>(QStringLiteral("ShopOptions"));
    ASSERT_NE(shop_options, nullptr);
    EXPECT_EQ(spoken(shop_options, "ViewDeckButton"), QStringLiteral("View Deck of Seren"));
    EXPECT_EQ(spoken(shop_options, "SellCardsButton"), QStringLiteral("Sell Cards of Seren"));

    open(ScreenKind::Game);
    BattleScreen* battle = fight(QStringLiteral("Red Bat"));
    ASSERT_NE(battle, nullptr);
    // Each pile names its mage, and what the colour points do is told on their pills.
    std::set<QString> piles;
    for (Character* mage : battle->engine().party_in_panel_order()) {
        CharacterPanel* panel = battle->panel_of(*mage);
        const QString name = QString::fromStdString(mage->char_name);
        for (const char* pile : {"draw", "discard", "hand", "deck"}) {
            const QString said = spoken(panel, pile);
            EXPECT_TRUE(said.startsWith(name)) << said.toStdString();
            piles.insert(said);
        }
        for (const char* pill : {"BP", "RP", "YP"}) {
            auto* found = panel->findChild<QWidget*>(QLatin1String(pill));
            ASSERT_NE(found, nullptr) << pill;
            EXPECT_TRUE(found->toolTip().contains(QStringLiteral("enemy attack")))
                << found->toolTip().toStdString();
        }
    }
    EXPECT_EQ(piles.size(), 12u) << "no two piles say the same";
    const char* const keys[] = {"H", "J", "N", "M"};
    ASSERT_EQ(battle->hand_views().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const CardView* card = battle->hand_views()[i];
        const QString name = QString::fromStdString(card->card().card_name);
        EXPECT_TRUE(card->accessibleName().startsWith(name + QStringLiteral(", key ") +
                                                      QLatin1String(keys[i]) + QLatin1Char(',')))
            << card->accessibleName().toStdString();
    }
}

// Walks the accessible tree under `node` as a screen reader does, recording every child that
// is missing or stands for an object that is gone, and every button on show without a name.
void walk_accessible(QAccessibleInterface* node, const std::string& path,
                     std::set<std::string>& broken) {
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        const std::string where = path + "/" + std::to_string(i);
        if (child == nullptr || !child->isValid()) {
            broken.insert(where + " is empty");
            continue;
        }
        if (child->role() == QAccessible::Button && !child->state().invisible &&
            child->text(QAccessible::Name).isEmpty()) {
            broken.insert(where + " is a button without a name");
        }
        walk_accessible(child, where, broken);
    }
}

// Back and forth between the main menu and the town, as Load and New Game go: each town and
// each menu is whole to a screen reader, however often one takes the place of the last.
TEST_F(GameWalk, EveryScreenShownAgainIsWholeToAScreenReader) {
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        const bool town = round % 2 == 1;
        if (town) {
            create_story_record(w.g);
        }
        Screen* screen = open(town ? ScreenKind::StoryMode : ScreenKind::MainMenu);
        ASSERT_NE(screen, nullptr);
        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(screen);
        ASSERT_NE(shown, nullptr);
        ASSERT_TRUE(shown->isValid()) << "the interface of a screen that is gone";
        ASSERT_EQ(shown->object(), screen);
        ASSERT_GT(shown->childCount(), 0);
        std::set<std::string> broken;
        walk_accessible(shown, screen->objectName().toStdString(), broken);
        EXPECT_TRUE(broken.empty()) << listing(broken);
    }
}

// Records every node under `node` that a screen reader is told is showing, or may take the
// focus, while it lies in something hidden: a popup not shown, a panel at rest off-screen.
void walk_hidden(QAccessibleInterface* node, bool hidden, const std::string& path,
                 std::set<std::string>& shown_though_hidden) {
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child == nullptr || !child->isValid()) {
            continue;
        }
        const auto* widget = qobject_cast<const QWidget*>(child->object());
        const bool child_hidden = hidden || (widget != nullptr && !widget->isVisible());
        const QAccessible::State state = child->state();
        const std::string where =
            path + "/" + child->text(QAccessible::Name).toStdString() + "#" + std::to_string(i);
        if (child_hidden && !state.invisible) {
            shown_though_hidden.insert(where);
        }
        walk_hidden(child, child_hidden, where, shown_though_hidden);
    }
}

// What is hidden is absent to a screen reader too: the help's pages behind a popup not shown
// are neither showing nor focusable, on every screen.
TEST_F(GameWalk, NothingHiddenShowsToAScreenReader) {
    create_story_record(w.g);
    for (ScreenKind kind : {ScreenKind::MainMenu, ScreenKind::Game, ScreenKind::StoryMode}) {
        Screen* screen = open(kind);
        ASSERT_NE(screen, nullptr);
        std::set<std::string> shown;
        walk_hidden(QAccessible::queryAccessibleInterface(screen), false,
                    screen->objectName().toStdString(), shown);
        EXPECT_TRUE(shown.empty())
            << shown.size() << " hidden nodes that say they show:" << listing(shown);
    }
    open(ScreenKind::Game);
    BattleScreen* battle = fight(QStringLiteral("Red Bat"));
    ASSERT_NE(battle, nullptr);
    std::set<std::string> shown;
    walk_hidden(QAccessible::queryAccessibleInterface(battle), false, "Battle", shown);
    EXPECT_TRUE(shown.empty()) << shown.size()
                               << " hidden nodes that say they show:" << listing(shown);
}

// The game's own look on the whole application for as long as it lives: its style sheet,
// palette and font, which decide how much room a caption needs. The look before comes back.
class GameLook {
  public:
    GameLook()
        : sheet_(qApp->styleSheet()),
          palette_(QApplication::palette()),
          font_(QApplication::font()) {
        style::apply(*qApp);
    }
    ~GameLook() {
        qApp->setStyleSheet(sheet_);
        QApplication::setPalette(palette_);
        QApplication::setFont(font_);
    }
    GameLook(const GameLook&) = delete;
    GameLook& operator=(const GameLook&) = delete;

  private:
    QString sheet_;
    QPalette palette_;
    QFont font_;
};

// The layouts at the smallest, the first and the largest window the game opens at, in the
// game's own look.
class Layout : private GameLook, public GameWalk, public ::testing::WithParamInterface<QSize> {
  protected:
    // Records every visible widget of the screen shown that leaves the screen, every control
    // that its parent cuts off, and every widget that overlaps a button beside it.
    void check_layout(const char* where) {
        QWidget* screen = navigator.current();
        ASSERT_NE(screen, nullptr) << where;
        ASSERT_EQ(screen->size(), GetParam()) << where;
        const QRect bounds = screen->rect();
        std::vector<QWidget*> parents{screen};
        for (QWidget* widget : screen->findChildren<QWidget*>()) {
            if (!widget->isVisible() || widget->isWindow() || off_stage(widget, screen)) {
                continue;
            }
            parents.push_back(widget);
            if (scrolled_content(widget, screen) || widget->size().isEmpty()) {
                continue;
            }
            const QRect placed(widget->mapTo(screen, QPoint(0, 0)), widget->size());
            if (!bounds.contains(placed)) {
                misplaced.insert(describe(widget) + " lies outside the screen at " +
                                 rect_text(placed) + " (" + where + ")");
            } else if (interactive(widget) &&
                       !widget->parentWidget()->rect().contains(widget->geometry())) {
                misplaced.insert(describe(widget) + " is cut off by its parent at " +
                                 rect_text(widget->geometry()) + " (" + where + ")");
            }
        }
        for (QWidget* parent : parents) {
            std::vector<QWidget*> children;
            for (QObject* child : parent->children()) {
                auto* widget = qobject_cast<QWidget*>(child);
                // Layers over or under the whole parent (a backdrop, a popup's veil) and
                // painted decorations that let clicks through are no neighbours of a button.
                if (widget != nullptr && widget->isVisible() && !widget->isWindow() &&
                    !widget->size().isEmpty() && !off_stage(widget, screen) &&
                    widget->geometry() != parent->rect() &&
                    !widget->testAttribute(Qt::WA_TransparentForMouseEvents)) {
                    children.push_back(widget);
                }
            }
            for (QWidget* button : children) {
                if (qobject_cast<QAbstractButton*>(button) == nullptr) {
                    continue;
                }
                for (QWidget* other : children) {
                    if (other != button && other->geometry().intersects(button->geometry()) &&
                        (qobject_cast<QAbstractButton*>(other) == nullptr ||
                         std::less<QWidget*>()(other, button))) {
                        misplaced.insert(describe(other) + " overlaps " + describe(button) + " (" +
                                         where + ")");
                    }
                }
            }
        }
    }

    // Records every label and push button on show whose text needs more room than its
    // widget gives it: Qt cuts such a text off without a sign. Labels for names cut their own
    // text with an ellipsis, and text in markup lays itself out.
    void check_text_fits(const char* where) {
        QWidget* screen = navigator.current();
        ASSERT_NE(screen, nullptr) << where;
        for (QWidget* widget : screen->findChildren<QWidget*>()) {
            if (!widget->isVisible() || off_stage(widget, screen)) {
                continue;
            }
            QString text;
            QRect room;
            bool wraps = false;
            if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
                text = button->text();
                room = text_room(button);
            } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
                const bool markup =
                    label->textFormat() == Qt::RichText ||
                    (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
                if (markup || qobject_cast<const ElidedLabel*>(label) != nullptr) {
                    continue;
                }
                text = label->text();
                room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                      -label->margin(), -label->margin());
                wraps = label->wordWrap();
            }
            if (text.isEmpty()) {
                continue;
            }
            const QFontMetrics metrics = widget->fontMetrics();
            const QSize needed =
                wraps ? metrics
                            .boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text)
                            .size()
                      : text_size(metrics, text);
            if (needed.width() > room.width() || needed.height() > room.height()) {
                cut_off.insert(describe(widget) + " \"" + text.toStdString() + "\" needs " +
                               std::to_string(needed.width()) + "x" +
                               std::to_string(needed.height()) + " in " +
                               std::to_string(room.width()) + "x" + std::to_string(room.height()) +
                               " (" + where + ")");
            }
        }
    }

    // Records every mage panel on show whose look no longer holds at this size: colour point
    // pills that lose their round ends or run into each other, and a hit point bar too thin
    // for its panel.
    void check_panels(const char* where) {
        QWidget* screen = navigator.current();
        ASSERT_NE(screen, nullptr) << where;
        for (CharacterPanel* panel : screen->findChildren<CharacterPanel*>()) {
            if (!panel->isVisible() || off_stage(panel, screen)) {
                continue;
            }
            const std::string name = describe(panel) + " (" + where + ")";
            if (auto* bar = panel->findChild<QWidget*>(QStringLiteral("HPBar"));
                bar != nullptr && bar->isVisible() && bar->height() < 0.03 * panel->height()) {
                misshapen.insert(name + ": its HP bar is " + std::to_string(bar->height()) +
                                 " px high in a panel of " + std::to_string(panel->height()));
            }
            std::vector<const detail::ColorChip*> pills;
            for (const auto* pill : panel->findChildren<detail::ColorChip*>()) {
                if (pill->isVisible()) {
                    pills.push_back(pill);
                }
            }
            std::sort(pills.begin(), pills.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
            for (std::size_t i = 0; i < pills.size(); ++i) {
                const detail::ColorChip* pill = pills[i];
                const auto* text =
                    pill->findChild<QLabel*>(pill->objectName() + QStringLiteral("text"));
                const int text_height = text != nullptr ? text->fontMetrics().height() : 0;
                if (pill->height() < 1.3 * text_height || pill->radius() > pill->height() / 2.0) {
                    misshapen.insert(name + ": pill " + pill->objectName().toStdString() + " is " +
                                     std::to_string(pill->height()) + " px high with a radius of " +
                                     std::to_string(pill->radius()) + " for text " +
                                     std::to_string(text_height) + " px high");
                }
                if (i > 0) {
                    const int gap = pill->x() - (pills[i - 1]->x() + pills[i - 1]->width());
                    if (gap < 0.2 * pill->height()) {
                        misshapen.insert(name + ": pill " + pill->objectName().toStdString() +
                                         " is " + std::to_string(gap) +
                                         " px from the one before it");
                    }
                }
            }
        }
    }

    // Records every picture on show that touches or overlaps another beside it, and a band of
    // nothing in the story's progress panel taller than its title: the panel holds only what
    // it shows.
    void check_pictures_and_bands(const char* where) {
        QWidget* screen = navigator.current();
        ASSERT_NE(screen, nullptr) << where;
        std::vector<std::pair<QRect, const QWidget*>> pictures;
        for (QLabel* label : screen->findChildren<QLabel*>()) {
            if (label->isVisible() && !off_stage(label, screen) && !label->pixmap().isNull()) {
                const QRect placed = label->geometry();
                for (const auto& [other, other_label] : pictures) {
                    if (other_label->parentWidget() == label->parentWidget() &&
                        placed.adjusted(-1, -1, 1, 1).intersects(other)) {
                        misshapen.insert(describe(label) + " touches " + describe(other_label) +
                                         " (" + where + ")");
                    }
                }
                pictures.emplace_back(placed, label);
            }
        }
        auto* journey = screen->findChild<QWidget*>(QStringLiteral("Journey"));
        if (journey == nullptr || !journey->isVisible() || off_stage(journey, screen)) {
            return;
        }
        const auto* title = journey->findChild<QWidget*>(QStringLiteral("JourneyTitle"));
        ASSERT_NE(title, nullptr);
        std::vector<QRect> rows;
        for (QObject* child : journey->children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (widget != nullptr && widget->isVisible()) {
                rows.push_back(widget->geometry());
            }
        }
        std::sort(rows.begin(), rows.end(),
                  [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
        int reached = 0;
        int widest_band = 0;
        for (const QRect& row : rows) {
            widest_band = std::max(widest_band, row.top() - reached);
            reached = std::max(reached, row.bottom() + 1);
        }
        widest_band = std::max(widest_band, journey->height() - reached);
        if (widest_band > title->height()) {
            misshapen.insert(describe(journey) + " holds an empty band " +
                             std::to_string(widest_band) + " px high, its title " +
                             std::to_string(title->height()) + " (" + where + ")");
        }
    }

    // Records every disabled push button on show whose caption reads at less than 4.5:1
    // against its face, in the colours the style gives it.
    void check_disabled_contrast(const char* where) {
        QWidget* screen = navigator.current();
        ASSERT_NE(screen, nullptr) << where;
        for (QPushButton* button : screen->findChildren<QPushButton*>()) {
            if (!button->isVisible() || button->isEnabled() || off_stage(button, screen) ||
                button->text().isEmpty()) {
                continue;
            }
            const QPalette& palette = button->palette();
            QColor face = palette.color(QPalette::Disabled, QPalette::Button);
            if (face.alpha() == 0) {
                face = qcolor(theme::background);  // a quiet button shows the table
            }
            const double ratio =
                contrast(palette.color(QPalette::Disabled, QPalette::ButtonText), face);
            if (ratio < 4.5) {
                misshapen.insert(describe(button) + " \"" + button->text().toStdString() +
                                 "\" reads at " + std::to_string(ratio) + ":1 (" + where + ")");
            }
        }
    }

    // Opens every screen and the popups and panels a player sees most at the window size,
    // running `check` on each.
    void visit_every_screen(const std::function<void(const char*)>& check) {
        navigator.resize(GetParam());
        settle();
        ASSERT_EQ(navigator.size(), GetParam());
        ASSERT_NO_FATAL_FAILURE(save_a_story_in_slot_2());

        auto* menu = qobject_cast<MainMenu*>(open(ScreenKind::MainMenu));
        ASSERT_NE(menu, nullptr);
        check("main menu");
        press(QStringLiteral("Settings"));
        check("settings");
        press(QStringLiteral("CloseSettings"));
        press(QStringLiteral("HowToPlay"));
        check("main menu help");
        click(menu->how_to_play()->close_button());
        press(QStringLiteral("CardLibrary"));
        check("main menu card library");
        click(qobject_cast<CardLibrary*>(menu->card_library())->back_button());
        press(QStringLiteral("NewGame"));
        check("chooser");
        auto* chooser = menu->findChild<LoadSavePopup*>();
        ASSERT_NE(chooser, nullptr);
        click(chooser->slot(2));
        check("chooser, overwrite question");
        click(chooser->confirm_button());
        check("chooser, naming dialog");
        click(chooser->close_button());

        open(ScreenKind::Game);
        check("single-fight screen");
        BattleScreen* battle = fight(QStringLiteral("Wolf"));
        ASSERT_NE(battle, nullptr);
        check("battle");
        ASSERT_NO_FATAL_FAILURE(
            with_a_hint(*battle, [&check] { check("battle, a hint and the odds"); }));
        key(Qt::Key_Escape);
        check("battle menu");
        key(Qt::Key_B);

        // A card the pool cannot pay for, pressed by its key: its reason over it.
        ASSERT_TRUE(battle->engine().active()->is_mage());
        Card& dear = *battle->engine().active()->pile_hand.front();
        dear.use_red = dear.use_yellow = 0;
        dear.use_blue = 99;
        battle->engine().refresh_ui();
        key(Qt::Key_H);
        ASSERT_TRUE(battle->refusal_note()->isVisible());
        check("battle, a card refused");

        // The enemy's turn, in the pause after a card it played: the card large, its target
        // marked, the damage rising.
        for (int turns = 0; turns < 40 && !battle->enemy_play()->shown(); ++turns) {
            if (battle->engine().active()->is_mage()) {
                key(Qt::Key_R);
                key(Qt::Key_R);
                key(Qt::Key_E);
            } else {
                battle->engine().continue_enemy_turn();
            }
        }
        ASSERT_TRUE(battle->enemy_play()->shown());
        battle->enemy_play()->finish_rising();
        settle();
        check("battle, the enemy's turn");
        while (battle->engine().enemy_pass_pending()) {
            battle->engine().continue_enemy_turn();
        }

        create_story_record(w.g);
        // A blue mage short of gold: the shop shows it what it cannot buy yet.
        w.g.story_mode_details.mage("blue_mage")->gold = 4;
        auto* town = qobject_cast<TownScreen*>(open(ScreenKind::StoryMode));
        ASSERT_NE(town, nullptr);
        check("town");
        {
            const OddsShown odds;
            ASSERT_TRUE(run_sliced_work());
            check("town, the odds on the ladder");
        }
        press(QStringLiteral("Stats"));
        check("statistics");
        press(QStringLiteral("CloseStats"));
        press(QStringLiteral("ViewDeckButton"), town->mage_panels()[2]);
        check("town card library");
        click(town->card_library()->back_button());
        press(QStringLiteral("ShopButton"), town->mage_panels()[0]);
        check("shop");
    }

    // The smallest text a player can read from the usual distance at this window size.
    int smallest_text() const { return GetParam().height() >= 2000 ? 16 : 9; }

    static std::string rect_text(const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4")
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height())
            .toStdString();
    }

    std::set<std::string> misplaced;
    std::set<std::string> cut_off;
    std::set<std::string> misshapen;
};

TEST_P(Layout, EveryScreenKeepsItsControlsInsideAndApart) {
    visit_every_screen([this](const char* where) { check_layout(where); });
    EXPECT_TRUE(misplaced.empty())
        << misplaced.size() << " misplaced widgets at " << GetParam().width() << "x"
        << GetParam().height() << ":" << listing(misplaced);
}

// Labels and buttons drawn in their widget's font; the custom-painted controls (cards, slot
// displays, portraits) size their own lettering to their rectangles.
TEST_P(Layout, TextGrowsWithTheWindow) {
    std::set<std::string> small;
    visit_every_screen([this, &small](const char* where) {
        QWidget* screen = navigator.current();
        ASSERT_NE(screen, nullptr) << where;
        for (QWidget* widget : screen->findChildren<QWidget*>()) {
            if (!widget->isVisible() || off_stage(widget, screen)) {
                continue;
            }
            const auto* label = qobject_cast<QLabel*>(widget);
            const auto* button = qobject_cast<QPushButton*>(widget);
            if ((label == nullptr || label->text().isEmpty()) &&
                (button == nullptr || button->text().isEmpty())) {
                continue;
            }
            const int pixels = QFontInfo(widget->font()).pixelSize();
            if (pixels < smallest_text()) {
                small.insert(describe(widget) + " has " + std::to_string(pixels) + " px text (" +
                             where + ")");
            }
        }
    });
    EXPECT_TRUE(small.empty()) << small.size() << " texts smaller than " << smallest_text()
                               << " px at " << GetParam().width() << "x" << GetParam().height()
                               << ":" << listing(small);
}

TEST_P(Layout, EveryCaptionFitsItsControl) {
    visit_every_screen([this](const char* where) { check_text_fits(where); });
    EXPECT_TRUE(cut_off.empty()) << cut_off.size() << " texts cut off at " << GetParam().width()
                                 << "x" << GetParam().height() << ":" << listing(cut_off);
}

TEST_P(Layout, PanelsPicturesAndColoursKeepTheirLook) {
    visit_every_screen([this](const char* where) {
        check_panels(where);
        check_pictures_and_bands(where);
        check_disabled_contrast(where);
    });
    EXPECT_TRUE(misshapen.empty()) << misshapen.size() << " looks lost at " << GetParam().width()
                                   << "x" << GetParam().height() << ":" << listing(misshapen);
}

// The colours of what cannot be used yet, as the style paints them: readable all the same.
TEST(DisabledText, ReadsAtFourAndAHalfToOneOrBetterOnItsFace) {
    const struct {
        const char* what;
        theme::Rgb text;
        theme::Rgb face;
    } pairs[] = {
        {"a disabled button", theme::disabled_text, theme::disabled},
        {"a quiet disabled button on the table", theme::text_muted, theme::background},
        {"a disabled card's name on its plate", theme::text_muted, theme::ink},
    };
    for (const auto& p : pairs) {
        EXPECT_GE(contrast(qcolor(p.text), qcolor(p.face)), 4.5) << p.what;
    }
    const QPalette palette = style::palette();
    EXPECT_GE(contrast(palette.color(QPalette::Disabled, QPalette::ButtonText),
                       palette.color(QPalette::Disabled, QPalette::Button)),
              4.5);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, Layout,
                         ::testing::Values(QSize(1024, 640), QSize(1280, 720), QSize(3840, 2160)),
                         [](const ::testing::TestParamInfo<QSize>& size) {
                             return std::to_string(size.param.width()) + "x" +
                                    std::to_string(size.param.height());
                         });

}  // namespace
}  // namespace kv
