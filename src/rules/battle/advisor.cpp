// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/battle/advisor.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "rules/battle/battle_engine.h"
#include "rules/battle/calibration.h"
#include "rules/battle/lookahead.h"
#include "rules/battle/simulation.h"
#include "rules/core/character.h"
#include "rules/core/globals.h"

namespace kv {

namespace {

std::uint64_t splitmix(std::uint64_t z) {
    z += 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// Every seed of a search or an estimate comes from what the player sees and the caller's
// seed. Rollout k of every candidate deals the same cards, so the candidates are compared on
// the same luck; the chances within a rollout (the enemy's targets and picks, the reshuffles)
// come from the copy's generator, seeded once, which runs on from rollout to rollout.
std::uint64_t deal_seed(std::uint64_t base, int k) {
    return splitmix(base + static_cast<std::uint64_t>(k));
}

std::uint32_t generator_seed(std::uint64_t base) {
    return static_cast<std::uint32_t>(splitmix(~base) >> 32);
}

std::uint64_t base_seed(std::uint64_t position_hash, std::uint32_t seed) {
    return splitmix(position_hash ^ (static_cast<std::uint64_t>(seed) * 0xd6e8feb86659fd93ULL));
}

// The half-width of the 95% interval of a share of wins: the larger distance from the share
// to a bound of its interval, which is not centred on the share near 0 or 1.
double interval_half_width(int wins, int rollouts) {
    if (rollouts <= 0) {
        return 1.0;
    }
    const double share = static_cast<double>(wins) / rollouts;
    const ShareInterval interval = win_interval(wins, rollouts);
    return std::max(share - interval.low, interval.high - share);
}

// The rest of the battle from where the copy stands, both sides automated: true when the
// mages win.
bool play_out(BattleEngine& engine, int max_rounds, RolloutPlay play) {
    bool (*mage_action)(BattleEngine&) = play == RolloutPlay::thrifty ? thrifty_mage_action
                                         : play == RolloutPlay::wary  ? wary_mage_action
                                                                      : greedy_mage_action;
    while (!engine.is_over() && engine.rounds() <= max_rounds) {
        if (engine.enemy_pass_pending()) {
            engine.continue_enemy_turn();
        } else if (!mage_action(engine)) {
            break;
        }
    }
    return engine.is_over() && engine.enemy().is_fallen();
}

bool rollout(LookaheadBattle& battle, const BattlePosition& position, std::uint64_t deal,
             int max_rounds, RolloutPlay play, bool begin) {
    battle.load(position);
    // Before the battle's first turn no draw order has been shown, not even the mages'.
    battle.deal_draw_piles(deal, begin);
    if (begin) {
        battle.engine().begin();
    }
    return play_out(battle.engine(), max_rounds, play);
}

bool mage_turn_under_way(const BattleEngine& engine) {
    const Character* active = engine.active();
    return active != nullptr && active->is_mage() && !engine.is_over();
}

}  // namespace

bool MageAction::operator==(const MageAction& other) const {
    if (kind != other.kind) {
        return false;
    }
    switch (kind) {
        case Kind::hand_card:
            return hand_index == other.hand_index;
        case Kind::bonus:
            return color == other.color;
        case Kind::end_turn:
            break;
    }
    return true;
}

std::string describe(const MageAction& action, const BattleEngine& engine) {
    const Wording& wording = engine.globals().wording;
    switch (action.kind) {
        case MageAction::Kind::hand_card: {
            const Character* active = engine.active();
            if (active == nullptr || action.hand_index >= active->pile_hand.size()) {
                return {};
            }
            return wording.catalogue("Card", active->pile_hand[action.hand_index]->card_name);
        }
        case MageAction::Kind::bonus:
            switch (action.color) {
                case ManaColor::blue:
                    return wording.translate("Advisor", "+1 Blue");
                case ManaColor::red:
                    return wording.translate("Advisor", "+1 Red");
                case ManaColor::yellow:
                    return wording.translate("Advisor", "+1 Yellow");
            }
            break;
        case MageAction::Kind::end_turn:
            return wording.translate("Advisor", "End Turn");
    }
    return {};
}

bool take_action(BattleEngine& engine, const MageAction& action) {
    switch (action.kind) {
        case MageAction::Kind::hand_card:
            return engine.press_hand_card(action.hand_index);
        case MageAction::Kind::bonus:
            return engine.bonus_action(action.color);
        case MageAction::Kind::end_turn:
            return engine.press_end_turn();
    }
    return false;
}

// ---------------------------------------------------------------------------------------------

struct TurnSearch::Impl {
    struct Candidate {
        std::vector<MageAction> sequence;
        BattlePosition position;  // the turn played, End Turn not yet pressed
        int wins = 0;
        int rollouts = 0;
    };

