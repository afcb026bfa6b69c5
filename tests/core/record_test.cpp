#include "core/record.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(Record, CountersAreCreatedWhenRaisedAndLoweredOnlyWhenPresent) {
    Record r = Record::object();
    add_to(r, "total_undos", 1);
    add_to(r, "total_undos", 1);
    add_to(r, "damage", 7);
    lower_if_present(r, "total_bonus_actions");
    lower_if_present(r, "total_undos");
    EXPECT_EQ(r, Record::parse(R"({"total_undos":1,"damage":7})"));
    EXPECT_EQ(get_int(r, "damage"), 7);
    EXPECT_EQ(get_int(r, "absent"), 0);
}

TEST(Record, WholeNumbersReadAsFloatsBecomeWholeOnceEverywhere) {
    Record r = Record::parse(
        R"({"next_enemy_index":3.0,"mage":{"gold":12.0,"deck":["a"]},"list":[1.0,2.5],"n":-4.0})");
    normalize_whole_numbers(r);
    EXPECT_TRUE(r["next_enemy_index"].is_number_integer());
    EXPECT_EQ(r["next_enemy_index"], 3);
    EXPECT_TRUE(r["mage"]["gold"].is_number_integer());
    EXPECT_TRUE(r["list"][0].is_number_integer());
    EXPECT_TRUE(r["list"][1].is_number_float()) << "a fraction is left for the checks to refuse";
    EXPECT_EQ(r["n"], -4);
    EXPECT_EQ(r.dump(),
              R"({"next_enemy_index":3,"mage":{"gold":12,"deck":["a"]},"list":[1,2.5],"n":-4})");
}

}  // namespace
}  // namespace kv
