#include "data/card_catalogue.h"

#include "core/errors.h"

namespace kv {

namespace {

// Columns: id, name, type, colour, add red/blue/yellow, use red/blue/yellow, damage, price.
const CardDefinition kCards[] = {
    {"add_1_red", "Add 1 Red", CardType::add_mana, "red", 1, 0, 0, 0, 0, 0, 0, 2},
    {"add_1_blue", "Add 1 Blue", CardType::add_mana, "blue", 0, 1, 0, 0, 0, 0, 0, 2},
    {"add_1_yellow", "Add 1 Yellow", CardType::add_mana, "yellow", 0, 0, 1, 0, 0, 0, 0, 2},
    {"add_1_green", "Add 1 Green", CardType::add_mana, "green", 0, 1, 1, 0, 0, 0, 0, 5},
    {"add_1_orange", "Add 1 Orange", CardType::add_mana, "orange", 1, 0, 1, 0, 0, 0, 0, 5},
    {"add_1_purple", "Add 1 Purple", CardType::add_mana, "purple", 1, 1, 0, 0, 0, 0, 0, 5},
    {"add_2_red", "Add 2 Red", CardType::add_mana, "red", 2, 0, 0, 0, 0, 0, 0, 4},
    {"add_2_blue", "Add 2 Blue", CardType::add_mana, "blue", 0, 2, 0, 0, 0, 0, 0, 4},
    {"add_2_yellow", "Add 2 Yellow", CardType::add_mana, "yellow", 0, 0, 2, 0, 0, 0, 0, 4},
    {"add_2_green", "Add 2 Green", CardType::add_mana, "green", 0, 2, 2, 0, 0, 0, 0, 10},
    {"add_2_orange", "Add 2 Orange", CardType::add_mana, "orange", 2, 0, 2, 0, 0, 0, 0, 10},
    {"add_2_purple", "Add 2 Purple", CardType::add_mana, "purple", 2, 2, 0, 0, 0, 0, 0, 10},
    {"add_3_red", "Add 3 Red", CardType::add_mana, "red", 3, 0, 0, 0, 0, 0, 0, 8},
    {"add_3_blue", "Add 3 Blue", CardType::add_mana, "blue", 0, 3, 0, 0, 0, 0, 0, 8},
    {"add_3_yellow", "Add 3 Yellow", CardType::add_mana, "yellow", 0, 0, 3, 0, 0, 0, 0, 8},
    {"add_3_green", "Add 3 Green", CardType::add_mana, "green", 0, 3, 3, 0, 0, 0, 0, 20},
    {"add_3_orange", "Add 3 Orange", CardType::add_mana, "orange", 3, 0, 3, 0, 0, 0, 0, 20},
    {"add_3_purple", "Add 3 Purple", CardType::add_mana, "purple", 3, 3, 0, 0, 0, 0, 0, 20},
    {"add_4_red", "Add 4 Red", CardType::add_mana, "red", 4, 0, 0, 0, 0, 0, 0, 16},
    {"add_4_blue", "Add 4 Blue", CardType::add_mana, "blue", 0, 4, 0, 0, 0, 0, 0, 16},
    {"add_4_yellow", "Add 4 Yellow", CardType::add_mana, "yellow", 0, 0, 4, 0, 0, 0, 0, 16},
    {"add_4_green", "Add 4 Green", CardType::add_mana, "green", 0, 4, 4, 0, 0, 0, 0, 40},
    {"add_4_orange", "Add 4 Orange", CardType::add_mana, "orange", 4, 0, 4, 0, 0, 0, 0, 40},
    {"add_4_purple", "Add 4 Purple", CardType::add_mana, "purple", 4, 4, 0, 0, 0, 0, 0, 40},
    {"add_5_red", "Add 5 Red", CardType::add_mana, "red", 5, 0, 0, 0, 0, 0, 0, 32},
    {"add_5_blue", "Add 5 Blue", CardType::add_mana, "blue", 0, 5, 0, 0, 0, 0, 0, 32},
    {"add_5_yellow", "Add 5 Yellow", CardType::add_mana, "yellow", 0, 0, 5, 0, 0, 0, 0, 32},
    {"add_5_green", "Add 5 Green", CardType::add_mana, "green", 0, 5, 5, 0, 0, 0, 0, 80},
    {"add_5_orange", "Add 5 Orange", CardType::add_mana, "orange", 5, 0, 5, 0, 0, 0, 0, 80},
    {"add_5_purple", "Add 5 Purple", CardType::add_mana, "purple", 5, 5, 0, 0, 0, 0, 0, 80},
    {"add_6_red", "Add 6 Red", CardType::add_mana, "red", 6, 0, 0, 0, 0, 0, 0, 64},
    {"add_6_blue", "Add 6 Blue", CardType::add_mana, "blue", 0, 6, 0, 0, 0, 0, 0, 64},
    {"add_6_yellow", "Add 6 Yellow", CardType::add_mana, "yellow", 0, 0, 6, 0, 0, 0, 0, 64},
    {"add_6_green", "Add 6 Green", CardType::add_mana, "green", 0, 6, 6, 0, 0, 0, 0, 160},
    {"add_6_orange", "Add 6 Orange", CardType::add_mana, "orange", 6, 0, 6, 0, 0, 0, 0, 160},
    {"add_6_purple", "Add 6 Purple", CardType::add_mana, "purple", 6, 6, 0, 0, 0, 0, 0, 160},
    {"red_basic_attack", "Red Basic Attack", CardType::basic_attack, "red", 0, 0, 0, 2, 0, 0, 4, 4},
    {"blue_basic_attack", "Blue Basic Attack", CardType::basic_attack, "blue", 0, 0, 0, 0, 2, 0, 4,
     4},
    {"yellow_basic_attack", "Yellow Basic Attack", CardType::basic_attack, "yellow", 0, 0, 0, 0, 0,
     2, 4, 4},
    {"red_strong_attack", "Red Strong Attack", CardType::basic_attack, "red", 0, 0, 0, 3, 0, 0, 7,
     8},
    {"blue_strong_attack", "Blue Strong Attack", CardType::basic_attack, "blue", 0, 0, 0, 0, 3, 0,
     7, 8},
    {"yellow_strong_attack", "Yellow Strong Attack", CardType::basic_attack, "yellow", 0, 0, 0, 0,
     0, 3, 7, 8},
    {"red_mega_attack", "Red Mega Attack", CardType::basic_attack, "red", 0, 0, 0, 4, 0, 0, 10, 16},
    {"blue_mega_attack", "Blue Mega Attack", CardType::basic_attack, "blue", 0, 0, 0, 0, 4, 0, 10,
     16},
    {"yellow_mega_attack", "Yellow Mega Attack", CardType::basic_attack, "yellow", 0, 0, 0, 0, 0, 4,
     10, 16},
    {"red_giga_attack", "Red GIGA Attack", CardType::basic_attack, "red", 0, 0, 0, 5, 0, 0, 13, 32},
    {"blue_giga_attack", "Blue GIGA Attack", CardType::basic_attack, "blue", 0, 0, 0, 0, 5, 0, 13,
     32},
    {"yellow_giga_attack", "Yellow GIGA Attack", CardType::basic_attack, "yellow", 0, 0, 0, 0, 0, 5,
     13, 32},
    {"red_extreme_attack", "Red EXTREME Attack", CardType::basic_attack, "red", 0, 0, 0, 6, 0, 0,
     16, 64},
    {"blue_extreme_attack", "Blue EXTREME Attack", CardType::basic_attack, "blue", 0, 0, 0, 0, 6, 0,
     16, 64},
    {"yellow_extreme_attack", "Yellow EXTREME Attack", CardType::basic_attack, "yellow", 0, 0, 0, 0,
     0, 6, 16, 64},
    {"green_basic_attack", "Green Basic Attack", CardType::basic_attack, "green", 0, 0, 0, 0, 1, 1,
     6, 4},
    {"purple_basic_attack", "Purple Basic Attack", CardType::basic_attack, "purple", 0, 0, 0, 1, 1,
     0, 6, 4},
    {"orange_basic_attack", "Orange Basic Attack", CardType::basic_attack, "orange", 0, 0, 0, 1, 0,
     1, 6, 4},
    {"green_strong_attack", "Green Strong Attack", CardType::basic_attack, "green", 0, 0, 0, 0, 2,
     2, 12, 16},
    {"purple_strong_attack", "Purple Strong Attack", CardType::basic_attack, "purple", 0, 0, 0, 2,
     2, 0, 12, 16},
    {"orange_strong_attack", "Orange Strong Attack", CardType::basic_attack, "orange", 0, 0, 0, 2,
     0, 2, 12, 16},
    {"green_mega_attack", "Green Mega Attack", CardType::basic_attack, "green", 0, 0, 0, 0, 3, 3,
     18, 64},
    {"purple_mega_attack", "Purple Mega Attack", CardType::basic_attack, "purple", 0, 0, 0, 3, 3, 0,
     18, 64},
    {"orange_mega_attack", "Orange Mega Attack", CardType::basic_attack, "orange", 0, 0, 0, 3, 0, 3,
     18, 64},
    {"green_giga_attack", "Green GIGA Attack", CardType::basic_attack, "green", 0, 0, 0, 0, 4, 4,
     24, 256},
    {"purple_giga_attack", "Purple GIGA Attack", CardType::basic_attack, "purple", 0, 0, 0, 4, 4, 0,
     24, 256},
    {"orange_giga_attack", "Orange GIGA Attack", CardType::basic_attack, "orange", 0, 0, 0, 4, 0, 4,
     24, 256},
    {"amber_basic_attack", "Amber Basic Attack", CardType::basic_attack, "amber", 0, 0, 0, 1, 0, 2,
     9, 8},
    {"vermilion_basic_attack", "Vermilion Basic Attack", CardType::basic_attack, "vermilion", 0, 0,
     0, 2, 0, 1, 9, 8},
    {"teal_basic_attack", "Teal Basic Attack", CardType::basic_attack, "teal", 0, 0, 0, 0, 2, 1, 9,
     8},
    {"chartreuse_basic_attack", "Chartreuse Basic Attack", CardType::basic_attack, "chartreuse", 0,
     0, 0, 0, 1, 2, 9, 8},
    {"violet_basic_attack", "Violet Basic Attack", CardType::basic_attack, "violet", 0, 0, 0, 1, 2,
     0, 9, 8},
    {"magenta_basic_attack", "Magenta Basic Attack", CardType::basic_attack, "magenta", 0, 0, 0, 2,
     1, 0, 9, 8},
    {"amber_strong_attack", "Amber Strong Attack", CardType::basic_attack, "amber", 0, 0, 0, 2, 0,
     4, 18, 64},
    {"vermilion_strong_attack", "Vermilion Strong Attack", CardType::basic_attack, "vermilion", 0,
     0, 0, 4, 0, 2, 18, 64},
    {"teal_strong_attack", "Teal Strong Attack", CardType::basic_attack, "teal", 0, 0, 0, 0, 4, 2,
     18, 64},
    {"chartreuse_strong_attack", "Chartreuse Strong Attack", CardType::basic_attack, "chartreuse",
     0, 0, 0, 0, 2, 4, 18, 64},
    {"violet_strong_attack", "Violet Strong Attack", CardType::basic_attack, "violet", 0, 0, 0, 2,
     4, 0, 18, 64},
    {"magenta_strong_attack", "Magenta Strong Attack", CardType::basic_attack, "magenta", 0, 0, 0,
     4, 2, 0, 18, 64},
};

}  // namespace

std::string_view card_type_name(CardType type) {
    return type == CardType::add_mana ? "add_mana" : "basic_attack";
}

CardCatalogue::CardCatalogue() : storage_(std::begin(kCards), std::end(kCards)) {
    all_.reserve(storage_.size());
    for (const CardDefinition& def : storage_) {
        (def.is_attack() ? basic_attack_ : add_mana_).push_back(&def);
        index_.emplace(def.card_id, &def);
    }
    all_ = add_mana_;
    all_.insert(all_.end(), basic_attack_.begin(), basic_attack_.end());
}

const CardDefinition* CardCatalogue::find(std::string_view card_id) const {
    auto it = index_.find(card_id);
    return it == index_.end() ? nullptr : it->second;
}

const CardDefinition& CardCatalogue::at(std::string_view card_id) const {
    if (const CardDefinition* def = find(card_id)) {
        return *def;
    }
    throw UnknownCardError(std::string(card_id));
}

}  // namespace kv
