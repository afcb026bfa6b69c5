// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/library/deck_editor_panel.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QLabel>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>

#include "ui/kit/theme.h"
#include "ui/library/library_fixture.h"

namespace kv {
namespace {

using testing::grid_ids;
using testing::Ids;
using testing::LibraryWorld;
using testing::pile_ids;

QColor selected_green() {
    const theme::Rgba c = theme::selected_overlay;
    return QColor(c.r, c.g, c.b, c.a);
}

Ids sorted(Ids ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The town's library opened on the blue mage, with the deck editor open on it.
struct DeckEditorPanelTest : ::testing::Test, LibraryWorld {
    DeckEditorPanelTest() { open_editor(); }

    void open_editor(const char* page = "deck") {
        library->setup_grid_with_character(blue(), page);
        click(library->editdeck_button());
        editor = library->deck_editor();
        // The first count comes after a short pause; run it at once.
        editor->update_editdeck_labels();
        settle();
    }

    CardView* deck_card(std::size_t i) { return editor->deck_grid()->cards().at(i); }
    CardView* sideboard_card(std::size_t i) { return editor->sideboard_list()->cards().at(i); }

    void move_to_sideboard(CardView* card) {
        click(card);
        click(editor->move_to_sideboard_button());
    }
    void move_to_deck(CardView* card) {
        click(card);
        click(editor->move_to_deck_button());
    }

    void expect_counts(const char* deck, const char* sideboard, bool can_save) {
        EXPECT_EQ(editor->deck_count()->text(), deck);
        EXPECT_EQ(editor->sideboard_count()->text(), sideboard);
        EXPECT_EQ(editor->save_button()->isEnabled(), can_save);
        EXPECT_EQ(editor->warning()->isVisible(), !can_save);
    }

    void expect_released(CardView* card) {
        EXPECT_TRUE(card->isEnabled());
        EXPECT_FALSE(card->overlay_color().isValid());
    }

    DeckEditorPanel* editor = nullptr;
};

TEST_F(DeckEditorPanelTest, OpeningShowsTheMagesPilesInsteadOfThePages) {
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->objectName(), "EditDeck");
    EXPECT_FALSE(library->button_row()->isVisible()) << "Back cannot close the library now";
    EXPECT_FALSE(library->char_decks()->isVisible());
    EXPECT_FALSE(library->all_cards_view()->isVisible());

    EXPECT_EQ(grid_ids(*editor->deck_grid()), pile_ids(blue().pile_deck));
    EXPECT_EQ(editor->sideboard_list()->count(), 0);
    EXPECT_FALSE(editor->move_to_deck_button()->isEnabled());
    EXPECT_FALSE(editor->move_to_sideboard_button()->isEnabled());
    EXPECT_EQ(editor->selected_card(), nullptr);
    expect_counts("Deck: 20/20", "Sideboard: 0", true);
}

TEST_F(DeckEditorPanelTest, TheFirstCountWaitsForThePause) {
    DeckEditorPanel fresh(w.g);
    fresh.open(blue());
    EXPECT_TRUE(fresh.deck_count()->text().isEmpty()) << "not before the pause";
    const QTimer* pause = fresh.first_count_timer();
    ASSERT_TRUE(pause->isActive());
    EXPECT_EQ(pause->interval(), 100);
    EXPECT_TRUE(pause->isSingleShot());
    EXPECT_EQ(pause->timerType(), Qt::PreciseTimer) << "a tenth of a second, not about one";
    fresh.update_editdeck_labels();  // what the pause ends with
    EXPECT_EQ(fresh.deck_count()->text(), "Deck: 20/20");
}

TEST_F(DeckEditorPanelTest, PressingACardSelectsItAndASecondPressMovesTheSelection) {
    move_to_sideboard(deck_card(0));
    CardView* deck_pick = deck_card(4);
    CardView* sideboard_pick = sideboard_card(0);

    click(deck_pick);
    EXPECT_EQ(editor->selected_card(), deck_pick);
    EXPECT_FALSE(deck_pick->isEnabled()) << "a selected card cannot be pressed again";
    EXPECT_EQ(deck_pick->overlay_color(), selected_green());
    EXPECT_TRUE(editor->move_to_sideboard_button()->isEnabled());
    EXPECT_FALSE(editor->move_to_deck_button()->isEnabled());

    click(sideboard_pick);
    EXPECT_EQ(editor->selected_card(), sideboard_pick);
    expect_released(deck_pick);
    EXPECT_EQ(sideboard_pick->overlay_color(), selected_green());
    EXPECT_TRUE(editor->move_to_deck_button()->isEnabled());
    EXPECT_FALSE(editor->move_to_sideboard_button()->isEnabled());
}

TEST_F(DeckEditorPanelTest, MovesUpdateTheCountsAndTheSaveRule) {
    CardView* moved = deck_card(2);
    move_to_sideboard(moved);
    expect_counts("Deck: 19/20", "Sideboard: 1", false);
    EXPECT_EQ(editor->sideboard_list()->cards().back(), moved);
    EXPECT_EQ(editor->selected_card(), nullptr);
    expect_released(moved);
    EXPECT_FALSE(editor->move_to_deck_button()->isEnabled());
    EXPECT_FALSE(editor->move_to_sideboard_button()->isEnabled());

    move_to_deck(moved);
    expect_counts("Deck: 20/20", "Sideboard: 0", true);
    EXPECT_EQ(editor->deck_grid()->cards().back(), moved) << "a moved card goes to the end";
    expect_released(moved);

    // A moved card knows its new side: pressing it again offers the way back.
    click(moved);
    EXPECT_TRUE(editor->move_to_sideboard_button()->isEnabled());
}

TEST_F(DeckEditorPanelTest, SaveWritesTheRecordRebuildsThePilesAndReturnsToThePageShownBefore) {
    click(editor->cancel_button());
    entry("blue_mage").deck.push_back("add_3_green");
    entry("blue_mage").sideboard = Ids{"violet_basic_attack"};
    blue().create_all_decks(entry("blue_mage"), w.cards, w.g.rng);
    blue().draw_cards(4, w.g.rng);
    blue().discard_hand();
    blue().draw_cards(4, w.g.rng);
    open_editor("discard");

    move_to_sideboard(deck_card(0));
    move_to_deck(sideboard_card(0));
    const Ids deck = grid_ids(*editor->deck_grid());
    const Ids sideboard = grid_ids(*editor->sideboard_list());
    ASSERT_EQ(deck.back(), "violet_basic_attack");
    ASSERT_EQ(sideboard.size(), 1u);

    QSignalSpy saved(library.get(), &CardLibrary::deck_saved);
    click(editor->save_button());
    ASSERT_EQ(saved.count(), 1);
    EXPECT_EQ(entry("blue_mage").deck, deck);
    EXPECT_EQ(entry("blue_mage").sideboard, sideboard);

    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(library->char_decks()->isVisible());
    EXPECT_TRUE(library->button_row()->isVisible());
    EXPECT_EQ(library->current_page(), CardLibrary::discard_pile);
    EXPECT_EQ(grid_ids(*library->page_grid(CardLibrary::main_deck)), deck);
    EXPECT_EQ(grid_ids(*library->page_grid(CardLibrary::sideboard)), sideboard);
    EXPECT_EQ(library->page_grid(CardLibrary::in_hand)->count(), 0);
    EXPECT_EQ(library->page_grid(CardLibrary::discard_pile)->count(), 0);
    const Ids draw = grid_ids(*library->page_grid(CardLibrary::draw_pile));
    EXPECT_EQ(sorted(draw), sorted(deck)) << "the whole new deck";
    EXPECT_NE(draw, deck) << "shuffled";
    EXPECT_EQ(pile_ids(blue().pile_deck), deck);
}

TEST_F(DeckEditorPanelTest, CancelLeavesTheRecordAndThePilesAsTheyWere) {
    const StoryRecord before = w.g.story_mode_details;
    const Ids deck_before = pile_ids(blue().pile_deck);
    move_to_sideboard(deck_card(0));
    move_to_sideboard(deck_card(0));
    click(deck_card(3));

    click(editor->cancel_button());
    EXPECT_EQ(w.g.story_mode_details, before);
    EXPECT_EQ(pile_ids(blue().pile_deck), deck_before);
    EXPECT_TRUE(blue().pile_sideboard.empty());
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(library->char_decks()->isVisible());
    EXPECT_TRUE(library->button_row()->isVisible());

    click(library->editdeck_button());
    editor->update_editdeck_labels();
    EXPECT_EQ(grid_ids(*editor->deck_grid()), deck_before) << "built again from the piles";
    expect_counts("Deck: 20/20", "Sideboard: 0", true);
    EXPECT_EQ(editor->selected_card(), nullptr);
}

TEST_F(DeckEditorPanelTest, TwentyFiveCardsAllowFiveMovesButNotASixth) {
    click(editor->cancel_button());
    for (int i = 0; i < 5; ++i) {
        entry("blue_mage").deck.push_back("add_1_orange");
    }
    blue().create_all_decks(entry("blue_mage"), w.cards, w.g.rng);
    open_editor();
    for (int i = 0; i < 5; ++i) {
        move_to_sideboard(deck_card(0));
    }
    expect_counts("Deck: 20/20", "Sideboard: 5", true);
    move_to_sideboard(deck_card(0));
    expect_counts("Deck: 19/20", "Sideboard: 6", false);
    click(editor->save_button());
    EXPECT_TRUE(editor->isVisible()) << "a disabled Save does nothing";
    EXPECT_EQ(entry("blue_mage").deck.size(), 25u);
}

}  // namespace
}  // namespace kv
