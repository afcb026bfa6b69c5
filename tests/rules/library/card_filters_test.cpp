// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/library/card_filters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules/data/card_catalogue.h"

namespace kv {
namespace {

int count_shown(const CardCatalogue& cards, const CardFilters& filters) {
    return static_cast<int>(filtered_cards(cards.all_cards(), filters).size());
}

TEST(CardFilters, EveryEntryStartsOnAndShowsTheWholeCatalogueInOrder) {
    CardCatalogue cards;
    CardFilters filters;
    EXPECT_TRUE(filters.all_on(FilterGroup::card_types));
    EXPECT_TRUE(filters.all_on(FilterGroup::color));
    const auto shown = filtered_cards(cards.all_cards(), filters);
    EXPECT_EQ(shown, cards.all_cards());
    EXPECT_EQ(shown.size(), 75u);
}

TEST(CardFilters, EveryCatalogueColourAndTypeHasAToggle) {
    // A card whose colour had no toggle could never be hidden by the colour group.
    CardCatalogue cards;
    const auto types = CardFilters::keys(FilterGroup::card_types);
    const auto colors = CardFilters::keys(FilterGroup::color);
    for (const CardDefinition* card : cards.all_cards()) {
        SCOPED_TRACE(card->card_id);
        EXPECT_NE(std::find(types.begin(), types.end(), card_type_name(card->card_type)),
                  types.end());
        EXPECT_NE(std::find(colors.begin(), colors.end(), card->card_color), colors.end());
    }
}

TEST(CardFilters, ACardShowsExactlyWhenItsTypeAndItsColourAreOn) {
    struct Case {
        bool type_on;
        bool color_on;
        bool shown;
    };
    const Case cases[] = {
        {true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.type_on << " colour " << c.color_on);
        CardFilters filters;
        filters.set(FilterGroup::card_types, "basic_attack", c.type_on);
        filters.set(FilterGroup::color, "teal", c.color_on);
        EXPECT_EQ(filters.shows("basic_attack", "teal"), c.shown);
        EXPECT_TRUE(filters.shows("add_mana", "red")) << "other entries are untouched";
    }
}

TEST(CardFilters, TypeAndColourFiltersCombineOverTheCatalogue) {
    CardCatalogue cards;
    CardFilters filters;

    filters.set(FilterGroup::card_types, "basic_attack", false);
    auto shown = filtered_cards(cards.all_cards(), filters);
    EXPECT_EQ(shown, cards.add_mana()) << "only the add-mana cards, in catalogue order";

    filters.set(FilterGroup::color, "red", false);
    shown = filtered_cards(cards.all_cards(), filters);
    EXPECT_EQ(shown.size(), 30u);
    for (const CardDefinition* card : shown) {
        EXPECT_NE(card->card_color, "red") << card->card_id;
        EXPECT_EQ(card->card_type, CardType::add_mana) << card->card_id;
    }

    filters.set_all(FilterGroup::color, true);
    EXPECT_EQ(filtered_cards(cards.all_cards(), filters), cards.add_mana())
        << "the red cards come back; the attacks stay hidden";
}

TEST(CardFilters, NoneOfAGroupHidesEveryCardWhateverTheOtherGroupSays) {
    CardCatalogue cards;
    for (FilterGroup emptied : {FilterGroup::card_types, FilterGroup::color}) {
        SCOPED_TRACE(std::string(filter_group_name(emptied)));
        CardFilters filters;
        filters.set_all(emptied, false);
        EXPECT_TRUE(filters.all_off(emptied));
        EXPECT_EQ(count_shown(cards, filters), 0);
        filters.set_all(emptied, true);
        EXPECT_EQ(count_shown(cards, filters), 75);
    }
}

TEST(CardFilters, UnknownKeysHaveNoToggleAndHideNothing) {
    CardFilters filters;
    filters.set(FilterGroup::color, "white", false);
    filters.set(FilterGroup::card_types, "spell", false);
    EXPECT_TRUE(filters.all_on(FilterGroup::color));
    EXPECT_TRUE(filters.all_on(FilterGroup::card_types));
    EXPECT_TRUE(filters.is_on(FilterGroup::color, "white"));
    EXPECT_TRUE(filters.shows("add_mana", "white"));
    // A colour key is not a type key: the groups do not share entries.
    filters.set(FilterGroup::card_types, "red", false);
    EXPECT_TRUE(filters.is_on(FilterGroup::color, "red"));
}

}  // namespace
}  // namespace kv
