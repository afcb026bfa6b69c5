// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/core/character.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "rules/core/errors.h"
#include "rules/core/rng.h"
#include "rules/core/story_record.h"
#include "support/world.h"

namespace kv {
namespace {

using testing::World;

std::vector<std::string> ids(const std::vector<Card*>& pile) {
    std::vector<std::string> out;
    for (const Card* c : pile)
        out.push_back(c->card_id);
    return out;
}

TEST(Character, MageTakesEveryFieldOfItsRecord) {
    World w;
    MageRecord record = *w.g.characters.default_mage("blue_mage");
    record.sideboard = {"add_1_red", "teal_basic_attack"};
    Character mage(record, w.cards, w.g.rng);
    EXPECT_EQ(mage.type_name(), "mage");
    EXPECT_EQ(mage.char_name, "Blue Mage");
    EXPECT_EQ(mage.icon, "tesk-mage blue.png");
    EXPECT_EQ(mage.hp_max, 13);
    EXPECT_EQ(mage.hp_current, 13);
    EXPECT_EQ(mage.ap_max, 2);
    EXPECT_EQ(mage.speed, 9);
    EXPECT_EQ(mage.gold, 10);
    EXPECT_EQ(mage.mage_color, "blue_mage");
    EXPECT_EQ(mage.bp, 5);
    EXPECT_EQ(mage.color_points(ManaColor::blue), 5);
    EXPECT_EQ(ids(mage.pile_deck), w.g.characters.blue_deck);
    EXPECT_EQ(ids(mage.pile_sideboard),
              (std::vector<std::string>{"add_1_red", "teal_basic_attack"}));
    EXPECT_TRUE(mage.pile_hand.empty());
    EXPECT_TRUE(mage.pile_discard.empty());
    // The draw pile is the deck's own cards, shuffled.
    auto draw = mage.pile_draw;
    auto deck = mage.pile_deck;
    std::sort(draw.begin(), draw.end());
    std::sort(deck.begin(), deck.end());
    EXPECT_EQ(draw, deck);
    EXPECT_NE(ids(mage.pile_draw), w.g.characters.blue_deck);
}

TEST(Character, EnemyHasNoSideboardNoColourAndNoColourPoints) {
    World w;
    Character bat(CharacterType::enemy, *w.g.characters.enemy_record("Red Bat"), w.cards, w.g.rng);
    EXPECT_EQ(bat.type_name(), "enemy");
    EXPECT_EQ(bat.mage_color, "");
    EXPECT_EQ(bat.bp + bat.rp + bat.yp, 0);
    EXPECT_TRUE(bat.pile_sideboard.empty());
    EXPECT_EQ(bat.pile_deck.size(), 20u);
    EXPECT_EQ(bat.ap_current, 4);
    EXPECT_EQ(bat.gold, 5);
}

TEST(Character, UnknownCardIdIsAClearError) {
    World w;
    MageRecord record = *w.g.characters.default_mage("red_mage");
    record.deck.push_back("add_9_gold");
    EXPECT_THROW(Character(record, w.cards, w.g.rng), UnknownCardError);
}

class Piles : public ::testing::Test {
  protected:
    Piles() : mage(*w.g.characters.default_mage("red_mage"), w.cards, w.g.rng) {}

    std::size_t total() const {
        return mage.pile_draw.size() + mage.pile_hand.size() + mage.pile_discard.size();
    }

