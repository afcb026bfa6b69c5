// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include <QWidget>

#include "rules/library/deck_editor.h"

class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QTimer;

namespace kv {

class Card;
class CardGrid;
class CardView;
class Character;
class DisplayCard;
class Globals;
class Scaler;

// The deck editor (element `EditDeck`) inside the card library: the mage's deck as a grid and
// its sideboard as a list beside it, the two move buttons between them, the counts, the
// warning while the deck is too small, and Save and Cancel. Pressing a card selects it (light
// green, no longer pressable); a move sends the selected card to the end of the other side.
// The rules live in DeckEditor; this panel shows them and runs them from its buttons.
class DeckEditorPanel : public QWidget {
    Q_OBJECT

  public:
    explicit DeckEditorPanel(Globals& g, QWidget* parent = nullptr);
    ~DeckEditorPanel() override;

    // Builds the editor anew from the character's deck and sideboard piles, nothing selected,
    // both move buttons off and the warning hidden. The counts follow after a short pause
    // (timings::kDeckEditorFirstCountMs). The character must outlive the editor's session.
    void open(Character& character);
    Character* character() const { return character_; }
    // Ends the session without a change and lets go of the character, which is going away.
    void forget_character();
    const DeckEditor& editor() const { return editor_; }

    // What a card press runs: selects that card, releasing the one selected before.
    void select_card(int handle);
    void unselect_selected_card();
    // The selected card's view, or nullptr.
    CardView* selected_card() const;
    // The view of a card of the editor by its handle (see DeckEditor), or nullptr.
    CardView* card_view(int handle) const;

    // The buttons' handlers.
    void on_move_to_deck_pressed();
    void on_move_to_sideboard_pressed();
    void on_save_pressed();
    void on_cancel_pressed();
    // The counts, then the save rule: Save and the warning.
    void update_editdeck_labels();

    // Type and card sizes follow the scaler's window (the holder's).
    void scale_with(Scaler& scaler);

    CardGrid* deck_grid() const { return deck_grid_; }
    CardGrid* sideboard_list() const { return sideboard_list_; }
    QLabel* deck_count() const { return deck_count_; }
    QLabel* sideboard_count() const { return sideboard_count_; }
    QLabel* warning() const { return warning_; }
    QPushButton* move_to_deck_button() const { return move_to_deck_; }
    QPushButton* move_to_sideboard_button() const { return move_to_sideboard_; }
    QPushButton* save_button() const { return save_; }
    QPushButton* cancel_button() const { return cancel_; }
    // The pause before the first counts of a session.
    const QTimer* first_count_timer() const { return first_count_; }

  signals:
    // The record and the character's piles hold the edited deck; the editor has closed.
    void saved(kv::Character* character);
    // Closed without a change.
    void cancelled();

  private:
    void clear();
    void move_selected(bool to_deck);
    void show_selection(int handle, bool selected);
    void sync_move_buttons();

    Globals& g_;
    DeckEditor editor_;
    Character* character_ = nullptr;
    std::vector<DisplayCard*> views_;  // by handle

    QFrame* deck_side_ = nullptr;
    QFrame* sideboard_side_ = nullptr;
    QLabel* deck_count_ = nullptr;
    QLabel* sideboard_count_ = nullptr;
    QLabel* deck_hint_ = nullptr;
    QLabel* sideboard_hint_ = nullptr;
    QLabel* warning_ = nullptr;
    CardGrid* deck_grid_ = nullptr;
    CardGrid* sideboard_list_ = nullptr;
    QScrollArea* sideboard_scroll_ = nullptr;
    QPushButton* move_to_deck_ = nullptr;
    QPushButton* move_to_sideboard_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QTimer* first_count_ = nullptr;
};

}  // namespace kv