    Impl(const BattleEngine& engine, SearchOptions search_options)
        : battle(engine), options(search_options) {
        const BattleEngine& copy = battle.engine();
        if (copy.is_over()) {
            advice.win_chance = copy.enemy().is_fallen() ? 1.0 : 0.0;
            advice.error = 0.0;
            advice.rollout_chance = advice.win_chance;
            advice.rollout_error = 0.0;
            done = true;
            return;
        }
        if (!mage_turn_under_way(copy)) {
            done = true;
            return;
        }
        seed = base_seed(battle.visible_hash(battle.initial()), options.seed);
        battle.globals().rng.seed(generator_seed(seed));
        std::vector<MageAction> prefix;
        enumerate(prefix);
        battle.load(battle.initial());
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            if (candidates[i].position.combatants.back().hp_current <= 0) {
                // The turn wins outright: End Turn shows the victory.
                advice.sequence = candidates[i].sequence;
                advice.win_chance = 1.0;
                advice.error = 0.0;
                advice.rollout_chance = 1.0;
                advice.rollout_error = 0.0;
                done = true;
                return;
            }
        }
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            survivors.push_back(i);
        }
        const int n = static_cast<int>(candidates.size());
        int halvings = 0;
        while ((1 << halvings) < n) {
            ++halvings;
        }
        rounds = std::max(1, halvings);
        plan_round();
        update_advice();
    }

    // Every order of the turn's actions from here, each enabled where it is taken; orders that
    // end in the same position are kept once, the first found.
    void enumerate(std::vector<MageAction>& prefix) {
        battle.load(battle.initial());
        BattleEngine& copy = battle.engine();
        for (const MageAction& action : prefix) {
            if (!take_action(copy, action)) {
                return;  // only enabled actions are listed below; this one was not
            }
        }
        const Character& mage = *copy.active();
        if (mage.ap_current <= 0) {
            if (!copy.controls().end_turn) {
                return;
            }
            Candidate candidate;
            candidate.position = battle.capture();
            const std::uint64_t key = battle.visible_hash(candidate.position, true);
            if (std::find(keys.begin(), keys.end(), key) != keys.end()) {
                return;
            }
            keys.push_back(key);
            candidate.sequence = prefix;
            candidate.sequence.push_back(MageAction::end_turn());
            candidates.push_back(std::move(candidate));
            return;
        }
        std::vector<MageAction> choices;
        std::vector<const std::string*> ids;
        for (std::size_t i = 0; i < mage.pile_hand.size(); ++i) {
            const Card& card = *mage.pile_hand[i];
            // Copies of one card do the same: the first is enough.
            auto same = [&card](const std::string* id) { return *id == card.card_id; };
            if (card.disabled || std::any_of(ids.begin(), ids.end(), same)) {
                continue;
            }
            ids.push_back(&card.card_id);
            choices.push_back(MageAction::hand_card(i));
        }
        if (copy.controls().bonus) {
            for (ManaColor color : kManaColors) {
                choices.push_back(MageAction::bonus(color));
            }
        }
        for (const MageAction& action : choices) {
            prefix.push_back(action);
            enumerate(prefix);
            prefix.pop_back();
        }
    }

    // Each survivor's rollouts rise to the round's target; the first round starts from none.
    void plan_round() {
        const int share = options.rollouts / std::max(1, rounds);
        const int each = std::max(1, share / static_cast<int>(survivors.size()));
        round_start = target;
        target += each;
        job = 0;
    }

    bool run(int budget) {
        while (!done && budget > 0) {
            const std::size_t count = survivors.size();
            const int jobs = (target - round_start) * static_cast<int>(count);
            if (job >= jobs) {
                end_round();
                continue;
            }
            Candidate& c = candidates[survivors[static_cast<std::size_t>(job) % count]];
            const int k = round_start + job / static_cast<int>(count);
            c.wins += rollout(battle, c.position, deal_seed(seed, k), options.max_rounds,
                              options.play, false)
                          ? 1
                          : 0;
            ++c.rollouts;
            ++spent;
            ++job;
            --budget;
        }
        update_advice();
        return done;
    }

