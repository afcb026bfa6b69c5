// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>
#include <vector>

#include <QColor>
#include <QString>
#include <QWidget>

#include "rules/core/card.h"
#include "rules/library/card_filters.h"
#include "ui/kit/card_grid.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QTabWidget;

namespace kv {

class CardFilterPanel;
class Character;
class DeckEditorPanel;
class ElidedLabel;
class Globals;
class HowToPlayPopup;
class LibraryBackdrop;

// The card library (element `CardLibrary`): a full-window panel that shows either the five
// piles of one character on tabbed pages, or every card of the catalogue with type and colour
// filters. From a mage's pile pages, outside a battle, its Edit Deck button opens the deck
// editor inside it. The holder slides it in and out and attaches its closing to back_button;
// the library never closes itself.
class CardLibrary : public QWidget {
    Q_OBJECT

  public:
    // The pile pages, in tab order.
    enum Page { main_deck = 0, sideboard = 1, in_hand = 2, draw_pile = 3, discard_pile = 4 };
    static constexpr int kPageCount = 5;
    // "Main Deck", "Sideboard", "In Hand", "Draw Pile", "Discard Pile".
    static QString page_title(int page);
    // "deck", "sideboard", "hand", "draw", "discard": the pile name that selects a page.
    static QString page_pile_name(int page);
    // The page a pile name selects, or -1.
    static int page_for_pile(const QString& pile_name);
    // The background tint for a mage colour; any other value gives the plain table colour.
    static QColor tint_for(const std::string& mage_color);

    explicit CardLibrary(Globals& g, QWidget* parent = nullptr);
    ~CardLibrary() override;

    // Shows the character's piles, opened at the page `button_name` selects ("deck",
    // "sideboard", "hand", "draw", "discard"; another name keeps the page shown last). The
    // pages are a picture taken now: they do not follow later changes of the piles. The
    // character must outlive the library or its next setup.
    void setup_grid_with_character(Character& character, const QString& button_name);
    // Lets go of the character shown, which is about to go away: the piles empty, the deck
    // editor closes and Edit Deck is disabled until the next character.
    void forget_character();
    // Shows the all-cards view with these card ids, in this order, every filter on.
    void setup_grid_no_character(const std::vector<std::string>& cards);
    // The same with every catalogue card, in catalogue order.
    void setup_all_cards();
    // Refills the five pile pages from the current character.
    void add_cards_to_chardecks();

    Character* current_character() const { return current_character_; }

    QPushButton* back_button() const { return back_; }
    QPushButton* editdeck_button() const { return edit_deck_; }
    QPushButton* help_button() const { return help_; }
    QWidget* button_row() const { return buttons_; }
    QString title_text() const;
    QColor background_tint() const { return tint_; }

    // The pile pages (`CharDecks`), the all-cards view (`AllCards`) and the deck editor
    // (`EditDeck`); exactly one is shown.
    QTabWidget* char_decks() const { return char_decks_; }
    int current_page() const;
    CardGrid* page_grid(int page) const { return page_grids_.at(static_cast<std::size_t>(page)); }
    QWidget* all_cards_view() const { return all_cards_; }
    CardGrid* all_cards_grid() const { return all_grid_; }
    DeckEditorPanel* deck_editor() const { return editor_; }
    // The help pages popup, made on the first press of Help.
    HowToPlayPopup* help_popup() const { return help_popup_; }

    // The filters and their toggles.
    const CardFilters& filters() const;
    CardFilterPanel* filter_panel() const { return filter_panel_; }
    QPushButton* type_toggle(const QString& key) const;
    QPushButton* color_toggle(const QString& key) const;
    QPushButton* all_button(FilterGroup group) const;
    QPushButton* none_button(FilterGroup group) const;

    // What the controls run.
    void on_card_types_toggled(const QString& key, bool on);
    void on_color_filter_toggled(const QString& key, bool on);
    // All presses every toggle of its group, None releases every one; each toggle that
    // changes reports its new state.
    void on_card_types_all_pressed();
    void on_card_types_none_pressed();
    void on_color_all_pressed();
    void on_color_none_pressed();
    void update_allcards_with_filter();
    // Builds the deck editor from the current character's piles and shows it. Does nothing in
    // a battle or before a character is shown.
    void on_edit_deck_pressed();
    void on_help_pressed();

  signals:
    // The Back button was pressed: the holder closes the panel.
    void back_pressed();
    // The deck editor is opening on this character.
    void edit_deck_pressed(kv::Character* character);
    // The deck editor saved: the story record and the character's piles hold the new deck.
    void deck_saved(kv::Character* character);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void build();
    QWidget* build_all_cards();
    void show_pile_pages();
    // The title, with `name` (typed by a player) the part cut when the title is too long.
    void set_title(const QString& text, const QString& name = {}, const QString& after = {});
    void set_tint(const QColor& tint);
    void scale_with_window();
    void update_page_notes();

    Globals& g_;
    Character* current_character_ = nullptr;
    QColor tint_;

    LibraryBackdrop* backdrop_ = nullptr;
    ElidedLabel* title_ = nullptr;
    QWidget* buttons_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* edit_deck_ = nullptr;
    QPushButton* help_ = nullptr;

    QTabWidget* char_decks_ = nullptr;
    std::array<CardGrid*, kPageCount> page_grids_{};
    std::array<QLabel*, kPageCount> page_notes_{};
    std::array<QScrollArea*, kPageCount> page_scrolls_{};

    QWidget* all_cards_ = nullptr;
    CardFilterPanel* filter_panel_ = nullptr;
    QLabel* shown_note_ = nullptr;
    CardGrid* all_grid_ = nullptr;

    DeckEditorPanel* editor_ = nullptr;
    HowToPlayPopup* help_popup_ = nullptr;  // a child, made on the first Help
};

}  // namespace kv