    World w;
    Character mage;
};

TEST_F(Piles, DrawingReshufflesTheDiscardOnlyWhenTheDrawPileRunsOut) {
    // Leave 2 in the draw pile, 5 in the discard pile, the rest held back in hand.
    mage.draw_cards(13, w.g.rng);
    std::vector<Card*> held = mage.pile_hand;
    mage.pile_hand.assign(held.begin() + 5, held.end());
    mage.pile_discard.assign(held.begin(), held.begin() + 5);
    mage.pile_draw.resize(2);
    std::vector<Card*> old_draw = mage.pile_draw;
    std::set<Card*> discarded(mage.pile_discard.begin(), mage.pile_discard.end());
    std::vector<Card*> hand_before = mage.pile_hand;

    mage.draw_cards(4, w.g.rng);

    ASSERT_EQ(mage.pile_hand.size(), hand_before.size() + 4);
    auto drawn = std::vector<Card*>(mage.pile_hand.end() - 4, mage.pile_hand.end());
    EXPECT_EQ(drawn[0], old_draw[0]);
    EXPECT_EQ(drawn[1], old_draw[1]);
    EXPECT_TRUE(discarded.count(drawn[2]) && discarded.count(drawn[3]));
    EXPECT_TRUE(mage.pile_discard.empty());
    EXPECT_EQ(mage.pile_draw.size(), 3u);
    EXPECT_TRUE(std::equal(hand_before.begin(), hand_before.end(), mage.pile_hand.begin()))
        << "cards in hand are never reshuffled";
}

// Seven cards, every one of its own kind: 2 left to draw and 5 discarded, then a hand of 4.
TEST(Character, ADrawThatEmptiesTheDrawPileGoesOnFromTheShuffledDiscards) {
    World w;
    const std::vector<std::string> deck = {"add_1_red",   "add_1_blue", "add_1_yellow",
                                           "add_2_red",   "add_2_blue", "add_2_yellow",
                                           "add_1_purple"};
    Character mage(CharacterType::mage, Record{{"char_name", "Seven"}, {"deck", deck}}, w.cards,
                   w.g.rng);
    mage.draw_cards(5, w.g.rng);
    mage.discard_hand();
    ASSERT_EQ(mage.pile_draw.size(), 2u);
    const std::vector<std::string> old_draw = ids(mage.pile_draw);
    const std::vector<std::string> discarded = ids(mage.pile_discard);

    mage.draw_cards(4, w.g.rng);

    const std::vector<std::string> hand = ids(mage.pile_hand);
    ASSERT_EQ(hand.size(), 4u);
    EXPECT_EQ(hand[0], old_draw[0]);
    EXPECT_EQ(hand[1], old_draw[1]);
    for (std::size_t i = 2; i < 4; ++i) {
        EXPECT_NE(std::find(discarded.begin(), discarded.end(), hand[i]), discarded.end())
            << hand[i] << " comes from the discard pile";
    }
    EXPECT_TRUE(mage.pile_discard.empty());
    ASSERT_EQ(mage.pile_draw.size(), 3u);
    // Every card is in one pile: the three left to draw are the discards not drawn.
    std::multiset<std::string> all(hand.begin(), hand.end());
    for (const std::string& id : ids(mage.pile_draw))
        all.insert(id);
    EXPECT_EQ(all, std::multiset<std::string>(deck.begin(), deck.end()));
}

TEST_F(Piles, DiscardKeepsHandOrderAndTheDeckStaysWhole) {
    mage.draw_cards(4, w.g.rng);
    std::vector<Card*> hand = mage.pile_hand;
    mage.discard_hand();
    EXPECT_TRUE(mage.pile_hand.empty());
    EXPECT_EQ(mage.pile_discard, hand);
    for (int turn = 0; turn < 12; ++turn) {
        mage.draw_cards(4, w.g.rng);
        EXPECT_EQ(mage.pile_hand.size(), 4u) << "turn " << turn << ": a full hand";
        EXPECT_EQ(total(), 20u);
        EXPECT_EQ(mage.pile_deck.size(), 20u);
        mage.discard_hand();
    }
}

TEST_F(Piles, DrawingFromNothingDrawsNothing) {
    Record empty = {{"char_name", "Empty"}, {"deck", Record::array()}};
    Character nobody(CharacterType::enemy, empty, w.cards, w.g.rng);
    nobody.draw_cards(4, w.g.rng);
    EXPECT_TRUE(nobody.pile_hand.empty());

    mage.draw_cards(20, w.g.rng);
    mage.draw_cards(4, w.g.rng);
    EXPECT_EQ(mage.pile_hand.size(), 20u) << "every card already in hand";
}

TEST(Character, FallingInAStoryBattleCountsADeathOnlyForMages) {
    World w;
    create_story_record(w.g);
    MageRecord& red = *w.g.story_mode_details.mage("red_mage");
    red.total_deaths.reset();
    Character mage(red, w.cards, w.g.rng);
    Character enemy(CharacterType::enemy, *w.g.characters.enemy_record("Wolf"), w.cards, w.g.rng);

    mage.hp_current = 3;
    mage.take_damage(w.g);
    EXPECT_FALSE(mage.fallen_look);
    EXPECT_FALSE(red.total_deaths.has_value());

    w.g.story_mode_active = true;
    mage.hp_current = -2;
    mage.take_damage(w.g);
    EXPECT_TRUE(mage.fallen_look);
    EXPECT_EQ(red.total_deaths, 1) << "created at 1";

    enemy.hp_current = 0;
    enemy.take_damage(w.g);
    EXPECT_TRUE(enemy.fallen_look);

    w.g.story_mode_active = false;
    mage.take_damage(w.g);
    EXPECT_EQ(red.total_deaths, 1) << "a single fight counts nothing";
}

TEST(Character, RevivedCharacterKeepsTheFallenLookUntilItIsNextHit) {
    World w;
    Character enemy(CharacterType::enemy, *w.g.characters.enemy_record("Wolf"), w.cards, w.g.rng);
    enemy.hp_current = -1;
    enemy.take_damage(w.g);
    enemy.hp_current = 9;  // an undo gave the hit points back
    enemy.refresh_in_battle();
    EXPECT_TRUE(enemy.fallen_look);
    enemy.hp_current = 5;
    enemy.take_damage(w.g);
    EXPECT_FALSE(enemy.fallen_look);
}

// The generator's next numbers, drawn from a copy so that the game's own is left as it is.
std::vector<std::uint32_t> next_numbers(const Rng& rng) {
    Rng copy = rng;
    std::vector<std::uint32_t> next;
    for (int i = 0; i < 4; ++i)
        next.push_back(copy.below(1000000));
    return next;
}

TEST(Character, OutsideABattleAMageFollowsItsRecordAndDrawsNoNumber) {
    World w;
    create_story_record(w.g);
    MageRecord& entry = *w.g.story_mode_details.mage("yellow_mage");
    const std::vector<std::uint32_t> next = next_numbers(w.g.rng);
    Character mage(entry, w.cards);
    EXPECT_EQ(ids(mage.pile_draw), ids(mage.pile_deck)) << "in deck order, not shuffled";
    const std::vector<Card*> cards = mage.pile_deck;
    mage.follow_record(entry, w.cards);
    EXPECT_EQ(mage.pile_deck, cards) << "the same cards while the record lists them";

    mage.char_name = "Panel Name";
    mage.gold = 999;
    entry.gold = 25;
    entry.hp_max = 27;
    entry.char_name = "Record Name";
    entry.deck.push_back("add_6_green");
    entry.sideboard.push_back("add_1_red");
    mage.follow_record(entry, w.cards);
    EXPECT_EQ(mage.gold, 25);
    EXPECT_EQ(mage.hp_max, 27);
    EXPECT_EQ(mage.char_name, "Panel Name");
    ASSERT_EQ(mage.pile_deck.size(), 21u);
    EXPECT_EQ(mage.pile_deck.back()->card_id, "add_6_green");
    EXPECT_EQ(ids(mage.pile_sideboard), (std::vector<std::string>{"add_1_red"}));
    EXPECT_EQ(ids(mage.pile_draw), ids(mage.pile_deck));
    EXPECT_EQ(next_numbers(w.g.rng), next) << "nothing drawn from the game's generator";

    // Built for a battle, the draw pile is shuffled with the generator.
    Character fighter(CharacterType::mage, entry, w.cards, w.g.rng);
    EXPECT_NE(next_numbers(w.g.rng), next);
    EXPECT_NE(ids(fighter.pile_draw), ids(fighter.pile_deck));
}

TEST(Character, RenameTakesAnyNonEmptyTextIntoTheRecord) {
    World w;
    create_story_record(w.g);
    Character mage(*w.g.story_mode_details.mage("blue_mage"), w.cards, w.g.rng);
    EXPECT_FALSE(mage.save_rename("", w.g.story_mode_details));
    EXPECT_EQ(mage.char_name, "Blue Mage");
    EXPECT_TRUE(mage.save_rename("   ", w.g.story_mode_details));
    EXPECT_EQ(w.g.story_mode_details.mage("blue_mage")->char_name, "   ");
    EXPECT_TRUE(mage.save_rename("Zoë <b>[color=red]", w.g.story_mode_details));
    EXPECT_EQ(mage.char_name, "Zoë <b>[color=red]");
    EXPECT_EQ(w.g.story_mode_details.mage("blue_mage")->char_name, "Zoë <b>[color=red]");
}

}  // namespace
}  // namespace kv
