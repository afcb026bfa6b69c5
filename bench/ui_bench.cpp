// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Headless widget benchmarks: creating screens and the battle's handlers with their full
// refresh, under the offscreen platform. Run: build/<dir>/bench/ui_bench

#include <benchmark/benchmark.h>

#include <QAbstractAnimation>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <ostream>
#include <streambuf>

#include "rules/battle/simulation.h"
#include "rules/core/card.h"
#include "rules/core/character.h"
#include "rules/core/globals.h"
#include "rules/core/quiet_console.h"
#include "rules/core/story_record.h"
#include "rules/data/card_catalogue.h"
#include "ui/battle/battle_screen.h"
#include "ui/frontend/app.h"
#include "ui/frontend/main_menu.h"
#include "ui/kit/app_paths.h"
#include "ui/kit/application.h"
#include "ui/kit/card_view.h"
#include "ui/kit/character_panel.h"
#include "ui/kit/navigator.h"
#include "ui/kit/sliding_panels.h"
#include "ui/kit/style.h"
#include "ui/library/card_library.h"
#include "ui/story/shop_panel.h"
#include "ui/story/statistics_popup.h"
#include "ui/story/town_screen.h"

namespace {

struct SingleFightScreen {
    SingleFightScreen() : g(carddict, 99) {
        g.console = &kv::quiet_console();
        g.chosen_enemy = g.characters.enemy_record("Wolf");
        navigator.resize(1280, 720);
        navigator.register_screen(kv::ScreenKind::Battle,
                                  [this](kv::Navigator& n) { return new kv::BattleScreen(n, g); });
        // The main menu with the card library on its sliding panel, every catalogue card in it.
        navigator.register_screen(kv::ScreenKind::MainMenu, [this](kv::Navigator& n) {
            auto* menu = new kv::MainMenu(g, n);
            auto* library = new kv::CardLibrary(g, menu);
            library->setup_all_cards();
            menu->set_card_library(library, library->back_button());
            return menu;
        });
        navigator.show();
    }
    kv::BattleScreen* battle() { return static_cast<kv::BattleScreen*>(navigator.current()); }

