// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/screenshot_tour.h"

#include <algorithm>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "rules/battle/battle_engine.h"
#include "rules/core/card.h"
#include "rules/core/character.h"
#include "rules/core/globals.h"
#include "ui/battle/battle_screen.h"
#include "ui/battle/enemy_play_view.h"
#include "ui/battle/hint_control.h"
#include "ui/frontend/app.h"
#include "ui/kit/card_view.h"
#include "ui/kit/character_panel.h"
#include "ui/kit/settings.h"
#include "ui/kit/sliced_run.h"

namespace kv::shots {
namespace {

// Longest a battle may take before we give up on it: the enemy pauses 1.5 s after each pass.
constexpr int kBattleTimeoutMs = 180000;
// The damage has risen by then, and the enemy's pause is not yet over.
constexpr int kRiseWaitMs = 800;

// Longest the advisor's look ahead may take on the event loop.
constexpr int kAdvisorTimeoutMs = 30000;

}  // namespace

void ScreenshotTour::single_fight() {
    expect_screen(ScreenKind::Game, "the single-fight screen at launch");
    settle(kSlideWaitMs);
    shoot(QStringLiteral("single-fight.png"));

    // The weakest enemy of the roster: a fight the starting mages win.
    click(QStringLiteral("Red Bat"));
    expect_screen(ScreenKind::Battle, "the battle after picking the Red Bat");
    settle(kEffectWaitMs);

    // A mage's turn after a first card: the log and the pool show it.
    if (!active_is_mage()) {
        fail(QStringLiteral("the battle did not open on a mage's turn"));
    }
    take_mage_action();
    settle(kEffectWaitMs);
    if (!active_is_mage() || battle().hand_views().empty()) {
        fail(QStringLiteral("no mage's hand after the first card"));
    }
    shoot(QStringLiteral("battle.png"));

    // A card the pool cannot pay for, pressed by its key: it says what it lacks.
    refuse_a_card();
    shoot(QStringLiteral("refused-card.png"));

    // The battle menu, opened and closed with Esc.
    key(Qt::Key_Escape);
    // The tour runs in the player's language: it looks for the texts as translated.
    expect_popup_title(QCoreApplication::translate("Battle", "Kestrelvaine\nMenu"),
                       "the battle menu after Esc");
    shoot(QStringLiteral("battle-menu.png"));
    key(Qt::Key_Escape);
    if (in_view(seen_or_null<QWidget>(QStringLiteral("MenuPopup")))) {
        fail(QStringLiteral("the battle menu stayed open after a second Esc"));
    }

    // The active mage's deck, slid in over the battle from its pile button.
    QWidget* panel = active_mage_panel();
    click(QStringLiteral("deck"), panel);
    settle(kSlideWaitMs);
    QWidget* library = seen<QWidget>(QStringLiteral("CardLibrary"));
    if (library->x() != 0) {
        fail(QStringLiteral("the card library did not slide in over the battle"));
    }
    shoot(QStringLiteral("library-over-battle.png"));
    click(QStringLiteral("back_button"), library);
    settle(kSlideWaitMs);
    if (in_view(library)) {
        fail(QStringLiteral("the card library did not slide away again"));
    }

    play_to_victory(QStringLiteral("enemy-turn.png"));
    shoot(QStringLiteral("victory.png"));

    click(QStringLiteral("MainMenu"), seen<QWidget>(QStringLiteral("MenuPopup")));
    expect_screen(ScreenKind::MainMenu, "the main menu after the won single fight");
}

void ScreenshotTour::main_menu() {
    settle(kSlideWaitMs);
    shoot(QStringLiteral("main-menu.png"));

    // A page of the help with pictures on it, picked from the list as a player would.
    click(QStringLiteral("HowToPlay"));
    QWidget* help = seen<QWidget>(QStringLiteral("HowToPlayPopup"));
    auto* titles = seen<QListWidget>(QStringLiteral("PageTitles"), help);
    const QList<QListWidgetItem*> items = titles->findItems(
        QCoreApplication::translate("HelpPages", "Colour Points"), Qt::MatchExactly);
    if (items.isEmpty()) {
        fail(QStringLiteral("the help has no page \"Colour Points\""));
    }
    titles->scrollToItem(items.front());
    QTest::mouseClick(titles->viewport(), Qt::LeftButton, Qt::NoModifier,
                      titles->visualItemRect(items.front()).center());
    settle(kEffectWaitMs);
    if (titles->currentItem() != items.front()) {
        fail(QStringLiteral("a click on \"Colour Points\" did not turn the help's page"));
    }
    shoot(QStringLiteral("help-page.png"));
    click(QStringLiteral("Close"), help);
    if (in_view(help)) {
        fail(QStringLiteral("the help stayed open after Close"));
    }

    // Every card of the game, with a few filters turned off.
    click(QStringLiteral("CardLibrary"));
    settle(kSlideWaitMs);
    QWidget* library = seen<QWidget>(QStringLiteral("CardLibrary"));
    if (library->x() != 0) {
        fail(QStringLiteral("the main menu's card library did not slide in"));
    }
    for (const char* filter : {"add_mana", "red", "green"}) {
        click(QString::fromLatin1(filter), library);
    }
    settle(kEffectWaitMs);
    shoot(QStringLiteral("card-library.png"));
    click(QStringLiteral("back_button"), library);
    settle(kSlideWaitMs);

    // The settings, with the focus on the enemy's pace; Esc closes them, and the menu stays.
    click(QStringLiteral("Settings"));
    QWidget* settings = seen<QWidget>(QStringLiteral("SettingsPopup"));
    settle(kEffectWaitMs);
    shoot(QStringLiteral("settings.png"));
    key(Qt::Key_Escape);
    if (in_view(settings)) {
        fail(QStringLiteral("the settings stayed open after Esc"));
    }
    expect_screen(ScreenKind::MainMenu, "the main menu after the settings closed");
}

void ScreenshotTour::story() {
    // A new story in slot 0, the mages named.
    click(QStringLiteral("NewGame"));
    QWidget* chooser = seen<QWidget>(QStringLiteral("LoadSavePopup"));
    click(QStringLiteral("SaveSlot0"), chooser);
    click(QStringLiteral("Confirm"), chooser);
    type_into(QStringLiteral("BlueMageName"), QStringLiteral("Seren"), chooser);
    type_into(QStringLiteral("RedMageName"), QStringLiteral("Ember"), chooser);
    type_into(QStringLiteral("YellowMageName"), QStringLiteral("Sol"), chooser);
    click(QStringLiteral("StartGame"), chooser);
    expect_screen(ScreenKind::StoryMode, "the town after Start Game");
    settle(kSlideWaitMs);

    // The first two rungs of the ladder.
    for (const char* foe : {"Red Bat", "Wolf"}) {
        click(QString::fromLatin1(foe));
        expect_screen(ScreenKind::Battle, "a story battle from the ladder");
        settle(kEffectWaitMs);
        if (QLatin1String(foe) == QLatin1String("Wolf")) {
            shoot_hint();
        }
        play_to_victory(QString());
        click(QStringLiteral("ReturnToTown"), seen<QWidget>(QStringLiteral("MenuPopup")));
        expect_screen(ScreenKind::StoryMode, "the town after a won story battle");
        settle(kSlideWaitMs);
    }

    // The shop, for the blue mage, on its attacks; then a card offered for sale.
    click(QStringLiteral("ShopButton"), mage_panel(0));
    settle(kSlideWaitMs);
    QWidget* shop = seen<QWidget>(QStringLiteral("Shop"));
    if (shop->x() != 0) {
        fail(QStringLiteral("the shop did not slide in"));
    }
    auto* tabs = seen<QTabWidget>(QStringLiteral("CardsForSale"), shop);
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(1).center());
    settle(kEffectWaitMs);
    if (tabs->currentIndex() != 1) {
        fail(QStringLiteral("a click on the shop's second tab did not show it"));
    }
    shoot(QStringLiteral("shop.png"));
    CardView* offer = first_enabled_card(tabs->currentWidget());
    if (offer == nullptr) {
        fail(QStringLiteral("the shop offers the blue mage no card it can buy"));
    }
    click(offer, QStringLiteral("a card for sale"));
    QWidget* dialog = seen<QWidget>(QStringLiteral("ConfirmDialog"), shop);
    settle(kEffectWaitMs);
    shoot(QStringLiteral("purchase.png"));
    click(QStringLiteral("CancelSale"), dialog);
    click(QStringLiteral("Back"), shop);
    settle(kSlideWaitMs);

