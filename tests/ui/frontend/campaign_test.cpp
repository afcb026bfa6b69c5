// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole game as a player runs it: the real screens on one navigator, driven by pressing
// their buttons and keys, with the slot files in a folder of the test's own.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "rules/battle/battle_engine.h"
#include "rules/core/character.h"
#include "rules/core/globals.h"
#include "rules/core/record.h"
#include "rules/core/story_record.h"
#include "support/settle.h"
#include "support/world.h"
#include "ui/battle/battle_screen.h"
#include "ui/battle/menu_popup_view.h"
#include "ui/frontend/app.h"
#include "ui/frontend/single_fight_screen.h"
#include "ui/kit/card_view.h"
#include "ui/kit/character_panel.h"
#include "ui/kit/load_save_popup.h"
#include "ui/kit/navigator.h"
#include "ui/kit/sliding_panels.h"
#include "ui/story/shop_panel.h"
#include "ui/story/town_screen.h"

namespace kv {
namespace {

using kv::testing::settle;

namespace fs = std::filesystem;
using testing::file_text;
using testing::TempFolder;
using testing::World;

// The one widget of type T named `name` under `root` that the player sees.
template <class T>
T* seen(const QWidget* root, const QString& name) {
    T* found = nullptr;
    for (T* each : root->findChildren<T*>(name)) {
        if (!in_view(each)) {
            continue;
        }
        if (found != nullptr) {
            ADD_FAILURE() << "two " << name.toStdString() << " on screen";
        }
        found = each;
    }
    return found;
}

// The story record's own list of card ids.
std::vector<std::string> ids(const Record& list) {
    std::vector<std::string> out;
    for (const Record& id : list) {
        out.push_back(id.get<std::string>());
    }
    return out;
}

// How the player works the controls: with the mouse, or with the keyboard alone (Tab to a
// control, Space to press it).
enum class Hands { mouse, keyboard };

// Every screen of the game on a window-sized navigator; the end of the program is counted,
// not done.
class Campaign : public ::testing::TestWithParam<Hands> {
  protected:
    Campaign() {
        w.g.data_dir = folder.path();
        register_frontend_screens(navigator, w.g);
        navigator.set_end_program_handler([this] { ++ends; });
        navigator.resize(1280, 720);
        navigator.show();
        navigator.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&navigator));
    }

    bool keyboard() const { return GetParam() == Hands::keyboard; }

    // Where the keyboard's keys go: the widget with the focus.
    QWidget* key_target() {
        QWidget* focused = QApplication::focusWidget();
        return focused != nullptr ? focused : &navigator;
    }

    // Tabs until `control` has the focus, as a player without a mouse reaches it.
    void reach(QWidget* control) {
        for (int step = 0; step < 600 && QApplication::focusWidget() != control; ++step) {
            QTest::keyClick(key_target(), Qt::Key_Tab);
        }
        ASSERT_EQ(QApplication::focusWidget(), control)
            << control->objectName().toStdString() << " cannot be reached with Tab";
    }

    void click(QAbstractButton* control) {
        if (keyboard()) {
            reach(control);
            QTest::keyClick(control, Qt::Key_Space);
        } else {
            QTest::mouseClick(control, Qt::LeftButton);
        }
        settle();
    }

    // Slides ended and discarded screens gone, as the event loop would have it by now.
    // Presses a control the player can see and reach, by its name, on the screen shown.
    template <class T = QAbstractButton>
    void press(const QString& name, const QWidget* under = nullptr) {
        const QWidget* root = under != nullptr ? under : navigator.current();
        ASSERT_NE(root, nullptr);
        T* control = seen<T>(root, name);
        ASSERT_NE(control, nullptr) << name.toStdString() << " is not on screen";
        ASSERT_TRUE(control->isEnabled()) << name.toStdString() << " is disabled";
        click(control);
    }

    void key(Qt::Key k) {
        QTest::keyClick(keyboard() ? key_target() : &navigator, k);
        settle();
    }

    void type_into(const QString& field_name, const QString& text) {
        auto* field = seen<QLineEdit>(navigator.current(), field_name);
        ASSERT_NE(field, nullptr) << field_name.toStdString();
        if (keyboard()) {
            reach(field);
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        } else {
            field->clear();
        }
        QTest::keyClicks(field, text);
    }

    template <class T>
    T* current() const {
        return qobject_cast<T*>(navigator.current());
    }

    StoryRecord& story() { return w.g.story_mode_details; }
    fs::path slot_path(int index) const { return w.g.save_slot_path(index); }
    Record slot_file(int index) const { return Record::parse(file_text(slot_path(index))); }

