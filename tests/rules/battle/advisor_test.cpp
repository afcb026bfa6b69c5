// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/battle/advisor.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "battle_fixture.h"
#include "rules/battle/simulation.h"
#include "rules/core/game_modes.h"

namespace kv {
namespace {

using testing::BattleTest;
using testing::World;

constexpr int kAll = std::numeric_limits<int>::max();

Advice search(const BattleEngine& engine, SearchOptions options = {}) {
    TurnSearch s(engine, options);
    while (!s.run_slice(kAll)) {
    }
    return s.advice();
}

Odds odds_of(OddsEstimate estimate) {
    while (!estimate.run_slice(kAll)) {
    }
    return estimate.odds();
}

// Plays a single fight on by the greedy policy up to the start of a mage's turn in `round`.
void play_to_mage_turn(BattleEngine& engine, int round) {
    while (!engine.is_over() &&
           (engine.rounds() < round || engine.enemy_pass_pending() || !engine.active()->is_mage() ||
            engine.active()->ap_current != engine.active()->ap_max)) {
        if (engine.enemy_pass_pending())
            engine.continue_enemy_turn();
        else
            ASSERT_TRUE(greedy_mage_action(engine));
    }
    ASSERT_FALSE(engine.is_over());
}

std::string text_of(const std::vector<MageAction>& sequence, const BattleEngine& engine) {
    std::string text;
    for (const MageAction& action : sequence)
        text += "[" + describe(action, engine) + "] ";
    return text;
}

// ---------------------------------------------------------------------------------------------
// Brute force. The red mage stands alone (blue and yellow are down), or with the yellow mage
// after it, each with the hand the case gives; their other cards are all alike, and so are
// the enemy's add-mana cards, so the one chance left in the battle is the order of the
// enemy's draw pile. Rollouts stop after the
// second round, so every order of that pile, and every order of the red mage's actions,
// can be played out to find the exact chance of each turn.

struct LastStand {
    const char* name;
    std::vector<std::string> red_hand;
    const char* red_rest;  // the other 16 cards of the red mage's deck
    int red_hp;
    ManaPool pool;
    int enemy_hp;
    std::vector<std::string> enemy_deck;        // sorted, as the first of its orders
    double best;                                // the exact chance of the best turn, worked by hand
    std::vector<std::string> yellow_hand = {};  // none: the yellow mage is down
    const char* yellow_rest = "add_1_blue";
};

class LastStandTest : public BattleTest, public ::testing::WithParamInterface<LastStand> {
  protected:
    static constexpr int kRounds = 2;

    // The position with the enemy's draw pile in `order`.
    void set_up(const std::vector<std::string>& order, std::uint32_t seed = 1) {
        const LastStand& c = GetParam();
        std::vector<std::string> red = c.red_hand;
        red.insert(red.end(), 16, c.red_rest);
        set_deck("red_mage", red);
        story().mage("red_mage")->hp_current = c.red_hp;
        std::vector<std::string> yellow = c.yellow_hand;
        yellow.insert(yellow.end(), 20 - yellow.size(), c.yellow_rest);
        set_deck("yellow_mage", yellow);
        set_enemy(c.enemy_deck, 3, c.enemy_hp);
        w.g.rng.seed(seed);
        start();  // Blue (speed 9) first, then Red, Yellow and the enemy
        stack_draw(mage("red_mage"), c.red_hand);
        stack_draw(mage("yellow_mage"), c.yellow_hand);
        stack_draw(enemy(), order);
        ASSERT_TRUE(engine.bonus_action(ManaColor::blue));
        ASSERT_TRUE(engine.bonus_action(ManaColor::blue));
        ASSERT_TRUE(engine.press_end_turn());
        ASSERT_EQ(active().mage_color, "red_mage");
        mage("blue_mage").hp_current = 0;
        if (c.yellow_hand.empty())
            mage("yellow_mage").hp_current = 0;
        w.g.mana = c.pool;
        engine.refresh_ui();
    }

