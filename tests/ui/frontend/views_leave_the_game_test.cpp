// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A story walked through as a player looks round it: every screen, popup and panel shown and
// put away again. Showing the game never changes it: after each visit the story record, every
// pile and the generator's next numbers are what they were, so that a seed replays a run.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "rules/battle/battle_engine.h"
#include "rules/core/character.h"
#include "rules/core/game_modes.h"
#include "rules/core/globals.h"
#include "rules/core/rng.h"
#include "support/settle.h"
#include "support/world.h"
#include "ui/battle/battle_screen.h"
#include "ui/battle/hint_control.h"
#include "ui/battle/menu_popup_view.h"
#include "ui/frontend/app.h"
#include "ui/kit/card_grid.h"
#include "ui/kit/card_view.h"
#include "ui/kit/character_panel.h"
#include "ui/kit/load_save_popup.h"
#include "ui/kit/navigator.h"
#include "ui/kit/sliding_panels.h"
#include "ui/library/card_library.h"
#include "ui/library/deck_editor_panel.h"
#include "ui/story/sale_view.h"
#include "ui/story/shop_panel.h"
#include "ui/story/statistics_popup.h"
#include "ui/story/town_screen.h"

namespace kv {
namespace {

using kv::testing::settle;

using testing::TempFolder;
using testing::World;

std::string pile_text(const char* name, const std::vector<Card*>& pile) {
    std::string text = std::string(" ") + name + ":";
    for (const Card* card : pile)
        text += " " + card->card_id;
    return text;
}

std::string character_text(const Character& c) {
    return "\n" + c.char_name + pile_text("deck", c.pile_deck) + pile_text("draw", c.pile_draw) +
           pile_text("hand", c.pile_hand) + pile_text("discard", c.pile_discard) +
           pile_text("sideboard", c.pile_sideboard);
}

// The generator's next numbers, drawn from a copy.
std::string next_numbers(const Rng& rng) {
    Rng copy = rng;
    std::string text = "\nnext:";
    for (int i = 0; i < 6; ++i)
        text += " " + std::to_string(copy.below(1000000));
    return text;
}

class ViewsLeaveTheGame : public ::testing::Test {
  protected:
    ViewsLeaveTheGame() : w(20270102) {
        w.g.data_dir = folder.path();
        register_frontend_screens(navigator, w.g);
        navigator.set_end_program_handler([this] { ++ends; });
        navigator.resize(1280, 720);
        navigator.show();
        navigator.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&navigator));
    }

    // Presses a control the player sees, by its name, under `root` (the screen shown).
    void press(const char* name, const QWidget* root = nullptr) {
        if (root == nullptr)
            root = navigator.current();
        QAbstractButton* found = nullptr;
        for (QAbstractButton* each : root->findChildren<QAbstractButton*>(name)) {
            if (in_view(each))
                found = each;
        }
        ASSERT_NE(found, nullptr) << name << " is not on screen";
        ASSERT_TRUE(found->isEnabled()) << name << " is disabled";
        press(found);
    }
    void press(QAbstractButton* button) {
        ASSERT_TRUE(in_view(button)) << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        settle();
    }
    void key(Qt::Key k) {
        QTest::keyClick(&navigator, k);
        settle();
    }
    // Every page of a tabbed view, one after the other, and back to the first.
    static void turn_pages(QTabWidget* tabs) {
        ASSERT_NE(tabs, nullptr);
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            settle();
        }
        tabs->setCurrentIndex(0);
        settle();
    }

    TownScreen* town() const { return qobject_cast<TownScreen*>(navigator.current()); }
    BattleScreen* battle() const { return qobject_cast<BattleScreen*>(navigator.current()); }

    // Everything of the game that a view might change: the story record as a save would write
    // it, the piles of every character the game holds, the generator's next numbers.
    std::string game() const {
        std::string text = Record(w.g.story_mode_details).dump();
        if (TownScreen* shown = town()) {
            for (CharacterPanel* panel : shown->mage_panels())
                text += character_text(panel->character());
        }
        for (const auto& mage : w.g.party)
            text += character_text(*mage);
        for (const auto& enemy : w.g.enemies)
            text += character_text(*enemy);
        return text + next_numbers(w.g.rng);
    }

    // Runs a visit and checks that the game is as it was.
    void visit(const char* what, const std::function<void()>& look_round) {
        SCOPED_TRACE(what);
        const std::string before = game();
        look_round();
        EXPECT_EQ(game(), before) << what << " changed the game";
    }

    World w;
    TempFolder folder;
    Navigator navigator;
    int ends = 0;
};

