// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "ui/kit/popup_card.h"

class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace kv {

class HelpPageView;

// The help pages popup. It lies above everything its holder shows, dims it, and keeps mouse
// clicks from reaching it (a PopupCard); the holder only shows it. Created hidden on the first
// page, and it keeps the page it showed last between showings. The pages' views are made when it is
// first shown, so a screen that never shows its help pays only for the frame and the titles.
class HowToPlayPopup : public PopupCard {
    Q_OBJECT

  public:
    explicit HowToPlayPopup(QWidget* holder);

    // Shows the popup above the holder's other children, on the page it showed last.
    void show_popup();

    int page_count() const;
    int current_page() const;
    // Selects a page as a click on its title does.
    void select_page(int index);

    QPushButton* previous_button() const { return previous_; }
    QPushButton* next_button() const { return next_; }
    QPushButton* close_button() const { return close_; }
    QListWidget* page_titles() const { return titles_; }

    // Previous off on the first page, Next off on the last, both on elsewhere.
    void check_which_buttons_should_be_active();

    void on_previous_pressed();
    void on_next_pressed();
    void on_close_pressed();

  private:
    // The card is taller than its contents ask for: a share of the holder's height.
    void place_card();
    // The page views, made on the first showing; until then only the titles exist.
    void make_pages();
    // Sets the pages' type and text for the current scale; nothing before they are made.
    void fill_pages();

    QLabel* logo_ = nullptr;
    QLabel* page_number_ = nullptr;
    QListWidget* titles_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    std::vector<HelpPageView*> views_;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* close_ = nullptr;
    // The scale the pages were last filled for.
    double filled_scale_ = 0.0;
};

}  // namespace kv