    // Plays the battle shown to a victory: each mage's turn spends its points on bonus keys
    // and ends; the enemy's pauses are run at once. The enemy is beaten on the first mage turn.
    void win_the_battle() {
        auto* battle = current<BattleScreen>();
        ASSERT_NE(battle, nullptr);
        BattleEngine& engine = battle->engine();
        for (int step = 0; step < 50 && !engine.is_over(); ++step) {
            if (engine.enemy_pass_pending()) {
                engine.continue_enemy_turn();
                settle();
                continue;
            }
            ASSERT_NE(engine.active(), nullptr);
            ASSERT_TRUE(engine.active()->is_mage());
            engine.enemy().hp_current = 0;
            for (int spent = 0; spent < 20 && engine.controls().bonus; ++spent) {
                key(Qt::Key_B);
            }
            press(QStringLiteral("EndTurn"));
        }
        ASSERT_TRUE(engine.is_over());
    }

    // The names the town's three panels show, blue, red, yellow.
    std::vector<std::string> town_names() {
        std::vector<std::string> names;
        auto* town = current<TownScreen>();
        if (town == nullptr) {
            return names;
        }
        for (CharacterPanel* panel : town->mage_panels()) {
            names.push_back(
                panel->findChild<QLabel*>(QStringLiteral("Name"))->text().toStdString());
        }
        return names;
    }

    // The ladder the town shows: each rung's name and standing.
    std::vector<std::pair<std::string, LadderStanding>> ladder() {
        std::vector<std::pair<std::string, LadderStanding>> rungs;
        auto* town = current<TownScreen>();
        if (town == nullptr) {
            return rungs;
        }
        for (LadderButton* button : town->enemy_buttons()) {
            rungs.emplace_back(button->objectName().toStdString(), button->standing());
        }
        return rungs;
    }

    World w;
    TempFolder folder;
    Navigator navigator;
    int ends = 0;
};