TEST_F(ViewsLeaveTheGame, EveryScreenPopupAndPanelOfAStory) {
    ASSERT_TRUE(navigator.switch_to(ScreenKind::MainMenu));
    settle();
    visit("the main menu's card library and help", [&] {
        press("CardLibrary");
        press("back_button");
        press("HowToPlay");
        press("Next");
        press("Close");
    });

    // A new story in slot 1.
    press("NewGame");
    press("SaveSlot1");
    press("Confirm");
    press("StartGame");
    ASSERT_NE(town(), nullptr);
    const std::vector<CharacterPanel*> panels = town()->mage_panels();
    ASSERT_EQ(panels.size(), 3u);

    visit("the town refreshed, resized and refreshed again", [&] {
        for (int i = 0; i < 3; ++i) {
            town()->refresh_ui();
            for (CharacterPanel* panel : panels)
                panel->refresh_ui(w.g);
        }
        navigator.resize(1600, 900);
        settle();
        navigator.resize(1280, 720);
        settle();
    });
    visit("the rename menu, cancelled", [&] {
        press("RenameButton", panels[0]);
        press("CancelButton", panels[0]);
    });
    for (CharacterPanel* panel : panels) {
        visit("a mage's piles in the card library, and its help", [&] {
            press("ViewDeckButton", panel);
            CardLibrary* library = town()->card_library();
            turn_pages(library->char_decks());
            press(library->help_button());
            press("Close", library);
            press(library->back_button());
        });
    }
    visit("the deck editor, a card picked and cancelled", [&] {
        press("ViewDeckButton", panels[1]);
        CardLibrary* library = town()->card_library();
        press(library->editdeck_button());
        DeckEditorPanel* editor = library->deck_editor();
        editor->update_editdeck_labels();  // the first count, without its pause
        press(editor->deck_grid()->cards().at(0));
        press(editor->cancel_button());
        press(library->back_button());
    });
    for (CharacterPanel* panel : panels) {
        visit("a mage's shop: its pages, its library, its sale view", [&] {
            press("ShopButton", panel);
            ShopPanel* shop = town()->shop();
            turn_pages(shop->findChild<QTabWidget*>(QStringLiteral("CardsForSale")));
            press("ViewDeckButton", shop->shopper_panel());
            auto* library = shop->findChild<CardLibrary*>(QStringLiteral("CardLibrary"));
            ASSERT_NE(library, nullptr);
            turn_pages(library->char_decks());
            press(library->back_button());
            press("SellCardsButton", shop->shopper_panel());
            press(shop->findChild<SaleView*>()->back_to_shop_button());
            press(shop->back_button());
        });
    }
    visit("the statistics, as tables and as they are stored", [&] {
        press("Stats");
        StatisticsPopup* stats = town()->stats_popup();
        press(stats->raw_button());
        press(stats->pretty_button());
        press(stats->close_button());
    });
    visit("the help pages", [&] {
        press("Help");
        press("Next");
        press("Close");
    });
    visit("the settings", [&] {
        press("Settings");
        key(Qt::Key_Escape);
    });
    // Saved: the save stamps its time into the record, as a save does.
    press("SaveGame");
    press("SaveConfirmButton");
    visit("the main menu, and the story loaded back through the slot chooser", [&] {
        press("MainMenu");
        press("MainMenuDontSave");
        ASSERT_EQ(navigator.current_kind(), ScreenKind::MainMenu);
        press("LoadGame");
        press("SaveSlot1");
        ASSERT_NE(town(), nullptr);
    });

    // The battle: its start is the rules' own, and draws what the rules alone would draw.
    World rules_alone(1);
    rules_alone.g.story_mode_details = w.g.story_mode_details;
    rules_alone.g.story_mode_active = true;
    rules_alone.g.rng = w.g.rng;
    ASSERT_TRUE(begin_story_battle(rules_alone.g, "Red Bat"));
    BattleEngine engine(rules_alone.g, nullptr);
    engine.start();
    std::string expected = Record(rules_alone.g.story_mode_details).dump();
    for (const auto& mage : rules_alone.g.party)
        expected += character_text(*mage);
    for (const auto& enemy : rules_alone.g.enemies)
        expected += character_text(*enemy);
    expected += next_numbers(rules_alone.g.rng);

    press("Red Bat");
    ASSERT_NE(battle(), nullptr);
    ASSERT_TRUE(battle()->engine().active()->is_mage()) << "no enemy's pause to wait";
    EXPECT_EQ(game(), expected) << "the battle screen drew more than the battle's start";

    visit("the battle menu and its help", [&] {
        key(Qt::Key_Escape);
        key(Qt::Key_H);
        key(Qt::Key_Escape);
        press("Close");
    });
    for (Character* mage : battle()->engine().party_in_panel_order()) {
        for (const char* pile : {"draw", "discard", "hand", "deck"}) {
            visit("a mage's pile in the card library over the battle", [&] {
                press(pile, battle()->panel_of(*mage));
                press(battle()->card_library()->back_button());
            });
        }
    }
    visit("a hint", [&] {
        press("Hint");
        for (int slice = 0; slice < 2000 && battle()->hint()->searching(); ++slice)
            QApplication::processEvents();
        EXPECT_FALSE(battle()->hint()->searching());
    });

    // Back in town after a retreat: the record holds the battle's start and nothing more.
    const std::string record = Record(w.g.story_mode_details).dump();
    const std::string next = next_numbers(w.g.rng);
    key(Qt::Key_Escape);
    key(Qt::Key_T);
    ASSERT_NE(town(), nullptr);
    EXPECT_EQ(Record(w.g.story_mode_details).dump(), record);
    EXPECT_EQ(next_numbers(w.g.rng), next);
    visit("the town after the battle", [&] {
        for (CharacterPanel* panel : town()->mage_panels())
            panel->refresh_ui(w.g);
        press("ViewDeckButton", town()->mage_panels()[2]);
        press(town()->card_library()->back_button());
    });
    EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace kv
