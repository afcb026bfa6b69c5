// Headless widget benchmarks: creating screens and the battle's handlers with their full
// refresh, under the offscreen platform. Run: build/<dir>/bench/ui_bench

#include <benchmark/benchmark.h>

#include <QApplication>
#include <ostream>
#include <streambuf>

#include "battle/battle_screen.h"
#include "core/globals.h"
#include "data/card_catalogue.h"
#include "frontend/navigator.h"
#include "frontend/style.h"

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
