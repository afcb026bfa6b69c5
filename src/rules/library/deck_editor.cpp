// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/library/deck_editor.h"

#include "rules/core/character.h"
#include "rules/core/globals.h"
#include "rules/core/record.h"

namespace kv {

namespace {

std::vector<std::string> ids_of(const std::vector<Card*>& pile) {
    std::vector<std::string> ids;
    ids.reserve(pile.size());
    for (const Card* card : pile) {
        ids.push_back(card->card_id);
    }
    return ids;
}

std::vector<std::string> ids_of(const std::vector<DeckEditor::Slot>& slots) {
    std::vector<std::string> ids;
    ids.reserve(slots.size());
    for (const DeckEditor::Slot& slot : slots) {
        ids.push_back(slot.card_id);
    }
    return ids;
}

}  // namespace

void DeckEditor::open(const Character& character) {
    open(ids_of(character.pile_deck), ids_of(character.pile_sideboard));
}

void DeckEditor::open(const std::vector<std::string>& deck,
                      const std::vector<std::string>& sideboard) {
    deck_.clear();
    sideboard_.clear();
    sides_.clear();
    selected_.reset();
    for (const std::string& id : deck) {
        deck_.push_back({static_cast<int>(sides_.size()), id});
        sides_.push_back(DeckSide::deck);
    }
    for (const std::string& id : sideboard) {
        sideboard_.push_back({static_cast<int>(sides_.size()), id});
        sides_.push_back(DeckSide::sideboard);
    }
}

std::vector<std::string> DeckEditor::deck_ids() const {
    return ids_of(deck_);
}

std::vector<std::string> DeckEditor::sideboard_ids() const {
    return ids_of(sideboard_);
}

void DeckEditor::select(int handle) {
    if (handle < 0 || handle >= card_count()) {
        return;
    }
    selected_ = handle;
}

void DeckEditor::unselect() {
    selected_.reset();
}

bool DeckEditor::move_to_deck_enabled() const {
    return selected_ && side(*selected_) == DeckSide::sideboard;
}

bool DeckEditor::move_to_sideboard_enabled() const {
    return selected_ && side(*selected_) == DeckSide::deck;
}

bool DeckEditor::move_to_deck() {
    return move_to_deck_enabled() && move(DeckSide::sideboard);
}

bool DeckEditor::move_to_sideboard() {
    return move_to_sideboard_enabled() && move(DeckSide::deck);
}

bool DeckEditor::move(DeckSide from) {
    std::vector<Slot>& source = from == DeckSide::deck ? deck_ : sideboard_;
    std::vector<Slot>& target = from == DeckSide::deck ? sideboard_ : deck_;
    const int handle = *selected_;
    for (auto it = source.begin(); it != source.end(); ++it) {
        if (it->handle == handle) {
            target.push_back(std::move(*it));
            source.erase(it);
            sides_[static_cast<std::size_t>(handle)] =
                from == DeckSide::deck ? DeckSide::sideboard : DeckSide::deck;
            selected_.reset();
            return true;
        }
    }
    return false;
}

std::string DeckEditor::deck_count_text(const Wording& w) const {
    return fill(w.translate("DeckEditor", "Deck: %1/%2"),
                {std::to_string(deck_.size()), std::to_string(min_deck_size_)});
}

std::string DeckEditor::sideboard_count_text(const Wording& w) const {
    return fill(w.translate("DeckEditor", "Sideboard: %1"), {std::to_string(sideboard_.size())});
}

bool DeckEditor::save(Globals& g, Character& character) const {
    if (!save_enabled()) {
        return false;
    }
    std::vector<std::string> deck = deck_ids();
    std::vector<std::string> sideboard = sideboard_ids();
    MageRecord* entry =
        g.story_mode_details.empty() ? nullptr : g.story_mode_details.mage(character.mage_color);
    if (entry != nullptr) {
        entry->sideboard = std::move(sideboard);
        entry->deck = std::move(deck);
        character.create_all_decks(*entry, g.cards, g.rng);
    } else {
        // No story entry to write to (no campaign under way): the mage still takes the edit.
        MageRecord piles;
        piles.deck = std::move(deck);
        piles.sideboard = std::move(sideboard);
        character.create_all_decks(piles, g.cards, g.rng);
    }
    return true;
}

}  // namespace kv