    // The red mage's deck in the deck editor, one card on its way to the sideboard.
    click(QStringLiteral("ViewDeckButton"), mage_panel(1));
    settle(kSlideWaitMs);
    QWidget* library = seen<QWidget>(QStringLiteral("CardLibrary"));
    click(QStringLiteral("editdeck_button"), library);
    settle(kEffectWaitMs);
    QWidget* editor = seen<QWidget>(QStringLiteral("EditDeck"));
    CardView* card = first_enabled_card(seen<QWidget>(QStringLiteral("Deck"), editor));
    if (card == nullptr) {
        fail(QStringLiteral("the deck editor shows no card of the deck"));
    }
    click(card, QStringLiteral("a card of the deck"));
    click(QStringLiteral("MoveToSideboard"), editor);
    settle(kEffectWaitMs);
    shoot(QStringLiteral("deck-editor.png"));
    click(QStringLiteral("Cancel"), editor);
    settle(kEffectWaitMs);
    click(QStringLiteral("back_button"), seen<QWidget>(QStringLiteral("CardLibrary")));
    settle(kSlideWaitMs);

    // The statistics, as tables and as raw data.
    click(QStringLiteral("Stats"));
    QWidget* stats = seen<QWidget>(QStringLiteral("StatsPopup"));
    settle(kEffectWaitMs);
    shoot(QStringLiteral("statistics-pretty.png"));
    click(QStringLiteral("RawData"), stats);
    settle(kEffectWaitMs);
    shoot(QStringLiteral("statistics-raw.png"));
    click(QStringLiteral("CloseStats"), stats);

