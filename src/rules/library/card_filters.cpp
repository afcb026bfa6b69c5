// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/library/card_filters.h"

#include <algorithm>

namespace kv {

namespace {

template <std::size_t N>
int index_of(const std::array<std::string_view, N>& keys, std::string_view key) {
    const auto it = std::find(keys.begin(), keys.end(), key);
    return it == keys.end() ? -1 : static_cast<int>(it - keys.begin());
}

}  // namespace

std::string_view filter_group_name(FilterGroup group) {
    return group == FilterGroup::card_types ? "CardTypes" : "Color";
}

std::vector<std::string_view> CardFilters::keys(FilterGroup group) {
    if (group == FilterGroup::card_types) {
        return {kCardTypes.begin(), kCardTypes.end()};
    }
    return {kColors.begin(), kColors.end()};
}

void CardFilters::set(FilterGroup group, std::string_view key, bool on) {
    if (group == FilterGroup::card_types) {
        if (const int i = index_of(kCardTypes, key); i >= 0)
            types_on_[static_cast<std::size_t>(i)] = on;
    } else {
        if (const int i = index_of(kColors, key); i >= 0)
            colors_on_[static_cast<std::size_t>(i)] = on;
    }
}

bool CardFilters::is_on(FilterGroup group, std::string_view key) const {
    if (group == FilterGroup::card_types) {
        const int i = index_of(kCardTypes, key);
        return i < 0 || types_on_[static_cast<std::size_t>(i)];
    }
    const int i = index_of(kColors, key);
    return i < 0 || colors_on_[static_cast<std::size_t>(i)];
}

void CardFilters::set_all(FilterGroup group, bool on) {
    if (group == FilterGroup::card_types) {
        types_on_.fill(on);
    } else {
        colors_on_.fill(on);
    }
}

bool CardFilters::all_on(FilterGroup group) const {
    const auto on = [](bool b) { return b; };
    return group == FilterGroup::card_types ? std::all_of(types_on_.begin(), types_on_.end(), on)
                                            : std::all_of(colors_on_.begin(), colors_on_.end(), on);
}

bool CardFilters::all_off(FilterGroup group) const {
    const auto on = [](bool b) { return b; };
    return group == FilterGroup::card_types
               ? std::none_of(types_on_.begin(), types_on_.end(), on)
               : std::none_of(colors_on_.begin(), colors_on_.end(), on);
}

bool CardFilters::shows(std::string_view card_type, std::string_view card_color) const {
    return is_on(FilterGroup::card_types, card_type) && is_on(FilterGroup::color, card_color);
}

bool CardFilters::shows(const CardDefinition& card) const {
    return shows(card_type_name(card.card_type), card.card_color);
}

std::vector<const CardDefinition*> filtered_cards(const std::vector<const CardDefinition*>& cards,
                                                  const CardFilters& filters) {
    std::vector<const CardDefinition*> shown;
    for (const CardDefinition* card : cards) {
        if (filters.shows(*card)) {
            shown.push_back(card);
        }
    }
    return shown;
}

}  // namespace kv
