// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/battle/simulation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "rules/battle/battle_engine.h"
#include "rules/core/character.h"
#include "rules/core/globals.h"

namespace kv {

namespace {

int damage_if_affordable(const Card& attack, const ManaPool& pool) {
    return attack.affordable(pool) ? attack.damage : -1;
}

// The unplayed attack of the hand that does the most damage, or null.
const Card* strongest_attack(const std::vector<Card*>& hand) {
    const Card* best = nullptr;
    for (const Card* card : hand) {
        if (card->is_attack() && !card->played_this_turn &&
            (best == nullptr || card->damage > best->damage)) {
            best = card;
        }
    }
    return best;
}

}  // namespace

namespace {

// What is left of `pool` once `attack` is paid for.
int leftover_after(const ManaPool& pool, const Card& attack) {
    int left = 0;
    for (ManaColor color : kManaColors) {
        left += pool[color] - attack.use(color);
    }
    return left;
}

// The most damage an attack of the enemy's deck could do with `pool`, 0 when none is affordable.
int enemy_threat(const Character& enemy, const ManaPool& pool) {
    int threat = 0;
    for (const Card* card : enemy.pile_deck) {
        if (card->is_attack() && card->affordable(pool)) {
            threat = std::max(threat, card->damage);
        }
    }
    return threat;
}

// True when the enemy comes straight after the active mage.
bool enemy_moves_next(const Globals& g) {
    if (g.turn_order.empty()) {
        return false;
    }
    const std::size_t next =
        (static_cast<std::size_t>(g.current_turn_index) + 1) % g.turn_order.size();
    return !g.turn_order[next]->is_mage();
}

// The mage's last action point, no attack in reach and the enemy next: every choice leaves
// mana in the pool for the enemy, so take the one its deck can do the least with.
bool wary_last_action(BattleEngine& engine, Character& mage) {
    const Globals& g = engine.globals();
    const ManaPool& pool = g.mana;
    const Character& enemy = engine.enemy();
    Card* card_choice = nullptr;
    ManaColor bonus_choice = ManaColor::red;
    int least = -1;
    for (Card* card : mage.pile_hand) {
        if (card->is_attack() || card->disabled)
            continue;
        ManaPool after = pool;
        after.red += card->add_red;
        after.blue += card->add_blue;
        after.yellow += card->add_yellow;
        const int threat = enemy_threat(enemy, after);
        if (least < 0 || threat < least) {
            least = threat;
            card_choice = card;
        }
    }
    if (engine.controls().bonus) {
        for (ManaColor color : kManaColors) {
            ManaPool after = pool;
            after[color] += 1;
            const int threat = enemy_threat(enemy, after);
            if (least < 0 || threat < least) {
                least = threat;
                card_choice = nullptr;
                bonus_choice = color;
            }
        }
    }
    if (least < 0) {
        return false;
    }
    return card_choice != nullptr ? engine.press_card(*card_choice)
                                  : engine.bonus_action(bonus_choice);
}

bool mage_action(BattleEngine& engine, bool thrifty, bool wary = false) {
    Character* mage = engine.active();
    if (mage == nullptr || !mage->is_mage()) {
        return false;
    }
    if (mage->ap_current <= 0) {
        return engine.press_end_turn();
    }
    const std::vector<Card*>& hand = mage->pile_hand;
    const ManaPool& pool = engine.globals().mana;

    Card* best = nullptr;
    for (Card* card : hand) {
        if (card->is_attack() && !card->disabled &&
            (best == nullptr || card->damage > best->damage)) {
            best = card;
        }
    }
    if (best != nullptr) {
        return engine.press_card(*best);
    }
    if (wary && mage->ap_current == 1 && enemy_moves_next(engine.globals()) &&
        wary_last_action(engine, *mage)) {
        return true;
    }

    Card* enabler = nullptr;
    int enabled_damage = -1;
    int enabled_leftover = 0;
    for (Card* card : hand) {
        if (card->is_attack() || card->disabled)
            continue;
        ManaPool after = pool;
        after.red += card->add_red;
        after.blue += card->add_blue;
        after.yellow += card->add_yellow;
        for (const Card* attack : hand) {
            if (!attack->is_attack() || attack->played_this_turn)
                continue;
            int damage = damage_if_affordable(*attack, after);
            if (damage < 0)
                continue;
            // Thrifty play takes, of the cards that enable the same damage, the one that
            // leaves the least mana in the pool: whatever is left may feed the enemy.
            const int leftover = leftover_after(after, *attack);
            if (damage > enabled_damage ||
                (thrifty && damage == enabled_damage && leftover < enabled_leftover)) {
                enabled_damage = damage;
                enabled_leftover = leftover;
                enabler = card;
            }
        }
    }
    if (enabler != nullptr) {
        return engine.press_card(*enabler);
    }

    if (const Card* wanted = strongest_attack(hand)) {
        ManaColor most_needed = ManaColor::red;
        int shortfall = 0;
        for (ManaColor color : kManaColors) {
            if (wanted->use(color) - pool[color] > shortfall) {
                shortfall = wanted->use(color) - pool[color];
                most_needed = color;
            }
        }
        if (engine.bonus_action(most_needed))
            return true;
    }
    Card* richest = nullptr;
    for (Card* card : hand) {
        if (!card->is_attack() && !card->disabled &&
            (richest == nullptr ||
             card->add_red + card->add_blue + card->add_yellow >
                 richest->add_red + richest->add_blue + richest->add_yellow)) {
            richest = card;
        }
    }
    if (richest != nullptr) {
        return engine.press_card(*richest);
    }
    return engine.bonus_action(ManaColor::red);
}

}  // namespace

bool greedy_mage_action(BattleEngine& engine) {
    return mage_action(engine, false);
}

bool thrifty_mage_action(BattleEngine& engine) {
    return mage_action(engine, true);
}

bool wary_mage_action(BattleEngine& engine) {
    return mage_action(engine, false, true);
}

BattleOutcome simulate_battle(Globals& g, const Record& enemy, int max_rounds,
                              const MagePolicy& policy) {
    g.chosen_enemy = &enemy;
    g.story_mode_active = false;
    BattleEngine engine(g);
    engine.start();
    while (!engine.is_over() && engine.rounds() <= max_rounds) {
        if (engine.enemy_pass_pending()) {
            engine.continue_enemy_turn();
        } else if (!policy(engine)) {
            break;  // nothing left to do: a battle that cannot go on
        }
    }
    BattleOutcome outcome{engine.is_over() && engine.enemy().is_fallen(), engine.rounds()};
    g.pre_battle_reset();
    g.in_battle = false;
    return outcome;
}

std::uint32_t battle_seed(std::uint32_t seed, int battle) {
    // splitmix64 over both, so that the battles of nearby seeds do not overlap.
    std::uint64_t z =
        (static_cast<std::uint64_t>(seed) << 32 | static_cast<std::uint32_t>(battle)) +
        0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

SimulationSummary simulate_enemy(Globals& g, const std::string& enemy_name, int battles,
                                 std::uint32_t seed, const MagePolicy& policy) {
    SimulationSummary summary;
    summary.enemy_name = enemy_name;
    const Record* enemy = g.characters.enemy_record(enemy_name);
    if (enemy == nullptr) {
        return summary;
    }
    for (int i = 0; i < battles; ++i) {
        g.rng.seed(battle_seed(seed, i));
        BattleOutcome outcome = simulate_battle(g, *enemy, 500, policy);
        ++summary.battles;
        summary.won += outcome.won ? 1 : 0;
        summary.total_rounds += outcome.rounds;
    }
    return summary;
}

std::string format_summary(const SimulationSummary& summary) {
    double share = summary.battles == 0 ? 0.0 : 100.0 * summary.won / summary.battles;
    double rounds =
        summary.battles == 0 ? 0.0 : static_cast<double>(summary.total_rounds) / summary.battles;
    char line[256];
    std::snprintf(line, sizeof line, "%s: %d/%d won (%.1f%%), mean rounds %.1f",
                  summary.enemy_name.c_str(), summary.won, summary.battles, share, rounds);
    return line;
}

ShareInterval win_interval(int wins, int trials) {
    if (trials <= 0) {
        return {};
    }
    const double z = 1.959963984540054;
    const double n = trials;
    const double p = wins / n;
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double spread = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
    // Held around the share itself, which rounding could otherwise leave outside at 0 or 1.
    return {std::clamp(centre - spread, 0.0, p), std::clamp(centre + spread, p, 1.0)};
}

std::string format_table_header() {
    return "| Enemy | Battles | Won | Win rate | 95% interval | Mean rounds |\n"
           "|---|---|---|---|---|---|";
}

namespace {

enum class Rounding { nearest, down, up };

// A percentage: one decimal, two within 1 point of nothing or of all, so that a bound near
// them still shows. A bound is rounded away from the share, so that the interval printed
// holds the interval and never collapses to one figure.
std::string percent(double value, Rounding rounding = Rounding::nearest) {
    const bool fine = (value > 0.0 && value < 1.0) || (value > 99.0 && value < 100.0);
    const double scale = fine ? 100.0 : 10.0;
    double scaled = value * scale;
    switch (rounding) {
        case Rounding::nearest:
            scaled = std::round(scaled);
            // A share short of all or above nothing never reads as all or nothing.
            if (value < 100.0 && scaled >= 100.0 * scale) {
                scaled = std::floor(value * scale);
            } else if (value > 0.0 && scaled <= 0.0) {
                scaled = std::ceil(value * scale);
            }
            break;
        // A hair's breadth of binary error is not a step.
        case Rounding::down:
            scaled = std::floor(scaled + 1e-9);
            break;
        case Rounding::up:
            scaled = std::ceil(scaled - 1e-9);
            break;
    }
    const double rounded = scaled / scale;
    if (rounded <= 0.0 || rounded >= 100.0) {
        return rounded <= 0.0 ? "0.0" : "100.0";
    }
    char text[32];
    std::snprintf(text, sizeof text, fine ? "%.2f" : "%.1f", rounded);
    return text;
}

}  // namespace

std::string format_table_row(const SimulationSummary& summary) {
    // Worked out as format_summary does, so both round a half alike.
    double share = summary.battles == 0 ? 0.0 : 100.0 * summary.won / summary.battles;
    double rounds =
        summary.battles == 0 ? 0.0 : static_cast<double>(summary.total_rounds) / summary.battles;
    ShareInterval interval = win_interval(summary.won, summary.battles);
    char tail[64];
    std::snprintf(tail, sizeof tail, " %.1f |", rounds);
    return "| " + summary.enemy_name + " | " + std::to_string(summary.battles) + " | " +
           std::to_string(summary.won) + " | " + percent(share) + "% | " +
           percent(100.0 * interval.low, Rounding::down) + "–" +
           percent(100.0 * interval.high, Rounding::up) + "% |" + tail;
}

}  // namespace kv
