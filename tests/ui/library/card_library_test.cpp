// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/library/card_library.h"

#include <gtest/gtest.h>

#include <set>

#include <QSignalSpy>
#include <QTabWidget>

#include "rules/library/card_filters.h"
#include "ui/kit/how_to_play_popup.h"
#include "ui/library/deck_editor_panel.h"
#include "ui/library/library_fixture.h"

namespace kv {
namespace {

using testing::grid_ids;
using testing::Ids;
using testing::LibraryWorld;
using testing::pile_ids;
using testing::shown_ids;

struct CardLibraryTest : ::testing::Test, LibraryWorld {
    // A mage in the middle of a battle: a hand, a discard pile and what is left to draw.
    void play_a_few_turns(Character& mage) {
        mage.draw_cards(4, w.g.rng);
        mage.discard_hand();
        mage.draw_cards(4, w.g.rng);
        mage.discard_hand();
        mage.draw_cards(4, w.g.rng);
    }

    CardGrid* page(CardLibrary::Page p) { return library->page_grid(p); }

    Ids all_ids() const {
        Ids ids;
        for (const CardDefinition* card : w.cards.all_cards()) {
            ids.push_back(card->card_id);
        }
        return ids;
    }
};

TEST_F(CardLibraryTest, PilePagesAreNamedAndOrderedAsThePlayerKnowsThem) {
    const char* titles[] = {"Main Deck", "Sideboard", "In Hand", "Draw Pile", "Discard Pile"};
    QTabWidget* tabs = library->char_decks();
    ASSERT_EQ(tabs->count(), CardLibrary::kPageCount);
    for (int i = 0; i < CardLibrary::kPageCount; ++i) {
        EXPECT_EQ(tabs->tabText(i), QString::fromLatin1(titles[i]));
    }
    EXPECT_EQ(library->objectName(), "CardLibrary");
    EXPECT_EQ(library->back_button(), library->findChild<QPushButton*>("back_button"));
    EXPECT_EQ(library->editdeck_button(), library->findChild<QPushButton*>("editdeck_button"));
}

TEST_F(CardLibraryTest, EachPileOpensItsOwnPageAndShowsThePileInOrder) {
    w.g.in_battle = true;
    play_a_few_turns(blue());
    struct Case {
        const char* pile;
        CardLibrary::Page page;
    };
    const Case cases[] = {{"discard", CardLibrary::discard_pile},
                          {"hand", CardLibrary::in_hand},
                          {"draw", CardLibrary::draw_pile},
                          {"deck", CardLibrary::main_deck},
                          {"sideboard", CardLibrary::sideboard}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pile);
        library->setup_grid_with_character(blue(), QString::fromLatin1(c.pile));
        EXPECT_EQ(library->current_page(), c.page);
    }
    EXPECT_EQ(grid_ids(*page(CardLibrary::discard_pile)), pile_ids(blue().pile_discard));
    EXPECT_EQ(grid_ids(*page(CardLibrary::in_hand)), pile_ids(blue().pile_hand));
    EXPECT_EQ(grid_ids(*page(CardLibrary::draw_pile)), pile_ids(blue().pile_draw));
    EXPECT_EQ(grid_ids(*page(CardLibrary::main_deck)), pile_ids(blue().pile_deck));
    EXPECT_EQ(page(CardLibrary::discard_pile)->count(), 8);