    void end_round() {
        ++round;
        rank_survivors();
        if (survivors.size() <= 1 || round >= rounds) {
            survivors.resize(1);
            done = true;
            return;
        }
        survivors.resize((survivors.size() + 1) / 2);
        std::sort(survivors.begin(), survivors.end());  // back in the order they were found
        plan_round();
    }

    // The larger share of wins first; among equal shares, the one found first.
    bool better(std::size_t a, std::size_t b) const {
        const Candidate& x = candidates[a];
        const Candidate& y = candidates[b];
        const double sx = x.rollouts == 0 ? 0.0 : static_cast<double>(x.wins) / x.rollouts;
        const double sy = y.rollouts == 0 ? 0.0 : static_cast<double>(y.wins) / y.rollouts;
        return sx != sy ? sx > sy : a < b;
    }
    void rank_survivors() {
        std::sort(survivors.begin(), survivors.end(),
                  [this](std::size_t a, std::size_t b) { return better(a, b); });
    }

    void update_advice() {
        advice.rollouts = spent;
        if (survivors.empty()) {
            return;
        }
        std::size_t best = survivors.front();
        for (std::size_t index : survivors) {
            if (better(index, best)) {
                best = index;
            }
        }
        const Candidate& c = candidates[best];
        advice.sequence = c.sequence;
        advice.rollout_chance = c.rollouts == 0 ? 0.0 : static_cast<double>(c.wins) / c.rollouts;
        advice.rollout_error = interval_half_width(c.wins, c.rollouts);
        const ShownChance shown = hint_following_chance(advice.rollout_chance, advice.rollout_error,
                                                        ChanceStanding::after_advised_turn,
                                                        battle.initial().progress.rounds);
        advice.win_chance = shown.win_chance;
        advice.error = shown.error;
    }

    int planned() const {
        if (done) {
            return spent;
        }
        if (candidates.size() <= 1) {
            return candidates.empty() ? 0 : options.rollouts;
        }
        int total = 0;
        std::size_t alive = candidates.size();
        for (int r = 0; r < rounds; ++r) {
            const int share = options.rollouts / rounds;
            total += std::max(1, share / static_cast<int>(alive)) * static_cast<int>(alive);
            alive = (alive + 1) / 2;
        }
        return total;
    }

    LookaheadBattle battle;
    SearchOptions options;
    std::uint64_t seed = 0;
    std::vector<Candidate> candidates;
    std::vector<std::uint64_t> keys;
    std::vector<std::size_t> survivors;
    int rounds = 1;
    int round = 0;
    int round_start = 0;
    int target = 0;
    int job = 0;
    int spent = 0;
    bool done = false;
    Advice advice;
};

TurnSearch::TurnSearch(const BattleEngine& engine, SearchOptions options)
    : impl_(std::make_unique<Impl>(engine, options)) {}
TurnSearch::~TurnSearch() = default;
TurnSearch::TurnSearch(TurnSearch&&) noexcept = default;
TurnSearch& TurnSearch::operator=(TurnSearch&&) noexcept = default;

bool TurnSearch::run_slice(int rollouts) {
    return impl_->run(rollouts);
}
bool TurnSearch::finished() const {
    return impl_->done;
}
const Advice& TurnSearch::advice() const {
    return impl_->advice;
}
int TurnSearch::planned_rollouts() const {
    return impl_->planned();
}

// ---------------------------------------------------------------------------------------------

struct OddsEstimate::Impl {
    Impl(std::unique_ptr<LookaheadBattle> copy, OddsOptions odds_options, bool fresh_start)
        : battle(std::move(copy)), options(odds_options), begin(fresh_start) {
        const BattleEngine& engine = battle->engine();
        if (!begin && (engine.is_over() || engine.active() == nullptr)) {
            odds.win_chance = engine.is_over() && engine.enemy().is_fallen() ? 1.0 : 0.0;
            odds.error = engine.is_over() ? 0.0 : 1.0;
            odds.rollout_chance = odds.win_chance;
            odds.rollout_error = odds.error;
            done = true;
            return;
        }
        if (!begin && options.advised && mage_turn_under_way(engine)) {
            // The hint's own search, on the odds' budget: one chance for both.
            SearchOptions search_options;
            search_options.rollouts = options.rollouts;
            search_options.seed = options.seed;
            search_options.max_rounds = options.max_rounds;
            search_options.play = options.play;
            search = std::make_unique<TurnSearch>(engine, search_options);
            follow_search();
            return;
        }
        seed = base_seed(battle->visible_hash(battle->initial()), options.seed);
        battle->globals().rng.seed(generator_seed(seed));
        done = options.rollouts <= 0;
    }

