// Takes the README's screenshots from the game itself: the real window, at 1280×720, driven
// the way a player drives it — clicks on its controls, presses of its keys — and grabbed as
// PNG files into the folder given as the one argument. Saves go to a temporary folder.
//
// Every step checks that the screen it expects is really shown; when one is not, the program
// says so on standard error and ends with status 1, so no wrong picture is left behind
// unnoticed. It runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPixmap>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "rules/battle/battle_engine.h"
#include "rules/core/card.h"
#include "rules/core/character.h"
#include "rules/core/globals.h"
#include "rules/data/card_catalogue.h"
#include "ui/battle/battle_screen.h"
#include "ui/frontend/app.h"
#include "ui/kit/application.h"
#include "ui/kit/card_view.h"
#include "ui/kit/character_panel.h"
#include "ui/kit/navigator.h"
#include "ui/kit/sliding_panels.h"
#include "ui/kit/style.h"

namespace kv {
namespace {

// One seed for every run: the same shuffles, the same fights, the same pictures.
constexpr std::uint32_t kSeed = 7;
constexpr QSize kWindowSize(1280, 720);
// Longer than a slide (0.35 s, with its overshoot) or a mana flash.
constexpr int kSlideWaitMs = 700;
// The damage flash and the shake are over by then.
constexpr int kEffectWaitMs = 450;
// Longest a battle may take before we give up on it: the enemy pauses 1.5 s after each pass.
constexpr int kBattleTimeoutMs = 180000;

struct NotShown : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const QString& what) {
    throw NotShown(what.toStdString());
}

class Photographer {
  public:
    Photographer(App& app, const QDir& folder) : app_(app), folder_(folder) {}

    void run() {
        single_fight();
        main_menu();
        story();
    }

    const QStringList& taken() const { return taken_; }

  private:
    // --- the game's screens, in the order a player meets them --------------------------

