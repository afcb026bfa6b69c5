// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rules/core/card.h"
#include "rules/core/mana.h"
#include "rules/core/record.h"
#include "rules/core/story_record.h"

namespace kv {

class Globals;
class Rng;

enum class CharacterType { mage, enemy };

// The longest name a player may type for a mage, in characters as a text field counts them.
// Every field where a name is typed stops here; a longer name read from a save is kept and
// shown cut.
inline constexpr int kMaxMageNameLength = 24;

// The numbers a character's panel shows, as a character or a record holds them.
struct CharacterNumbers {
    int hp_max = 10;
    int hp_current = 10;
    int ap_max = 2;
    int ap_current = 2;
    int speed = 5;
    int gold = 10;
    int bp = 0;
    int rp = 0;
    int yp = 0;
};

// A roster record's numbers; a key it lacks reads as 0, and an enemy has no colour points.
CharacterNumbers numbers_of(const Record& record);
// A story mage's numbers.
CharacterNumbers numbers_of(const MageRecord& mage);

// The runtime combatant, mage or enemy, built from a character record: its numbers and its
// five piles of cards. During a battle every card of the deck is in exactly one of the draw
// pile, the hand and the discard pile; the sideboard holds cards of its own.
//
// The game's one generator shuffles a draw pile only where the battle deals from it: when a
// combatant is built for a battle, and when its draw pile runs out. A mage built outside a
// battle (the town's, the shop's) keeps its draw pile in deck order and draws no number.
class Character {
  public:
    // For a battle: the draw pile shuffled with `rng`.
    Character(CharacterType type, const Record& record, const CardCatalogue& cards, Rng& rng);
    // Outside a battle: the draw pile in deck order.
    Character(CharacterType type, const Record& record, const CardCatalogue& cards);
    // A mage of the story or a starting mage, for a battle and outside one.
    Character(const MageRecord& mage, const CardCatalogue& cards, Rng& rng);
    Character(const MageRecord& mage, const CardCatalogue& cards);
    Character(const Character&) = delete;
    Character& operator=(const Character&) = delete;

    const CharacterType type;
    std::string_view type_name() const { return type == CharacterType::mage ? "mage" : "enemy"; }
    bool is_mage() const { return type == CharacterType::mage; }

    std::string char_name = "Character";
    std::string icon;  // picture file, relative to the images folder
    int hp_max = 10;
    int hp_current = 10;
    int ap_max = 2;
    int ap_current = 2;
    int speed = 5;
    std::string mage_color;  // "blue_mage", "red_mage", "yellow_mage"; empty for an enemy
    int gold = 10;
    bool current_shopper = false;
    int bp = 0;
    int rp = 0;
    int yp = 0;

    std::vector<Card*> pile_deck;
    std::vector<Card*> pile_hand;
    std::vector<Card*> pile_draw;
    std::vector<Card*> pile_discard;
    std::vector<Card*> pile_sideboard;

    // The dark-red look of a fallen character. A damage flash clears it and brings it back
    // when the character is still down; the battle refresh shows it whenever hit points are
    // 0 or less. An undo that revives the enemy leaves it until the next hit.
    bool fallen_look = false;

    bool is_fallen() const { return hp_current <= 0; }
    CharacterNumbers numbers() const;
    // The name as the player reads it. An enemy's name, and the names of a single fight's
    // starting mages, come from the catalogue and read in the player's language; a story
    // mage's name is the player's own and reads as it was typed.
    std::string shown_name(const Globals& g) const;
    int color_points(ManaColor color) const;

    // Rebuilds every pile with new cards from the record's deck and sideboard (a roster
    // record has no sideboard), the draw pile shuffled with `rng`.
    void create_all_decks(const Record& record, const CardCatalogue& cards, Rng& rng);
    void create_all_decks(const MageRecord& mage, const CardCatalogue& cards, Rng& rng);
    // The same outside a battle: the draw pile in deck order.
    void create_all_decks(const Record& record, const CardCatalogue& cards);
    void create_all_decks(const MageRecord& mage, const CardCatalogue& cards);
    // Draws n cards from the front of the draw pile, shuffling the discard pile into it when
    // it runs out. When both are empty there is nothing left to draw.
    void draw_cards(int n, Rng& rng);
    void discard_hand();
    // Called after hit points were lowered: the fallen look, and a story mage's death count.
    void take_damage(Globals& g);

    // The battle refresh's part of the model: a fallen character shows fallen.
    void refresh_in_battle();
    // Outside a battle a mage follows its story record entry once the shop or the deck editor
    // has changed it: the numbers, and the piles rebuilt in deck order when the entry's
    // deck or sideboard no longer match them (all but the name). Draws no number.
    void follow_record(const MageRecord& entry, const CardCatalogue& cards);

    // The rename's save: a non-empty text becomes the name, here and in the story record.
    // Gives whether the name changed.
    bool save_rename(const std::string& text, StoryRecord& story_mode_details);

  private:
    void take_numbers(const CharacterNumbers& n);
    // The piles from the lists of card ids, the draw pile in deck order.
    void build_piles(const std::vector<std::string>& deck,
                     const std::vector<std::string>& sideboard, const CardCatalogue& cards);

    std::vector<std::unique_ptr<Card>> deck_cards_;
    std::vector<std::unique_ptr<Card>> sideboard_cards_;
};

}  // namespace kv