    library->setup_grid_with_character(blue(), "discard");
    library->setup_grid_with_character(blue(), "shop");
    EXPECT_EQ(library->current_page(), CardLibrary::discard_pile)
        << "an unknown pile name keeps the page shown last";
}

TEST_F(CardLibraryTest, AnEmptyDrawPileGivesAnEmptyPage) {
    w.g.in_battle = true;
    blue().draw_cards(20, w.g.rng);
    library->setup_grid_with_character(blue(), "draw");
    EXPECT_EQ(library->current_page(), CardLibrary::draw_pile);
    EXPECT_EQ(page(CardLibrary::draw_pile)->count(), 0);
    EXPECT_EQ(page(CardLibrary::in_hand)->count(), 20);
}

TEST_F(CardLibraryTest, ASecondMageReplacesEveryCardOfTheFirst) {
    entry("red_mage").sideboard = Ids{"teal_basic_attack", "add_1_green"};
    red().create_all_decks(entry("red_mage"), w.cards, w.g.rng);
    play_a_few_turns(blue());
    library->setup_grid_with_character(blue(), "deck");
    library->setup_grid_with_character(red(), "deck");

    EXPECT_EQ(library->current_character(), &red());
    EXPECT_EQ(grid_ids(*page(CardLibrary::main_deck)), pile_ids(red().pile_deck));
    EXPECT_EQ(grid_ids(*page(CardLibrary::sideboard)), pile_ids(red().pile_sideboard));
    EXPECT_EQ(grid_ids(*page(CardLibrary::draw_pile)), pile_ids(red().pile_draw));
    EXPECT_EQ(page(CardLibrary::in_hand)->count(), 0);
    EXPECT_EQ(page(CardLibrary::discard_pile)->count(), 0);
    // The old views are gone, not merely hidden: only the red mage's 42 cards remain.
    EXPECT_EQ(library->char_decks()->findChildren<CardView*>().size(), 20 + 2 + 20);
    EXPECT_EQ(library->title_text(), "Cards in Red Mage's Card Collection");
}

TEST_F(CardLibraryTest, TheTintFollowsTheMageColour) {
    struct Case {
        const char* mage_color;
        float r, g, b, a;
    };
    const Case cases[] = {{"blue_mage", 0, 0, 0.5f, 0.3f},
                          {"red_mage", 0.5f, 0, 0, 0.3f},
                          {"yellow_mage", 1, 0.98f, 0.8f, 0.3f},
                          {"", 0.14f, 0.2f, 0.26f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mage_color);
        blue().mage_color = c.mage_color;
        library->setup_grid_with_character(blue(), "deck");
        const QColor tint = library->background_tint();
        EXPECT_NEAR(tint.redF(), c.r, 0.01);
        EXPECT_NEAR(tint.greenF(), c.g, 0.01);
        EXPECT_NEAR(tint.blueF(), c.b, 0.01);
        EXPECT_NEAR(tint.alphaF(), c.a, 0.01);
    }
}

TEST_F(CardLibraryTest, EditDeckIsOfferedOnlyOnAMagesPilesOutsideBattle) {
    struct Case {
        const char* where;
        bool in_battle;
        bool all_cards;
        bool enabled;
    };
    const Case cases[] = {{"battle", true, false, false},
                          {"town or shop", false, false, true},
                          {"main menu", false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        w.g.in_battle = c.in_battle;
        if (c.all_cards) {
            library->setup_all_cards();
        } else {
            library->setup_grid_with_character(blue(), "deck");
        }
        EXPECT_EQ(library->editdeck_button()->isEnabled(), c.enabled);
        EXPECT_TRUE(library->back_button()->isEnabled());
    }

    // Even when asked directly, a battle never opens the editor.
    w.g.in_battle = true;
    library->setup_grid_with_character(blue(), "deck");
    library->on_edit_deck_pressed();
    EXPECT_FALSE(library->deck_editor()->isVisible());
    EXPECT_TRUE(library->char_decks()->isVisible());
}

TEST_F(CardLibraryTest, DisplayCardsAreEnabledUnmarkedAndPressingThemChangesNothing) {
    library->setup_grid_with_character(blue(), "deck");
    settle();
    const std::vector<CardView*> cards = page(CardLibrary::main_deck)->cards();
    ASSERT_FALSE(cards.empty());
    for (CardView* view : cards) {
        EXPECT_TRUE(view->isEnabled());
        EXPECT_FALSE(view->overlay_color().isValid());
    }
    click(cards.front());
    EXPECT_EQ(grid_ids(*page(CardLibrary::main_deck)), pile_ids(blue().pile_deck));
    EXPECT_TRUE(cards.front()->isEnabled());
    EXPECT_TRUE(library->char_decks()->isVisible());
}

TEST_F(CardLibraryTest, PagesArePicturesTakenAtSetup) {
    library->setup_grid_with_character(blue(), "hand");
    blue().draw_cards(4, w.g.rng);
    EXPECT_EQ(page(CardLibrary::in_hand)->count(), 0);
    library->setup_grid_with_character(blue(), "hand");
    EXPECT_EQ(page(CardLibrary::in_hand)->count(), 4);
}

TEST_F(CardLibraryTest, BackOnlyAsksTheHolderToClose) {
    library->setup_grid_with_character(blue(), "deck");
    QSignalSpy back(library.get(), &CardLibrary::back_pressed);
    click(library->back_button());
    EXPECT_EQ(back.count(), 1);
    EXPECT_TRUE(library->isVisible());
}

TEST_F(CardLibraryTest, HelpShowsTheLibrarysOwnHelpPages) {
    click(library->help_button());
    ASSERT_NE(library->help_popup(), nullptr);
    EXPECT_TRUE(library->help_popup()->isVisible());
    EXPECT_EQ(library->help_popup()->parentWidget(), library.get());
}

TEST_F(CardLibraryTest, AllCardsViewShowsTheWholeCatalogueWithEveryFilterOn) {
    library->setup_grid_with_character(blue(), "deck");
    library->setup_all_cards();
    EXPECT_TRUE(library->all_cards_view()->isVisible());
    EXPECT_FALSE(library->char_decks()->isVisible());
    EXPECT_FALSE(library->deck_editor()->isVisible());
    EXPECT_EQ(library->title_text(), "All Cards In Library");
    EXPECT_EQ(grid_ids(*library->all_cards_grid()), all_ids());
    EXPECT_EQ(shown_ids(*library->all_cards_grid()), all_ids());
    for (std::string_view key : CardFilters::kColors) {
        EXPECT_TRUE(
            library->color_toggle(QString::fromLatin1(key.data(), int(key.size())))->isChecked());
    }
}

TEST_F(CardLibraryTest, TogglesFilterTheGridByTypeAndColour) {
    library->setup_all_cards();
    CardGrid& grid = *library->all_cards_grid();
    Ids add_mana;
    Ids add_mana_not_red;
    for (const CardDefinition* card : w.cards.add_mana()) {
        add_mana.push_back(card->card_id);
        if (card->card_color != "red")
            add_mana_not_red.push_back(card->card_id);
    }

    click(library->type_toggle("basic_attack"));
    EXPECT_FALSE(library->filters().is_on(FilterGroup::card_types, "basic_attack"));
    EXPECT_EQ(shown_ids(grid), add_mana);

    click(library->color_toggle("red"));
    EXPECT_EQ(shown_ids(grid), add_mana_not_red);

    click(library->all_button(FilterGroup::color));
    EXPECT_EQ(shown_ids(grid), add_mana) << "red is back, the attacks stay hidden";
    EXPECT_TRUE(library->color_toggle("red")->isChecked());
    EXPECT_FALSE(library->type_toggle("basic_attack")->isChecked());
}

TEST_F(CardLibraryTest, NoneOfTheTypesHidesEverythingAndANewSetupTurnsEveryFilterOn) {
    library->setup_all_cards();
    click(library->none_button(FilterGroup::card_types));
    EXPECT_TRUE(shown_ids(*library->all_cards_grid()).empty());
    click(library->all_button(FilterGroup::color));
    EXPECT_TRUE(shown_ids(*library->all_cards_grid()).empty()) << "whatever the colours say";
    click(library->none_button(FilterGroup::color));
    EXPECT_TRUE(library->filters().all_off(FilterGroup::color));

    library->setup_all_cards();
    EXPECT_TRUE(library->filters().all_on(FilterGroup::card_types));
    EXPECT_TRUE(library->filters().all_on(FilterGroup::color));
    EXPECT_EQ(shown_ids(*library->all_cards_grid()).size(), 75u);
}

TEST_F(CardLibraryTest, AllAndNoneReportOnlyTheTogglesThatChange) {
    library->setup_all_cards();
    click(library->color_toggle("teal"));
    QSignalSpy teal(library->color_toggle("teal"), &QPushButton::toggled);
    QSignalSpy blue_toggle(library->color_toggle("blue"), &QPushButton::toggled);
    click(library->all_button(FilterGroup::color));
    EXPECT_EQ(teal.count(), 1);
    EXPECT_EQ(blue_toggle.count(), 0) << "already on";
    EXPECT_TRUE(library->filters().all_on(FilterGroup::color));
}

// Every shown card inside the grid, none overlapping another, at the smallest and the largest
// window the game supports; hidden cards leave no hole.
TEST_F(CardLibraryTest, CardsReflowWithTheWidthAndNeverOverlap) {
    library->setup_all_cards();
    click(library->type_toggle("add_mana"));  // the first shown card is now an attack
    int columns_small = 0;
    for (QSize size : {QSize(1024, 640), QSize(1920, 1080), QSize(3840, 2160)}) {
        SCOPED_TRACE(::testing::Message() << size.width() << "x" << size.height());
        library->resize(size);
        settle();
        settle();
        CardGrid& grid = *library->all_cards_grid();
        const std::vector<CardView*> shown = grid.shown_cards();
        ASSERT_EQ(shown.size(), w.cards.basic_attack().size());
        const QRect area = grid.rect();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const QRect r = shown[i]->geometry();
            EXPECT_TRUE(area.contains(r)) << i;
            EXPECT_GT(r.width(), 100) << "readable";
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                EXPECT_FALSE(r.intersects(shown[j]->geometry())) << i << " and " << j;
            }
        }
        // Hidden cards leave no hole: the shown ones fill the rows from the first place on.
        const int columns = grid.column_count();
        std::set<int> rows;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            rows.insert(shown[i]->geometry().top());
            if (i > 0) {
                const QRect before = shown[i - 1]->geometry();
                const QRect now = shown[i]->geometry();
                EXPECT_TRUE(now.top() > before.top() ||
                            (now.top() == before.top() && now.left() > before.left()))
                    << "order kept at " << i;
            }
        }
        EXPECT_EQ(static_cast<int>(rows.size()),
                  (static_cast<int>(shown.size()) + columns - 1) / columns);
        if (columns_small == 0) {
            columns_small = grid.column_count();
        } else {
            EXPECT_GE(grid.column_count(), columns_small);
        }
    }
}

}  // namespace
}  // namespace kv
