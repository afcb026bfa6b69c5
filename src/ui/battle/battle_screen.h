// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include <QElapsedTimer>
#include <QPointer>
#include <set>
#include <vector>

#include "rules/battle/advisor.h"
#include "rules/battle/battle_engine.h"
#include "rules/battle/battle_keys.h"
#include "rules/battle/battle_listener.h"
#include "ui/battle/battle_sounds.h"
#include "ui/kit/application.h"
#include "ui/kit/navigator.h"

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTimer;
class QVBoxLayout;

namespace kv {

class BattleOdds;
class BattleQuitQuestion;
class BattleTips;
class CardLibrary;
class CardView;
class CharacterPanel;
class ConfirmDialog;
class ElidedLabel;
class EnemyPlayView;
class HintControl;
class HowToPlayPopup;
class ManaCounter;
class MenuPopupView;
class RefusalNote;
class RichTextView;
class TurnOrderStrip;
class SlidingPanels;

// The battle: the party and the enemy, the shared pool, the active character's hand, the
// controls, the status log and the popup. The engine decides; this screen shows what the
// engine reports, schedules the enemy's pauses and turns keys and clicks into the engine's
// commands.
class BattleScreen : public Screen, private BattleListener, private Application::InputListener {
    Q_OBJECT

  public:
    BattleScreen(Navigator& navigator, Globals& g, QWidget* parent = nullptr);
    ~BattleScreen() override;

    BattleEngine& engine() { return engine_; }
    CharacterPanel* panel_of(const Character& character) const;
    const std::vector<CardView*>& hand_views() const { return hand_views_; }
    CardView* enemy_card_view() const { return enemy_card_view_; }
    ManaCounter* mana_counter(ManaColor color) const;
    MenuPopupView* menu_popup_view() const { return popup_view_; }
    HowToPlayPopup* help_popup() const { return help_; }
    SlidingPanels* panels() const { return slides_.get(); }
    CardLibrary* card_library() const { return library_; }
    HintControl* hint() const { return hint_; }
    BattleOdds* odds() const { return odds_; }
    TurnOrderStrip* turn_order() const { return turn_order_; }
    BattleTips* tips() const { return tips_; }
    // A pending enemy pass: the screen waits its pause, on its one-shot timer or, with no
    // pause at all, for the next turn of the event loop.
    bool enemy_pause_waiting() const { return pause_waiting_; }
    // The enemy's play shown large for its pause, and the reason a refused card gives.
    EnemyPlayView* enemy_play() const { return enemy_play_; }
    RefusalNote* refusal_note() const { return refusal_note_; }
    // The timer of the enemy's pauses; null until the first pause that takes time.
    const QTimer* enemy_pause_timer() const { return enemy_pause_; }

    // Runs the keyboard handler with these keys held, as every input event does.
    void handle_keys(const std::set<BattleKey>& held);

    void leaving() override;
    // In a story whose slot file does not hold it, asks before the program ends.
    bool close_requested() override;
    // The question asked when the window is closed in a story battle; made when first asked.
    ConfirmDialog* quit_question() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    // BattleListener
    void card_played(Character& player, const Card& card) override;
    void character_damaged(Character& character) override;
    void enemy_card_changed(const Card* card) override;
    void menu_popup_changed() override;
    void turn_began(Character& character) override;
    void refreshed() override;
    void controls_changed() override;
    void mana_changed() override;
    void enemy_pause_started() override;

    // Application::InputListener: the keyboard handler, on every input event.
    bool input_event(QWidget* receiver, QEvent* event) override;
    void stop_listening();

    void build();
    void build_panels();
    void rebuild_hand();
    void update_mana_ui();
    void show_enemy_play();
    void hide_enemy_play();
    void end_enemy_pause();
    // The next pass after `pause` ms, or on the next turn of the event loop for 0.
    void wait_before_next_pass(int pause);
    // The player chose another pace: the pause under way takes it.
    void pace_changed();
    void run_action(BattleAction action);
    void switch_to_cardlibrary(Character* mage, const QString& pile);
    void switch_to_battle();
    void return_to_town();
    void scale_with_window();
    // The hint goes out and the odds are estimated afresh.
    void battle_changed();
    // The first battle's tips follow whose turn it is and whether the menu is open.
    void update_tips();
    QWidget* control_of(const MageAction& action) const;

    // Writes the battle's journal as it stands, over the one written before.
    void keep_journal();

    Globals& g_;
    BattleJournal journal_;  // before the engine, which records into it
    std::string journal_file_;
    BattleEngine engine_;
    BattleSounds sounds_{engine_};
    bool built_ = false;
    bool pause_waiting_ = false;
    CardKeyRefusals refusals_;
    QTimer* enemy_pause_ = nullptr;  // a child of lifetime(): it goes when the screen is left
    int instant_passes_ = 0;
    // The pause under way: how long at the pace it took, and since when.
    int pause_ms_ = 0;
    QElapsedTimer pause_clock_;
    std::vector<Character*> damaged_before_build_;

    QWidget* container_ = nullptr;
    std::unique_ptr<SlidingPanels> slides_;
    CardLibrary* library_ = nullptr;
    QVBoxLayout* party_list_ = nullptr;
    QVBoxLayout* enemy_list_ = nullptr;
    std::vector<CharacterPanel*> panels_;
    QWidget* enemy_card_area_ = nullptr;
    CardView* enemy_card_view_ = nullptr;
    QWidget* mana_list_ = nullptr;
    QLabel* pool_label_ = nullptr;
    ManaCounter* mana_[3] = {};
    ElidedLabel* active_label_ = nullptr;
    QWidget* action_grid_ = nullptr;
    QHBoxLayout* action_layout_ = nullptr;
    std::vector<CardView*> hand_views_;
    QPushButton* end_turn_ = nullptr;
    QPushButton* undo_ = nullptr;
    QPushButton* bonus_[3] = {};
    QPushButton* menu_ = nullptr;
    QPushButton* hint_button_ = nullptr;
    HintControl* hint_ = nullptr;
    BattleOdds* odds_ = nullptr;
    TurnOrderStrip* turn_order_ = nullptr;
    BattleTips* tips_ = nullptr;
    RichTextView* log_ = nullptr;
    RefusalNote* refusal_note_ = nullptr;
    EnemyPlayView* enemy_play_ = nullptr;
    MenuPopupView* popup_view_ = nullptr;
    HowToPlayPopup* help_ = nullptr;
    BattleQuitQuestion* quit_question_ = nullptr;
};

}  // namespace kv
