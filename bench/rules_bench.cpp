// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole simulated single fights, both sides automated, enemy pauses skipped: the cost of
// everything the rules do in a battle, from building the party to the last End Turn.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "rules/battle/advisor.h"
#include "rules/battle/battle_engine.h"
#include "rules/battle/battle_review.h"
#include "rules/battle/simulation.h"
#include "rules/core/character.h"
#include "rules/core/game_modes.h"
#include "rules/core/globals.h"
#include "rules/core/quiet_console.h"
#include "rules/core/story_record.h"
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

// The advisor's position: the Green Slime, the blue mage's turn in the second round (seed
// 10), both AP left, with Add 2 Blue, Add 4 Blue and two Blue Basic Attacks in hand. A win
// for about one battle in two, and the turn matters: it is worth 10 points over the greedy
// policy's.
struct AdvisorPosition {
    AdvisorPosition() : g(carddict, 10), engine(g) {
        g.console = &kv::quiet_console();
        kv::begin_single_fight(g, "Green Slime");
        engine.start();
        while (engine.rounds() < 2 || engine.enemy_pass_pending() || !engine.active()->is_mage() ||
               engine.active()->ap_current != engine.active()->ap_max) {
            if (engine.enemy_pass_pending())
                engine.continue_enemy_turn();
            else
                kv::greedy_mage_action(engine);
        }
    }
    static AdvisorPosition& get() {
        static AdvisorPosition position;
        return position;
    }
    kv::CardCatalogue carddict;
    kv::Globals g;
    kv::BattleEngine engine;
};

kv::Advice run_search(const kv::BattleEngine& engine, int rollouts, std::uint32_t seed) {
    kv::TurnSearch search(engine, {rollouts, seed, kv::kRolloutMaxRounds});
    while (!search.run_slice(kv::kSliceRollouts)) {
    }
    return search.advice();
}

kv::Odds run_odds(kv::OddsEstimate estimate) {
    while (!estimate.run_slice(kv::kSliceRollouts)) {
    }
    return estimate.odds();
}

