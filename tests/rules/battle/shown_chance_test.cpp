// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "rules/battle/advisor.h"
#include "rules/battle/battle_engine.h"
#include "rules/battle/simulation.h"
#include "rules/core/game_modes.h"
#include "rules/core/quiet_console.h"
#include "rules/core/story_record.h"
#include "support/world.h"

namespace kv {
namespace {

using testing::World;

// Battles in which the party takes every hint, at the game's own budgets, from seeds the
// calibration of the shown chances was not measured on. They are slow (about a minute in
// an optimised build), so this program is left out of the sanitizer build.
constexpr std::uint32_t kSeed = 2027;
constexpr int kBattles = 50;
const char* const kEnemies[] = {"Green Slime", "Purple Slime", "Dwarf", "Kobold"};

struct ShownTurn {
    double shown = 0.0;
    double error = 0.0;
    int battle = 0;  // over all the enemies
    bool won = false;
};

struct Played {
    std::vector<ShownTurn> turns;
    std::vector<bool> won;  // by battle
};

const Played& hint_following_battles() {
    static const Played played = [] {
        Played result;
        World w;
        w.g.console = &quiet_console();
        for (const char* name : kEnemies) {
            const Record& enemy = *w.g.characters.enemy_record(name);
            for (int i = 0; i < kBattles; ++i) {
                const int battle = static_cast<int>(result.won.size());
                const std::size_t first = result.turns.size();
                auto hinted = [&](BattleEngine& engine) {
                    TurnSearch search(engine);
                    while (!search.run_slice(1 << 30)) {
                    }
                    const Advice& advice = search.advice();
                    result.turns.push_back({advice.win_chance, advice.error, battle, false});
                    for (const MageAction& action : advice.sequence) {
                        if (!take_action(engine, action))
                            return false;
                    }
                    return !advice.sequence.empty();
                };
                w.g.rng.seed(battle_seed(kSeed, battle));
                const bool won = simulate_battle(w.g, enemy, kRolloutMaxRounds, hinted).won;
                result.won.push_back(won);
                for (std::size_t k = first; k < result.turns.size(); ++k)
                    result.turns[k].won = won;
            }
        }
        return result;
    }();
    return played;
}

// The turns whose shown chance lies in [low, high): the mean chance shown, the share of them
// whose battle was won, the mean stated error, and the share's own 95% error. Turns of one
// battle share its outcome, so the share's error is worked out over battles (each battle's
// shown and won averaged over its turns in the band).
struct Agreement {
    int turns = 0;
    double shown = 0.0;
    double won = 0.0;
    double stated_error = 0.0;
    double sampling_error = 0.0;
};

Agreement agreement(double low, double high) {
    const Played& played = hint_following_battles();
    std::vector<double> sum(played.won.size(), 0.0);
    std::vector<int> count(played.won.size(), 0);
    Agreement a;
    for (const ShownTurn& t : played.turns) {
        if (t.shown < low || t.shown >= high)
            continue;
        ++a.turns;
        a.shown += t.shown;
        a.won += t.won ? 1.0 : 0.0;
        a.stated_error += t.error;
        sum[static_cast<std::size_t>(t.battle)] += t.shown - (t.won ? 1.0 : 0.0);
        ++count[static_cast<std::size_t>(t.battle)];
    }
    if (a.turns == 0)
        return a;
    a.shown /= a.turns;
    a.won /= a.turns;
    a.stated_error /= a.turns;
    // A ratio estimate over battles: the spread of each battle's miss about the mean miss.
    const double miss = a.shown - a.won;
    double spread = 0.0;
    int battles = 0;
    for (std::size_t b = 0; b < sum.size(); ++b) {
        if (count[b] == 0)
            continue;
        ++battles;
        const double d = sum[b] - miss * count[b];
        spread += d * d;
    }
    const double mean_count = static_cast<double>(a.turns) / battles;
    a.sampling_error =
        1.959963984540054 * std::sqrt(spread / battles / (battles - 1.0)) / mean_count;
    return a;
}

// The ladder's chance for a new story (the starting mages, as in these single fights), against
// what the same battles won.
void expect_ladder_agrees() {
    const Played& played = hint_following_battles();
    World w;
    create_story_record(w.g);
    double shown = 0.0, stated_error = 0.0, variance = 0.0;
    int won = 0;
    for (std::size_t e = 0; e < std::size(kEnemies); ++e) {
        OddsEstimate estimate = *OddsEstimate::ladder(w.g, kEnemies[e]);
        while (!estimate.run_slice(1 << 30)) {
        }
        const Odds& odds = estimate.odds();
        shown += odds.win_chance * kBattles;
        stated_error += odds.error * kBattles;
        variance += odds.win_chance * (1.0 - odds.win_chance) * kBattles;
        for (int i = 0; i < kBattles; ++i)
            won += played.won[e * kBattles + static_cast<std::size_t>(i)] ? 1 : 0;
    }
    const double n = static_cast<double>(played.won.size());
    EXPECT_LE(std::abs(shown - won) / n,
              stated_error / n + 1.959963984540054 * std::sqrt(variance) / n)
        << "shown " << shown / n << " ± " << stated_error / n << ", won " << won / n;
}

// The figure a hint shows (the battle's odds show the same) is what a player who follows the
// hints wins: within the stated error, beyond what these few battles can tell apart. Over all
// the turns, and over the turns of uncertain battles on either side of even chances; and the
// ladder's figure for the same fights. One test, as the battles are played once for all its
// checks.
TEST(ShownChance, IsWhatHintFollowingPlayWins) {
    const struct { double low, high; } bands[] = {{0.0, 1.01}, {0.05, 0.5}, {0.5, 0.95}};
    for (const auto& band : bands) {
        const Agreement a = agreement(band.low, band.high);
        SCOPED_TRACE(::testing::Message()
                     << "shown from " << band.low << " to " << band.high << ", " << a.turns
                     << " turns: shown " << a.shown << " ± " << a.stated_error << ", won " << a.won
                     << " ± " << a.sampling_error);
        std::cout << "shown " << band.low << "-" << band.high << ": " << a.turns << " turns, shown "
                  << a.shown << " ± " << a.stated_error << ", won " << a.won << " ± "
                  << a.sampling_error << "\n";
        ASSERT_GT(a.turns, 100);
        EXPECT_LE(std::abs(a.shown - a.won), a.stated_error + a.sampling_error);
    }
    expect_ladder_agrees();
}

}  // namespace
}  // namespace kv
