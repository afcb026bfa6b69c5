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
#include <QTimer>
#include <ostream>
#include <streambuf>

#include "battle/battle_screen.h"
#include "core/globals.h"
#include "data/card_catalogue.h"
#include "frontend/main_menu.h"
#include "frontend/navigator.h"
#include "frontend/style.h"
#include "library/card_library.h"

namespace {

class NullBuffer : public std::streambuf {
  protected:
    int overflow(int c) override { return c; }
};

struct Game {
    Game() : g(carddict, 99), quiet(&nothing) {
        g.console = &quiet;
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
    NullBuffer nothing;
    std::ostream quiet;
    kv::Navigator navigator;
};

// Creating the battle screen, laid out and painted once, as the switch shows it.
void BM_CreateBattleScreen(benchmark::State& state) {
    Game game;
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
    Game game;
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
    Game game;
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
    Game game;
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
    Game game;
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

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kv::style::apply(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
