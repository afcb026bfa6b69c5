// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include "rules/core/card.h"
#include "ui/kit/card_view.h"

namespace kv {

namespace detail {

// Holds the runtime card of a display card; a base class so that the card exists before the
// view that shows it and goes away after it.
struct OwnedCard {
    explicit OwnedCard(const CardDefinition& definition);
    std::unique_ptr<Card> owned_card;
};
}  // namespace detail

// A card shown for looking at, not for playing: built from a catalogue entry, enabled, with
// no overlay and no cost section on an add-mana card. It owns its runtime card, so the card
// goes wherever the view goes (the deck editor moves views from one side to the other).
class DisplayCard : private detail::OwnedCard, public CardView {
  public:
    explicit DisplayCard(const CardDefinition& definition, QWidget* parent = nullptr);
};

}  // namespace kv
