// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <vector>

#include <QAbstractButton>
#include <QString>

#include "ui/kit/navigator.h"
#include "ui/story/ladder_button.h"

class QFrame;
class QLabel;
class QPushButton;

namespace kv {

class CardLibrary;
class Character;
class CharacterPanel;
class ConfirmDialog;
class EnemyLadder;
class Globals;
class HowToPlayPopup;
class JourneyPanel;
class LadderOdds;
class LoadSavePopup;
class SaveMessage;
class Scaler;
class ShopPanel;
class SlidingPanels;
class StatisticsPopup;

// The town screen (`StoryMode`), the story's hub between battles: the three mages of the story
// record, the enemy ladder, and the buttons to save, to go back to the main menu, to quit, to
// read the help and to see the statistics. The card library and the shop slide in over it.
//
// Saving tells the player what happened: a save that fails keeps the player in town with the
// reason on screen, and a story with no save slot yet (begun from the single-fight screen)
// asks for a slot first; declining leaves the story unsaved, and the player is told so.
class TownScreen : public Screen {
    Q_OBJECT

  public:
    TownScreen(Globals& g, Navigator& navigator, QWidget* parent = nullptr);
    ~TownScreen() override;

    // The two further sliding panels: the card library, opened on a mage's deck, and the shop.
    // Each is made the first time it is asked for, off to the left like a panel made with
    // the town: most visits to the town never open either.
    CardLibrary* card_library();
    ShopPanel* shop();

    // Blue, red, yellow.
    const std::vector<CharacterPanel*>& mage_panels() const { return mage_panels_; }
    // In ladder order.
    const std::vector<LadderButton*>& enemy_buttons() const;
    // The chance to win against the next foe, on its rung while the odds are wanted.
    LadderOdds* ladder_odds() const { return ladder_odds_; }

    QWidget* story_container() const { return story_container_; }
    QWidget* confirm_dialog() const;
    QLabel* confirm_text() const;
    // The notice shown when a save failed or the story was left unsaved.
    QWidget* save_message() const;
    QLabel* save_message_text() const;
    // The story's progress under the party.
    QFrame* journey() const;
    QLabel* journey_text() const;
    // The line beside the town's buttons that tells where the last save went.
    QLabel* save_notice() const { return save_notice_; }
    HowToPlayPopup* how_to_play() const { return how_to_play_; }
    StatisticsPopup* stats_popup() const { return stats_popup_; }
    // The slot chooser of a story without a slot; made the first time it is needed.
    LoadSavePopup* save_slot_chooser() const { return chooser_; }
    SlidingPanels& panels() const { return *panels_; }

    void refresh_ui();
    // The party's mages take what the record holds now (Character::follow_record).
    void party_follows_record();
    void on_enemy_pressed(QAbstractButton* button);

    // With a story that differs from its slot file, asks the Quit button's question.
    bool close_requested() override;

    void on_main_menu_pressed();
    void on_quit_pressed();
    void on_save_game_pressed();
    void on_main_menu_save_pressed();
    void on_main_menu_dont_save_pressed();
    void on_quit_save_pressed();
    void on_quit_dont_save_pressed();
    void on_save_confirm_pressed();
    void on_cancel_pressed();
    void hide_confirm_dialog();
    void on_save_message_ok_pressed();

    void on_help_pressed();
    void on_stats_pressed();

    void switch_to_cardlibrary(CharacterPanel* panel);
    void on_card_library_back_pressed();
    void switch_to_shop(CharacterPanel* panel);
    void on_shop_back_pressed();
    void switch_to_tab(QWidget* panel);
    void switch_to_storymode(QWidget* panel);
    void on_menu_resized();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    enum class AfterSave { stay, main_menu, quit };

    void build_header();
    void build_party();
    void build_confirm_dialog();
    void show_confirm_dialog(const QString& text, QWidget* group);
    // Saves, asking for a slot first when the story has none, then goes on as `after` says,
    // but only once the story is on disk.
    void save_then(AfterSave after);
    void finish_save(AfterSave after);
    void go_on(AfterSave after);
    void show_save_message(const QString& title, const QString& text);
    LoadSavePopup& chooser();

    Globals& g_;
    std::vector<std::unique_ptr<Character>> mages_;
    std::vector<CharacterPanel*> mage_panels_;

    Scaler* scaler_ = nullptr;
    QWidget* story_container_ = nullptr;
    SlidingPanels* panels_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* subtitle_ = nullptr;
    QLabel* save_notice_ = nullptr;
    QWidget* party_list_ = nullptr;
    JourneyPanel* journey_ = nullptr;
    EnemyLadder* ladder_ = nullptr;
    LadderOdds* ladder_odds_ = nullptr;

    ConfirmDialog* confirm_dialog_ = nullptr;
    QWidget* main_menu_confirm_ = nullptr;
    QWidget* quit_confirm_ = nullptr;
    QWidget* save_confirm_ = nullptr;

    SaveMessage* save_message_ = nullptr;

    HowToPlayPopup* how_to_play_ = nullptr;
    StatisticsPopup* stats_popup_ = nullptr;
    LoadSavePopup* chooser_ = nullptr;
    AfterSave pending_after_save_ = AfterSave::stay;

    CardLibrary* card_library_ = nullptr;
    ShopPanel* shop_ = nullptr;
};

// Registers the town screen with the navigator.
void register_story_screen(Navigator& navigator, Globals& g);

}  // namespace kv
