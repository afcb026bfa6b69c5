#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include <QPainter>
#include <QResizeEvent>
#include <QString>
#include <QWidget>

#include "ui/kit/card_view.h"
#include "ui/kit/style.h"

namespace kv {

namespace detail {

// A card's height over its width.
constexpr qreal kCardAspect = 196.0 / 140.0;

// Cards in rows as wide as the grid allows, placed by hand: a rebuild only moves the views it
// is given and lays out nothing else. Inside a scroll area it asks for the height its rows
// need.
class ShopCardGrid : public QWidget {
  public:
    ShopCardGrid(QString empty_text, QWidget* parent)
        : QWidget(parent), empty_text_(std::move(empty_text)) {
        setObjectName(QStringLiteral("ShopCardGrid"));
    }

    const std::vector<CardView*>& views() const { return views_; }

    void set_views(std::vector<CardView*> views) {
        views_ = std::move(views);
        for (CardView* view : views_) {
            view->setParent(this);
            view->show();
        }
        relayout();
        update();
    }

    void set_card_width(int width) {
        if (width != card_width_) {
            card_width_ = width;
            relayout();
        }
    }

    QSize sizeHint() const override { return QSize(card_width_ * 5, card_height() * 2); }
    QSize minimumSizeHint() const override { return QSize(card_width_ + 2 * gap(), 0); }

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        if (event->oldSize().width() != event->size().width()) {
            relayout();
        }
    }

    void paintEvent(QPaintEvent*) override {
        if (!views_.empty() || empty_text_.isEmpty()) {
            return;
        }
        QPainter p(this);
        p.setPen(style::color(theme::text_muted));
        p.drawText(rect().adjusted(gap(), gap() * 3, -gap(), 0), Qt::AlignHCenter | Qt::AlignTop,
                   empty_text_);
    }

  private:
    int gap() const { return std::max(6, card_width_ / 10); }
    int card_height() const { return static_cast<int>(std::lround(card_width_ * kCardAspect)); }

    void relayout() {
        const int spacing = gap();
        const int column_width = card_width_ + spacing;
        const int columns = std::max(1, (width() - spacing) / column_width);
        // The row is centred: what is left over goes to both sides.
        const int used = columns * column_width - spacing;
        const int left = std::max(0, (width() - used) / 2);
        const int row_height = card_height() + spacing;
        for (std::size_t i = 0; i < views_.size(); ++i) {
            const int column = static_cast<int>(i) % columns;
            const int row = static_cast<int>(i) / columns;
            views_[i]->setGeometry(left + column * column_width, spacing + row * row_height,
                                   card_width_, card_height());
        }
        const int rows = (static_cast<int>(views_.size()) + columns - 1) / columns;
        setMinimumHeight(spacing + rows * row_height);
    }

    QString empty_text_;
    std::vector<CardView*> views_;
    int card_width_ = 124;
};

}  // namespace detail

}  // namespace kv