    kv::CardCatalogue carddict;
    kv::Globals g;
    kv::Navigator navigator;
};

// The first visit of a session to a screen: its creation and first frame in a program that
// has shown no screen yet, so every font, style rule and picture is met for the first time.
// Only the first benchmark a run reaches sees that: run each alone, one process a sample:
//   ui_bench --benchmark_filter='BM_FirstVisit/0/'   (0 the main menu, 1 the battle)
void BM_FirstVisit(benchmark::State& state) {
    const kv::ScreenKind kind =
        state.range(0) == 0 ? kv::ScreenKind::MainMenu : kv::ScreenKind::Battle;
    SingleFightScreen game;
    for (auto _ : state) {
        game.navigator.switch_to(kind);
        game.navigator.current()->grab();
    }
}
BENCHMARK(BM_FirstVisit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// Creating the battle screen, laid out and painted once, as the switch shows it.
void BM_CreateBattleScreen(benchmark::State& state) {
    SingleFightScreen game;
    for (auto _ : state) {
        game.navigator.switch_to(kv::ScreenKind::Battle);
        game.battle()->grab();
        state.PauseTiming();
        QApplication::processEvents();  // the old screen's deferred deletion
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateBattleScreen)->Unit(benchmark::kMillisecond);

// Creating the main menu with its card library, laid out and painted once.
void BM_CreateMainMenu(benchmark::State& state) {
    SingleFightScreen game;
    for (auto _ : state) {
        game.navigator.switch_to(kv::ScreenKind::MainMenu);
        game.navigator.current()->grab();
        state.PauseTiming();
        QApplication::processEvents();  // the old screen's deferred deletion
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateMainMenu)->Unit(benchmark::kMillisecond);

// Counts the paint events the whole program receives.
class PaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return QObject::eventFilter(watched, event);
    }
};

// A battle screen at rest: after a bonus action and its flashes have run out, nothing may
// paint, tick or animate. Reports the paints, running animations and timers over 300 ms of
// idle event loop (all should be 0); the CPU time is what the idle loop costs.
void BM_IdleBattleScreen(benchmark::State& state) {
    SingleFightScreen game;
    game.navigator.switch_to(kv::ScreenKind::Battle);
    kv::BattleScreen* screen = game.battle();
    screen->engine().bonus_action(kv::ManaColor::red);
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 1000) {  // longer than every flash and shake of the game
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    PaintCounter counter;
    qApp->installEventFilter(&counter);
    for (auto _ : state) {
        QEventLoop loop;
        QTimer::singleShot(300, &loop, &QEventLoop::quit);
        loop.exec();  // sleeps unless something wakes it
    }
    qApp->removeEventFilter(&counter);
    int running = 0;
    int timers = 0;
    for (QObject* object : game.navigator.findChildren<QObject*>()) {
        if (auto* animation = qobject_cast<QAbstractAnimation*>(object)) {
            running += animation->state() == QAbstractAnimation::Running ? 1 : 0;
        }
        timers +=
            static_cast<int>(QAbstractEventDispatcher::instance()->registeredTimers(object).size());
    }
    state.counters["paints"] = counter.paints;
    state.counters["animations"] = running;
    state.counters["timers"] = timers;
}
BENCHMARK(BM_IdleBattleScreen)->Unit(benchmark::kMillisecond)->Iterations(1);

// One bonus action and its undo: each a resolution and a full refresh of the screen, then the
// event loop paints what changed, as a frame would.
void BM_BonusActionAndUndo(benchmark::State& state) {
    SingleFightScreen game;
    game.navigator.switch_to(kv::ScreenKind::Battle);
    kv::BattleScreen* screen = game.battle();
    for (auto _ : state) {
        screen->engine().bonus_action(kv::ManaColor::red);
        QApplication::processEvents();  // lays out and paints what changed
        screen->engine().undo();
        QApplication::processEvents();  // lays out and paints what changed
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_BonusActionAndUndo)->Unit(benchmark::kMillisecond);

// One card play and its undo, each with the full refresh and the repaint of what changed.
void BM_CardPlayAndUndo(benchmark::State& state) {
    SingleFightScreen game;
    game.navigator.switch_to(kv::ScreenKind::Battle);
    kv::BattleScreen* screen = game.battle();
    kv::Character& mage = *screen->engine().active();
    game.g.mana = {20, 20, 20};
    screen->engine().refresh_ui();
    for (auto _ : state) {
        screen->engine().press_hand_card(0);
        QApplication::processEvents();  // lays out and paints what changed
        screen->engine().undo();
        QApplication::processEvents();  // lays out and paints what changed
    }
    benchmark::DoNotOptimize(mage.ap_current);
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_CardPlayAndUndo)->Unit(benchmark::kMillisecond);

// A single fight played on: the mages spend their action points by the simulator's greedy
// policy, untimed, the enemy plays its passes, and a battle that ends is begun afresh.
struct EndTurns {
    EndTurns() { begin(); }
    void begin() {
        game.navigator.switch_to(kv::ScreenKind::Battle);
        QApplication::processEvents();  // the first frame, and an old screen's deletion
    }
    kv::BattleScreen& screen() { return *game.battle(); }
    kv::BattleEngine& engine() { return screen().engine(); }
    // The pause after the enemy's pass runs out, as its timer ends it.
    void end_pause() {
        QMetaObject::invokeMethod(const_cast<QTimer*>(screen().enemy_pause_timer()), "timeout");
    }
    // One step on towards `ready`: a new battle, the end of a pause, or a mage's action.
    void step() {
        if (engine().is_over()) {
            begin();
        } else if (screen().enemy_pause_waiting()) {
            end_pause();
        } else if (engine().controls().end_turn) {
            engine().press_end_turn();
        } else if (!kv::greedy_mage_action(engine())) {
            begin();
        }
        QApplication::processEvents();
    }
    // Ready for a mage's End Turn: action points spent, the button enabled.
    void to_end_turn() {
        while (engine().is_over() || screen().enemy_pause_waiting() ||
               !engine().controls().end_turn) {
            step();
        }
    }
    // Ready for the enemy's next pass: its pause pending.
    void to_enemy_pause() {
        while (engine().is_over() || !screen().enemy_pause_waiting()) {
            step();
        }
    }
    SingleFightScreen game;
};

// A mage's End Turn: the turn passes, the screen refreshes and what changed is painted. When
// the enemy comes next its first pass runs within, and its play is shown for the pause.
void BM_EndTurn(benchmark::State& state) {
    EndTurns fight;
    for (auto _ : state) {
        state.PauseTiming();
        fight.to_end_turn();
        state.ResumeTiming();
        fight.engine().press_end_turn();
        QApplication::processEvents();  // lays out and paints what changed
    }
}
BENCHMARK(BM_EndTurn)->Unit(benchmark::kMillisecond);

// One of the enemy's passes after a pause: the pause's card hidden, the next card played (or
// the turn handed to the first mage), the refresh and the repaint.
void BM_EnemyPass(benchmark::State& state) {
    EndTurns fight;
    for (auto _ : state) {
        state.PauseTiming();
        fight.to_enemy_pause();
        state.ResumeTiming();
        fight.end_pause();
        QApplication::processEvents();  // lays out and paints what changed
    }
}
BENCHMARK(BM_EnemyPass)->Unit(benchmark::kMillisecond);

// --- the story campaign ------------------------------------------------------------------

// A new campaign in the real window's navigator, every screen registered as the game does,
// saving into a folder of its own. The blue mage has gold enough for every shop benchmark.
struct Campaign {
    Campaign() : g(carddict, 99) {
        g.console = &kv::quiet_console();
        g.data_dir = folder.path().toStdString();
        kv::create_story_record(g);
        g.story_mode_details.mage("blue_mage")->gold = 1000000000;
        navigator.resize(1280, 720);
        kv::register_frontend_screens(navigator, g);
        navigator.show();
    }
    kv::TownScreen* town() { return static_cast<kv::TownScreen*>(navigator.current()); }
    kv::TownScreen* open_town() {
        navigator.switch_to(kv::ScreenKind::StoryMode);
        QApplication::processEvents();
        return town();
    }

    QTemporaryDir folder;
    kv::CardCatalogue carddict;
    kv::Globals g;
    kv::Navigator navigator;
};

// Shows what the last handler changed: runs a slide to its end, then lays out and paints.
void frame(QWidget* holder) {
    kv::SlidingPanels::finish_all_slides();
    QApplication::processEvents();
    benchmark::DoNotOptimize(holder);
}

// Creating the town with the party, the ladder and every panel it holds, and its first frame.
void BM_CreateTownScreen(benchmark::State& state) {
    Campaign game;
    for (auto _ : state) {
        game.navigator.switch_to(kv::ScreenKind::StoryMode);
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the old town
        state.ResumeTiming();
        frame(game.town());
    }
}
BENCHMARK(BM_CreateTownScreen)->Unit(benchmark::kMillisecond);

// The town's refresh: the three mages' panels and the road so far, then the repaint.
void BM_TownRefresh(benchmark::State& state) {
    Campaign game;
    kv::TownScreen* town = game.open_town();
    for (auto _ : state) {
        town->refresh_ui();
        frame(town);
    }
}
BENCHMARK(BM_TownRefresh)->Unit(benchmark::kMillisecond);

// Opening the shop for the blue mage from the town, down to the shop's frame at rest.
void BM_OpenShop(benchmark::State& state) {
    Campaign game;
    kv::TownScreen* town = game.open_town();
    kv::CharacterPanel* blue = town->mage_panels().front();
    for (auto _ : state) {
        town->switch_to_shop(blue);
        frame(town);
        state.PauseTiming();
        town->on_shop_back_pressed();
        frame(town);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenShop)->Unit(benchmark::kMillisecond);

// A shop opened for the blue mage, as the town shows it.
kv::ShopPanel& open_shop(Campaign& game) {
    kv::TownScreen* town = game.open_town();
    town->switch_to_shop(town->mage_panels().front());
    frame(town);
    return *town->shop();
}

// Buying the first card on sale into the sideboard (its dialog, then the purchase and the
// rebuild of both pages), then selling it back from the sale view (the same again).
void BM_ShopBuyAndSellCard(benchmark::State& state) {
    Campaign game;
    kv::ShopPanel& shop = open_shop(game);
    for (auto _ : state) {
        shop.confirm_before_card_purchased(&shop.add_mana_for_sale().front()->card());
        frame(&shop);
        shop.on_purchase_card_to_sideboard_pressed();
        frame(&shop);
        shop.mage_is_selling_cards();
        frame(&shop);
        shop.confirm_before_card_sold(&shop.cards_to_sell().back()->card());
        frame(&shop);
        shop.on_confirm_sale_pressed();
        frame(&shop);
        shop.on_back_to_shop_pressed();
        frame(&shop);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_ShopBuyAndSellCard)->Unit(benchmark::kMillisecond);

// Buying the +10 Max HP upgrade: its dialog, the purchase and the rebuild. The offer stays the
// same whatever the hit points.
void BM_ShopBuyUpgrade(benchmark::State& state) {
    Campaign game;
    kv::ShopPanel& shop = open_shop(game);
    for (auto _ : state) {
        shop.on_upgrade_pressed(QStringLiteral("+10 Max HP"));
        frame(&shop);
        shop.on_confirm_sale_pressed();
        frame(&shop);
    }
}
BENCHMARK(BM_ShopBuyUpgrade)->Unit(benchmark::kMillisecond);

// Opening the deck editor on the blue mage's piles from the town's card library.
void BM_OpenDeckEditor(benchmark::State& state) {
    Campaign game;
    kv::TownScreen* town = game.open_town();
    kv::CharacterPanel* blue = town->mage_panels().front();
    town->switch_to_cardlibrary(blue);
    frame(town);
    kv::CardLibrary* library = town->card_library();
    for (auto _ : state) {
        library->setup_grid_with_character(blue->character(), QStringLiteral("deck"));
        library->on_edit_deck_pressed();
        frame(town);
    }
}
BENCHMARK(BM_OpenDeckEditor)->Unit(benchmark::kMillisecond);

// The statistics popup's tables, built from a record with a few foes fought, and shown.
void BM_StatsPopup(benchmark::State& state) {
    Campaign game;
    kv::TownScreen* town = game.open_town();
    int n = 0;
    for (const char* foe : {"Red Bat", "Wolf", "Dwarf", "Devil", "Skull Wizard"}) {
        game.g.story_mode_details.stats_of(foe) = {3 + n, n};
        ++n;
    }
    for (auto _ : state) {
        town->stats_popup()->on_stats_pressed();
        frame(town);
        state.PauseTiming();
        town->stats_popup()->on_close_stats_pressed();
        frame(town);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StatsPopup)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Run from the build's own tree: the pictures and translations are found there.
    kv::use_build_tree(QStringLiteral(KV_TREE_SOURCE_DIR), QStringLiteral(KV_TREE_PROGRAM_DIR));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    kv::Application app(argc, argv);
    kv::style::apply(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
