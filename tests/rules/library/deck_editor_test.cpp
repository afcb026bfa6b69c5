// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/library/deck_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "rules/core/character.h"
#include "rules/core/story_record.h"
#include "support/world.h"

namespace kv {
namespace {

using Ids = std::vector<std::string>;

Ids pile_ids(const std::vector<Card*>& pile) {
    Ids ids;
    for (const Card* card : pile) {
        ids.push_back(card->card_id);
    }
    return ids;
}

Ids sorted(Ids ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
}

Ids record_ids(const Record& list) {
    return list.get<Ids>();
}

// A story campaign with its blue mage built from the record, as the town holds it.
struct DeckEditorTest : ::testing::Test {
    DeckEditorTest() {
        create_story_record(w.g);
        mage = std::make_unique<Character>(entry(), w.cards, w.g.rng);
        editor.open(*mage);
    }

    MageRecord& entry() { return *w.g.story_mode_details.mage("blue_mage"); }

    // Selects the card at `index` of a side and moves it across.
    void move_across(DeckSide from, std::size_t index) {
        const auto& side = from == DeckSide::deck ? editor.deck() : editor.sideboard();
        editor.select(side.at(index).handle);
        const bool moved =
            from == DeckSide::deck ? editor.move_to_sideboard() : editor.move_to_deck();
        ASSERT_TRUE(moved);
    }

