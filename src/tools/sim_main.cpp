// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

// kestrelvaine-sim: runs automated single fights and prints how the mages fare.
//
//   kestrelvaine-sim --enemy NAME|all --battles N --seed S
//                    [--policy greedy|search] [--rollouts R] [--format lines|table]
//                    [--rollout-play greedy|thrifty|wary] [--record FILE]
//   kestrelvaine-sim --review FILE [--seed S]
//   kestrelvaine-sim --help | --version
//
// The mages play by the simulator's greedy policy, or by the advisor's search over each
// turn with R rollouts a turn. The table is the balance table's Markdown, with each win
// rate's 95% interval.

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "rules/battle/advisor.h"
#include "rules/battle/battle_engine.h"
#include "rules/battle/battle_replay.h"
#include "rules/battle/battle_review.h"
#include "rules/battle/simulation.h"
#include "rules/core/character.h"
#include "rules/core/globals.h"
#include "rules/core/quiet_console.h"
#include "rules/data/card_catalogue.h"

namespace {

void write_usage(std::ostream& out) {
    out << "usage: kestrelvaine-sim --enemy NAME|all [--battles N] [--seed S]\n"
        << "                        [--policy greedy|search] [--rollouts R]"
           " [--format lines|table]\n"
        << "                        [--rollout-play greedy|thrifty|wary] [--record FILE]\n"
        << "       kestrelvaine-sim --review FILE [--seed S]\n"
        << "       kestrelvaine-sim --help | --version\n";
}

int usage(const std::string& problem) {
    std::cerr << "kestrelvaine-sim: " << problem << "\n";
    write_usage(std::cerr);
    return 2;
}

std::string lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool parse_number(const std::string& text, long long low, long long high, long long& out) {
    try {
        std::size_t used = 0;
        long long value = std::stoll(text, &used);
        if (used != text.size() || value < low || value > high)
            return false;
        out = value;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// A battle journal's review, as a table on standard output.
int review_journal(const std::string& path, std::uint32_t seed) {
    const kv::CardCatalogue carddict;
    kv::JournalListing listing = kv::open_journal(carddict, path);
    if (!listing.journal) {
        std::cerr << "kestrelvaine-sim: " << path << " is damaged: " << listing.problem << "\n";
        return 1;
    }
    kv::ReviewOptions options;
    options.seed = seed;
    kv::Review review = kv::review_battle(carddict, *listing.journal, options);
    std::cout << listing.journal->enemy_name() << ", "
              << (listing.won    ? "won"
                  : listing.over ? "lost"
                                 : "not finished")
              << "\n"
              << kv::format_review(review);
    return 0;
}

// Hint-following battles, written down turn by turn for the calibration of the chances the
// game shows: at the start of every mage's turn the odds of the position and the chance of
// the hint's turn, both as the rollouts found them and as shown, and at the end the outcome.
//   turn  enemy  battle  round  mage  odds_rollouts  odds_error  hint_rollouts  hint_error
//         odds_shown  hint_shown
//   battle  enemy  battle  won  rounds
int record_battles(kv::Globals& g, const std::vector<std::string>& names, int battles,
                   std::uint32_t seed, const kv::SearchOptions& options, const std::string& path) {
    std::ofstream out(path);
    if (!out) {
        std::cerr << "kestrelvaine-sim: cannot write " << path << "\n";
        return 1;
    }
    kv::OddsOptions odds_options;
    odds_options.seed = options.seed;
    odds_options.play = options.play;
    odds_options.advised = false;  // the rollouts' own play, which the calibration carries over
    for (const std::string& name : names) {
        const kv::Record* enemy = g.characters.enemy_record(name);
        for (int i = 0; i < battles; ++i) {
            auto hinted = [&](kv::BattleEngine& engine) {
                kv::OddsEstimate estimate(engine, odds_options);
                while (!estimate.run_slice(1 << 30)) {
                }
                kv::TurnSearch search(engine, options);
                while (!search.run_slice(1 << 30)) {
                }
                const kv::Odds& odds = estimate.odds();
                const kv::Advice& advice = search.advice();
                out << "turn\t" << name << "\t" << i << "\t" << engine.rounds() << "\t"
                    << engine.active()->mage_color << "\t" << odds.rollout_chance << "\t"
                    << odds.rollout_error << "\t" << advice.rollout_chance << "\t"
                    << advice.rollout_error << "\t" << odds.win_chance << "\t" << advice.win_chance
                    << "\n";
                for (const kv::MageAction& action : advice.sequence) {
                    if (!kv::take_action(engine, action))
                        return false;
                }
                return !advice.sequence.empty();
            };
            g.rng.seed(kv::battle_seed(seed, i));
            const kv::BattleOutcome outcome = kv::simulate_battle(g, *enemy, 500, hinted);
            out << "battle\t" << name << "\t" << i << "\t" << (outcome.won ? 1 : 0) << "\t"
                << outcome.rounds << std::endl;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::string enemy;
    long long battles = 1000;
    long long seed = 1;
    std::string policy = "greedy";
    long long rollouts = kv::kHintRollouts;
    std::string format = "lines";
    std::string review;
    bool seed_given = false;
    std::string play = "greedy";
    std::string record;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Asked for, the usage and the version go to standard output, and are no error.
        if (arg == "--help" || arg == "-h") {
            std::cout << "kestrelvaine-sim: runs automated single fights and prints how the"
                         " mages fare\n";
            write_usage(std::cout);
            return 0;
        }
        if (arg == "--version") {
            std::cout << "kestrelvaine-sim " << KV_VERSION << "\n";
            return 0;
        }
        if (i + 1 >= argc)
            return usage("missing value after " + arg);
        std::string value = argv[++i];
        if (arg == "--enemy") {
            enemy = value;
        } else if (arg == "--review") {
            review = value;
        } else if (arg == "--battles") {
            if (!parse_number(value, 1, 10'000'000, battles))
                return usage("bad --battles");
        } else if (arg == "--seed") {
            if (!parse_number(value, 0, UINT32_MAX, seed))
                return usage("bad --seed");
            seed_given = true;
        } else if (arg == "--policy") {
            if (value != "greedy" && value != "search")
                return usage("bad --policy");
            policy = value;
        } else if (arg == "--rollouts") {
            if (!parse_number(value, 1, 10'000'000, rollouts))
                return usage("bad --rollouts");
        } else if (arg == "--rollout-play") {
            if (value != "greedy" && value != "thrifty" && value != "wary")
                return usage("bad --rollout-play");
            play = value;
        } else if (arg == "--record") {
            record = value;
        } else if (arg == "--format") {
            if (value != "lines" && value != "table")
                return usage("bad --format");
            format = value;
        } else {
            return usage("unknown option " + arg);
        }
    }
    if (!review.empty()) {
        if (!enemy.empty())
            return usage("--review takes no --enemy");
        return review_journal(review, seed_given ? static_cast<std::uint32_t>(seed) : 0);
    }
    if (enemy.empty())
        return usage("--enemy is required");
    if (!record.empty() && policy != "search")
        return usage("--record needs --policy search");

    const kv::CardCatalogue carddict;
    kv::Globals g(carddict, static_cast<std::uint32_t>(seed));
    g.console = &kv::quiet_console();

    std::vector<std::string> names;
    for (auto it = g.characters.possible_enemies.begin(); it != g.characters.possible_enemies.end();
         ++it) {
        if (lower(enemy) == "all" || lower(enemy) == lower(it.key()))
            names.push_back(it.key());
    }
    if (names.empty())
        return usage("no enemy named \"" + enemy + "\"");

    kv::MagePolicy mages = kv::greedy_mage_action;
    kv::SearchOptions options;
    options.rollouts = static_cast<int>(rollouts);
    options.seed = static_cast<std::uint32_t>(seed);
    options.play = play == "thrifty" ? kv::RolloutPlay::thrifty
                   : play == "wary"  ? kv::RolloutPlay::wary
                                     : kv::RolloutPlay::greedy;
    if (policy == "search") {
        mages = [options](kv::BattleEngine& engine) {
            return kv::search_mage_turn(engine, options);
        };
    }
    if (!record.empty())
        return record_battles(g, names, static_cast<int>(battles), static_cast<std::uint32_t>(seed),
                              options, record);
    if (format == "table")
        std::cout << kv::format_table_header() << "\n";
    for (const std::string& name : names) {
        auto summary = kv::simulate_enemy(g, name, static_cast<int>(battles),
                                          static_cast<std::uint32_t>(seed), mages);
        std::cout << (format == "table" ? kv::format_table_row(summary)
                                        : kv::format_summary(summary))
                  << std::endl;
    }
    return 0;
}