    void single_fight() {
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

        // The battle menu, opened and closed with Esc.
        key(Qt::Key_Escape);
        expect_popup_title(QStringLiteral("Menu"), "the battle menu after Esc");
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

    void main_menu() {
        settle(kSlideWaitMs);
        shoot(QStringLiteral("main-menu.png"));

        // A page of the help with pictures on it, picked from the list as a player would.
        click(QStringLiteral("HowToPlay"));
        QWidget* help = seen<QWidget>(QStringLiteral("HowToPlayPopup"));
        auto* titles = seen<QListWidget>(QStringLiteral("PageTitles"), help);
        const QList<QListWidgetItem*> items =
            titles->findItems(QStringLiteral("Colour Points"), Qt::MatchExactly);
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
    }

    void story() {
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

    BattleScreen& battle() const {
        auto* screen = qobject_cast<BattleScreen*>(app_.navigator().current());
        if (screen == nullptr) {
            fail(QStringLiteral("the battle screen is not shown"));
        }
        return *screen;
    }

    bool active_is_mage() const {
        const Character* active = battle().engine().active();
        return active != nullptr && active->is_mage();
    }

    QWidget* active_mage_panel() const {
        BattleScreen& screen = battle();
        QWidget* panel = screen.panel_of(*screen.engine().active());
        if (!in_view(panel)) {
            fail(QStringLiteral("the active mage's panel is not on screen"));
        }
        return panel;
    }

    // Plays the battle shown to its end, with the battle's keys: every mage takes its turns
    // as take_mage_action says, the enemy plays with its own pauses. The first card the
    // enemy shows is photographed into `enemy_shot`, unless that is empty.
    void play_to_victory(const QString& enemy_shot) {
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
            if (!shot.isEmpty() && battle().enemy_card_view() != nullptr) {
                settle(kEffectWaitMs);
                if (active_is_mage() || !in_view(battle().enemy_card_view())) {
                    fail(QStringLiteral("the enemy's card is not on screen in its turn"));
                }
                shoot(shot);
                shot.clear();
            }
            settle(100);
        }
        settle(kEffectWaitMs);
        expect_popup_title(QStringLiteral("You WIN!"), "the end-of-battle popup after a win");
        if (!shot.isEmpty()) {
            fail(QStringLiteral("the battle ended before the enemy played a card"));
        }
    }

    // One action of the mage whose turn it is, as a simple player picks it: the hardest
    // attack the pool pays for; else the add-mana card that makes an attack in hand payable,
    // or the biggest; else a bonus action in the mage's own colour; End Turn once every point
    // is spent.
    void take_mage_action() {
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
                    if (attack.is_attack() && !attack.played_this_turn &&
                        !attack.affordable(pool) && attack.affordable(after)) {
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

    void expect_popup_title(const QString& title, const char* what) {
        QWidget* popup = seen<QWidget>(QStringLiteral("MenuPopup"));
        const QString shown = seen<QLabel>(QStringLiteral("Title"), popup)->text();
        if (!shown.contains(title)) {
            fail(QStringLiteral("%1: the popup says \"%2\"").arg(QString::fromLatin1(what), shown));
        }
    }

    // --- finding and pressing controls -------------------------------------------------

    QWidget* mage_panel(int index) const {
        QWidget* party = seen<QWidget>(QStringLiteral("PartyList"));
        std::vector<QWidget*> panels;
        for (QWidget* panel : party->findChildren<QWidget*>(QStringLiteral("Mage"))) {
            if (in_view(panel)) {
                panels.push_back(panel);
            }
        }
        if (static_cast<int>(panels.size()) <= index) {
            fail(QStringLiteral("the town shows no mage panel %1").arg(index));
        }
        return panels[static_cast<std::size_t>(index)];
    }

    static CardView* first_enabled_card(const QWidget* under) {
        for (CardView* card : under->findChildren<CardView*>()) {
            if (card->isEnabled() && in_view(card)) {
                return card;
            }
        }
        return nullptr;
    }

    // The one widget of type T named `name` under `under` (the screen shown when null) that
    // the player sees, or null.
    template <class T>
    T* seen_or_null(const QString& name, const QWidget* under = nullptr) const {
        const QWidget* root = under != nullptr ? under : app_.navigator().current();
        if (root == nullptr) {
            fail(QStringLiteral("no screen is shown"));
        }
        T* found = nullptr;
        for (T* each : root->findChildren<T*>(name)) {
            if (!in_view(each)) {
                continue;
            }
            if (found != nullptr) {
                fail(QStringLiteral("two controls named %1 are on screen").arg(name));
            }
            found = each;
        }
        return found;
    }

    template <class T>
    T* seen(const QString& name, const QWidget* under = nullptr) const {
        T* found = seen_or_null<T>(name, under);
        if (found == nullptr) {
            fail(QStringLiteral("%1 is not on screen").arg(name));
        }
        return found;
    }

    void click(const QString& name, const QWidget* under = nullptr) {
        click(seen<QAbstractButton>(name, under), name);
    }

    void click(QAbstractButton* control, const QString& what) {
        if (!control->isEnabled()) {
            fail(QStringLiteral("%1 is disabled").arg(what));
        }
        QTest::mouseClick(control, Qt::LeftButton);
        settle();
    }

    void key(Qt::Key k) {
        QTest::keyClick(&app_.window(), k);
        settle();
    }

    void type_into(const QString& field_name, const QString& text, const QWidget* under) {
        auto* field = seen<QLineEdit>(field_name, under);
        field->clear();
        QTest::keyClicks(field, text);
        settle();
    }

    void expect_screen(ScreenKind kind, const char* what) {
        settle();
        if (app_.navigator().current_kind() != kind) {
            fail(QStringLiteral("%1: the %2 screen is not shown")
                     .arg(QString::fromLatin1(what), screen_name(kind)));
        }
    }

    // Lets the events run, discarded screens go, and then, for `ms` milliseconds, the
    // game's own timers and animations.
    static void settle(int ms = 0) {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        if (ms > 0) {
            QEventLoop loop;
            QTimer::singleShot(ms, &loop, &QEventLoop::quit);
            loop.exec();
            QApplication::processEvents();
        }
    }

    void shoot(const QString& file) {
        settle();
        const QPixmap shot = app_.window().grab();
        if (shot.size() != kWindowSize * shot.devicePixelRatio()) {
            fail(QStringLiteral("%1: the window is %2×%3, not 1280×720")
                     .arg(file)
                     .arg(shot.width())
                     .arg(shot.height()));
        }
        const QString path = folder_.filePath(file);
        if (!shot.save(path, "PNG")) {
            fail(QStringLiteral("could not write %1").arg(path));
        }
        taken_ << file;
    }

    App& app_;
    QDir folder_;
    QStringList taken_;
};

}  // namespace
}  // namespace kv

int main(int argc, char* argv[]) {
    // The same pictures on every machine: no window manager, no screen scaling.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    kv::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kestrelvaine"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kestrelvaine"));
    const QStringList args = QApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: kestrelvaine-screenshots FOLDER\n");
        return 2;
    }
    const QDir folder(args.at(1));
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "kestrelvaine-screenshots: cannot make %s\n",
                     qPrintable(folder.path()));
        return 1;
    }
    // Saves of the run's own, never the player's.
    QTemporaryDir saves;
    if (!saves.isValid()) {
        std::fprintf(stderr, "kestrelvaine-screenshots: no temporary folder for the saves\n");
        return 1;
    }
    kv::style::apply(app);

    const kv::CardCatalogue carddict;
    kv::Globals g(carddict, kv::kSeed);
    g.data_dir = saves.path().toStdString();
    std::ostringstream console;  // the game's console lines are not the point here
    g.console = &console;

    kv::App game(g);
    // Nothing of the run ends the program before the last picture.
    game.navigator().set_end_program_handler([] {});
    game.start();
    if (game.window().size() != kv::kWindowSize) {
        std::fprintf(stderr, "kestrelvaine-screenshots: the window is not 1280x720\n");
        return 1;
    }

    kv::Photographer photographer(game, folder);
    try {
        photographer.run();
    } catch (const kv::NotShown& error) {
        std::fprintf(stderr, "kestrelvaine-screenshots: %s\n", error.what());
        return 1;
    }
    for (const QString& file : photographer.taken()) {
        std::printf("%s\n", qPrintable(folder.filePath(file)));
    }
    return 0;
}