// A hint at the default budget, as the Hint button asks for it, in slices.
void BM_Hint(benchmark::State& state) {
    const kv::BattleEngine& engine = AdvisorPosition::get().engine;
    double rollouts = 0, error = 0;
    std::uint32_t seed = 0;
    for (auto _ : state) {
        kv::Advice advice = run_search(engine, kv::kHintRollouts, seed++);
        rollouts += advice.rollouts;
        error += advice.error;
        benchmark::DoNotOptimize(advice);
    }
    state.counters["rollouts"] = benchmark::Counter(rollouts, benchmark::Counter::kAvgIterations);
    state.counters["error"] = benchmark::Counter(error, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Hint)->Unit(benchmark::kMillisecond);

// The odds of the same position at the default budget.
void BM_Odds(benchmark::State& state) {
    const kv::BattleEngine& engine = AdvisorPosition::get().engine;
    double error = 0;
    std::uint32_t seed = 0;
    for (auto _ : state) {
        kv::Odds odds = run_odds(kv::OddsEstimate(engine, {kv::kOddsRollouts, seed++, 500}));
        error += odds.error;
        benchmark::DoNotOptimize(odds);
    }
    state.counters["rollouts"] = kv::kOddsRollouts;
    state.counters["error"] = benchmark::Counter(error, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Odds)->Unit(benchmark::kMillisecond);

// The ladder's odds of a new story against the Dwarf, as the town would show them.
void BM_LadderOdds(benchmark::State& state) {
    static const kv::CardCatalogue carddict;
    kv::Globals g(carddict, 3);
    kv::create_story_record(g);
    std::uint32_t seed = 0;
    for (auto _ : state) {
        kv::Odds odds =
            run_odds(*kv::OddsEstimate::ladder(g, "Dwarf", {kv::kOddsRollouts, seed++, 500}));
        benchmark::DoNotOptimize(odds);
    }
}
BENCHMARK(BM_LadderOdds)->Unit(benchmark::kMillisecond);

// How the figures firm up with more rollouts: each iteration is a search (or an estimate)
// with a seed of its own. "error" is the 95% half-width the advisor states; "spread" is the
// one measured, 1.96 standard deviations of the chances found over the seeds. "loss" is what
// the hint gives away: the chance of the sequence a search of 400 000 rollouts picks, less
// the chance of the sequence picked, each chance weighed by 100 000 rollouts of its own.
struct Tally {
    double error = 0, sum = 0, squares = 0, n = 0;

    void add(double chance, double stated_error) {
        error += stated_error;
        sum += chance;
        squares += chance * chance;
        ++n;
    }
    void report(benchmark::State& state) const {
        const double mean = sum / n;
        state.counters["error"] = error / n;
        state.counters["spread"] =
            1.96 * std::sqrt(std::max(0.0, squares / n - mean * mean) * n / (n - 1));
        state.counters["chance"] = mean;
    }
};

// The budgets both tables are measured at, 40 seeds each.
void rollout_steps(benchmark::internal::Benchmark* benchmark) {
    for (int rollouts : {500, 1000, 2000, 4000, 8000, 12000, 16000, 32000})
        benchmark->Arg(rollouts);
    benchmark->Iterations(40)->Unit(benchmark::kMillisecond);
}

double chance_of(const std::vector<kv::MageAction>& sequence) {
    static std::map<std::string, double> known;
    std::string key;
    for (const kv::MageAction& action : sequence) {
        key += std::to_string(static_cast<int>(action.kind)) + std::to_string(action.hand_index) +
               std::to_string(static_cast<int>(action.color)) + " ";
    }
    auto it = known.find(key);
    if (it != known.end())
        return it->second;
    AdvisorPosition played;
    for (const kv::MageAction& action : sequence) {
        if (action.kind != kv::MageAction::Kind::end_turn)
            kv::take_action(played.engine, action);
    }
    kv::OddsOptions plain{100'000, 1, 500};
    plain.advised = false;
    const double chance = run_odds(kv::OddsEstimate(played.engine, plain)).rollout_chance;
    known.emplace(key, chance);
    return chance;
}

void BM_HintByRollouts(benchmark::State& state) {
    const kv::BattleEngine& engine = AdvisorPosition::get().engine;
    static const double best = chance_of(run_search(engine, 400'000, 12345).sequence);
    const int rollouts = static_cast<int>(state.range(0));
    std::vector<std::vector<kv::MageAction>> picked;
    Tally tally;
    std::uint32_t seed = 0;
    for (auto _ : state) {
        kv::Advice advice = run_search(engine, rollouts, seed++);
        tally.add(advice.rollout_chance, advice.rollout_error);
        picked.push_back(advice.sequence);
    }
    double loss = 0;
    for (const auto& sequence : picked)
        loss += best - chance_of(sequence);
    tally.report(state);
    state.counters["loss"] = loss / tally.n;
}
BENCHMARK(BM_HintByRollouts)->Apply(rollout_steps);

void BM_OddsByRollouts(benchmark::State& state) {
    const kv::BattleEngine& engine = AdvisorPosition::get().engine;
    const int rollouts = static_cast<int>(state.range(0));
    Tally tally;
    std::uint32_t seed = 0;
    for (auto _ : state) {
        const kv::Odds odds = run_odds(kv::OddsEstimate(engine, {rollouts, seed++, 500}));
        tally.add(odds.rollout_chance, odds.rollout_error);
    }
    tally.report(state);
}
BENCHMARK(BM_OddsByRollouts)->Apply(rollout_steps);

}  // namespace

// The review of a whole battle at the default rollouts (a search of kHintRollouts and an
// estimate or two of kOddsRollouts for each action, one for each enemy pass), for battles of
// about 30 actions: a greedy fight against the Dwarf, recorded once. The counter gives the
// actions reviewed.
void BM_BattleReview(benchmark::State& state) {
    static const kv::CardCatalogue carddict;
    kv::Globals g(carddict, static_cast<std::uint32_t>(state.range(0)));
    g.console = &kv::quiet_console();
    kv::begin_single_fight(g, "Dwarf");
    kv::BattleJournal journal;
    {
        kv::BattleEngine engine(g);
        engine.set_journal(&journal);
        engine.start();
        while (!engine.is_over()) {
            if (engine.enemy_pass_pending())
                engine.continue_enemy_turn();
            else if (!kv::greedy_mage_action(engine))
                break;
        }
    }
    for (auto _ : state) {
        kv::Review review = kv::review_battle(carddict, journal);
        benchmark::DoNotOptimize(review.actions.data());
    }
    state.counters["actions"] = static_cast<double>(journal.actions.size());
}
BENCHMARK(BM_BattleReview)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