    testing::World w;
    std::unique_ptr<Character> mage;
    DeckEditor editor{w.g.min_deck_size};
};

TEST_F(DeckEditorTest, StartingMageOpensWithAFullDeckThatMayBeSaved) {
    EXPECT_EQ(editor.deck_ids(), pile_ids(mage->pile_deck));
    EXPECT_TRUE(editor.sideboard().empty());
    EXPECT_EQ(editor.deck_count_text(), "Deck: 20/20");
    EXPECT_EQ(editor.sideboard_count_text(), "Sideboard: 0");
    EXPECT_TRUE(editor.save_enabled());
    EXPECT_FALSE(editor.deck_too_small());
    EXPECT_FALSE(editor.selected());
    EXPECT_FALSE(editor.move_to_deck_enabled());
    EXPECT_FALSE(editor.move_to_sideboard_enabled());
}

TEST_F(DeckEditorTest, MoveButtonsFollowTheSideOfTheSelectedCard) {
    move_across(DeckSide::deck, 0);  // one card in the sideboard to pick
    const int deck_card = editor.deck().front().handle;
    const int sideboard_card = editor.sideboard().front().handle;

    editor.select(deck_card);
    EXPECT_EQ(editor.selected(), deck_card);
    EXPECT_TRUE(editor.move_to_sideboard_enabled());
    EXPECT_FALSE(editor.move_to_deck_enabled());
    EXPECT_FALSE(editor.move_to_deck()) << "a deck card cannot go to the deck";
    EXPECT_EQ(editor.deck().size(), 19u);

    editor.select(sideboard_card);
    EXPECT_EQ(editor.selected(), sideboard_card) << "the second selection replaces the first";
    EXPECT_TRUE(editor.move_to_deck_enabled());
    EXPECT_FALSE(editor.move_to_sideboard_enabled());

    editor.unselect();
    EXPECT_FALSE(editor.selected());
    EXPECT_FALSE(editor.move_to_deck_enabled());
    EXPECT_FALSE(editor.move_to_sideboard_enabled());
    EXPECT_FALSE(editor.move_to_sideboard()) << "nothing selected, nothing moves";

    editor.select(editor.card_count());
    EXPECT_FALSE(editor.selected()) << "an unknown handle selects nothing";
}

TEST_F(DeckEditorTest, MovingBelowTheMinimumForbidsTheSaveAndMovingBackAllowsIt) {
    const std::string moved_id = editor.deck().at(3).card_id;
    const int moved = editor.deck().at(3).handle;
    move_across(DeckSide::deck, 3);
    EXPECT_EQ(editor.deck_count_text(), "Deck: 19/20");
    EXPECT_EQ(editor.sideboard_count_text(), "Sideboard: 1");
    EXPECT_TRUE(editor.deck_too_small());
    EXPECT_FALSE(editor.save_enabled());
    EXPECT_EQ(editor.side(moved), DeckSide::sideboard);
    EXPECT_FALSE(editor.selected()) << "a move releases the card";
    EXPECT_FALSE(editor.move_to_deck_enabled());
    EXPECT_FALSE(editor.move_to_sideboard_enabled());

    move_across(DeckSide::sideboard, 0);
    EXPECT_EQ(editor.deck_count_text(), "Deck: 20/20");
    EXPECT_TRUE(editor.save_enabled());
    EXPECT_EQ(editor.deck().back().handle, moved) << "a moved card stands at the end";
    EXPECT_EQ(editor.deck().back().card_id, moved_id);
    EXPECT_EQ(editor.side(moved), DeckSide::deck);
}

TEST_F(DeckEditorTest, AMoveTakesTheSelectedCardNotAnotherOfTheSameKind) {
    editor.open(Ids{"add_1_red", "add_1_blue", "add_1_red"}, Ids{"red_basic_attack"});
    editor.select(2);  // the second "add_1_red"
    ASSERT_TRUE(editor.move_to_sideboard());
    ASSERT_EQ(editor.deck().size(), 2u);
    EXPECT_EQ(editor.deck()[0].handle, 0);
    EXPECT_EQ(editor.deck()[1].handle, 1);
    EXPECT_EQ(editor.sideboard_ids(), (Ids{"red_basic_attack", "add_1_red"}));
    EXPECT_EQ(editor.sideboard()[1].handle, 2);
}

TEST_F(DeckEditorTest, TwentyFiveCardsLeaveRoomForFiveMovesButNotASixth) {
    Ids deck = pile_ids(mage->pile_deck);
    deck.insert(deck.end(), 5, "add_2_green");
    editor.open(deck, {});
    for (int i = 0; i < 5; ++i) {
        move_across(DeckSide::deck, 0);
        EXPECT_TRUE(editor.save_enabled()) << "after move " << i + 1;
    }
    EXPECT_EQ(editor.deck_count_text(), "Deck: 20/20");
    move_across(DeckSide::deck, 0);
    EXPECT_FALSE(editor.save_enabled());
    EXPECT_EQ(editor.deck_count_text(), "Deck: 19/20");
    EXPECT_EQ(editor.sideboard_count_text(), "Sideboard: 6");
}

TEST_F(DeckEditorTest, SaveWritesTheShownListsAndRebuildsThePiles) {
    Ids deck = pile_ids(mage->pile_deck);
    deck.push_back("add_3_purple");
    entry().deck = deck;
    entry().sideboard = Ids{"teal_basic_attack"};
    mage->create_all_decks(entry(), w.cards, w.g.rng);
    mage->draw_cards(4, w.g.rng);
    mage->discard_hand();
    mage->draw_cards(4, w.g.rng);
    editor.open(*mage);

    move_across(DeckSide::deck, 0);       // the deck's first card goes to the sideboard's end
    move_across(DeckSide::sideboard, 0);  // the old sideboard card goes to the deck's end
    Ids expected_deck(deck.begin() + 1, deck.end());
    expected_deck.push_back("teal_basic_attack");
    const Ids expected_sideboard{deck.front()};
    ASSERT_EQ(editor.deck_ids(), expected_deck);
    ASSERT_EQ(editor.sideboard_ids(), expected_sideboard);

    ASSERT_TRUE(editor.save(w.g, *mage));
    EXPECT_EQ(entry().deck, expected_deck);
    EXPECT_EQ(entry().sideboard, expected_sideboard);
    EXPECT_EQ(pile_ids(mage->pile_deck), expected_deck);
    EXPECT_EQ(pile_ids(mage->pile_sideboard), expected_sideboard);
    EXPECT_TRUE(mage->pile_hand.empty());
    EXPECT_TRUE(mage->pile_discard.empty());
    EXPECT_EQ(sorted(pile_ids(mage->pile_draw)), sorted(expected_deck))
        << "the draw pile is the whole new deck";
    EXPECT_NE(pile_ids(mage->pile_draw), expected_deck) << "shuffled";
    EXPECT_EQ(record_ids(w.g.story_mode_details.mage("red_mage")->deck).size(), 20u)
        << "the other mages are left alone";
}

TEST_F(DeckEditorTest, NothingReachesTheMageOrTheRecordUntilASaveAndATooSmallDeckIsNotSaved) {
    const StoryRecord before = w.g.story_mode_details;
    const Ids deck_before = pile_ids(mage->pile_deck);
    const Card* first_card = mage->pile_deck.front();

    move_across(DeckSide::deck, 0);
    move_across(DeckSide::deck, 0);
    move_across(DeckSide::sideboard, 1);
    EXPECT_EQ(w.g.story_mode_details, before) << "moves work on the editor's copy";
    EXPECT_EQ(pile_ids(mage->pile_deck), deck_before);
    EXPECT_TRUE(mage->pile_sideboard.empty());

    ASSERT_FALSE(editor.save_enabled());
    EXPECT_FALSE(editor.save(w.g, *mage));
    EXPECT_EQ(w.g.story_mode_details, before);
    EXPECT_EQ(mage->pile_deck.front(), first_card) << "the piles were not rebuilt";

    // Opening again starts from the piles: the moves above are forgotten.
    editor.open(*mage);
    EXPECT_EQ(editor.deck_ids(), deck_before);
    EXPECT_TRUE(editor.sideboard().empty());
}

TEST_F(DeckEditorTest, AMageWithoutAStoryEntryStillTakesTheSavedDeck) {
    MageRecord loose = entry();
    loose.mage_color = "green_mage";
    Character stranger(loose, w.cards, w.g.rng);
    editor.open(stranger);
    const StoryRecord before = w.g.story_mode_details;
    ASSERT_TRUE(editor.save(w.g, stranger));
    EXPECT_EQ(w.g.story_mode_details, before);
    EXPECT_EQ(stranger.pile_deck.size(), 20u);
}

}  // namespace
}  // namespace kv