    // Win or loss, playing `sequence` and then on as a rollout does.
    bool outcome(const std::vector<MageAction>& sequence) {
        for (const MageAction& action : sequence) {
            EXPECT_TRUE(take_action(engine, action)) << describe(action, engine);
        }
        while (!engine.is_over() && engine.rounds() <= kRounds) {
            if (engine.enemy_pass_pending())
                engine.continue_enemy_turn();
            else if (!greedy_mage_action(engine))
                break;
        }
        return engine.is_over() && enemy().is_fallen();
    }

    // The exact chance of `sequence`: the share of the enemy's orders that it wins. Each order
    // is played twice on different generators, to show that nothing else is left to chance.
    double exact(const std::vector<MageAction>& sequence) {
        std::vector<std::string> order = GetParam().enemy_deck;
        int orders = 0, wins = 0;
        do {
            set_up(order, 1);
            const bool won = outcome(sequence);
            set_up(order, 2);
            EXPECT_EQ(outcome(sequence), won) << "an order that chance still decides";
            ++orders;
            wins += won ? 1 : 0;
        } while (std::next_permutation(order.begin(), order.end()));
        return static_cast<double>(wins) / orders;
    }

    // Every order of the red mage's enabled actions, each ending with End Turn.
    void all_turns(std::vector<MageAction>& prefix, std::vector<std::vector<MageAction>>& out) {
        set_up(GetParam().enemy_deck);
        for (const MageAction& action : prefix)
            ASSERT_TRUE(take_action(engine, action));
        if (active().ap_current == 0) {
            out.push_back(prefix);
            out.back().push_back(MageAction::end_turn());
            return;
        }
        std::vector<MageAction> choices;
        for (std::size_t i = 0; i < active().pile_hand.size(); ++i) {
            if (!active().pile_hand[i]->disabled)
                choices.push_back(MageAction::hand_card(i));
        }
        for (ManaColor color : kManaColors)
            choices.push_back(MageAction::bonus(color));
        for (const MageAction& action : choices) {
            prefix.push_back(action);
            all_turns(prefix, out);
            prefix.pop_back();
        }
    }
};

TEST_P(LastStandTest, SearchFindsTheExactBestTurnAndItsChance) {
    std::vector<std::vector<MageAction>> turns;
    std::vector<MageAction> prefix;
    all_turns(prefix, turns);
    ASSERT_GT(turns.size(), 20u);
    double best = 0.0;
    for (const auto& turn : turns)
        best = std::max(best, exact(turn));
    EXPECT_NEAR(best, GetParam().best, 1e-12) << "the case's own arithmetic";

    set_up(GetParam().enemy_deck);
    SearchOptions options;
    options.max_rounds = kRounds;
    const Advice advice = search(engine, options);
    const std::string shown = text_of(advice.sequence, engine);
    EXPECT_NEAR(exact(advice.sequence), best, 1e-12) << shown;
    // The exact chance is that of the rollouts' own play after the turn.
    EXPECT_LE(std::abs(advice.rollout_chance - best), advice.rollout_error) << shown;
    EXPECT_GT(advice.rollout_error, 0.0);
    EXPECT_LT(advice.rollout_error, 0.05);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LastStandTest,
    ::testing::Values(
        // Two red attacks among the enemy's eight cards. A pool of 2 red or more lets one hit
        // the red mage (4 HP) down unless the enemy's hand holds no attack: C(6,4)/C(8,4) =
        // 15/70. The mega attacks to come need 4 red, so every winning turn takes that
        // gamble (Red Basic Attack and Add 3 Red, for one).
        LastStand{"Gamble",
                  {"red_basic_attack", "add_2_red", "add_1_yellow", "add_3_red"},
                  "red_mega_attack",
                  4,
                  ManaPool{0, 3, 0},
                  14,
                  {"add_1_blue", "add_1_blue", "add_1_blue", "add_1_blue", "add_1_blue",
                   "add_1_blue", "red_basic_attack", "red_basic_attack"},
                  15.0 / 70.0},
        // Red Mega Attack then +1 Red leaves the enemy 2 HP and the pool 1 red: safe from its
        // attacks, and enough for the basic attack next turn. The greedy policy plays Add 2
        // Red after the mega attack instead and wins only 15 in 70.
        LastStand{"SafeLine",
                  {"red_mega_attack", "add_2_red", "add_1_yellow", "add_1_blue"},
                  "red_basic_attack",
                  4,
                  ManaPool{0, 4, 0},
                  12,
                  {"add_1_blue", "add_1_blue", "add_1_blue", "add_1_blue", "add_1_blue",
                   "add_1_blue", "red_basic_attack", "red_basic_attack"},
                  1.0},
        // Mana left in the pool feeds the enemy. Add 3 Red then Red Basic Attack leaves 1 red
        // beside the pool's blue, enough for the enemy's Purple Basic Attack (red and blue),
        // which the red mage (4 HP) does not survive: 15 in 70. Add 2 Red then the same
        // attack leaves no red, the enemy's own cards add only yellow, and the yellow attacks
        // drawn next finish it. The greedy policy takes the first card that enables the
        // attack, Add 3 Red.
        LastStand{"LeaveNothingToTheEnemy",
                  {"add_3_red", "add_2_red", "red_basic_attack", "add_1_yellow"},
                  "yellow_basic_attack",
                  4,
                  ManaPool{1, 0, 0},
                  12,
                  {"add_1_yellow", "add_1_yellow", "add_1_yellow", "add_1_yellow", "add_1_yellow",
                   "add_1_yellow", "purple_basic_attack", "purple_basic_attack"},
                  1.0},
        // Mana left for a later mage. Two yellow bonus actions bring the pool to 3 yellow, the
        // yellow mage's own bonus to 4, and its Yellow Mega Attack takes the enemy's last 10
        // HP: a sure win. The red mage's own attack instead leaves the pool short of the mega
        // attack, and nothing in either hand can finish the enemy within the two rounds. The
        // greedy policy attacks.
        LastStand{"BonusForALaterMage",
                  {"red_basic_attack", "add_1_blue", "add_1_blue", "add_1_blue"},
                  "add_1_blue",
                  4,
                  ManaPool{0, 2, 1},
                  10,
                  {"add_1_yellow", "add_1_yellow", "add_1_yellow", "add_1_yellow", "add_1_yellow",
                   "add_1_yellow", "purple_basic_attack", "purple_basic_attack"},
                  1.0,
                  {"yellow_mega_attack", "add_1_blue", "add_1_blue", "add_1_blue"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(BattleTest, TurnThatWinsOutrightNeedsNoRollouts) {
    set_deck("blue_mage",
             {"add_2_blue", "blue_strong_attack", "add_1_yellow", "add_1_red",  "add_2_blue",
              "add_2_blue", "add_2_blue",         "add_2_blue",   "add_2_blue", "add_2_blue",
              "add_2_blue", "add_2_blue",         "add_2_blue",   "add_2_blue", "add_2_blue",
              "add_2_blue", "add_2_blue",         "add_2_blue",   "add_2_blue", "add_2_blue"});
    set_enemy(std::vector<std::string>(12, "add_1_green"), 3, 7);
    start();
    // Blue's first hand, drawn at the start: put the cards the test wants into it.
    Character& blue = active();
    ASSERT_EQ(blue.mage_color, "blue_mage");
    blue.discard_hand();
    blue.pile_draw.insert(blue.pile_draw.end(), blue.pile_discard.begin(), blue.pile_discard.end());
    blue.pile_discard.clear();
    stack_draw(blue, {"add_1_red", "add_2_blue", "add_1_yellow", "blue_strong_attack"});
    blue.draw_cards(4, w.g.rng);
    w.g.mana = {1, 0, 0};
    engine.refresh_ui();

    TurnSearch outright(engine);
    EXPECT_TRUE(outright.finished());
    EXPECT_EQ(outright.planned_rollouts(), 0);
    const Advice advice = outright.advice();
    EXPECT_EQ(advice.rollouts, 0);
    EXPECT_EQ(advice.win_chance, 1.0);
    EXPECT_EQ(advice.error, 0.0);
    EXPECT_EQ(text_of(advice.sequence, engine), "[Add 2 Blue] [Blue Strong Attack] [End Turn] ");
    for (const MageAction& action : advice.sequence)
        ASSERT_TRUE(take_action(engine, action));
    EXPECT_EQ(engine.menu_popup().title, "You WIN!");
}

// ---------------------------------------------------------------------------------------------
// What the search may know, and what it leaves alone.

// Everything of the battle and the story a player or the game could tell apart, the hidden
// order of the piles and the generator's next numbers included.
std::string game_state(const BattleEngine& engine) {
    const Globals& g = engine.globals();
    std::string text = Record(g.story_mode_details).dump() + "\n" + g.status_text + "\n";
    text += "mana " + std::to_string(g.mana.blue) + " " + std::to_string(g.mana.red) + " " +
            std::to_string(g.mana.yellow) + " turn " + std::to_string(g.current_turn_index) +
            (g.in_battle ? " in battle" : "") + (g.story_mode_active ? " story" : "") + "\n";
    for (const CompletedAction& action : g.current_turn_completed_actions)
        text += action.card_name + std::to_string(static_cast<int>(action.color)) + ",";
    for (const auto& c : g.turn_order) {
        text += "\n" + c->char_name + " " + std::to_string(c->hp_current) + " " +
                std::to_string(c->ap_current) + (c->fallen_look ? " fallen" : "") +
                (c == g.active_char ? " active" : "");
        for (const auto* pile : {&c->pile_hand, &c->pile_draw, &c->pile_discard}) {
            text += "\n ";
            for (const Card* card : *pile) {
                text += card->card_id + (card->played_this_turn ? "*" : "") +
                        (card->disabled ? "-" : "") + card->shortcut_text +
                        std::to_string(static_cast<int>(card->overlay)) + " ";
            }
        }
    }
    const BattleControls& controls = engine.controls();
    text += "\ncontrols " + std::to_string(controls.end_turn) + std::to_string(controls.undo) +
            std::to_string(controls.bonus) + " popup " + engine.menu_popup().title +
            std::to_string(engine.menu_popup().visible) + " rounds " +
            std::to_string(engine.rounds()) + " pause " +
            std::to_string(engine.enemy_pass_pending()) + " enemy card " +
            (engine.enemy_card() ? engine.enemy_card()->card_id : "none");
    Rng next = g.rng;
    for (int i = 0; i < 4; ++i)
        text += " " + std::to_string(next.below(1u << 31));
    return text;
}

TEST(Advisor, LooksAheadWithoutTouchingTheGame) {
    World w(12);
    create_story_record(w.g);
    ASSERT_TRUE(begin_story_battle(w.g, "Dwarf"));
    BattleEngine engine(w.g);
    engine.start();
    play_to_mage_turn(engine, 2);
    ASSERT_TRUE(greedy_mage_action(engine));  // half a turn played: an undo is possible
    const std::string before = game_state(engine);

    Advice advice = search(engine, {300, 0, kRolloutMaxRounds});
    EXPECT_FALSE(advice.sequence.empty());
    odds_of(OddsEstimate(engine, {300, 0, kRolloutMaxRounds}));
    auto ladder = OddsEstimate::ladder(w.g, "Kobold", {300, 0, kRolloutMaxRounds});
    ASSERT_TRUE(ladder.has_value());
    odds_of(std::move(*ladder));
    EXPECT_EQ(game_state(engine), before);

    // And during the enemy's pause.
    ASSERT_TRUE(greedy_mage_action(engine));
    while (!engine.enemy_pass_pending() && !engine.is_over())
        ASSERT_TRUE(greedy_mage_action(engine));
    ASSERT_TRUE(engine.enemy_pass_pending());
    const std::string paused = game_state(engine);
    odds_of(OddsEstimate(engine, {300, 0, kRolloutMaxRounds}));
    TurnSearch none(engine);
    EXPECT_EQ(game_state(engine), paused);
}

// A battle of the Kobold at the start of a mage's turn in the second round.
struct MidBattle {
    explicit MidBattle(std::uint32_t seed = 4) : w(seed) {
        EXPECT_TRUE(begin_single_fight(w.g, "Kobold"));
        engine.start();
        play_to_mage_turn(engine, 2);
    }
    World w;
    BattleEngine engine{w.g};
};

TEST(Advisor, HiddenOrderOfTheEnemysDrawPileChangesNeitherHintNorOdds) {
    MidBattle battle;
    const SearchOptions options{600, 0, kRolloutMaxRounds};
    OddsOptions plain{600, 0, kRolloutMaxRounds};
    plain.advised = false;
    const Advice hint = search(battle.engine, options);
    const Odds odds = odds_of(OddsEstimate(battle.engine, plain));

    Rng other(99);
    other.shuffle(battle.engine.enemy().pile_draw);
    const Advice hint_after = search(battle.engine, options);
    const Odds odds_after = odds_of(OddsEstimate(battle.engine, plain));
    EXPECT_EQ(hint_after.sequence, hint.sequence);
    EXPECT_EQ(hint_after.win_chance, hint.win_chance);
    EXPECT_EQ(hint_after.rollouts, hint.rollouts);
    EXPECT_EQ(odds_after.win_chance, odds.win_chance);
}

// The red mage's next hand decides the first round, and the card library shows it: with its
// attack on top of the draw pile the round is won, with it at the bottom it cannot be.
TEST_F(BattleTest, AdvisorDrawsTheMagesCardsInTheOrderTheLibraryShows) {
    std::vector<std::string> red(19, "add_2_red");
    red.push_back("red_basic_attack");
    set_deck("red_mage", red);
    set_enemy(std::vector<std::string>(12, "add_1_green"), 3, 4);
    start();  // Blue first: its adds do no harm
    ASSERT_EQ(active().mage_color, "blue_mage");
    w.g.mana = {0, 2, 0};
    engine.refresh_ui();
    Character& red_mage = mage("red_mage");
    SearchOptions search_options;
    search_options.rollouts = 300;
    search_options.max_rounds = 1;  // only the first round counts
    OddsOptions odds_options{300, 0, 1};

    stack_draw(red_mage, {"red_basic_attack"});
    EXPECT_EQ(search(engine, search_options).rollout_chance, 1.0);
    EXPECT_EQ(odds_of(OddsEstimate(engine, odds_options)).rollout_chance, 1.0);

    std::rotate(red_mage.pile_draw.begin(), red_mage.pile_draw.begin() + 1,
                red_mage.pile_draw.end());
    ASSERT_EQ(red_mage.pile_draw.back()->card_id, "red_basic_attack");
    EXPECT_EQ(search(engine, search_options).rollout_chance, 0.0);
    EXPECT_EQ(odds_of(OddsEstimate(engine, odds_options)).rollout_chance, 0.0);
}

// Every turn the mage could play loses alike: an enemy of 1000 hit points outlasts a look
// ahead of one round. Among equal chances the search keeps the turn it found first, and it
// finds the hand's cards in hand order before the bonus actions.
TEST_F(BattleTest, AmongTurnsOfEqualChanceTheOneFoundFirstIsAdvised) {
    set_enemy(std::vector<std::string>(12, "add_1_green"), 3, 1000);
    start();
    ASSERT_EQ(active().mage_color, "blue_mage");
    const Advice advice = search(engine, SearchOptions{400, 3, 1});
    EXPECT_EQ(advice.win_chance, 0.0);
    ASSERT_EQ(advice.sequence.size(), 3u);
    EXPECT_EQ(advice.sequence[0], MageAction::hand_card(0));
    EXPECT_EQ(advice.sequence[1], MageAction::hand_card(1))
        << "the next copy of the card, as the first one is played";
    EXPECT_EQ(advice.sequence[2], MageAction::end_turn());
}

TEST(Advisor, SamePositionAndSeedGiveTheSameAdvice) {
    MidBattle one(4), two(4);
    const SearchOptions options{500, 7, kRolloutMaxRounds};
    const Advice a = search(one.engine, options);
    const Advice b = search(two.engine, options);
    EXPECT_EQ(a.sequence, b.sequence);
    EXPECT_EQ(a.win_chance, b.win_chance);
    EXPECT_EQ(a.error, b.error);
    EXPECT_EQ(a.rollouts, b.rollouts);
    EXPECT_EQ(odds_of(OddsEstimate(one.engine)).win_chance,
              odds_of(OddsEstimate(two.engine)).win_chance);
}

class SlicesTest : public ::testing::TestWithParam<int> {};

TEST_P(SlicesTest, SlicedSearchEndsWhereOneRunEnds) {
    MidBattle battle;
    const SearchOptions options{700, 3, kRolloutMaxRounds};
    const Advice whole = search(battle.engine, options);

    TurnSearch sliced(battle.engine, options);
    int slices = 0;
    while (!sliced.run_slice(GetParam())) {
        ++slices;
        ASSERT_LE(sliced.advice().rollouts, slices * GetParam());
        ASSERT_FALSE(sliced.advice().sequence.empty()) << "a best so far at every slice";
    }
    EXPECT_TRUE(sliced.finished());
    EXPECT_EQ(sliced.advice().sequence, whole.sequence);
    EXPECT_EQ(sliced.advice().win_chance, whole.win_chance);
    EXPECT_EQ(sliced.advice().rollouts, whole.rollouts);
    EXPECT_EQ(sliced.advice().rollouts, sliced.planned_rollouts());
    EXPECT_FALSE(sliced.run_slice(GetParam()) && sliced.advice().rollouts != whole.rollouts)
        << "a finished search does no more";
}

TEST_P(SlicesTest, SlicedOddsEndWhereOneRunEnds) {
    MidBattle battle;
    for (const bool advised : {true, false}) {
        SCOPED_TRACE(advised ? "the rest of the turn searched" : "played on as it stands");
        OddsOptions options{450, 3, kRolloutMaxRounds};
        options.advised = advised;
        const Odds whole = odds_of(OddsEstimate(battle.engine, options));
        OddsEstimate sliced(battle.engine, options);
        while (!sliced.run_slice(GetParam())) {
        }
        EXPECT_EQ(sliced.odds().win_chance, whole.win_chance);
        EXPECT_EQ(sliced.odds().rollouts, whole.rollouts);
        EXPECT_EQ(sliced.odds().rollouts, sliced.planned_rollouts());
        if (!advised) {
            EXPECT_EQ(sliced.odds().rollouts, 450);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SlicesTest, ::testing::Values(1, 7, 100, kAll));

// Hints taken all through real battles, at the start of turns and halfway through them.
class NeverDisabledTest : public ::testing::TestWithParam<const char*> {};

TEST_P(NeverDisabledTest, EveryActionOfEveryHintIsEnabledWhenItsTurnComes) {
    World w(21);
    ASSERT_TRUE(begin_single_fight(w.g, GetParam()));
    BattleEngine engine(w.g);
    engine.start();
    int hints = 0;
    for (int step = 0; step < 400 && !engine.is_over(); ++step) {
        if (engine.enemy_pass_pending()) {
            engine.continue_enemy_turn();
            continue;
        }
        const Advice advice = search(engine, {60, 0, kRolloutMaxRounds});
        ++hints;
        ASSERT_EQ(advice.sequence.size(),
                  static_cast<std::size_t>(engine.active()->ap_current) + 1);
        EXPECT_EQ(advice.sequence.back(), MageAction::end_turn());
        // Half the hints are followed to the end of the turn, half only for their first step.
        const std::size_t steps = step % 2 == 0 ? advice.sequence.size() : 1;
        for (std::size_t i = 0; i < steps; ++i)
            ASSERT_TRUE(take_action(engine, advice.sequence[i]))
                << describe(advice.sequence[i], engine) << " in "
                << text_of(advice.sequence, engine);
    }
    EXPECT_GT(hints, 3);
}

INSTANTIATE_TEST_SUITE_P(Enemies, NeverDisabledTest,
                         ::testing::Values("Wolf", "Dwarf", "Devil", "Green Witch"));

// The battle's odds and the hint's badge are one chance: that of the advisor's best play
// from here. Positions of every enemy, at the start of a mage's turn and halfway through it.
class OneChanceTest : public ::testing::TestWithParam<const char*> {};

TEST_P(OneChanceTest, OddsAndHintAgreeWithinTheirErrors) {
    World w(17);
    ASSERT_TRUE(begin_single_fight(w.g, GetParam()));
    BattleEngine engine(w.g);
    engine.start();
    // The second round where the battle lasts that long: the hopeless fights end sooner.
    play_to_mage_turn(engine, GetParam() == std::string("Purple Mage") ? 1 : 2);
    for (int step = 0; step < 2; ++step) {
        SCOPED_TRACE(step == 0 ? "turn begun" : "turn half played");
        const Advice hint = search(engine);
        const Odds odds = odds_of(OddsEstimate(engine));
        EXPECT_LE(std::abs(odds.win_chance - hint.win_chance), odds.error + hint.error)
            << "odds " << odds.win_chance << " ± " << odds.error << ", hint " << hint.win_chance
            << " ± " << hint.error;
        ASSERT_FALSE(hint.sequence.empty());
        ASSERT_TRUE(take_action(engine, hint.sequence.front()));
        if (engine.is_over() || !engine.active()->is_mage())
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Enemies, OneChanceTest,
                         ::testing::Values("Red Bat", "Wolf", "Green Slime", "Purple Slime",
                                           "Dwarf", "Kobold", "Devil", "Purple Mage", "Green Witch",
                                           "Skull Wizard"),
                         [](const auto& p) {
                             std::string name = p.param;
                             name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
                             return name;
                         });

TEST(Advisor, NoHintOutsideAMagesTurnAndExactOddsOnceTheBattleIsOver) {
    World w(3);
    ASSERT_TRUE(begin_single_fight(w.g, "Red Bat"));
    BattleEngine engine(w.g);
    engine.start();
    while (!engine.enemy_pass_pending())
        ASSERT_TRUE(greedy_mage_action(engine));
    TurnSearch during_enemy_turn(engine);
    EXPECT_TRUE(during_enemy_turn.finished());
    EXPECT_TRUE(during_enemy_turn.advice().sequence.empty());
    EXPECT_EQ(during_enemy_turn.planned_rollouts(), 0);

    while (!engine.is_over()) {
        if (engine.enemy_pass_pending())
            engine.continue_enemy_turn();
        else
            ASSERT_TRUE(greedy_mage_action(engine));
    }
    const bool won = engine.enemy().is_fallen();
    OddsEstimate over(engine);
    EXPECT_TRUE(over.finished());
    EXPECT_EQ(over.odds().win_chance, won ? 1.0 : 0.0);
    EXPECT_EQ(over.odds().error, 0.0);
    EXPECT_TRUE(search(engine).sequence.empty());
}

TEST_F(BattleTest, DescribeNamesTheCardTheBonusOrEndTurn) {
    start();
    ASSERT_EQ(active().pile_hand.size(), 4u);  // the blue mage's: four Add 2 Blue
    const struct {
        MageAction action;
        const char* text;
    } cases[] = {
        {MageAction::hand_card(2), "Add 2 Blue"},
        {MageAction::hand_card(4), ""},
        {MageAction::bonus(ManaColor::blue), "+1 Blue"},
        {MageAction::bonus(ManaColor::red), "+1 Red"},
        {MageAction::bonus(ManaColor::yellow), "+1 Yellow"},
        {MageAction::end_turn(), "End Turn"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(describe(c.action, engine), c.text);

    // In a translated game the phrases and the card's name read as the game words them.
    w.g.wording = Wording([](const char* context, const char* source) {
        return std::string(context) + ":" + source;
    });
    EXPECT_EQ(describe(MageAction::hand_card(2), engine), "Card:Add 2 Blue");
    EXPECT_EQ(describe(MageAction::bonus(ManaColor::red), engine), "Advisor:+1 Red");
    EXPECT_EQ(describe(MageAction::end_turn(), engine), "Advisor:End Turn");
}

// ---------------------------------------------------------------------------------------------
// The ladder's odds.

TEST(LadderOdds, NewStoryAgreesWithTheSimulatorsSingleFights) {
    World w(6);
    create_story_record(w.g);  // the starting mages, as a single fight has them
    const Odds odds = odds_of(*OddsEstimate::ladder(w.g, "Green Slime", {3000, 0, 500}));
    World sim(6);
    SimulationSummary fights = simulate_enemy(sim.g, "Green Slime", 3000, 6);
    const double share = static_cast<double>(fights.won) / fights.battles;
    const ShareInterval interval = win_interval(fights.won, fights.battles);
    // The rollouts play as the simulator does; what the ladder shows is carried over from it.
    EXPECT_LE(std::abs(odds.rollout_chance - share),
              odds.rollout_error + (interval.high - interval.low) / 2)
        << odds.rollout_chance << " against " << share;
    EXPECT_GT(odds.rollout_chance, 0.3);
    EXPECT_LT(odds.rollout_chance, 0.9);
}

TEST(LadderOdds, StoryPartyAsItsRecordStands) {
    World w(6);
    create_story_record(w.g);
    const OddsOptions options{1500, 0, 500};
    const double fresh = odds_of(*OddsEstimate::ladder(w.g, "Dwarf", options)).win_chance;
    for (const char* mage_color : kMageColors)
        w.g.story_mode_details.mage(mage_color)->hp_current = 6;
    const double hurt = odds_of(*OddsEstimate::ladder(w.g, "Dwarf", options)).win_chance;
    for (const char* mage_color : kMageColors) {
        w.g.story_mode_details.mage(mage_color)->hp_current = 40;
        w.g.story_mode_details.mage(mage_color)->hp_max = 40;
    }
    const double upgraded = odds_of(*OddsEstimate::ladder(w.g, "Dwarf", options)).win_chance;
    EXPECT_LT(hurt + 0.1, fresh);
    EXPECT_GT(upgraded, fresh + 0.1);
}

TEST(LadderOdds, NothingWithoutAStoryOrForAnUnknownEnemy) {
    World w(6);
    EXPECT_FALSE(OddsEstimate::ladder(w.g, "Wolf").has_value()) << "no story loaded";
    create_story_record(w.g);
    EXPECT_FALSE(OddsEstimate::ladder(w.g, "Dragon").has_value());
    EXPECT_TRUE(OddsEstimate::ladder(w.g, "Wolf").has_value());
}

// ---------------------------------------------------------------------------------------------
// The simulator's search policy.

TEST(SearchPolicy, SameSeedGivesTheSameBattles) {
    SearchOptions options;
    options.rollouts = 80;
    MagePolicy policy = [options](BattleEngine& engine) {
        return search_mage_turn(engine, options);
    };
    World a(1), b(2);
    const SimulationSummary first = simulate_enemy(a.g, "Dwarf", 6, 9, policy);
    const SimulationSummary second = simulate_enemy(b.g, "Dwarf", 6, 9, policy);
    EXPECT_EQ(format_summary(first), format_summary(second));
    EXPECT_EQ(first.battles, 6);
}

}  // namespace
}  // namespace kv
