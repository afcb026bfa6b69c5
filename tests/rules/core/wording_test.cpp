// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/core/wording.h"

namespace kv {
namespace {

struct FillCase {
    const char* pattern;
    std::vector<std::string> args;
    const char* expected;
};

TEST(Fill, PutsEachArgumentInOnceAndLeavesTheRestAlone) {
    const FillCase cases[] = {
        {"%1 plays card: %2", {"Zed", "Wolf"}, "Zed plays card: Wolf"},
        {"%2 before %1", {"one", "two"}, "two before one"},
        {"%1 and %1", {"x"}, "x and x"},
        // A name the player typed that looks like a placeholder is put in as it is.
        {"%1 plays card: %2", {"%2", "Wolf"}, "%2 plays card: Wolf"},
        {"%1%", {"50"}, "50%"},
        {"%3 has no argument", {"a"}, "%3 has no argument"},
        {"100 %, %0", {"a"}, "100 %, %0"},
        {"no placeholder", {"a"}, "no placeholder"},
        {"", {}, ""},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.pattern);
        std::vector<std::string_view> views(c.args.begin(), c.args.end());
        std::string out;
        switch (views.size()) {
            case 0:
                out = fill(c.pattern, {});
                break;
            case 1:
                out = fill(c.pattern, {views[0]});
                break;
            default:
                out = fill(c.pattern, {views[0], views[1]});
                break;
        }
        EXPECT_EQ(out, c.expected);
    }
}

std::string shouted(const char* context, const char* source) {
    return std::string(context) + ":" + source;
}

TEST(Wording, ReadsAsTheSourceUnlessGivenALookup) {
    EXPECT_EQ(Wording().translate("Battle", "You WIN!"), "You WIN!");
    EXPECT_EQ(Wording().catalogue("Card", std::string("Add 1 Red")), "Add 1 Red");
    EXPECT_EQ(Wording(shouted).translate("Battle", "You WIN!"), "Battle:You WIN!");
    EXPECT_EQ(Wording(shouted).catalogue("Card", std::string("Add 1 Red")), "Card:Add 1 Red");
}

}  // namespace
}  // namespace kv