    void follow_search() {
        const Advice& advice = search->advice();
        odds.win_chance = advice.win_chance;
        odds.error = advice.error;
        odds.rollout_chance = advice.rollout_chance;
        odds.rollout_error = advice.rollout_error;
        odds.rollouts = advice.rollouts;
        done = search->finished();
    }

    bool run(int budget) {
        if (search != nullptr) {
            if (!done) {
                search->run_slice(budget);
                follow_search();
            }
            return done;
        }
        while (!done && budget > 0) {
            wins += rollout(*battle, battle->initial(), deal_seed(seed, odds.rollouts),
                            options.max_rounds, options.play, begin)
                        ? 1
                        : 0;
            ++odds.rollouts;
            --budget;
            done = odds.rollouts >= options.rollouts;
        }
        if (odds.rollouts > 0) {
            odds.rollout_chance = static_cast<double>(wins) / odds.rollouts;
            odds.rollout_error = interval_half_width(wins, odds.rollouts);
            // The ladder's battle has not begun: its chance is that of the battle's start.
            const ShownChance shown =
                begin ? hint_following_chance(odds.rollout_chance, odds.rollout_error,
                                              ChanceStanding::battle_start, 1, enemy_name)
                      : hint_following_chance(odds.rollout_chance, odds.rollout_error,
                                              ChanceStanding::before_mage_turn,
                                              battle->initial().progress.rounds);
            odds.win_chance = shown.win_chance;
            odds.error = shown.error;
        }
        return done;
    }

    int planned() const {
        if (search != nullptr) {
            return search->planned_rollouts();
        }
        return done && odds.rollouts == 0 ? 0 : options.rollouts;
    }

    std::unique_ptr<LookaheadBattle> battle;
    OddsOptions options;
    bool begin = false;
    std::string enemy_name;  // the ladder's enemy
    std::unique_ptr<TurnSearch> search;
    std::uint64_t seed = 0;
    int wins = 0;
    bool done = false;
    Odds odds;
};

OddsEstimate::OddsEstimate(const BattleEngine& engine, OddsOptions options)
    : impl_(std::make_unique<Impl>(std::make_unique<LookaheadBattle>(engine), options, false)) {}
OddsEstimate::OddsEstimate(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
OddsEstimate::~OddsEstimate() = default;
OddsEstimate::OddsEstimate(OddsEstimate&&) noexcept = default;
OddsEstimate& OddsEstimate::operator=(OddsEstimate&&) noexcept = default;

std::optional<OddsEstimate> OddsEstimate::ladder(const Globals& g, const std::string& enemy_name,
                                                 OddsOptions options) {
    const Record* enemy = g.characters.enemy_record(enemy_name);
    if (enemy == nullptr) {
        return std::nullopt;
    }
    if (g.story_mode_details.empty()) {
        return std::nullopt;
    }
    auto battle = std::make_unique<LookaheadBattle>(g.cards, g.story_mode_details, *enemy);
    auto impl = std::make_unique<Impl>(std::move(battle), options, true);
    impl->enemy_name = enemy_name;
    return OddsEstimate(std::move(impl));
}

bool OddsEstimate::run_slice(int rollouts) {
    return impl_->run(rollouts);
}
bool OddsEstimate::finished() const {
    return impl_->done;
}
const Odds& OddsEstimate::odds() const {
    return impl_->odds;
}
int OddsEstimate::planned_rollouts() const {
    return impl_->planned();
}

// ---------------------------------------------------------------------------------------------

bool search_mage_turn(BattleEngine& engine, const SearchOptions& options) {
    if (!mage_turn_under_way(engine)) {
        return false;
    }
    TurnSearch search(engine, options);
    while (!search.run_slice(std::numeric_limits<int>::max())) {
    }
    const std::vector<MageAction> sequence = search.advice().sequence;
    for (const MageAction& action : sequence) {
        if (!take_action(engine, action)) {
            return false;
        }
    }
    return !sequence.empty();
}

}  // namespace kv
