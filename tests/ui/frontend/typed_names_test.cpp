// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Names a player typed, or a save file held, on every screen that shows them: shown as they
// were typed, never read as markup, never wider than their label, and typed no longer than
// the one limit of the game.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "rules/battle/battle_engine.h"
#include "rules/core/character.h"
#include "rules/core/globals.h"
#include "rules/core/save_slots.h"
#include "rules/core/story_record.h"
#include "support/settle.h"
#include "support/shown_text.h"
#include "support/world.h"
#include "ui/battle/battle_screen.h"
#include "ui/battle/menu_popup_view.h"
#include "ui/frontend/app.h"
#include "ui/frontend/main_menu.h"
#include "ui/kit/character_panel.h"
#include "ui/kit/elided_label.h"
#include "ui/kit/load_save_popup.h"
#include "ui/kit/navigator.h"
#include "ui/kit/sliding_panels.h"
#include "ui/library/card_library.h"
#include "ui/story/shop_panel.h"
#include "ui/story/statistics_popup.h"
#include "ui/story/town_screen.h"

namespace kv {
namespace {

using kv::testing::settle;

using testing::as_read;
using testing::TempFolder;
using testing::tooltip_as_read;
using testing::World;

// "QLabel#Title in CardLibrary < StoryMode"
std::string describe(const QWidget* widget) {
    QString text = QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char('#') +
                   widget->objectName();
    QStringList chain;
    for (const QWidget* up = widget->parentWidget(); up != nullptr; up = up->parentWidget()) {
        chain << (up->objectName().isEmpty() ? QString::fromLatin1(up->metaObject()->className())
                                             : up->objectName());
    }
    return (text + QStringLiteral(" in ") + chain.join(QStringLiteral(" < "))).toStdString();
}

std::string listing(const std::set<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += "\n  " + line;
    }
    return text;
}

// The widest name a player can type: as long as the limit allows, in a wide letter.
const QString kWidestName = QString(kMaxMageNameLength, QLatin1Char('W'));

// Every screen of the game on a window-sized navigator, a story in slot 1 and the end of the
// program counted, not done.
class NamesOnScreen : public ::testing::Test {
  public:
    NamesOnScreen() {
        w.g.data_dir = folder.path();
        register_frontend_screens(navigator, w.g);
        navigator.set_end_program_handler([] {});
        navigator.resize(1280, 720);
        navigator.show();
    }

    // A story whose mages bear `names` (blue, red, yellow), saved in slot 1 and not in play.
    void save_story_named(const std::vector<QString>& names) {
        create_story_record(w.g);
        for (std::size_t i = 0; i < names.size(); ++i) {
            w.g.story_mode_details.mage(kMageColors[i])->char_name = names[i].toStdString();
        }
        w.g.chosen_save_slot_index = 1;
        ASSERT_TRUE(setup_save_slots(w.g));
        ASSERT_EQ(save_story(w.g, 1767000000).outcome, SaveOutcome::saved);
        w.g.story_mode_details = StoryRecord();
    }

    template <class T>
    T* current() const {
        return qobject_cast<T*>(navigator.current());
    }

    // Presses the control named `name` that the player sees under `root`.
    template <class T = QAbstractButton>
    void press(const QString& name, const QWidget* root) {
        T* found = nullptr;
        for (T* each : root->findChildren<T*>(name)) {
            if (in_view(each)) {
                found = each;
            }
        }
        ASSERT_NE(found, nullptr) << name.toStdString() << " is not on screen";
        QTest::mouseClick(found, Qt::LeftButton);
        settle();
    }

    void key(Qt::Key k) {
        QTest::keyClick(&navigator, k);
        settle();
    }

    TownScreen* open_town() {
        EXPECT_TRUE(load_story(w.g, 1));
        EXPECT_TRUE(navigator.switch_to(ScreenKind::StoryMode));
        settle();
        return current<TownScreen>();
    }

    // A story battle against the first enemy, on the turn of its first mage.
    BattleScreen* open_battle() {
        TownScreen* town = open_town();
        if (town == nullptr) {
            return nullptr;
        }
        press<LadderButton>(QStringLiteral("Red Bat"), town);
        auto* battle = current<BattleScreen>();
        if (battle != nullptr) {
            while (battle->engine().enemy_pass_pending()) {
                battle->engine().continue_enemy_turn();
            }
            settle();
        }
        return battle;
    }