    // Saved into the slot chosen for the story.
    click(QStringLiteral("SaveGame"));
    click(QStringLiteral("SaveConfirmButton"), seen<QWidget>(QStringLiteral("ConfirmDialog")));
    settle(kEffectWaitMs);
    if (seen<QLabel>(QStringLiteral("SaveNotice"))->text().isEmpty()) {
        fail(QStringLiteral("the town says nothing about the save"));
    }
    shoot(QStringLiteral("town.png"));

    // Back at the main menu, the chooser shows the saved story in both of its modes.
    click(QStringLiteral("MainMenu"));
    click(QStringLiteral("MainMenuDontSave"), seen<QWidget>(QStringLiteral("ConfirmDialog")));
    expect_screen(ScreenKind::MainMenu, "the main menu after leaving the town");
    settle(kSlideWaitMs);
    click(QStringLiteral("NewGame"));
    chooser = seen<QWidget>(QStringLiteral("LoadSavePopup"));
    settle(kEffectWaitMs);
    shoot(QStringLiteral("chooser-new.png"));
    click(QStringLiteral("Close"), chooser);
    click(QStringLiteral("LoadGame"));
    settle(kEffectWaitMs);
    shoot(QStringLiteral("chooser-load.png"));
    click(QStringLiteral("Close"), chooser);
}

// --- battles -------------------------------------------------------------------------

BattleScreen& ScreenshotTour::battle() const {
    auto* screen = qobject_cast<BattleScreen*>(app().navigator().current());
    if (screen == nullptr) {
        fail(QStringLiteral("the battle screen is not shown"));
    }
    return *screen;
}

bool ScreenshotTour::active_is_mage() const {
    const Character* active = battle().engine().active();
    return active != nullptr && active->is_mage();
}

QWidget* ScreenshotTour::active_mage_panel() const {
    BattleScreen& screen = battle();
    QWidget* panel = screen.panel_of(*screen.engine().active());
    if (!in_view(panel)) {
        fail(QStringLiteral("the active mage's panel is not on screen"));
    }
    return panel;
}

// Plays the battle shown to its end, with the battle's keys: every mage takes its turns
// as take_mage_action says, the enemy plays with its own pauses. The enemy's first attack
// is photographed into `enemy_shot`, unless that is empty, once its damage has risen.
void ScreenshotTour::play_to_victory(const QString& enemy_shot) {
    QString shot = enemy_shot;
    QElapsedTimer clock;
    clock.start();
    while (!battle().engine().is_over()) {
        if (clock.elapsed() > kBattleTimeoutMs) {
            fail(QStringLiteral("the battle against %1 did not end")
                     .arg(QString::fromStdString(battle().engine().enemy().char_name)));
        }
        if (active_is_mage()) {
            take_mage_action();
            continue;
        }
        // The enemy's turn: it plays on its own timer.
        const EnemyPlayView* play = battle().enemy_play();
        if (!shot.isEmpty() && play->shown() && play->damage_number() != nullptr) {
            settle(kRiseWaitMs);
            if (active_is_mage() || !in_view(play->card_view()) ||
                !in_view(play->damage_number())) {
                fail(QStringLiteral("the enemy's attack is not on screen in its pause"));
            }
            shoot(shot);
            shot.clear();
        }
        settle(100);
    }
    settle(kEffectWaitMs);
    expect_popup_title(QCoreApplication::translate("Battle", "You WIN!"),
                       "the end-of-battle popup after a win");
    if (!shot.isEmpty()) {
        fail(QStringLiteral("the battle ended before the enemy attacked"));
    }
}

