// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/story/shop.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "rules/core/story_record.h"
#include "support/world.h"

namespace kv {
namespace {

using testing::World;

using Priced = std::vector<std::pair<std::string, int>>;

Priced priced(const std::vector<ShopOffer>& page) {
    Priced out;
    for (const ShopOffer& offer : page)
        out.emplace_back(offer.card->card_id, offer.card->shop_cost);
    return out;
}

std::vector<std::string> affordable(const std::vector<ShopOffer>& page) {
    std::vector<std::string> out;
    for (const ShopOffer& offer : page) {
        if (offer.affordable)
            out.push_back(offer.card->card_id);
    }
    return out;
}

// A new campaign; each test shops with one of its mages.
struct ShopTest : ::testing::Test {
    ShopTest() { create_story_record(w.g); }

    MageRecord& mage(const char* colour) { return *w.g.story_mode_details.mage(colour); }
    const CardDefinition& card(const char* id) const { return w.cards.at(id); }

    World w;
};

TEST_F(ShopTest, StartingMagesAreOfferedTheCardsOfTheirOwnColourUpToFivePoints) {
    for (const char* colour : {"blue", "red", "yellow"}) {
        SCOPED_TRACE(colour);
        const std::string c = colour;
        const ShopPages pages = cards_for_sale(w.cards, mage((c + "_mage").c_str()));
        EXPECT_EQ(priced(pages.add_mana), (Priced{{"add_1_" + c, 2},
                                                  {"add_2_" + c, 4},
                                                  {"add_3_" + c, 8},
                                                  {"add_4_" + c, 16},
                                                  {"add_5_" + c, 32}}));
        EXPECT_EQ(priced(pages.basic_attacks), (Priced{{c + "_basic_attack", 4},
                                                       {c + "_strong_attack", 8},
                                                       {c + "_mega_attack", 16},
                                                       {c + "_giga_attack", 32}}));
        // Ten gold buys the cards priced 2, 4 and 8 only.
        EXPECT_EQ(affordable(pages.add_mana),
                  (std::vector<std::string>{"add_1_" + c, "add_2_" + c, "add_3_" + c}));
        EXPECT_EQ(affordable(pages.basic_attacks),
                  (std::vector<std::string>{c + "_basic_attack", c + "_strong_attack"}));
    }
}

TEST_F(ShopTest, OfferFollowsEveryColourPointAtOnce) {
    MageRecord& blue = mage("blue_mage");
    blue.gold = 100;
    ASSERT_TRUE(buy_upgrade(blue, *find_upgrade("+1 Yellow Power")));
    const ShopPages pages = cards_for_sale(w.cards, blue);
    const Priced add_mana = priced(pages.add_mana);
    const Priced attacks = priced(pages.basic_attacks);
    auto offered = [](const Priced& page, const std::string& id) {
        for (const auto& [card_id, price] : page) {
            if (card_id == id)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(offered(add_mana, "add_1_yellow"));
    EXPECT_TRUE(offered(add_mana, "add_1_green"));
    EXPECT_FALSE(offered(add_mana, "add_2_yellow")) << "two yellow needs two points";
    EXPECT_FALSE(offered(add_mana, "add_2_green"));
    EXPECT_FALSE(offered(add_mana, "add_1_orange")) << "no red points";
    EXPECT_TRUE(offered(attacks, "green_basic_attack")) << "uses one blue and one yellow";
    EXPECT_FALSE(offered(attacks, "yellow_basic_attack")) << "uses two yellow";
    // Pages keep the catalogue's order.
    EXPECT_EQ(add_mana.front().first, "add_1_blue");
    EXPECT_EQ(add_mana[1].first, "add_1_yellow");
}

TEST_F(ShopTest, BuyingACardPutsItWhereAskedAndPaysItsPrice) {
    for (PurchaseDestination to : {PurchaseDestination::deck, PurchaseDestination::sideboard}) {
        const bool to_deck = to == PurchaseDestination::deck;
        SCOPED_TRACE(to_deck ? "deck" : "sideboard");
        World fresh;
        create_story_record(fresh.g);
        MageRecord& blue = *fresh.g.story_mode_details.mage("blue_mage");
        std::vector<std::string>& list = to_deck ? blue.deck : blue.sideboard;
        std::vector<std::string>& other = to_deck ? blue.sideboard : blue.deck;
        EXPECT_EQ(&destination_list(blue, to), &list);
        const std::vector<std::string> other_before = other;
        const std::size_t size_before = list.size();

        ASSERT_TRUE(buy_card(blue, fresh.cards.at("add_3_blue"), to));
        EXPECT_EQ(blue.gold, 2);
        ASSERT_EQ(list.size(), size_before + 1);
        EXPECT_EQ(list.back(), "add_3_blue") << "appended at the end";
        EXPECT_EQ(other, other_before);
    }
}

TEST_F(ShopTest, PriceEqualToTheGoldIsAffordableAndLeavesNothing) {
    MageRecord& red = mage("red_mage");
    red.gold = 8;
    ASSERT_TRUE(can_afford(red, 8));
    ASSERT_TRUE(buy_card(red, card("red_strong_attack"), PurchaseDestination::deck));
    EXPECT_EQ(red.gold, 0);
    const ShopPages pages = cards_for_sale(w.cards, red);
    EXPECT_TRUE(affordable(pages.add_mana).empty());
    EXPECT_TRUE(affordable(pages.basic_attacks).empty());
}

TEST_F(ShopTest, NothingChangesWhenTheGoldDoesNotCoverIt) {
    MageRecord& yellow = mage("yellow_mage");
    yellow.gold = 9;
    const MageRecord before = yellow;
    EXPECT_FALSE(buy_card(yellow, card("add_4_yellow"), PurchaseDestination::deck));
    EXPECT_FALSE(buy_card(yellow, card("yellow_giga_attack"), PurchaseDestination::sideboard));
    for (const UpgradeOption& upgrade : shop_upgrade_options()) {
        EXPECT_FALSE(buy_upgrade(yellow, upgrade)) << upgrade.upgrade_name;
    }
    EXPECT_EQ(yellow, before);
}

TEST_F(ShopTest, EachUpgradeRaisesItsStatsAndCostsTen) {
    struct Case {
        const char* upgrade;
        std::vector<std::pair<int MageRecord::*, int>> raised;
    };
    const Case cases[] = {
        {"+10 Max HP", {{&MageRecord::hp_max, 10}, {&MageRecord::hp_current, 10}}},
        {"+1 Speed", {{&MageRecord::speed, 1}}},
        {"+1 Blue Power", {{&MageRecord::bp, 1}}},
        {"+1 Red Power", {{&MageRecord::rp, 1}}},
        {"+1 Yellow Power", {{&MageRecord::yp, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.upgrade);
        World fresh;
        create_story_record(fresh.g);
        MageRecord& blue = *fresh.g.story_mode_details.mage("blue_mage");
        blue.hp_current = 4;  // a wounded mage is healed by the amount, not to full
        MageRecord expected = blue;
        for (const auto& [field, amount] : c.raised)
            expected.*field = blue.*field + amount;
        expected.gold = 0;

        const UpgradeOption* upgrade = find_upgrade(c.upgrade);
        ASSERT_NE(upgrade, nullptr);
        ASSERT_TRUE(buy_upgrade(blue, *upgrade));
        EXPECT_EQ(blue, expected);
    }
}

TEST_F(ShopTest, UnknownUpgradeEffectBuysNothing) {
    MageRecord& blue = mage("blue_mage");
    const MageRecord before = blue;
    EXPECT_FALSE(buy_upgrade(blue, UpgradeOption{"+1 Luck", 1, "add_luck", 1, "black"}));
    EXPECT_EQ(blue, before);
    EXPECT_EQ(find_upgrade("+1 Luck"), nullptr);
}

TEST_F(ShopTest, SellingPaysHalfThePriceRoundedDown) {
    const std::pair<const char*, int> cases[] = {
        {"add_1_green", 2}, {"add_5_blue", 16}, {"add_1_red", 1}};
    for (const auto& [id, paid] : cases) {
        SCOPED_TRACE(id);
        MageRecord& blue = mage("blue_mage");
        blue.gold = 10;
        blue.sideboard = {id};
        EXPECT_EQ(sell_price(card(id)), paid);
        ASSERT_TRUE(sell_card(blue, card(id)));
        EXPECT_EQ(blue.gold, 10 + paid);
        EXPECT_TRUE(blue.sideboard.empty());
    }
}

TEST_F(ShopTest, SellingAtTheLargestGoldASaveHoldsKeepsTheGoldThere) {
    MageRecord& blue = mage("blue_mage");
    blue.gold = kLargestWholeNumber - 1;
    blue.sideboard = {"add_5_blue"};
    ASSERT_TRUE(sell_card(blue, card("add_5_blue")));
    EXPECT_EQ(blue.gold, kLargestWholeNumber);
}

TEST_F(ShopTest, SellingOneOfTwoEqualCardsRemovesTheFirstOnly) {
    MageRecord& red = mage("red_mage");
    red.sideboard = {"add_1_red", "add_2_red", "add_1_red", "add_3_red"};
    ASSERT_TRUE(sell_card(red, card("add_1_red")));
    EXPECT_EQ(red.sideboard, (std::vector<std::string>{"add_2_red", "add_1_red", "add_3_red"}));
}

TEST_F(ShopTest, ACardNotInTheSideboardCannotBeSold) {
    MageRecord& red = mage("red_mage");
    red.sideboard = {"add_2_red"};
    const MageRecord before = red;
    // A card in the deck is not for sale either.
    ASSERT_EQ(red.deck.back(), "red_giga_attack");
    EXPECT_FALSE(sell_card(red, card("red_giga_attack")));
    EXPECT_FALSE(sell_card(red, card("add_1_red")));
    EXPECT_EQ(red, before);

    red.sideboard.clear();
    EXPECT_FALSE(sell_card(red, card("add_2_red")));
}

TEST_F(ShopTest, GoldReadBackFromAFileStaysAWholeNumber) {
    Record file = w.g.story_mode_details;
    file["blue_mage"]["gold"] = 10.0;
    file["blue_mage"]["bp"] = 5.0;
    SlotRecord read = read_slot_record(file, w.cards, w.g.characters.story_mode_enemies.size());
    ASSERT_FALSE(read.problem) << *read.problem;
    MageRecord& blue = *read.story.mage("blue_mage");
    EXPECT_EQ(priced(cards_for_sale(w.cards, blue).add_mana).size(), 5u);
    ASSERT_TRUE(buy_card(blue, card("add_1_blue"), PurchaseDestination::sideboard));
    EXPECT_EQ(Record(blue)["gold"].dump(), "8");
    ASSERT_TRUE(sell_card(blue, card("add_1_blue")));
    EXPECT_EQ(Record(blue)["gold"].dump(), "9");
}

TEST(ShopUpgrades, ButtonsShowNameAndPriceAndTakeTheirTints) {
    struct Case {
        const char* text;
        std::optional<std::string_view> tint;
    };
    const Case cases[] = {
        {"+10 Max HP - 10 gold", std::nullopt},  {"+1 Speed - 10 gold", std::nullopt},
        {"+1 Blue Power - 10 gold", "skyblue"},  {"+1 Red Power - 10 gold", "red"},
        {"+1 Yellow Power - 10 gold", "yellow"},
    };
    const auto& upgrades = shop_upgrade_options();
    ASSERT_EQ(upgrades.size(), std::size(cases));
    for (std::size_t i = 0; i < upgrades.size(); ++i) {
        SCOPED_TRACE(upgrades[i].upgrade_name);
        EXPECT_EQ(upgrade_button_text(upgrades[i]), cases[i].text);
        EXPECT_EQ(upgrade_button_tint(upgrades[i]), cases[i].tint);
    }
}

TEST(ShopEntries, MageEntryIsFoundByColourOnly) {
    World w;
    EXPECT_EQ(w.g.story_mode_details.mage("blue_mage"), nullptr) << "no story in play";
    create_story_record(w.g);
    StoryRecord& story = w.g.story_mode_details;
    EXPECT_EQ(story.mage("blue_mage"), &story.mages[0]);
    EXPECT_EQ(story.mage("red_mage"), &story.mages[1]);
    EXPECT_EQ(story.mage("next_enemy_index"), nullptr) << "not a mage entry";
    EXPECT_EQ(story.mage(""), nullptr) << "an enemy has no mage colour";
}

}  // namespace
}  // namespace kv