    LoadSavePopup* open_chooser(const char* button) {
        EXPECT_TRUE(navigator.switch_to(ScreenKind::MainMenu));
        settle();
        press(QString::fromLatin1(button), navigator.current());
        return navigator.current()->findChild<LoadSavePopup*>();
    }

    World w;
    TempFolder folder;
    Navigator navigator;
};

// One screen or popup that may show the mages' names, and how the player gets there.
struct NameView {
    const char* name;
    // Whether its labels show every mage's name.
    bool shows_every_name;
    std::function<QWidget*(NamesOnScreen&)> open;
};

void PrintTo(const NameView& view, std::ostream* out) {
    *out << view.name;
}

class NamesAsTyped : public NamesOnScreen, public ::testing::WithParamInterface<NameView> {};

const NameView kNameViews[] = {
    {"Town", true, [](NamesOnScreen& t) -> QWidget* { return t.open_town(); }},
    {"Statistics", false,
     [](NamesOnScreen& t) -> QWidget* {
         TownScreen* town = t.open_town();
         town->on_stats_pressed();
         settle();
         return town->stats_popup();
     }},
    {"Shop", false,
     [](NamesOnScreen& t) -> QWidget* {
         TownScreen* town = t.open_town();
         town->switch_to_shop(town->mage_panels()[1]);
         settle();
         return town->shop();
     }},
    {"TownCardLibrary", false,
     [](NamesOnScreen& t) -> QWidget* {
         TownScreen* town = t.open_town();
         town->switch_to_cardlibrary(town->mage_panels()[0]);
         settle();
         return town->card_library();
     }},
    {"StoryBattle", true, [](NamesOnScreen& t) -> QWidget* { return t.open_battle(); }},
    {"BattleCardLibrary", false,
     [](NamesOnScreen& t) -> QWidget* {
         BattleScreen* battle = t.open_battle();
         Character* blue = battle->engine().party_in_panel_order().front();
         t.press(QStringLiteral("deck"), battle->panel_of(*blue));
         return battle->card_library();
     }},
    {"BattleMenu", false,
     [](NamesOnScreen& t) -> QWidget* {
         BattleScreen* battle = t.open_battle();
         t.key(Qt::Key_Escape);
         return battle->menu_popup_view();
     }},
    {"ChooserLoading", true,
     [](NamesOnScreen& t) -> QWidget* { return t.open_chooser("LoadGame"); }},
    {"ChooserPreview", true,
     [](NamesOnScreen& t) -> QWidget* {
         LoadSavePopup* chooser = t.open_chooser("NewGame");
         QTest::mouseClick(chooser->slot(1), Qt::LeftButton);
         settle();
         return chooser->confirm_overwrite();
     }},
};

// In all three mages at once: names that look like markup of either kind, one with an
// entity in it, and the widest name that can be typed.
TEST_P(NamesAsTyped, EveryLabelShowsTheNamesAsTypedAndWithinItsWidth) {
    const std::vector<QString> names = {QStringLiteral("<b>Zed</b> [color=red]x"),
                                        QStringLiteral("a &lt; b &amp; <i>c</i>"), kWidestName};
    for (const QString& name : names) {
        ASSERT_LE(name.size(), kMaxMageNameLength) << "a name the fields would not take";
    }
    save_story_named(names);
    QWidget* root = GetParam().open(*this);
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(in_view(root));

    std::set<std::string> faults;
    std::set<QString> seen;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!in_view(widget)) {
            continue;
        }
        for (const QString& name : names) {
            const QString tooltip = widget->toolTip();
            if ((tooltip.contains(name) || tooltip.contains(name.toHtmlEscaped())) &&
                !tooltip_as_read(widget).contains(name)) {
                faults.insert(describe(widget) + " has a tooltip that reads \"" +
                              tooltip_as_read(widget).toStdString() + "\"");
            }
        }
        auto* label = qobject_cast<QLabel*>(widget);
        if (label == nullptr) {
            continue;
        }
        const QString read = as_read(label->text(), label->textFormat());
        for (const QString& name : names) {
            if (!label->text().contains(name) && !label->text().contains(name.toHtmlEscaped())) {
                continue;
            }
            if (!read.contains(name)) {
                faults.insert(describe(label) + " reads \"" + read.toStdString() + "\"");
                continue;
            }
            seen.insert(name);
            // On one line, what is painted must fit the label.
            const QFontMetrics metrics = label->fontMetrics();
            const auto* elided = dynamic_cast<const ElidedLabel*>(label);
            const QString painted = elided != nullptr ? elided->shown_text() : read;
            if (!label->wordWrap() &&
                metrics.horizontalAdvance(painted) > label->contentsRect().width()) {
                faults.insert(describe(label) + " is " +
                              std::to_string(metrics.horizontalAdvance(painted)) + " px wide in " +
                              std::to_string(label->contentsRect().width()));
            }
        }
    }
    EXPECT_TRUE(faults.empty()) << listing(faults);
    if (GetParam().shows_every_name) {
        EXPECT_EQ(seen.size(), names.size()) << "a name is missing";
    }
}

