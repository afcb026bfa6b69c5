// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "rules/data/card_catalogue.h"

namespace kv {

// The two groups of toggles over the all-cards view.
enum class FilterGroup { card_types, color };

// "CardTypes" or "Color": the group's key in the filter map.
std::string_view filter_group_name(FilterGroup group);

// The filters of the all-cards view: every card type and every card colour maps to on or off.
// A card is shown exactly when its type and its colour are both on. Every entry starts on.
class CardFilters {
  public:
    static constexpr std::array<std::string_view, 2> kCardTypes = {"add_mana", "basic_attack"};
    static constexpr std::array<std::string_view, 12> kColors = {
        "blue",    "red",    "yellow", "green",      "purple", "orange",
        "magenta", "violet", "teal",   "chartreuse", "amber",  "vermilion"};

    // The keys of a group, in the order the toggles show them.
    static std::vector<std::string_view> keys(FilterGroup group);

    // An unknown key is ignored; it has no toggle.
    void set(FilterGroup group, std::string_view key, bool on);
    // A key the group does not hold counts as on: only a toggle that is off hides cards.
    bool is_on(FilterGroup group, std::string_view key) const;
    // All (true) or None (false) of a group.
    void set_all(FilterGroup group, bool on);
    bool all_on(FilterGroup group) const;
    bool all_off(FilterGroup group) const;

    bool shows(std::string_view card_type, std::string_view card_color) const;
    bool shows(const CardDefinition& card) const;

  private:
    std::array<bool, kCardTypes.size()> types_on_{true, true};
    std::array<bool, kColors.size()> colors_on_{true, true, true, true, true, true,
                                                true, true, true, true, true, true};
};

// The cards of `cards` that the filters let through, in the given order.
std::vector<const CardDefinition*> filtered_cards(const std::vector<const CardDefinition*>& cards,
                                                  const CardFilters& filters);

}  // namespace kv
