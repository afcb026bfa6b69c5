// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/battle/lookahead.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules/battle/battle_engine.h"
#include "rules/battle/simulation.h"
#include "rules/core/character.h"
#include "rules/core/game_modes.h"
#include "rules/core/story_record.h"
#include "support/world.h"

namespace kv {
namespace {

using testing::World;

std::string ids(const std::vector<Card*>& pile) {
    std::string text;
    for (const Card* card : pile) {
        text += card->card_id;
        text += card->played_this_turn ? "* " : " ";
    }
    return text;
}

// What a step of the battle leaves behind, the hidden order of the piles included: two
// battles with the same signature after every step have played the same.
std::string signature(const BattleEngine& engine) {
    const Globals& g = engine.globals();
    std::string text = "mana " + std::to_string(g.mana.blue) + "/" + std::to_string(g.mana.red) +
                       "/" + std::to_string(g.mana.yellow) + " turn " +
                       std::to_string(g.current_turn_index) + " round " +
                       std::to_string(engine.rounds()) + (engine.is_over() ? " over" : "") +
                       (engine.enemy_pass_pending() ? " pause" : "") + "\n";
    for (const auto& c : g.turn_order) {
        text += c->char_name + " hp " + std::to_string(c->hp_current) + " ap " +
                std::to_string(c->ap_current) + (c == g.active_char ? " active" : "") + "\n hand " +
                ids(c->pile_hand) + "\n draw " + ids(c->pile_draw) + "\n discard " +
                ids(c->pile_discard) + "\n";
    }
    return text;
}

// Both battles played on to their ends by the same policy, step by step.
void expect_same_play(BattleEngine& a, BattleEngine& b) {
    for (int step = 0; step < 5000 && !a.is_over(); ++step) {
        ASSERT_EQ(signature(a), signature(b)) << "step " << step;
        if (a.enemy_pass_pending()) {
            a.continue_enemy_turn();
            b.continue_enemy_turn();
        } else {
            ASSERT_TRUE(greedy_mage_action(a));
            ASSERT_TRUE(greedy_mage_action(b));
        }
    }
    EXPECT_TRUE(a.is_over());
    EXPECT_TRUE(b.is_over());
    EXPECT_EQ(signature(a), signature(b));
}

// The piles a copy keeps in card id order (the enemy's draw pile, every discard pile), put in
// that order in the battle itself, so that the battle and its copy hold the same cards in the
// same places.
void sort_hidden_piles(Globals& g) {
    for (const auto& c : g.turn_order) {
        auto by_id = [&c](const Card* x, const Card* y) {
            if (x->card_id != y->card_id)
                return x->card_id < y->card_id;
            auto place = [&c](const Card* card) {
                return std::find(c->pile_deck.begin(), c->pile_deck.end(), card) -
                       c->pile_deck.begin();
            };
            return place(x) < place(y);
        };
        if (!c->is_mage())
            std::sort(c->pile_draw.begin(), c->pile_draw.end(), by_id);
        std::sort(c->pile_discard.begin(), c->pile_discard.end(), by_id);
    }
}

enum class Moment { mage_turn_begun, mage_turn_half_played, enemy_pause };

struct CopyCase {
    const char* enemy;
    int round;
    Moment moment;
};

class LookaheadCopyTest : public ::testing::TestWithParam<CopyCase> {};

// Carries the battle on by the greedy policy until the moment the case names.
void play_until(BattleEngine& engine, const CopyCase& c) {
    auto reached = [&] {
        const Character* active = engine.active();
        if (engine.rounds() < c.round || engine.is_over())
            return false;
        switch (c.moment) {
            case Moment::mage_turn_begun:
                return active->is_mage() && active->ap_current == active->ap_max;
            case Moment::mage_turn_half_played:
                return active->is_mage() && active->ap_current == 1;
            case Moment::enemy_pause:
                return engine.enemy_pass_pending();
        }
        return false;
    };
    while (!reached() && !engine.is_over()) {
        if (engine.enemy_pass_pending())
            engine.continue_enemy_turn();
        else
            ASSERT_TRUE(greedy_mage_action(engine));
    }
    ASSERT_FALSE(engine.is_over()) << "the battle ended before the moment came";
}

TEST_P(LookaheadCopyTest, CopyPlaysOnAsTheBattleItWasCopiedFrom) {
    World w(31);
    ASSERT_TRUE(begin_single_fight(w.g, GetParam().enemy));
    BattleEngine engine(w.g);
    engine.start();
    play_until(engine, GetParam());
    sort_hidden_piles(w.g);

    LookaheadBattle copy(engine);
    EXPECT_EQ(signature(copy.engine()), signature(engine));
    w.g.rng.seed(2024);
    copy.globals().rng.seed(2024);
    expect_same_play(engine, copy.engine());
}

INSTANTIATE_TEST_SUITE_P(Moments, LookaheadCopyTest,
                         ::testing::Values(CopyCase{"Dwarf", 1, Moment::mage_turn_begun},
                                           CopyCase{"Wolf", 2, Moment::mage_turn_half_played},
                                           CopyCase{"Kobold", 2, Moment::enemy_pause},
                                           CopyCase{"Dwarf", 3, Moment::enemy_pause},
                                           CopyCase{"Green Witch", 1,
                                                    Moment::mage_turn_half_played}));

TEST(Lookahead, LoadingAPositionSetsTheCopyBackWhateverItPlayedSince) {
    World w(8);
    ASSERT_TRUE(begin_single_fight(w.g, "Kobold"));
    BattleEngine engine(w.g);
    engine.start();
    LookaheadBattle copy(engine);
    const std::string first = signature(copy.engine());
    for (int i = 0; i < 40 && !copy.engine().is_over(); ++i) {
        if (copy.engine().enemy_pass_pending())
            copy.engine().continue_enemy_turn();
        else
            greedy_mage_action(copy.engine());
    }
    ASSERT_NE(signature(copy.engine()), first);
    copy.load(copy.initial());
    EXPECT_EQ(signature(copy.engine()), first);
    EXPECT_EQ(copy.visible_hash(copy.capture()), copy.visible_hash(copy.initial()));
}

// The card library shows a mage's draw pile in draw order; no screen shows the enemy's.
TEST(Lookahead, VisibleHashIgnoresOnlyTheOrderOfTheEnemysDrawPile) {
    World w(8);
    ASSERT_TRUE(begin_single_fight(w.g, "Wolf"));
    BattleEngine engine(w.g);
    engine.start();
    const std::uint64_t before = LookaheadBattle(engine).visible_hash(capture_position(engine));

    std::vector<Card*>& hidden = engine.enemy().pile_draw;
    std::reverse(hidden.begin(), hidden.end());
    EXPECT_EQ(LookaheadBattle(engine).visible_hash(capture_position(engine)), before);

    for (const auto& mage : w.g.party) {
        std::vector<Card*>& shown = mage->pile_draw;
        std::reverse(shown.begin(), shown.end());
        EXPECT_NE(LookaheadBattle(engine).visible_hash(capture_position(engine)), before)
            << mage->char_name << "'s draw order is on show";
        std::reverse(shown.begin(), shown.end());
    }
    EXPECT_EQ(LookaheadBattle(engine).visible_hash(capture_position(engine)), before);

    w.g.mana.yellow += 1;
    EXPECT_NE(LookaheadBattle(engine).visible_hash(capture_position(engine)), before);
    w.g.mana.yellow -= 1;
    Character& active = *engine.active();
    std::swap(active.pile_hand.front(), active.pile_draw.back());
    if (active.pile_hand.front()->card_id != active.pile_draw.back()->card_id) {
        EXPECT_NE(LookaheadBattle(engine).visible_hash(capture_position(engine)), before)
            << "a card drawn in place of another is seen";
    }
}

// The ladder's copy is a story battle before its first turn, built as the engine builds one.
TEST(Lookahead, StoryCopyBeginsAsAStoryBattleBegins) {
    World w(5);
    create_story_record(w.g);
    StoryRecord& story = w.g.story_mode_details;
    story.mage("yellow_mage")->speed = 12;  // now the fastest
    story.mage("yellow_mage")->hp_current = 9;
    story.mage("red_mage")->deck = std::vector<std::string>(20, "red_strong_attack");
    story.mage("blue_mage")->bp = 7;
    const Record& enemy = *w.g.characters.enemy_record("Dwarf");  // speed 9

    LookaheadBattle copy(w.g.cards, story, enemy);
    copy.engine().begin();
    ASSERT_TRUE(begin_story_battle(w.g, "Dwarf"));
    BattleEngine engine(w.g);
    engine.start();

    const Globals& g = copy.globals();
    ASSERT_EQ(g.turn_order.size(), w.g.turn_order.size());
    for (std::size_t i = 0; i < g.turn_order.size(); ++i) {
        const Character& mine = *g.turn_order[i];
        const Character& theirs = *w.g.turn_order[i];
        EXPECT_EQ(mine.char_name, theirs.char_name) << i;
        EXPECT_EQ(mine.hp_current, theirs.hp_current) << mine.char_name;
        EXPECT_EQ(mine.ap_current, theirs.ap_current) << mine.char_name;
        EXPECT_EQ(mine.bp, theirs.bp) << mine.char_name;
        EXPECT_EQ(mine.pile_hand.size(), theirs.pile_hand.size()) << mine.char_name;
        std::vector<std::string> a, b;
        for (const Card* card : mine.pile_deck)
            a.push_back(card->card_id);
        for (const Card* card : theirs.pile_deck)
            b.push_back(card->card_id);
        EXPECT_EQ(a, b) << mine.char_name;
    }
    EXPECT_EQ(g.active_char->char_name, "Yellow Mage");
    EXPECT_EQ(copy.engine().rounds(), 1);
}

}  // namespace
}  // namespace kv