// Presses the key of the first card of the hand that the pool cannot pay for.
void ScreenshotTour::refuse_a_card() {
    static const Qt::Key hand_keys[] = {Qt::Key_H, Qt::Key_J, Qt::Key_N, Qt::Key_M};
    const std::vector<CardView*>& views = battle().hand_views();
    for (std::size_t i = 0; i < views.size() && i < 4; ++i) {
        if (views[i]->look() == CardView::Look::short_of_mana) {
            key(hand_keys[i]);
            settle(kEffectWaitMs);
            if (!in_view(seen<QWidget>(QStringLiteral("RefusalNote")))) {
                fail(QStringLiteral("a refused card did not say why"));
            }
            return;
        }
    }
    fail(QStringLiteral("no card of the hand is short of mana"));
}

// One action of the mage whose turn it is, as a simple player picks it: the hardest
// attack the pool pays for; else the add-mana card that makes an attack in hand payable,
// or the biggest; else a bonus action in the mage's own colour; End Turn once every point
// is spent.
void ScreenshotTour::take_mage_action() {
    static const Qt::Key hand_keys[] = {Qt::Key_H, Qt::Key_J, Qt::Key_N, Qt::Key_M};
    BattleScreen& screen = battle();
    const ManaPool& pool = screen.engine().globals().mana;
    const std::vector<CardView*>& views = screen.hand_views();
    int best = -1;
    int best_score = 0;
    for (std::size_t i = 0; i < views.size() && i < 4; ++i) {
        if (!views[i]->isEnabled() || !in_view(views[i])) {
            continue;
        }
        const Card& card = views[i]->card();
        int score = 0;
        if (card.is_attack()) {
            score = 1000 + card.damage;
        } else {
            ManaPool after = pool;
            after.red += card.add_red;
            after.blue += card.add_blue;
            after.yellow += card.add_yellow;
            score = card.add_red + card.add_blue + card.add_yellow;
            for (const CardView* other : views) {
                const Card& attack = other->card();
                if (attack.is_attack() && !attack.played_this_turn && !attack.affordable(pool) &&
                    attack.affordable(after)) {
                    score = std::max(score, 500 + attack.damage);
                }
            }
        }
        if (score > best_score) {
            best = static_cast<int>(i);
            best_score = score;
        }
    }
    if (best >= 0) {
        key(hand_keys[best]);
        return;
    }
    if (seen<QAbstractButton>(QStringLiteral("BluePlus1"))->isEnabled()) {
        const std::string& colour = screen.engine().active()->mage_color;
        key(colour == "blue_mage" ? Qt::Key_B : colour == "red_mage" ? Qt::Key_R : Qt::Key_Y);
        return;
    }
    if (seen<QAbstractButton>(QStringLiteral("EndTurn"))->isEnabled()) {
        key(Qt::Key_E);
        return;
    }
    fail(QStringLiteral("a mage's turn with nothing to press"));
}

// A hint for the first turn of the battle shown, with the chance to win beside the enemy.
void ScreenshotTour::shoot_hint() {
    if (!active_is_mage()) {
        fail(QStringLiteral("the battle did not open on a mage's turn"));
    }
    // The odds shown for a picture or two; the choice the run began with comes back after.
    const ScopedPreferences odds([](Preferences& p) { p.show_odds = true; });
    key(Qt::Key_I);
    wait_for_advisor();
    if (battle().hint()->lit() == nullptr || !in_view(battle().hint()->marker())) {
        fail(QStringLiteral("the hint key lit no control"));
    }
    shoot(QStringLiteral("hint.png"));
}

void ScreenshotTour::wait_for_advisor() {
    QElapsedTimer clock;
    clock.start();
    while (SlicedRun::any_running()) {
        if (clock.elapsed() > kAdvisorTimeoutMs) {
            fail(QStringLiteral("the advisor did not finish its look ahead"));
        }
        settle(10);
    }
    settle(kEffectWaitMs);
}

void ScreenshotTour::expect_popup_title(const QString& title, const char* what) {
    QWidget* popup = seen<QWidget>(QStringLiteral("MenuPopup"));
    const QString shown = seen<QLabel>(QStringLiteral("Title"), popup)->text();
    if (!shown.contains(title)) {
        fail(QStringLiteral("%1: the popup says \"%2\"").arg(QString::fromLatin1(what), shown));
    }
}

}  // namespace kv::shots
