// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/battle/battle_review.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/battle/battle_engine.h"
#include "rules/battle/battle_replay.h"
#include "rules/battle/simulation.h"
#include "rules/core/character.h"
#include "rules/core/game_modes.h"
#include "rules/core/story_record.h"
#include "support/world.h"

namespace kv {
namespace {

using testing::World;

// The story as a save would write it, byte for byte; empty with no story in play.
std::string story_text(const Globals& g) {
    return g.story_mode_details.empty() ? std::string() : save_file_text(g.story_mode_details);
}

ReviewOptions quick() {
    ReviewOptions options;
    options.search_rollouts = 300;
    options.odds_rollouts = 300;
    return options;
}

// A greedy battle against `enemy`, recorded; a story battle when `story`.
BattleJournal played(World& w, const std::string& enemy, bool story) {
    if (story) {
        enter_town(w.g);
        EXPECT_TRUE(begin_story_battle(w.g, enemy));
    } else {
        EXPECT_TRUE(begin_single_fight(w.g, enemy));
    }
    BattleJournal journal;
    BattleEngine engine(w.g);
    engine.set_journal(&journal);
    engine.start();
    while (!engine.is_over()) {
        if (engine.enemy_pass_pending())
            engine.continue_enemy_turn();
        else if (!greedy_mage_action(engine))
            break;
    }
    engine.return_to_town();
    return journal;
}

void expect_same(const Review& a, const Review& b) {
    ASSERT_EQ(a.actions.size(), b.actions.size());
    for (std::size_t i = 0; i < a.actions.size(); ++i) {
        SCOPED_TRACE("action " + std::to_string(i));
        EXPECT_EQ(a.actions[i].action, b.actions[i].action);
        EXPECT_EQ(a.actions[i].before, b.actions[i].before);
        EXPECT_EQ(a.actions[i].after, b.actions[i].after);
        EXPECT_EQ(a.actions[i].best, b.actions[i].best);
        EXPECT_EQ(a.actions[i].better, b.actions[i].better);
        EXPECT_EQ(a.actions[i].grade, b.actions[i].grade);
    }
}

TEST(BattleReview, GradesEveryActionOfTheMages) {
    World w(11);
    BattleJournal journal = played(w, "Wolf", false);
    Review review = review_battle(w.cards, journal, quick());
    ASSERT_EQ(review.actions.size(), journal.actions.size());
    for (std::size_t i = 0; i < review.actions.size(); ++i) {
        const ReviewedAction& a = review.actions[i];
        EXPECT_EQ(a.action_index, i);
        EXPECT_FALSE(a.action.empty());
        EXPECT_FALSE(a.mage.empty());
        EXPECT_GE(a.before, 0.0);
        EXPECT_LE(a.after, 1.0);
        EXPECT_EQ(a.grade, grade_for_loss(a.loss()));
        // The next action starts where this one left off, unless the enemy moved between.
        if (i + 1 < review.actions.size() && a.action != "End Turn") {
            EXPECT_EQ(review.actions[i + 1].before, a.after);
        }
    }
    ASSERT_EQ(review.mages.size(), 3u);
    int counted = 0;
    for (const MageAccuracy& m : review.mages)
        counted += m.actions;
    EXPECT_EQ(counted, static_cast<int>(journal.actions.size()));
    // The chart has a point for every action and every enemy pass, one for each step.
    std::size_t mage_points = 0;
    for (std::size_t i = 0; i < review.chart.size(); ++i) {
        mage_points += review.chart[i].enemy ? 0 : 1;
        if (i > 0) {
            EXPECT_GT(review.chart[i].step, review.chart[i - 1].step);
        }
    }
    EXPECT_EQ(mage_points, review.actions.size());
    EXPECT_GT(review.chart.size(), mage_points + 2);
    // The chart ends on the result: the battle is over.
    ASSERT_FALSE(review.chart.empty());
    const double result = review.chart.back().chance;
    EXPECT_TRUE(result == 0.0 || result == 1.0);
    EXPECT_GT(review.error, 0.0);
}

TEST(BattleReview, SlicesGiveTheWholeReview) {
    World w(12);
    BattleJournal journal = played(w, "Dwarf", false);
    Review whole = review_battle(w.cards, journal, quick());
    BattleReview sliced(w.cards, journal, quick());
    double progress = 0.0;
    int slices = 0;
    while (!sliced.run_slice(37)) {
        EXPECT_GE(sliced.progress(), progress);
        progress = sliced.progress();
        ++slices;
    }
    EXPECT_GT(slices, 10);
    EXPECT_EQ(sliced.progress(), 1.0);
    expect_same(sliced.review(), whole);
}

TEST(BattleReview, ChangesNothingOfTheGame) {
    World w(13);
    BattleJournal journal = played(w, "Red Bat", true);
    const std::string record = story_text(w.g);
    const std::string generator = w.g.rng.state();
    review_battle(w.cards, journal, quick());
    EXPECT_EQ(story_text(w.g), record);
    EXPECT_EQ(w.g.rng.state(), generator);
}

TEST(BattleReview, DamagedJournalIsNamedNotReviewed) {
    World w(14);
    BattleJournal journal = played(w, "Wolf", false);
    journal.actions.insert(journal.actions.begin(), {JournalAction::Kind::undo, 0, {}, {}});
    BattleReview review(w.cards, journal, quick());
    while (!review.run_slice()) {
    }
    EXPECT_FALSE(review.problem().empty());
}

// Everything of a battle in order, the piles of `who` left out.
std::string piles(const BattleEngine& engine, bool mages) {
    std::string text;
    for (const auto& c : engine.globals().turn_order) {
        if (c->is_mage() != mages)
            continue;
        for (const auto* pile : {&c->pile_hand, &c->pile_draw, &c->pile_discard}) {
            for (const Card* card : *pile)
                text += card->card_id + " ";
            text += "|";
        }
    }
    return text;
}

// The player sees the mages' piles in order (the card library shows them) and the enemy's
// hand once drawn; the enemy's draw pile no one has seen. Mages whose decks hold one card
// each deal alike from any generator, so two generators give two battles that look the same
// and differ in the enemy's draw pile: the review of the first mage's turn, its End Turn
// left out, is the same for both.
TEST(BattleReview, DoesNotPeekAtUnseenCards) {
    World w(15);
    enter_town(w.g);
    for (MageRecord& mage : w.g.story_mode_details.mages)
        mage.deck.assign(20, mage.mage_color == "red_mage" ? "red_basic_attack" : "add_2_red");
    BattleJournal journal;
    for (auto it = w.g.characters.possible_enemies.begin();
         it != w.g.characters.possible_enemies.end() && journal.actions.empty(); ++it) {
        ASSERT_TRUE(begin_story_battle(w.g, it.key()));
        w.g.rng.seed(1);
        BattleEngine engine(w.g);
        engine.set_journal(&journal);
        engine.start();
        if (engine.enemy_pass_pending() || !engine.enemy().pile_hand.empty())
            continue;  // this enemy acts first: its hand is in sight
        while (engine.controls().bonus && greedy_mage_action(engine)) {
        }
    }
    ASSERT_GE(journal.actions.size(), 2u);
    BattleJournal other = journal;
    other.generator = Rng(2).state();
    BattleReplay a(w.cards, journal);
    BattleReplay b(w.cards, other);
    a.run_to_end();
    b.run_to_end();
    ASSERT_EQ(a.problem(), "");
    ASSERT_EQ(b.problem(), "");
    ASSERT_EQ(piles(a.engine(), true), piles(b.engine(), true));
    ASSERT_NE(piles(a.engine(), false), piles(b.engine(), false));
    const Review first = review_battle(w.cards, journal, quick());
    // A battle still in doubt, where a peek could tell.
    EXPECT_GT(first.actions.front().before, 0.0);
    EXPECT_LT(first.actions.front().before, 1.0);
    expect_same(review_battle(w.cards, other, quick()), first);
}

TEST(BattleReview, TableNamesEveryActionAndMage) {
    World w(16);
    BattleJournal journal = played(w, "Wolf", false);
    Review review = review_battle(w.cards, journal, quick());
    const std::string table = format_review(review);
    EXPECT_NE(table.find("turn"), std::string::npos);
    for (const ReviewedAction& a : review.actions)
        EXPECT_NE(table.find(a.action), std::string::npos);
    for (const MageAccuracy& m : review.mages)
        EXPECT_NE(table.find(m.mage + " "), std::string::npos);
}

}  // namespace
}  // namespace kv
