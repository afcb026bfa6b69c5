// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/battle/battle_keys.h"

#include <iterator>

#include "rules/battle/battle_engine.h"

namespace kv {

namespace {

bool card_enabled(const BattleEngine& engine, std::size_t index) {
    const Character* character = engine.active();
    return character != nullptr && character->is_mage() && index < character->pile_hand.size() &&
           !character->pile_hand[index]->disabled;
}

BattleAction popup_keys(const std::set<BattleKey>& held, const MenuPopup& popup) {
    auto is_held = [&held](BattleKey key) { return held.count(key) != 0; };
    if (is_held(BattleKey::cancel))
        return BattleAction::hide_menu;
    if (is_held(BattleKey::q) && popup.quit)
        return BattleAction::quit;
    if (is_held(BattleKey::m) && popup.main_menu)
        return BattleAction::main_menu;
    if (is_held(BattleKey::b) && popup.back_to_battle)
        return BattleAction::hide_menu;
    if (is_held(BattleKey::h) && popup.help)
        return BattleAction::help;
    if (is_held(BattleKey::t) && popup.return_to_town)
        return BattleAction::return_to_town;
    return BattleAction::none;
}

struct KeyRule {
    BattleKey key;
    bool enabled;
    BattleAction action;
};

// The first held key in the battle's order, with whether its control is enabled. The menu
// popup's keys are not among them.
std::optional<KeyRule> first_held(const std::set<BattleKey>& held, const BattleEngine& engine) {
    const BattleControls& controls = engine.controls();
    const bool mage = engine.active() != nullptr && engine.active()->is_mage();
    const KeyRule order[] = {
        {BattleKey::cancel, true, BattleAction::open_menu},
        {BattleKey::enter, mage && controls.end_turn, BattleAction::end_turn},
        {BattleKey::e, mage && controls.end_turn, BattleAction::end_turn},
        {BattleKey::u, mage && controls.undo, BattleAction::undo},
        {BattleKey::r, mage && controls.bonus, BattleAction::red_bonus},
        {BattleKey::y, mage && controls.bonus, BattleAction::yellow_bonus},
        {BattleKey::b, mage && controls.bonus, BattleAction::blue_bonus},
        {BattleKey::h, card_enabled(engine, 0), BattleAction::card_1},
        {BattleKey::j, card_enabled(engine, 1), BattleAction::card_2},
        {BattleKey::n, card_enabled(engine, 2), BattleAction::card_3},
        {BattleKey::m, card_enabled(engine, 3), BattleAction::card_4},
    };
    for (const KeyRule& rule : order) {
        if (held.count(rule.key) != 0) {
            return rule;
        }
    }
    return std::nullopt;
}

constexpr BattleKey kCardKeys[] = {BattleKey::h, BattleKey::j, BattleKey::n, BattleKey::m};

}  // namespace

BattleAction battle_key_action(const std::set<BattleKey>& held, const BattleEngine& engine) {
    if (engine.menu_popup().visible) {
        return popup_keys(held, engine.menu_popup());
    }
    const std::optional<KeyRule> rule = first_held(held, engine);
    return rule && rule->enabled ? rule->action : BattleAction::none;
}

std::optional<std::size_t> refused_card(const std::set<BattleKey>& held,
                                        const BattleEngine& engine) {
    const Character* character = engine.active();
    if (engine.menu_popup().visible || character == nullptr || !character->is_mage()) {
        return std::nullopt;
    }
    const std::optional<KeyRule> rule = first_held(held, engine);
    if (!rule || rule->enabled) {
        return std::nullopt;
    }
    for (std::size_t index = 0; index < std::size(kCardKeys); ++index) {
        if (rule->key == kCardKeys[index] && index < character->pile_hand.size()) {
            return index;
        }
    }
    return std::nullopt;
}

void CardKeyRefusals::keys_held(const std::set<BattleKey>& held) {
    for (auto it = told_.begin(); it != told_.end();) {
        it = held.count(*it) != 0 ? std::next(it) : told_.erase(it);
    }
}

std::optional<std::size_t> CardKeyRefusals::refusal(const std::set<BattleKey>& held,
                                                    const BattleEngine& engine) {
    const std::optional<std::size_t> card = refused_card(held, engine);
    if (card && told_.insert(kCardKeys[*card]).second) {
        return card;
    }
    return std::nullopt;
}

bool apply_battle_action(BattleAction action, BattleEngine& engine) {
    switch (action) {
        case BattleAction::open_menu:
            engine.show_menu_popup();
            return true;
        case BattleAction::hide_menu:
            engine.hide_menu_popup();
            return true;
        case BattleAction::end_turn:
            return engine.press_end_turn();
        case BattleAction::undo:
            return engine.undo();
        case BattleAction::red_bonus:
            return engine.bonus_action(ManaColor::red);
        case BattleAction::yellow_bonus:
            return engine.bonus_action(ManaColor::yellow);
        case BattleAction::blue_bonus:
            return engine.bonus_action(ManaColor::blue);
        case BattleAction::card_1:
            return engine.press_hand_card(0);
        case BattleAction::card_2:
            return engine.press_hand_card(1);
        case BattleAction::card_3:
            return engine.press_hand_card(2);
        case BattleAction::card_4:
            return engine.press_hand_card(3);
        case BattleAction::none:
        case BattleAction::quit:
        case BattleAction::main_menu:
        case BattleAction::help:
        case BattleAction::return_to_town:
            return false;
    }
    return false;
}

}  // namespace kv
