// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/data/card_catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "rules/core/errors.h"

namespace kv {
namespace {

std::string capitalised(std::string word) {
    word[0] = static_cast<char>(word[0] - 'a' + 'A');
    return word;
}

struct Mix {
    const char* color;
    int red, blue, yellow;
};

// The colours every card is drawn from and the mana they stand for, per unit.
const Mix kAddMixes[] = {{"red", 1, 0, 0},   {"blue", 0, 1, 0},   {"yellow", 0, 0, 1},
                         {"green", 0, 1, 1}, {"orange", 1, 0, 1}, {"purple", 1, 1, 0}};

class CardCatalogueTest : public ::testing::Test {
  protected:
    CardCatalogue catalogue;
};

TEST_F(CardCatalogueTest, AddManaTableFollowsItsRules) {
    const auto& table = catalogue.add_mana();
    ASSERT_EQ(table.size(), 36u);
    std::size_t row = 0;
    for (int n = 1; n <= 6; ++n) {
        for (const Mix& mix : kAddMixes) {
            const CardDefinition& card = *table[row++];
            SCOPED_TRACE(card.card_id);
            std::string color = mix.color;
            EXPECT_EQ(card.card_id, "add_" + std::to_string(n) + "_" + color);
            EXPECT_EQ(card.card_name, "Add " + std::to_string(n) + " " + capitalised(color));
            EXPECT_EQ(card.card_type, CardType::add_mana);
            EXPECT_EQ(card.card_color, color);
            EXPECT_EQ(card.add_red, n * mix.red);
            EXPECT_EQ(card.add_blue, n * mix.blue);
            EXPECT_EQ(card.add_yellow, n * mix.yellow);
            EXPECT_EQ(card.total_use(), 0);
            EXPECT_EQ(card.damage, 0);
            int single = 1 << n;
            bool two_colours = mix.red + mix.blue + mix.yellow == 2;
            EXPECT_EQ(card.shop_cost, two_colours ? single * 5 / 2 : single);
        }
    }
}

struct AttackRow {
    const char* color;
    const char* grade;
    int red, blue, yellow;
};

std::vector<AttackRow> expected_attacks() {
    std::vector<AttackRow> rows;
    const char* single_grades[] = {"Basic", "Strong", "Mega", "GIGA", "EXTREME"};
    for (int g = 0; g < 5; ++g) {
        int m = g + 2;
        rows.push_back({"red", single_grades[g], m, 0, 0});
        rows.push_back({"blue", single_grades[g], 0, m, 0});
        rows.push_back({"yellow", single_grades[g], 0, 0, m});
    }
    const char* double_grades[] = {"Basic", "Strong", "Mega", "GIGA"};
    for (int g = 0; g < 4; ++g) {
        int m = g + 1;
        rows.push_back({"green", double_grades[g], 0, m, m});
        rows.push_back({"purple", double_grades[g], m, m, 0});
        rows.push_back({"orange", double_grades[g], m, 0, m});
    }
    const Mix mixed[] = {{"amber", 1, 0, 2},      {"vermilion", 2, 0, 1}, {"teal", 0, 2, 1},
                         {"chartreuse", 0, 1, 2}, {"violet", 1, 2, 0},    {"magenta", 2, 1, 0}};
    for (int times = 1; times <= 2; ++times) {
        for (const Mix& mix : mixed) {
            rows.push_back({mix.color, times == 1 ? "Basic" : "Strong", times * mix.red,
                            times * mix.blue, times * mix.yellow});
        }
    }
    return rows;
}

std::string lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

TEST_F(CardCatalogueTest, AttackTableFollowsItsRules) {
    const auto& table = catalogue.basic_attack();
    auto rows = expected_attacks();
    ASSERT_EQ(table.size(), rows.size());
    ASSERT_EQ(table.size(), 39u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const AttackRow& row = rows[i];
        const CardDefinition& card = *table[i];
        SCOPED_TRACE(card.card_id);
        std::string color = row.color;
        EXPECT_EQ(card.card_id, color + "_" + lower(row.grade) + "_attack");
        EXPECT_EQ(card.card_name, capitalised(color) + " " + row.grade + " Attack");
        EXPECT_EQ(card.card_type, CardType::basic_attack);
        EXPECT_EQ(card.card_color, color);
        EXPECT_EQ(card.use_red, row.red);
        EXPECT_EQ(card.use_blue, row.blue);
        EXPECT_EQ(card.use_yellow, row.yellow);
        int m = row.red + row.blue + row.yellow;
        bool one_colour = (row.red == 0) + (row.blue == 0) + (row.yellow == 0) == 2;
        EXPECT_EQ(card.damage, one_colour ? 3 * m - 2 : 3 * m);
        EXPECT_EQ(card.shop_cost, 1 << m);
        EXPECT_EQ(card.add_red + card.add_blue + card.add_yellow, 0);
        EXPECT_GE(card.damage, card.total_use() + 2) << "an enemy attack must do at least 2";
    }
}

TEST_F(CardCatalogueTest, AllCardsListsAddManaThenAttacks) {
    const auto& all = catalogue.all_cards();
    ASSERT_EQ(all.size(), 75u);
    EXPECT_EQ(all.front()->card_id, "add_1_red");
    EXPECT_EQ(all[35]->card_id, "add_6_purple");
    EXPECT_EQ(all[36]->card_id, "red_basic_attack");
    EXPECT_EQ(all.back()->card_id, "magenta_strong_attack");
    std::set<std::string> ids;
    for (const CardDefinition* card : all) {
        EXPECT_TRUE(ids.insert(card->card_id).second) << "duplicate " << card->card_id;
        EXPECT_EQ(catalogue.find(card->card_id), card) << "lookup gives the table's own entry";
    }
}

TEST_F(CardCatalogueTest, UnknownIdIsFoundNowhereAndNamedInTheError) {
    EXPECT_EQ(catalogue.find("add_7_red"), nullptr);
    EXPECT_FALSE(catalogue.contains(""));
    try {
        catalogue.at("no_such_card");
        FAIL() << "expected UnknownCardError";
    } catch (const UnknownCardError& error) {
        EXPECT_EQ(error.card_id(), "no_such_card");
        EXPECT_NE(std::string(error.what()).find("no_such_card"), std::string::npos);
    }
}

}  // namespace
}  // namespace kv