TEST_P(Campaign, NewGameBattleShopRenameSaveAndLoadGiveBackTheSameStory) {
    ASSERT_TRUE(navigator.switch_to(ScreenKind::MainMenu));
    settle();

    // A new game in slot 1, the mages named.
    press(QStringLiteral("NewGame"));
    auto* chooser = navigator.current()->findChild<LoadSavePopup*>();
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(chooser->isVisible());
    press<SaveSlot>(QStringLiteral("SaveSlot1"));
    ASSERT_TRUE(in_view(chooser->confirm_overwrite()));
    press(QStringLiteral("Confirm"));
    ASSERT_TRUE(in_view(chooser->name_characters()));
    type_into(QStringLiteral("BlueMageName"), QStringLiteral("Aster"));
    type_into(QStringLiteral("RedMageName"), QStringLiteral("Brand"));
    type_into(QStringLiteral("YellowMageName"), QStringLiteral("Cyra"));
    press(QStringLiteral("StartGame"));

    ASSERT_EQ(navigator.current_kind(), ScreenKind::StoryMode);
    EXPECT_EQ(w.g.chosen_save_slot_index, 1);
    EXPECT_EQ(story().mage("blue_mage")->char_name, "Aster");
    EXPECT_EQ(story().mage("red_mage")->char_name, "Brand");
    EXPECT_EQ(story().mage("yellow_mage")->char_name, "Cyra");
    EXPECT_EQ(town_names(), (std::vector<std::string>{"Aster", "Brand", "Cyra"}));
    EXPECT_EQ(story().next_enemy_index, 0);
    EXPECT_EQ(slot_file(1), Record({{"empty", true}})) << "nothing is written before a save";
    EXPECT_EQ(ladder(), (std::vector<std::pair<std::string, LadderStanding>>{
                            {"Red Bat", LadderStanding::next}, {"Wolf", LadderStanding::locked}}));

    std::vector<int> gold_before;
    for (const char* mage_color : kMageColors) {
        gold_before.push_back(story().mage(mage_color)->gold);
    }

    // The first rung of the ladder.
    press<LadderButton>(QStringLiteral("Red Bat"));
    ASSERT_EQ(navigator.current_kind(), ScreenKind::Battle);
    EXPECT_TRUE(w.g.story_mode_active);
    EXPECT_TRUE(w.g.in_battle);
    EXPECT_EQ(story().battles_started, 1);
    EXPECT_EQ(story().stats_of("Red Bat").battles_started, 1);
    EXPECT_EQ(current<BattleScreen>()->engine().enemy().char_name, "Red Bat");

    win_the_battle();
    MenuPopupView* popup = current<BattleScreen>()->menu_popup_view();
    ASSERT_TRUE(in_view(popup));
    EXPECT_EQ(popup->findChild<QLabel*>(QStringLiteral("Title"))->text(),
              QStringLiteral("You WIN!"));
    EXPECT_TRUE(in_view(popup->return_to_town()));
    EXPECT_FALSE(in_view(popup->main_menu())) << "a story battle goes back to town only";
    EXPECT_FALSE(in_view(popup->quit()));
    EXPECT_EQ(slot_file(1), Record({{"empty", true}}));

    key(Qt::Key_T);
    ASSERT_EQ(navigator.current_kind(), ScreenKind::StoryMode);
    EXPECT_FALSE(w.g.in_battle);
    EXPECT_TRUE(w.g.party.empty());
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(story().mage(kMageColors[i])->gold, gold_before[i] + 5) << kMageColors[i];
    }
    EXPECT_EQ(story().next_enemy_index, 1);
    EXPECT_EQ(story().total_wins, 1);
    EXPECT_EQ(story().stats_of("Red Bat").victories, 1);
    EXPECT_EQ(ladder(), (std::vector<std::pair<std::string, LadderStanding>>{
                            {"Red Bat", LadderStanding::beaten},
                            {"Wolf", LadderStanding::next},
                            {"Green Slime", LadderStanding::locked}}));
    auto* town = current<TownScreen>();
    ASSERT_NE(town, nullptr);
    EXPECT_EQ(seen<QLabel>(town->mage_panels()[0], QStringLiteral("GoldText"))->text(),
              QStringLiteral("Gold: %1").arg(gold_before[0] + 5));

    // The red mage buys the first card the shop offers that its gold covers.
    press(QStringLiteral("ShopButton"), town->mage_panels()[1]);
    ShopPanel* shop = town->shop();
    ASSERT_TRUE(in_view(shop));
    EXPECT_EQ(shop->pos().x(), 0);
    ASSERT_NE(shop->active_shopper(), nullptr);
    EXPECT_EQ(shop->active_shopper()->char_name, "Brand");
    CardView* offer = nullptr;
    for (CardView* view : shop->add_mana_for_sale()) {
        if (offer == nullptr && view->isEnabled() && in_view(view)) {
            offer = view;
        }
    }
    ASSERT_NE(offer, nullptr) << "the add-mana page offers nothing the red mage can pay";
    const CardDefinition& bought = offer->card().definition();
    const int red_gold = story().mage("red_mage")->gold;
    std::vector<std::string> red_deck = ids(story().mage("red_mage")->deck);
    click(offer);
    EXPECT_EQ(shop->card_to_be_purchased(), &bought);
    press(QStringLiteral("PurchaseCardToMainDeck"));
    EXPECT_EQ(shop->card_to_be_purchased(), nullptr);
    red_deck.push_back(bought.card_id);
    EXPECT_EQ(ids(story().mage("red_mage")->deck), red_deck);
    EXPECT_EQ(story().mage("red_mage")->gold, red_gold - bought.shop_cost);
    press(QStringLiteral("Back"), shop);
    EXPECT_FALSE(in_view(shop));
    EXPECT_EQ(town->story_container()->pos().x(), 0);
    EXPECT_EQ(seen<QLabel>(town->mage_panels()[1], QStringLiteral("GoldText"))->text(),
              QStringLiteral("Gold: %1").arg(red_gold - bought.shop_cost));

    // The blue mage takes a new name.
    press(QStringLiteral("RenameButton"), town->mage_panels()[0]);
    type_into(QStringLiteral("NameEntry"), QStringLiteral("Azure"));
    press(QStringLiteral("SaveButton"), town->mage_panels()[0]);
    EXPECT_EQ(story().mage("blue_mage")->char_name, "Azure");
    EXPECT_EQ(town_names(), (std::vector<std::string>{"Azure", "Brand", "Cyra"}));

    // Saved into the slot the new game picked.
    press(QStringLiteral("SaveGame"));
    ASSERT_TRUE(in_view(town->confirm_dialog()));
    press(QStringLiteral("SaveConfirmButton"));
    EXPECT_FALSE(in_view(town->confirm_dialog()));
    EXPECT_EQ(navigator.current_kind(), ScreenKind::StoryMode);
    EXPECT_EQ(town->save_notice()->text(), QStringLiteral("Saved in Save Slot 1"));
    const Record saved = slot_file(1);
    EXPECT_EQ(saved["blue_mage"]["char_name"], "Azure");
    EXPECT_EQ(saved["next_enemy_index"], 1);
    EXPECT_EQ(ids(saved["red_mage"]["deck"]), red_deck);
    for (int other : {0, 2}) {
        EXPECT_EQ(slot_file(other), Record({{"empty", true}})) << other;
    }

    // Back to the main menu, which forgets the story in memory.
    press(QStringLiteral("MainMenu"));
    press(QStringLiteral("MainMenuDontSave"));
    ASSERT_EQ(navigator.current_kind(), ScreenKind::MainMenu);
    EXPECT_TRUE(story().empty());

    // Loading slot 1 gives the story as it was saved.
    press(QStringLiteral("LoadGame"));
    chooser = navigator.current()->findChild<LoadSavePopup*>();
    ASSERT_NE(chooser, nullptr);
    SaveSlot* slot = chooser->slot(1);
    EXPECT_EQ(slot->blue_text(), QStringLiteral("Azure"));
    EXPECT_EQ(slot->red_text(), QStringLiteral("Brand"));
    EXPECT_EQ(slot->next_enemy_text(), QStringLiteral("Next Enemy:\nWolf (1)"));
    EXPECT_FALSE(chooser->slot(0)->isEnabled());
    press<SaveSlot>(QStringLiteral("SaveSlot1"));
    ASSERT_EQ(navigator.current_kind(), ScreenKind::StoryMode);
    EXPECT_EQ(w.g.chosen_save_slot_index, 1);
    EXPECT_EQ(Record(story()), saved);
    EXPECT_EQ(town_names(), (std::vector<std::string>{"Azure", "Brand", "Cyra"}));
    EXPECT_EQ(ladder(), (std::vector<std::pair<std::string, LadderStanding>>{
                            {"Red Bat", LadderStanding::beaten},
                            {"Wolf", LadderStanding::next},
                            {"Green Slime", LadderStanding::locked}}));
    town = current<TownScreen>();
    ASSERT_NE(town, nullptr);
    for (std::size_t i = 0; i < 3; ++i) {
        CharacterPanel* panel = town->mage_panels()[i];
        EXPECT_EQ(seen<QLabel>(panel, QStringLiteral("GoldText"))->text(),
                  QStringLiteral("Gold: %1").arg(get_int(saved[kMageColors[i]], "gold")));
        std::vector<std::string> deck;
        for (const Card* card : panel->character().pile_deck) {
            deck.push_back(card->card_id);
        }
        EXPECT_EQ(deck, ids(saved[kMageColors[i]]["deck"])) << kMageColors[i];
    }
    EXPECT_EQ(town->journey_text()->text(), QStringLiteral("Foes beaten: 1 of 10"));

    // A second new game from this menu starts over, whatever the loaded story held.
    press(QStringLiteral("MainMenu"));
    press(QStringLiteral("MainMenuDontSave"));
    press(QStringLiteral("NewGame"));
    press<SaveSlot>(QStringLiteral("SaveSlot0"));
    press(QStringLiteral("Confirm"));
    press(QStringLiteral("StartGame"));
    ASSERT_EQ(navigator.current_kind(), ScreenKind::StoryMode);
    EXPECT_EQ(w.g.chosen_save_slot_index, 0);
    EXPECT_EQ(story().next_enemy_index, 0);
    EXPECT_EQ(story().total_wins, 0);
    EXPECT_EQ(story().mage("red_mage")->gold, gold_before[1]);
    EXPECT_EQ(town_names(), (std::vector<std::string>{"Aster", "Brand", "Cyra"}))
        << "empty fields keep the names typed earlier in the run";
    EXPECT_EQ(slot_file(1), saved) << "the loaded story's slot is untouched";
    EXPECT_EQ(ends, 0);
}

