// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/core/wording.h"

namespace kv {

class Character;
class Globals;

enum class DeckSide { deck, sideboard };

// The deck editor's working copy of one mage's cards: the deck and the sideboard as lists of
// card ids, the one selected card and the moves between the two sides. Nothing reaches the
// mage or the story record until save().
//
// Every card of the editor has a handle, fixed from opening to closing, so a view can follow
// a card from one side to the other: handles 0 .. n-1 are the deck in order, then the
// sideboard in order, as they stood at opening.
class DeckEditor {
  public:
    struct Slot {
        int handle;
        std::string card_id;
    };

    explicit DeckEditor(int min_deck_size) : min_deck_size_(min_deck_size) {}

    // Starts over from the mage's deck and sideboard piles; nothing is selected.
    void open(const Character& character);
    void open(const std::vector<std::string>& deck, const std::vector<std::string>& sideboard);

    const std::vector<Slot>& deck() const { return deck_; }
    const std::vector<Slot>& sideboard() const { return sideboard_; }
    std::vector<std::string> deck_ids() const;
    std::vector<std::string> sideboard_ids() const;
    int card_count() const { return static_cast<int>(sides_.size()); }
    DeckSide side(int handle) const { return sides_.at(static_cast<std::size_t>(handle)); }

    // Selecting releases the card selected before. An unknown handle selects nothing.
    void select(int handle);
    void unselect();
    std::optional<int> selected() const { return selected_; }

    // A move button is on only while a card of the other side is selected.
    bool move_to_deck_enabled() const;
    bool move_to_sideboard_enabled() const;
    // The selected card goes to the end of the other side and is released. False, and nothing
    // changes, while the move is not enabled.
    bool move_to_deck();
    bool move_to_sideboard();

    // "Deck: 19/20" and "Sideboard: 1".
    std::string deck_count_text(const Wording& w = Wording()) const;
    std::string sideboard_count_text(const Wording& w = Wording()) const;
    // A deck below the minimum cannot be saved, and the warning says so. Exactly the minimum
    // may be saved.
    bool deck_too_small() const { return static_cast<int>(deck_.size()) < min_deck_size_; }
    bool save_enabled() const { return !deck_too_small(); }

    // Writes the sideboard, then the deck, into the mage's entry of the story record (under its
    // mage colour) and rebuilds the mage's piles from that entry: new deck and sideboard
    // cards, a freshly shuffled draw pile, an empty hand and discard pile. The record changes
    // in memory only. False, and nothing written, while the deck is too small.
    bool save(Globals& g, Character& character) const;

  private:
    bool move(DeckSide from);

    int min_deck_size_;
    std::vector<Slot> deck_;
    std::vector<Slot> sideboard_;
    std::vector<DeckSide> sides_;  // by handle
    std::optional<int> selected_;
};

}  // namespace kv
