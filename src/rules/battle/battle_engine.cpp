// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/battle/battle_engine.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "rules/battle/battle_listener.h"
#include "rules/core/markup.h"
#include "rules/core/wording.h"

namespace kv {

namespace {

const char* const kShortcutLabels[] = {"[H]", "[J]", "[N]", "[M]"};

// The log's line for an undone bonus action, by the colour it had added.
const char* undone_bonus_source(ManaColor color) {
    switch (color) {
        case ManaColor::red:
            return KV_TR_NOOP("Battle", "bonus action undone - add red");
        case ManaColor::yellow:
            return KV_TR_NOOP("Battle", "bonus action undone - add yellow");
        case ManaColor::blue:
            break;
    }
    return KV_TR_NOOP("Battle", "bonus action undone - add blue");
}

}  // namespace

BattleEngine::BattleEngine(Globals& g, BattleListener* listener) : g_(g), listener_(listener) {}

bool BattleEngine::party_fallen() const {
    return std::all_of(g_.party.begin(), g_.party.end(),
                       [](const std::shared_ptr<Character>& mage) { return mage->is_fallen(); });
}

void BattleEngine::start() {
    if (g_.chosen_enemy == nullptr) {
        throw std::logic_error("a battle needs a chosen enemy");
    }
    // Before the first turn: a fast enemy acts at once, and its hits count in the story.
    story_at_start_ = story() ? g_.story_mode_details : StoryRecord();
    if (journal_) {
        journal_->game_version = g_.game_version;
        journal_->generator = g_.rng.state();
        journal_->story = story();
        journal_->story_record = story() ? Record(story_at_start_) : Record();
        journal_->party = Record::object();
        journal_->enemy = *g_.chosen_enemy;
        journal_->actions.clear();
    }
    g_.pre_battle_reset();
    g_.in_battle = true;
    new_party();
    new_enemy();
    g_.sort_turn_order();
    begin();
}

void BattleEngine::begin() {
    controls_ = {};
    popup_ = {};
    enemy_card_.reset();
    enemy_pass_ = {};
    enemy_pass_pending_ = false;
    over_ = false;
    g_.current_turn_index = 0;
    rounds_ = 1;
    beginning_of_turn();
    refresh_ui();
}

BattleEngine::Progress BattleEngine::progress() const {
    return {controls_, enemy_pass_pending_, over_, rounds_};
}

void BattleEngine::resume(const Progress& progress) {
    controls_ = progress.controls;
    enemy_pass_pending_ = progress.enemy_pass_pending;
    over_ = progress.over;
    rounds_ = progress.rounds;
    popup_ = {};
    enemy_card_.reset();
    enemy_attacks_.clear();
    enemy_mana_cards_.clear();
    const Character* character = active();
    if (enemy_pass_pending_ && character != nullptr && !character->is_mage()) {
        for (Card* card : character->pile_hand) {
            (card->is_attack() ? enemy_attacks_ : enemy_mana_cards_).push_back(card);
        }
    }
    refresh_ui();
}

void BattleEngine::new_party() {
    auto build = [this](const char* mage_color) {
        const MageRecord& mage = story() ? *g_.story_mode_details.mage(mage_color)
                                         : *g_.characters.default_mage(mage_color);
        if (journal_)
            journal_->party[mage_color] = mage;
        return std::make_shared<Character>(mage, g_.cards, g_.rng);
    };
    // Built blue, red, yellow (each build shuffles a draw pile); listed red, blue, yellow.
    auto blue = build("blue_mage");
    auto red = build("red_mage");
    auto yellow = build("yellow_mage");
    g_.party = {red, blue, yellow};
    g_.turn_order = {red, blue, yellow};
}

void BattleEngine::new_enemy() {
    auto enemy =
        std::make_shared<Character>(CharacterType::enemy, *g_.chosen_enemy, g_.cards, g_.rng);
    g_.enemies.push_back(enemy);
    g_.turn_order.push_back(enemy);
}

std::vector<Character*> BattleEngine::party_in_panel_order() const {
    std::vector<Character*> order;
    for (const char* mage_color : kMageColors) {
        for (const auto& mage : g_.party) {
            if (mage->mage_color == mage_color)
                order.push_back(mage.get());
        }
    }
    return order;
}

std::string BattleEngine::active_label() const {
    return active() == nullptr ? std::string() : active()->char_name + kActiveLabelTail;
}

MageRecord* BattleEngine::mage_entry(const Character& mage) {
    return g_.story_mode_details.mage(mage.mage_color);
}

std::optional<int>& BattleEngine::played_counter(const CardDefinition& def) {
    return counter(g_.story_mode_details, def.is_attack()
                                              ? CampaignCounter::total_basic_attack_played
                                              : CampaignCounter::total_add_mana_played);
}

void BattleEngine::beginning_of_turn() {
    g_.active_char = g_.turn_order.at(static_cast<std::size_t>(g_.current_turn_index));
    Character& character = *g_.active_char;
    if (!quiet_)
        log("[color=lime]  ---  " + g_.wording.translate("Battle", "Start Turn:") + "[/color] " +
            escape_markup(character.shown_name(g_)) + "\n");
    character.draw_cards(4, g_.rng);
    character.ap_current = character.ap_max;
    g_.current_turn_completed_actions.clear();
    for (std::size_t i = 0; i < character.pile_hand.size(); ++i) {
        character.pile_hand[i]->shortcut_text = i < 4 ? kShortcutLabels[i] : "";
    }
    if (listener_)
        listener_->turn_began(character);
    refresh_ui();
    controls_.end_turn = false;
    controls_.bonus = true;
    if (!character.is_mage()) {
        controls_.bonus = false;
        controls_.undo = false;
    }
    if (listener_)
        listener_->controls_changed();
    if (!character.is_mage()) {
        automated_enemy_turn();
    }
}

void BattleEngine::next_turn() {
    Character& leaving = *g_.active_char;
    for (Card* card : leaving.pile_hand) {
        card->played_this_turn = false;
        card->shortcut_text.clear();
    }
    leaving.discard_hand();
    const int count = static_cast<int>(g_.turn_order.size());
    // The enemy is alive whenever a turn passes on, so this finds someone; the bound only
    // keeps a broken battle from spinning.
    for (int step = 0; step < count; ++step) {
        g_.current_turn_index = (g_.current_turn_index + 1) % count;
        if (g_.current_turn_index == 0) {
            ++rounds_;
        }
        Character& next = *g_.turn_order[static_cast<std::size_t>(g_.current_turn_index)];
        if (next.is_fallen()) {
            if (!quiet_)
                log("[color=red] = " + g_.wording.translate("Battle", "Skipping Turn:") +
                    "[/color] " +
                    fill(g_.wording.translate("Battle", "%1 is unconsious!"),
                         {escape_markup(next.shown_name(g_))}) +
                    "\n");
            continue;
        }
        beginning_of_turn();
        return;
    }
}

void BattleEngine::check_for_zero_ap() {
    const Character* character = active();
    if (character == nullptr || !character->is_mage()) {
        return;
    }
    bool spent = character->ap_current == 0;
    controls_.end_turn = spent;
    controls_.bonus = !spent;
    if (listener_)
        listener_->controls_changed();
}

void BattleEngine::on_end_turn_pressed() {
    if (!check_for_game_over()) {
        next_turn();
    }
}

bool BattleEngine::check_for_game_over() {
    const Character& foe = enemy();
    if (foe.is_fallen()) {
        popup_.title = g_.wording.translate("Battle", "You WIN!");
        popup_.secondary_text = fill(
            g_.wording.translate("Battle", "Your mages each earned %1 gold from defeating the %2."),
            {std::to_string(foe.gold), foe.shown_name(g_)});
    } else if (party_fallen()) {
        popup_.title = g_.wording.translate("Battle", "You LOSE!");
        popup_.secondary_text =
            fill(g_.wording.translate(
                     "Battle",
                     "Your mages fell in battle to the %1. They head back to town to heal up."),
                 {foe.shown_name(g_)});
    } else {
        return false;
    }
    popup_.return_to_town = story();
    popup_.main_menu = !story();
    popup_.quit = !story();
    popup_.back_to_battle = false;
    popup_.visible = true;
    over_ = true;
    if (listener_)
        listener_->menu_popup_changed();
    return true;
}

void BattleEngine::card_played_func(Card& card) {
    last_hit_ = {};
    Character& player = *g_.active_char;
    if (listener_)
        listener_->card_played(player, card);
    const bool counting = player.is_mage() && story();
    StoryRecord& record = g_.story_mode_details;
    if (counting)
        raise(record.total_cards_played, 1);
    const CardDefinition& def = card.definition();
    if (!quiet_)
        log(fill(g_.wording.translate("Battle", "%1 plays card: %2"),
                 {escape_markup(player.shown_name(g_)),
                  "[color=yellow]" + g_.wording.catalogue("Card", def.card_name) + "[/color]"}) +
            "\n");
    g_.mana += def.pool_change();
    if (counting)
        raise(played_counter(def), 1);
    if (def.is_attack()) {
        Character* target = nullptr;
        if (player.is_mage()) {
            target = g_.enemies.front().get();
        } else {
            std::vector<Character*> living;
            for (const auto& mage : g_.party) {
                if (!mage->is_fallen())
                    living.push_back(mage.get());
            }
            if (!living.empty()) {
                target = living[g_.rng.below(static_cast<std::uint32_t>(living.size()))];
            }
        }

        if (target != nullptr) {
            const int base = def.damage;
            int reduction = 0;
            if (!player.is_mage()) {
                for (ManaColor color : kManaColors) {
                    if (card.use(color) != 0) {
                        reduction += std::min(card.use(color), target->color_points(color));
                    }
                }
            }
            const int damage = base - reduction;
            target->hp_current -= damage;
            if (story()) {
                if (!player.is_mage()) {
                    if (MageRecord* entry = mage_entry(*target)) {
                        raise(entry->total_damage_taken, damage);
                        raise(entry->total_damage_prevented, reduction);
                    }
                } else {
                    if (MageRecord* entry = mage_entry(player)) {
                        raise(entry->total_damage_dealt, damage);
                    }
                    raise(record.total_damage_dealt_all_mages, damage);
                }
            }
            if (!quiet_)
                log(fill(g_.wording.translate("Battle", "%1 - %2 = %3 done to %4"),
                         {std::to_string(base), std::to_string(reduction),
                          "[color=red]" +
                              fill(g_.wording.translate("Battle", "%1 damage"),
                                   {std::to_string(damage)}) +
                              "[/color]",
                          escape_markup(target->shown_name(g_))}) +
                    "\n");
            last_hit_.target = target;
            last_hit_.damage = damage;
            target->take_damage(g_);
            if (listener_)
                listener_->character_damaged(*target);
        } else {
            check_for_game_over();
        }
    }
    player.ap_current -= 1;
    g_.current_turn_completed_actions.push_back(CompletedAction::card(card.card_id));
    check_for_zero_ap();
    refresh_ui();
}

bool BattleEngine::press_hand_card(std::size_t index) {
    Character* character = active();
    if (character == nullptr || index >= character->pile_hand.size()) {
        return false;
    }
    return press_card(*character->pile_hand[index]);
}

bool BattleEngine::press_card(Card& card) {
    Character* character = active();
    if (character == nullptr || !character->is_mage() || card.disabled) {
        return false;
    }
    const auto& hand = character->pile_hand;
    if (std::find(hand.begin(), hand.end(), &card) == hand.end()) {
        return false;
    }
    note({JournalAction::Kind::hand_card,
          static_cast<std::size_t>(std::find(hand.begin(), hand.end(), &card) - hand.begin()),
          card.card_id,
          {}});
    card.press();
    card_played_func(card);
    return true;
}

bool BattleEngine::bonus_action(ManaColor color) {
    Character* character = active();
    if (character == nullptr || !character->is_mage() || !controls_.bonus) {
        return false;
    }
    note({JournalAction::Kind::bonus, 0, {}, color});
    apply_bonus_action(color);
    return true;
}

void BattleEngine::apply_bonus_action(ManaColor color) {
    Character& mage = *g_.active_char;
    g_.mana[color] += 1;
    mage.ap_current -= 1;
    g_.current_turn_completed_actions.push_back(CompletedAction::bonus(color));
    if (story()) {
        if (MageRecord* entry = mage_entry(mage))
            raise(entry->total_bonus_actions, 1);
    }
    refresh_ui();
    check_for_zero_ap();
}

bool BattleEngine::undo() {
    Character* character = active();
    if (character == nullptr || !character->is_mage() || !controls_.undo ||
        g_.current_turn_completed_actions.empty()) {
        return false;
    }
    note({JournalAction::Kind::undo, 0, {}, {}});
    Character& mage = *character;
    StoryRecord& record = g_.story_mode_details;
    if (story())
        raise(record.total_undos, 1);
    CompletedAction action = g_.current_turn_completed_actions.back();
    g_.current_turn_completed_actions.pop_back();
    if (action.type == CompletedAction::Type::bonus_action) {
        g_.mana[action.color] -= 1;
        if (!quiet_)
            log("[color=aqua]" + g_.wording.translate("Battle", "+ UNDO +") + " [/color] - " +
                g_.wording.translate("Battle", undone_bonus_source(action.color)) + "\n");
        if (story()) {
            if (MageRecord* entry = mage_entry(mage))
                lower_if_present(entry->total_bonus_actions);
        }
    } else {
        if (story())
            lower_if_present(record.total_cards_played);
        const CardDefinition& def = g_.cards.at(action.card_name);
        g_.mana -= def.pool_change();
        if (story())
            lower_if_present(played_counter(def));
        if (def.is_attack())
            enemy().hp_current += def.damage;
        if (!quiet_)
            log("[color=aqua]" + g_.wording.translate("Battle", "+ UNDO +") + " [/color] - " +
                fill(g_.wording.translate("Battle", "played card has been undone - %1"),
                     {g_.wording.catalogue("Card", def.card_name)}) +
                "\n");
        for (Card* card : mage.pile_hand) {
            if (card->card_id == action.card_name && card->played_this_turn) {
                card->played_this_turn = false;
                break;
            }
        }
    }
    mage.ap_current += 1;
    check_for_zero_ap();
    refresh_ui();
    return true;
}

bool BattleEngine::press_end_turn() {
    Character* character = active();
    if (character == nullptr || !character->is_mage() || !controls_.end_turn) {
        return false;
    }
    note({JournalAction::Kind::end_turn, 0, {}, {}});
    on_end_turn_pressed();
    return true;
}

void BattleEngine::refresh_ui() {
    for (const auto& mage : g_.party)
        mage->refresh_in_battle();
    for (const auto& foe : g_.enemies)
        foe->refresh_in_battle();
    Character* character = active();
    if (character != nullptr) {
        for (Card* card : character->pile_hand)
            card->refresh_ui(g_);
        if (character->is_mage()) {
            controls_.undo = !g_.current_turn_completed_actions.empty();
        }
    }
    if (listener_)
        listener_->refreshed();
}

void BattleEngine::show_menu_popup() {
    popup_.title = g_.wording.translate("Battle", "Kestrelvaine\nMenu");
    popup_.return_to_town = story();
    popup_.main_menu = !story();
    popup_.quit = !story();
    popup_.back_to_battle = true;
    popup_.visible = true;
    if (listener_)
        listener_->menu_popup_changed();
}

void BattleEngine::hide_menu_popup() {
    popup_.visible = false;
    if (listener_)
        listener_->menu_popup_changed();
}

bool BattleEngine::return_to_town() {
    const Character& foe = enemy();
    const bool won = foe.is_fallen();
    StoryRecord& record = g_.story_mode_details;
    if (won && story() && !record.empty()) {
        std::optional<int> index = g_.characters.ladder_index(foe.char_name);
        if (index && record.next_enemy_index == *index) {
            add_within_range(record.next_enemy_index, 1);
            g_.ladder_conquered_now =
                *index + 1 == static_cast<int>(g_.characters.story_mode_enemies.size());
        }
        for (MageRecord& mage : record.mages)
            add_within_range(mage.gold, foe.gold);
        raise(record.total_wins, 1);
        raise(record.stats_of(foe.char_name).victories, 1);
    }
    enemy_card_.reset();
    enemy_pass_ = {};
    enemy_pass_pending_ = false;
    g_.pre_battle_reset();
    return won;
}

SaveResult BattleEngine::save_story_as_begun(long long saved_at) {
    if (!story() || story_at_start_.empty()) {
        return {SaveOutcome::nothing_to_save, {}};
    }
    // save_story writes the record in play: it is lent the record as the battle found it.
    StoryRecord in_battle = std::exchange(g_.story_mode_details, story_at_start_);
    SaveResult result = save_story(g_, saved_at);
    story_at_start_ = std::exchange(g_.story_mode_details, std::move(in_battle));
    return result;
}

}  // namespace kv
