// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/core/character.h"

#include "rules/core/globals.h"
#include "rules/core/rng.h"

namespace kv {

namespace {

std::vector<std::string> card_ids(const Record& record, const char* key) {
    std::vector<std::string> ids;
    auto it = record.find(key);
    if (it == record.end() || !it->is_array()) {
        return ids;
    }
    for (const Record& id : *it) {
        ids.push_back(id.get<std::string>());
    }
    return ids;
}

std::vector<std::unique_ptr<Card>> make_cards(const std::vector<std::string>& ids,
                                              const CardCatalogue& cards) {
    std::vector<std::unique_ptr<Card>> made;
    made.reserve(ids.size());
    for (const std::string& id : ids) {
        made.push_back(std::make_unique<Card>(cards.at(id)));
    }
    return made;
}

// Whether a pile holds the list of ids, in its order.
bool holds(const std::vector<Card*>& pile, const std::vector<std::string>& ids) {
    if (pile.size() != ids.size()) {
        return false;
    }
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] != pile[i]->card_id) {
            return false;
        }
    }
    return true;
}

std::vector<Card*> pointers(const std::vector<std::unique_ptr<Card>>& owned) {
    std::vector<Card*> list;
    list.reserve(owned.size());
    for (const auto& card : owned) {
        list.push_back(card.get());
    }
    return list;
}

}  // namespace

Character::Character(CharacterType character_type, const Record& record, const CardCatalogue& cards,
                     Rng& rng)
    : Character(character_type, record, cards) {
    rng.shuffle(pile_draw);
}

Character::Character(CharacterType character_type, const Record& record, const CardCatalogue& cards)
    : type(character_type) {
    icon = get_text(record, "icon");
    char_name = get_text(record, "char_name", char_name);
    // A roster record has no mage colour, no colour points and no sideboard.
    take_numbers(numbers_of(record));
    build_piles(card_ids(record, "deck"), {}, cards);
}

Character::Character(const MageRecord& mage, const CardCatalogue& cards, Rng& rng)
    : Character(mage, cards) {
    rng.shuffle(pile_draw);
}

Character::Character(const MageRecord& mage, const CardCatalogue& cards)
    : type(CharacterType::mage) {
    icon = mage.icon;
    char_name = mage.char_name;
    mage_color = mage.mage_color;
    take_numbers(numbers_of(mage));
    build_piles(mage.deck, mage.sideboard, cards);
}

CharacterNumbers numbers_of(const Record& record) {
    CharacterNumbers n;
    n.hp_current = get_int(record, "hp_current");
    n.hp_max = get_int(record, "hp_max");
    n.ap_current = get_int(record, "ap_current");
    n.ap_max = get_int(record, "ap_max");
    n.gold = get_int(record, "gold");
    n.speed = get_int(record, "speed");
    n.bp = n.rp = n.yp = 0;
    return n;
}

CharacterNumbers numbers_of(const MageRecord& mage) {
    return {mage.hp_max, mage.hp_current, mage.ap_max, mage.ap_current, mage.speed,
            mage.gold,   mage.bp,         mage.rp,     mage.yp};
}

CharacterNumbers Character::numbers() const {
    return {hp_max, hp_current, ap_max, ap_current, speed, gold, bp, rp, yp};
}

int Character::color_points(ManaColor color) const {
    return color == ManaColor::blue ? bp : color == ManaColor::red ? rp : yp;
}

void Character::create_all_decks(const Record& record, const CardCatalogue& cards, Rng& rng) {
    create_all_decks(record, cards);
    rng.shuffle(pile_draw);
}

void Character::create_all_decks(const MageRecord& mage, const CardCatalogue& cards, Rng& rng) {
    create_all_decks(mage, cards);
    rng.shuffle(pile_draw);
}

void Character::create_all_decks(const Record& record, const CardCatalogue& cards) {
    build_piles(card_ids(record, "deck"), {}, cards);
}

void Character::create_all_decks(const MageRecord& mage, const CardCatalogue& cards) {
    build_piles(mage.deck, mage.sideboard, cards);
}

void Character::build_piles(const std::vector<std::string>& deck_ids,
                            const std::vector<std::string>& sideboard_ids,
                            const CardCatalogue& cards) {
    // Build both lists before replacing anything, so a bad id leaves the piles as they were.
    auto deck = make_cards(deck_ids, cards);
    auto sideboard = make_cards(sideboard_ids, cards);
    deck_cards_ = std::move(deck);
    sideboard_cards_ = std::move(sideboard);
    pile_deck = pointers(deck_cards_);
    pile_draw = pile_deck;
    pile_hand.clear();
    pile_discard.clear();
    pile_sideboard = pointers(sideboard_cards_);
}

void Character::draw_cards(int n, Rng& rng) {
    for (int i = 0; i < n; ++i) {
        if (pile_draw.empty()) {
            pile_draw.swap(pile_discard);
            pile_discard.clear();
            rng.shuffle(pile_draw);
        }
        if (pile_draw.empty()) {
            return;
        }
        pile_hand.push_back(pile_draw.front());
        pile_draw.erase(pile_draw.begin());
    }
}

void Character::discard_hand() {
    pile_discard.insert(pile_discard.end(), pile_hand.begin(), pile_hand.end());
    pile_hand.clear();
}

void Character::take_damage(Globals& g) {
    fallen_look = is_fallen();
    if (!is_fallen() || mage_color.empty() || !g.story_mode_active) {
        return;
    }
    if (MageRecord* entry = g.story_mode_details.mage(mage_color)) {
        raise(entry->total_deaths, 1);
    }
}

void Character::refresh_in_battle() {
    if (is_fallen()) {
        fallen_look = true;
    }
}

void Character::take_numbers(const CharacterNumbers& n) {
    hp_current = n.hp_current;
    hp_max = n.hp_max;
    ap_current = n.ap_current;
    ap_max = n.ap_max;
    gold = n.gold;
    speed = n.speed;
    bp = n.bp;
    rp = n.rp;
    yp = n.yp;
}

void Character::follow_record(const MageRecord& entry, const CardCatalogue& cards) {
    take_numbers(numbers_of(entry));
    // Cards on show stay as they are while the record still lists them.
    if (!holds(pile_deck, entry.deck) || !holds(pile_sideboard, entry.sideboard) ||
        !pile_hand.empty() || !pile_discard.empty()) {
        build_piles(entry.deck, entry.sideboard, cards);
    }
}

bool Character::save_rename(const std::string& text, StoryRecord& story_mode_details) {
    if (text.empty()) {
        return false;
    }
    char_name = text;
    if (MageRecord* entry = story_mode_details.mage(mage_color)) {
        entry->char_name = text;
    }
    return true;
}

std::string Character::shown_name(const Globals& g) const {
    if (is_mage() && g.story_mode_active) {
        return char_name;
    }
    return g.wording.catalogue("Character", char_name);
}

}  // namespace kv