INSTANTIATE_TEST_SUITE_P(Views, NamesAsTyped, ::testing::ValuesIn(kNameViews),
                         [](const ::testing::TestParamInfo<NameView>& view) {
                             return std::string(view.param.name);
                         });

// Every field where a name is typed stops at the one limit.
TEST_F(NamesOnScreen, EveryNameFieldStopsAtTheLimit) {
    const QString typed(kMaxMageNameLength + 16, QLatin1Char('n'));
    std::vector<QLineEdit*> fields;

    save_story_named({});
    LoadSavePopup* chooser = open_chooser("NewGame");
    ASSERT_NE(chooser, nullptr);
    QTest::mouseClick(chooser->slot(0), Qt::LeftButton);
    QTest::mouseClick(chooser->confirm_button(), Qt::LeftButton);
    settle();
    ASSERT_TRUE(in_view(chooser->name_characters()));
    for (int mage = 0; mage < 3; ++mage) {
        fields.push_back(chooser->name_field(mage));
    }
    for (QLineEdit* field : fields) {
        SCOPED_TRACE(field->objectName().toStdString());
        QTest::keyClicks(field, typed);
        EXPECT_EQ(field->text().size(), kMaxMageNameLength);
    }

    TownScreen* town = open_town();
    ASSERT_NE(town, nullptr);
    for (CharacterPanel* panel : town->mage_panels()) {
        SCOPED_TRACE(panel->character().mage_color);
        press(QStringLiteral("RenameButton"), panel);
        auto* field = panel->findChild<QLineEdit*>(QStringLiteral("NameEntry"));
        ASSERT_NE(field, nullptr);
        field->clear();
        QTest::keyClicks(field, typed);
        EXPECT_EQ(field->text().size(), kMaxMageNameLength);
        press(QStringLiteral("SaveButton"), panel);
        EXPECT_EQ(panel->character().char_name, typed.left(kMaxMageNameLength).toStdString());
    }
}

// The longer name an old save may hold is loaded whole and shown cut, with the words around
// it kept, and the whole of it in the tooltip.
TEST_F(NamesOnScreen, ALongNameFromASaveIsShownCutWithTheWholeInTheTooltip) {
    const QString long_name = QStringLiteral("Zed") + QString(300, QLatin1Char('W'));
    save_story_named({long_name, long_name, long_name});

    auto expect_cut = [&long_name](const ElidedLabel* label, const QString& before,
                                   const QString& after) {
        ASSERT_NE(label, nullptr);
        const QString shown = label->shown_text();
        EXPECT_TRUE(shown.startsWith(before + QStringLiteral("Zed"))) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(QChar(0x2026) + after)) << shown.toStdString();
        EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->contentsRect().width());
        EXPECT_EQ(tooltip_as_read(label), before + long_name + after);
    };

    TownScreen* town = open_town();
    ASSERT_NE(town, nullptr);
    EXPECT_EQ(w.g.story_mode_details.mage("blue_mage")->char_name, long_name.toStdString());
    CharacterPanel* blue = town->mage_panels()[0];
    expect_cut(blue->findChild<ElidedLabel*>(QStringLiteral("Name")), {}, {});
    town->switch_to_cardlibrary(blue);
    settle();
    expect_cut(town->card_library()->findChild<ElidedLabel*>(QStringLiteral("Title")),
               QStringLiteral("Cards in "), QStringLiteral("'s Card Collection"));
    town->on_card_library_back_pressed();
    settle();

    press<LadderButton>(QStringLiteral("Red Bat"), town->story_container());
    auto* battle = current<BattleScreen>();
    ASSERT_NE(battle, nullptr);
    while (battle->engine().enemy_pass_pending()) {
        battle->engine().continue_enemy_turn();
    }
    settle();
    expect_cut(battle->findChild<ElidedLabel*>(QStringLiteral("ActiveChar")), {},
               QStringLiteral(" - Actions In Hand:"));
}

}  // namespace
}  // namespace kv