TEST_P(Campaign, ASingleFightGoesBackToTheMainMenuAndLeavesNoStory) {
    ASSERT_TRUE(navigator.switch_to(ScreenKind::Game));
    settle();
    press<PortraitButton>(QStringLiteral("Wolf"));
    ASSERT_EQ(navigator.current_kind(), ScreenKind::Battle);
    EXPECT_FALSE(w.g.story_mode_active);
    EXPECT_TRUE(story().empty()) << "a single fight builds no story";
    auto* battle = current<BattleScreen>();
    EXPECT_EQ(battle->engine().enemy().char_name, "Wolf");
    std::vector<std::string> party;
    for (Character* mage : battle->engine().party_in_panel_order()) {
        party.push_back(mage->char_name);
    }
    EXPECT_EQ(party, (std::vector<std::string>{"Blue Mage", "Red Mage", "Yellow Mage"}));

    // Run the enemy's turn if it opens, so the menu is asked for in the middle of a battle.
    while (battle->engine().enemy_pass_pending()) {
        battle->engine().continue_enemy_turn();
    }
    press(QStringLiteral("Menu"));
    MenuPopupView* popup = battle->menu_popup_view();
    ASSERT_TRUE(in_view(popup));
    EXPECT_FALSE(in_view(popup->return_to_town())) << "a single fight has no town";
    EXPECT_TRUE(in_view(popup->quit()));
    press(QStringLiteral("MainMenu"), popup);

    ASSERT_EQ(navigator.current_kind(), ScreenKind::MainMenu);
    EXPECT_TRUE(story().empty());
    EXPECT_FALSE(w.g.in_battle);
    EXPECT_TRUE(w.g.party.empty());
    EXPECT_TRUE(w.g.enemies.empty());
    EXPECT_EQ(w.g.active_char, nullptr);
    EXPECT_EQ(w.g.mana.blue + w.g.mana.red + w.g.mana.yellow, 0);
    EXPECT_EQ(w.g.status_text, "");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(slot_file(i), Record({{"empty", true}})) << i;
    }
    EXPECT_EQ(ends, 0);
}

