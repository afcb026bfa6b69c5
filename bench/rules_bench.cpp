// Whole simulated single fights, both sides automated, enemy pauses skipped: the cost of
// everything the rules do in a battle, from building the party to the last End Turn.

#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>

#include "rules/battle/battle_engine.h"
#include "rules/battle/simulation.h"
#include "rules/core/globals.h"
#include "rules/core/quiet_console.h"
#include "rules/data/card_catalogue.h"

namespace {

const char* const kEnemies[] = {"Red Bat", "Wolf", "Dwarf", "Devil", "Skull Wizard"};

void BM_SimulatedBattle(benchmark::State& state) {
    static const kv::CardCatalogue carddict;
    kv::Globals g(carddict, 12345);
    g.console = &kv::quiet_console();
    const char* name = kEnemies[state.range(0)];
    const kv::Record& enemy = *g.characters.enemy_record(name);
    long long rounds = 0;
    for (auto _ : state) {
        kv::BattleOutcome outcome = kv::simulate_battle(g, enemy);
        rounds += outcome.rounds;
        benchmark::DoNotOptimize(outcome);
    }
    state.SetLabel(name);
    state.counters["rounds"] =
        benchmark::Counter(static_cast<double>(rounds), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SimulatedBattle)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// Building a battle: both catalogues' records turned into characters, decks shuffled, the
// first turn begun.
void BM_BattleStart(benchmark::State& state) {
    static const kv::CardCatalogue carddict;
    kv::Globals g(carddict, 7);
    g.console = &kv::quiet_console();
    g.chosen_enemy = g.characters.enemy_record("Wolf");
    for (auto _ : state) {
        kv::BattleEngine engine(g);
        engine.start();
        benchmark::DoNotOptimize(g.active_char.get());
    }
}
BENCHMARK(BM_BattleStart)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
