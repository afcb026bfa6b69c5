// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include <QString>
#include <QWidget>

class QScrollArea;

namespace kv {

class CardView;

namespace detail {
class CardFlow;
}  // namespace detail

// Cards in rows of equal columns, as many as the grid's width takes, centred and widened a
// little to fill the width, never overlapping. Hidden cards take no room; the shown ones keep
// their order. The grid owns its cards. With no card on show it can say why in a muted line.
class CardGrid : public QWidget {
    Q_OBJECT

  public:
    explicit CardGrid(QWidget* parent = nullptr);
    ~CardGrid() override;

    // Puts the card at the end and takes it over.
    void append(CardView* card);
    // Gives the card up without deleting it; the caller takes it over.
    void remove(CardView* card);
    // Deletes every card.
    void clear();
    // Shows exactly `shown`, in that order, and hides the grid's other cards, which it keeps
    // for later. A card not yet in the grid is taken over.
    void show_only(const std::vector<CardView*>& shown);

    const std::vector<CardView*>& cards() const { return cards_; }
    int count() const { return static_cast<int>(cards_.size()); }
    // The cards not hidden, in order.
    std::vector<CardView*> shown_cards() const;

    // The width a card is given; the grid fits as many columns of it as the width allows and
    // widens the cards a little to fill the row.
    void set_card_width(int pixels);
    int card_width() const;
    void set_spacing(int pixels);
    // 1 makes a list: one card under the other.
    void set_max_columns(int columns);
    // Columns at the grid's current width.
    int column_count() const;

    // The line written across the top of the grid while no card is on show; empty for none.
    void set_empty_text(const QString& text);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    detail::CardFlow* flow_ = nullptr;
    std::vector<CardView*> cards_;
    QString empty_text_;
};

// A grid in a vertical scroller without a frame. The scroller is see-through; the grid either
// lies in a darker well or lets what is behind it show between the cards.
enum class GridBackground { Well, SeeThrough };
QScrollArea* scrolling_grid(CardGrid* grid, QWidget* parent, GridBackground background);

}  // namespace kv