TEST_P(Campaign, ANewStoryFromTheSingleFightScreenAsksForASlotWhenSaved) {
    ASSERT_TRUE(navigator.switch_to(ScreenKind::Game));
    settle();
    press(QStringLiteral("NewStory"));
    ASSERT_EQ(navigator.current_kind(), ScreenKind::StoryMode);
    EXPECT_EQ(town_names(), (std::vector<std::string>{"Blue Mage", "Red Mage", "Yellow Mage"}));
    EXPECT_EQ(story().next_enemy_index, 0);
    EXPECT_FALSE(w.g.chosen_save_slot_index.has_value());
    auto* town = current<TownScreen>();

    // Declining the slot leaves the story unsaved, and the player is told.
    press(QStringLiteral("SaveGame"));
    press(QStringLiteral("SaveConfirmButton"));
    LoadSavePopup* chooser = town->save_slot_chooser();
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(in_view(chooser));
    EXPECT_EQ(chooser->mode(), LoadSavePopup::Mode::save_story);
    EXPECT_EQ(chooser->title()->text(), QStringLiteral("Save Your Story"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(chooser->slot(i)->isEnabled()) << "any slot may take the story: " << i;
    }
    press(QStringLiteral("Close"), chooser);
    EXPECT_FALSE(in_view(chooser));
    ASSERT_TRUE(in_view(town->save_message()));
    EXPECT_TRUE(town->save_message_text()->text().contains(QStringLiteral("nothing was written")));
    press(QStringLiteral("SaveMessageOk"));
    EXPECT_FALSE(w.g.chosen_save_slot_index.has_value());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(slot_file(i), Record({{"empty", true}})) << i;
    }

    // Saving again, into slot 2 this time.
    press(QStringLiteral("SaveGame"));
    press(QStringLiteral("SaveConfirmButton"));
    ASSERT_TRUE(in_view(chooser));
    press<SaveSlot>(QStringLiteral("SaveSlot2"), chooser);
    ASSERT_TRUE(in_view(chooser->confirm_overwrite()));
    press(QStringLiteral("Confirm"), chooser);
    EXPECT_FALSE(in_view(chooser));
    EXPECT_EQ(w.g.chosen_save_slot_index, 2);
    EXPECT_EQ(navigator.current_kind(), ScreenKind::StoryMode);
    const Record saved = slot_file(2);
    EXPECT_EQ(saved["blue_mage"]["char_name"], "Blue Mage");
    EXPECT_EQ(saved["next_enemy_index"], 0);
    EXPECT_EQ(town->save_notice()->text(), QStringLiteral("Saved in Save Slot 2"));
    EXPECT_EQ(slot_file(0), Record({{"empty", true}}));
    EXPECT_EQ(ends, 0);
}

INSTANTIATE_TEST_SUITE_P(Hands, Campaign, ::testing::Values(Hands::mouse, Hands::keyboard),
                         [](const ::testing::TestParamInfo<Hands>& hands) {
                             return std::string(hands.param == Hands::mouse ? "Mouse"
                                                                            : "KeyboardOnly");
                         });

}  // namespace
}  // namespace kv
