// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/card_grid.h"

#include <algorithm>
#include <cmath>

#include <QLayout>
#include <QPainter>
#include <QScrollArea>

#include "ui/kit/card_view.h"
#include "ui/kit/style.h"
#include "ui/kit/theme.h"

namespace kv {

namespace detail {

// Lays cards out in rows of equal columns, as many as the width takes. The cards keep the
// shape of a card (their height follows their width), so the layout has a height for every
// width and a scroll area can follow it.
class CardFlow : public QLayout {
  public:
    explicit CardFlow(QWidget* parent) : QLayout(parent) {}
    ~CardFlow() override {
        while (QLayoutItem* item = CardFlow::takeAt(0)) {
            delete item;
        }
    }

    void addItem(QLayoutItem* item) override { items_.push_back(item); }
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int index) const override {
        return index >= 0 && index < count() ? items_[static_cast<std::size_t>(index)] : nullptr;
    }
    QLayoutItem* takeAt(int index) override {
        if (index < 0 || index >= count()) {
            return nullptr;
        }
        QLayoutItem* item = items_[static_cast<std::size_t>(index)];
        items_.erase(items_.begin() + index);
        invalidate();
        return item;
    }

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
    QSize minimumSize() const override {
        const QMargins m = contentsMargins();
        return QSize(m.left() + m.right() + kSmallestCard, m.top() + m.bottom());
    }
    QSize sizeHint() const override {
        const QMargins m = contentsMargins();
        const int columns = std::min(max_columns_, 4);
        const int width = m.left() + m.right() + columns * card_width_ + (columns - 1) * spacing_;
        return QSize(width, heightForWidth(width));
    }
    void setGeometry(const QRect& rect) override {
        QLayout::setGeometry(rect);
        arrange(rect, true);
    }

    void set_card_width(int pixels) {
        card_width_ = std::max(kSmallestCard, pixels);
        invalidate();
    }
    int card_width() const { return card_width_; }
    int gap() const { return spacing_; }
    void set_gap(int pixels) {
        spacing_ = std::max(0, pixels);
        invalidate();
    }
    void set_max_columns(int columns) {
        max_columns_ = std::max(1, columns);
        invalidate();
    }
    int columns_for(int width) const {
        const QMargins m = contentsMargins();
        const int room = width - m.left() - m.right();
        const int columns = (room + spacing_) / (card_width_ + spacing_);
        return std::clamp(columns, 1, max_columns_);
    }

  private:
    static constexpr int kSmallestCard = 60;

    // Places the shown cards (when `apply`) and gives the height they need.
    int arrange(const QRect& rect, bool apply) const {
        const QMargins m = contentsMargins();
        const QRect area = rect.marginsRemoved(m);
        const int columns = columns_for(rect.width());
        const int room = std::max(kSmallestCard, area.width());
        // Widen the cards to close the gap at the row's end, but not beyond a fifth more, so
        // a narrow list does not blow one card up.
        int width = (room - (columns - 1) * spacing_) / columns;
        width = std::max(std::min(width, card_width_ * 6 / 5), std::min(card_width_, room));
        width = std::min(width, room);
        const int height = static_cast<int>(std::lround(width * kCardAspect));
        const int block = columns * width + (columns - 1) * spacing_;
        const int left = area.left() + std::max(0, (area.width() - block) / 2);

        int shown = 0;
        for (QLayoutItem* item : items_) {
            if (item->isEmpty()) {
                continue;  // a hidden card takes no room
            }
            if (apply) {
                const int row = shown / columns;
                const int column = shown % columns;
                item->setGeometry(QRect(left + column * (width + spacing_),
                                        area.top() + row * (height + spacing_), width, height));
            }
            ++shown;
        }
        const int rows = (shown + columns - 1) / columns;
        const int content = rows == 0 ? 0 : rows * height + (rows - 1) * spacing_;
        return m.top() + m.bottom() + content;
    }

    std::vector<QLayoutItem*> items_;
    int card_width_ = 140;
    int spacing_ = 12;
    int max_columns_ = 1000;
};

}  // namespace detail

QScrollArea* scrolling_grid(CardGrid* grid, QWidget* parent, GridBackground background) {
    auto* scroll = new QScrollArea(parent);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(grid);
    scroll->viewport()->setAutoFillBackground(false);
    // The scroller fills the grid's background with the window colour, the well's.
    grid->setAutoFillBackground(background == GridBackground::Well);
    return scroll;
}

CardGrid::CardGrid(QWidget* parent) : QWidget(parent) {
    flow_ = new detail::CardFlow(this);
    flow_->setContentsMargins(12, 12, 12, 12);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

CardGrid::~CardGrid() = default;

void CardGrid::append(CardView* card) {
    if (card == nullptr) {
        return;
    }
    flow_->addWidget(card);
    cards_.push_back(card);
    update();  // the empty text goes
}

void CardGrid::remove(CardView* card) {
    const auto it = std::find(cards_.begin(), cards_.end(), card);
    if (it == cards_.end()) {
        return;
    }
    cards_.erase(it);
    flow_->removeWidget(card);
    card->hide();
    card->setParent(nullptr);
    update();
}

void CardGrid::clear() {
    std::vector<CardView*> old;
    old.swap(cards_);
    for (CardView* card : old) {
        flow_->removeWidget(card);
        delete card;
    }
    update();
}

void CardGrid::show_only(const std::vector<CardView*>& shown) {
    std::vector<CardView*> order = shown;
    for (CardView* card : cards_) {
        if (std::find(shown.begin(), shown.end(), card) == shown.end()) {
            order.push_back(card);
            card->hide();
        }
    }
    // The layout places its items in their order, so they are put back in the new one.
    for (CardView* card : cards_) {
        flow_->removeWidget(card);
    }
    cards_ = std::move(order);
    for (CardView* card : cards_) {
        flow_->addWidget(card);
    }
    for (CardView* card : shown) {
        card->show();
    }
    update();
}

std::vector<CardView*> CardGrid::shown_cards() const {
    std::vector<CardView*> shown;
    for (CardView* card : cards_) {
        if (!card->isHidden()) {
            shown.push_back(card);
        }
    }
    return shown;
}

void CardGrid::set_card_width(int pixels) {
    flow_->set_card_width(pixels);
}

int CardGrid::card_width() const {
    return flow_->card_width();
}

void CardGrid::set_spacing(int pixels) {
    flow_->set_gap(pixels);
    const int margin = std::max(4, pixels);
    flow_->setContentsMargins(margin, margin, margin, margin);
}

void CardGrid::set_max_columns(int columns) {
    flow_->set_max_columns(columns);
}

int CardGrid::column_count() const {
    return flow_->columns_for(width());
}

void CardGrid::set_empty_text(const QString& text) {
    empty_text_ = text;
    update();
}

void CardGrid::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (empty_text_.isEmpty() || !shown_cards().empty()) {
        return;
    }
    const int gap = std::max(6, flow_->gap());
    QPainter p(this);
    p.setPen(style::color(theme::text_muted));
    p.drawText(rect().adjusted(gap, gap * 3, -gap, 0), Qt::AlignHCenter | Qt::AlignTop,
               empty_text_);
}

}  // namespace kv
