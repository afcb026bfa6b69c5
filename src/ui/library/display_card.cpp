// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/library/display_card.h"

namespace kv {

namespace detail {

OwnedCard::OwnedCard(const CardDefinition& definition)
    : owned_card(std::make_unique<Card>(definition)) {}

}  // namespace detail

DisplayCard::DisplayCard(const CardDefinition& definition, QWidget* parent)
    : detail::OwnedCard(definition), CardView(*owned_card, parent) {
    Card& shown = *owned_card;
    shown.disabled = false;
    shown.disable_overlay_visibility();
    shown.remove_cost_section_from_card();
    sync();
}

}  // namespace kv
