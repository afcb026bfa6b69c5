// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/battle/lookahead.h"

#include <algorithm>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

#include "rules/core/character.h"
#include "rules/core/globals.h"

namespace kv {

namespace {

// Drops whole lines at once: the enemy's trace is written in every rollout.
std::ostream& dropped_console() {
    struct Nothing : std::streambuf {
        int overflow(int c) override { return c; }
        std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
    };
    static Nothing nothing;
    static std::ostream console(&nothing);
    return console;
}

std::uint64_t mix(std::uint64_t h, std::uint64_t value) {
    // splitmix64's finaliser over the running hash and the value.
    std::uint64_t z = h ^ (value + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t text_hash(std::string_view text) {
    std::uint64_t h = 0xcbf29ce484222325ULL;  // FNV-1a
    for (unsigned char c : text) {
        h = (h ^ c) * 0x100000001b3ULL;
    }
    return h;
}

std::uint16_t deck_place(const Character& owner, const Card* card) {
    auto it = std::find(owner.pile_deck.begin(), owner.pile_deck.end(), card);
    return static_cast<std::uint16_t>(it - owner.pile_deck.begin());
}

std::vector<std::uint16_t> places(const Character& owner, const std::vector<Card*>& pile,
                                  bool by_id) {
    std::vector<std::uint16_t> list;
    list.reserve(pile.size());
    for (const Card* card : pile) {
        list.push_back(deck_place(owner, card));
    }
    if (by_id) {
        std::sort(list.begin(), list.end(), [&owner](std::uint16_t a, std::uint16_t b) {
            const std::string& id_a = owner.pile_deck[a]->card_id;
            const std::string& id_b = owner.pile_deck[b]->card_id;
            return id_a != id_b ? id_a < id_b : a < b;
        });
    }
    return list;
}

std::vector<std::string> deck_ids(const Character& c) {
    std::vector<std::string> deck;
    deck.reserve(c.pile_deck.size());
    for (const Card* card : c.pile_deck) {
        deck.push_back(card->card_id);
    }
    return deck;
}

// The record a mage is built again from: its numbers and its deck in deck order.
MageRecord mage_record_of(const Character& c) {
    MageRecord r;
    r.char_name = c.char_name;
    r.icon = c.icon;
    r.hp_max = c.hp_max;
    r.hp_current = c.hp_current;
    r.ap_max = c.ap_max;
    r.ap_current = c.ap_current;
    r.speed = c.speed;
    r.gold = c.gold;
    r.mage_color = c.mage_color;
    r.bp = c.bp;
    r.rp = c.rp;
    r.yp = c.yp;
    r.deck = deck_ids(c);
    return r;
}

// The same for the enemy, in the form of its roster record.
Record enemy_record_of(const Character& c) {
    Record r = Record::object();
    r["char_name"] = c.char_name;
    r["icon"] = c.icon;
    r["hp_max"] = c.hp_max;
    r["hp_current"] = c.hp_current;
    r["ap_max"] = c.ap_max;
    r["ap_current"] = c.ap_current;
    r["speed"] = c.speed;
    r["gold"] = c.gold;
    r["deck"] = deck_ids(c);
    return r;
}

}  // namespace

BattlePosition capture_position(const BattleEngine& engine) {
    const Globals& g = engine.globals();
    BattlePosition position;
    std::vector<const Character*> combatants;
    for (const auto& mage : g.party) {
        combatants.push_back(mage.get());
    }
    if (!g.enemies.empty()) {
        combatants.push_back(g.enemies.front().get());
    }
    for (const Character* c : combatants) {
        CombatantPosition p;
        p.hp_current = c->hp_current;
        p.ap_current = c->ap_current;
        p.fallen_look = c->fallen_look;
        p.hand = places(*c, c->pile_hand, false);
        for (const Card* card : c->pile_hand) {
            p.played.push_back(card->played_this_turn ? 1 : 0);
        }
        // The card library shows a mage's draw pile in draw order; only the enemy's is hidden.
        p.draw = places(*c, c->pile_draw, !c->is_mage());
        p.discard = places(*c, c->pile_discard, true);
        position.combatants.push_back(std::move(p));
    }
    auto index_of = [&combatants](const Character* c) {
        auto it = std::find(combatants.begin(), combatants.end(), c);
        return static_cast<int>(it - combatants.begin());
    };
    for (const auto& c : g.turn_order) {
        position.turn_order.push_back(static_cast<std::uint8_t>(index_of(c.get())));
    }
    position.current_turn_index = g.current_turn_index;
    position.active = g.active_char ? index_of(g.active_char.get()) : -1;
    position.mana = g.mana;
    position.completed_actions = g.current_turn_completed_actions;
    position.progress = engine.progress();
    return position;
}

LookaheadBattle::LookaheadBattle(const BattleEngine& engine) {
    const Globals& original = engine.globals();
    g_ = std::make_unique<Globals>(original.cards, 0);
    g_->console = &dropped_console();
    engine_ = std::make_unique<BattleEngine>(*g_);
    engine_->set_quiet(true);
    for (const auto& mage : original.party) {
        auto copy = std::make_shared<Character>(mage_record_of(*mage), original.cards, g_->rng);
        g_->party.push_back(copy);
        combatants_.push_back(copy);
    }
    for (const auto& foe : original.enemies) {
        auto copy = std::make_shared<Character>(CharacterType::enemy, enemy_record_of(*foe),
                                                original.cards, g_->rng);
        g_->enemies.push_back(copy);
        combatants_.push_back(copy);
        break;  // a battle has one enemy
    }
    g_->in_battle = true;
    index_decks();
    initial_ = capture_position(engine);
    load(initial_);
}

LookaheadBattle::LookaheadBattle(const CardCatalogue& cards, const StoryRecord& story_record,
                                 const Record& enemy) {
    g_ = std::make_unique<Globals>(cards, 0);
    g_->console = &dropped_console();
    engine_ = std::make_unique<BattleEngine>(*g_);
    engine_->set_quiet(true);
    auto build = [&](const char* mage_color) {
        return std::make_shared<Character>(*story_record.mage(mage_color), cards, g_->rng);
    };
    // As the battle builds them: listed red, blue, yellow, the enemy after them.
    auto blue = build("blue_mage");
    auto red = build("red_mage");
    auto yellow = build("yellow_mage");
    auto foe = std::make_shared<Character>(CharacterType::enemy, enemy, cards, g_->rng);
    g_->party = {red, blue, yellow};
    g_->enemies = {foe};
    g_->turn_order = {red, blue, yellow, foe};
    g_->sort_turn_order();
    g_->in_battle = true;
    combatants_ = {red, blue, yellow, foe};
    index_decks();
    initial_ = capture_position(*engine_);
}

LookaheadBattle::~LookaheadBattle() = default;

void LookaheadBattle::index_decks() {
    for (const auto& c : combatants_) {
        std::vector<std::uint64_t> hashes;
        for (const Card* card : c->pile_deck) {
            hashes.push_back(text_hash(card->card_id));
        }
        id_hash_.push_back(std::move(hashes));
    }
}

BattlePosition LookaheadBattle::capture() const {
    return capture_position(*engine_);
}

void LookaheadBattle::load(const BattlePosition& position) {
    Globals& g = *g_;
    for (std::size_t i = 0; i < combatants_.size(); ++i) {
        Character& c = *combatants_[i];
        const CombatantPosition& p = position.combatants[i];
        c.hp_current = p.hp_current;
        c.ap_current = p.ap_current;
        c.fallen_look = p.fallen_look;
        for (Card* card : c.pile_deck) {
            card->played_this_turn = false;
        }
        auto fill = [&c](std::vector<Card*>& pile, const std::vector<std::uint16_t>& list) {
            pile.resize(list.size());
            for (std::size_t k = 0; k < list.size(); ++k) {
                pile[k] = c.pile_deck[list[k]];
            }
        };
        fill(c.pile_hand, p.hand);
        fill(c.pile_draw, p.draw);
        fill(c.pile_discard, p.discard);
        for (std::size_t k = 0; k < p.played.size(); ++k) {
            c.pile_hand[k]->played_this_turn = p.played[k] != 0;
        }
    }
    g.turn_order.resize(position.turn_order.size());
    for (std::size_t k = 0; k < position.turn_order.size(); ++k) {
        g.turn_order[k] = combatants_[position.turn_order[k]];
    }
    g.current_turn_index = position.current_turn_index;
    if (position.active >= 0) {
        g.active_char = combatants_[static_cast<std::size_t>(position.active)];
    } else {
        g.active_char.reset();
    }
    g.mana = position.mana;
    g.current_turn_completed_actions = position.completed_actions;
    g.status_text.clear();
    engine_->resume(position.progress);
}

void LookaheadBattle::deal_draw_piles(std::uint64_t deal_seed, bool mages_too) {
    // Fisher-Yates on splitmix64: seeding the game's generator anew for every deal would
    // cost more than the deal.
    std::uint64_t state = deal_seed;
    auto next = [&state] {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    };
    for (const auto& c : combatants_) {
        if (c->is_mage() && !mages_too) {
            continue;
        }
        std::vector<Card*>& pile = c->pile_draw;
        for (std::size_t i = pile.size(); i > 1; --i) {
            std::swap(pile[i - 1], pile[static_cast<std::size_t>(next() % i)]);
        }
    }
}

std::uint64_t LookaheadBattle::visible_hash(const BattlePosition& position,
                                            bool hand_as_set) const {
    std::uint64_t h = 0x6b657374726c7661ULL;
    for (std::size_t i = 0; i < position.combatants.size() && i < id_hash_.size(); ++i) {
        const CombatantPosition& p = position.combatants[i];
        const std::vector<std::uint64_t>& ids = id_hash_[i];
        h = mix(h, static_cast<std::uint64_t>(static_cast<std::uint32_t>(p.hp_current)));
        h = mix(h, static_cast<std::uint64_t>(static_cast<std::uint32_t>(p.ap_current)));
        if (hand_as_set) {
            // A sum does not care for order.
            std::uint64_t sum = 0;
            for (std::uint16_t card : p.hand) {
                sum += mix(ids[card], 1);
            }
            h = mix(h, sum);
        } else {
            for (std::size_t k = 0; k < p.hand.size(); ++k) {
                h = mix(h, ids[p.hand[k]] + p.played[k]);
            }
        }
        h = mix(h, 0x1000 + p.hand.size());
        // A mage's in the order the library shows, the enemy's in id order, so the hidden
        // order counts for nothing.
        for (std::uint16_t card : p.draw) {
            h = mix(h, ids[card]);
        }
        h = mix(h, 0x2000 + p.draw.size());
        for (std::uint16_t card : p.discard) {
            h = mix(h, ids[card]);
        }
        h = mix(h, 0x3000 + p.discard.size());
    }
    for (std::uint8_t index : position.turn_order) {
        h = mix(h, index);
    }
    h = mix(h, static_cast<std::uint64_t>(position.current_turn_index));
    h = mix(h, static_cast<std::uint64_t>(position.active + 1));
    h = mix(h, static_cast<std::uint64_t>(position.mana.blue));
    h = mix(h, static_cast<std::uint64_t>(position.mana.red));
    h = mix(h, static_cast<std::uint64_t>(position.mana.yellow));
    if (!hand_as_set) {
        for (const CompletedAction& action : position.completed_actions) {
            h = mix(h, action.type == CompletedAction::Type::card
                           ? text_hash(action.card_name)
                           : 0x4000 + static_cast<std::uint64_t>(action.color));
        }
    }
    const BattleEngine::Progress& progress = position.progress;
    h = mix(h, static_cast<std::uint64_t>(progress.rounds));
    h = mix(h, (progress.over ? 1u : 0u) | (progress.enemy_pass_pending ? 2u : 0u) |
                   (progress.controls.end_turn ? 4u : 0u) | (progress.controls.bonus ? 8u : 0u));
    return h;
}

}  // namespace kv
