// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/frontend/portrait_button.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "ui/kit/pictures.h"
#include "ui/kit/style.h"

namespace kv {

PortraitButton::PortraitButton(const QString& text, const QString& picture, QWidget* parent)
    : HoverButton(parent), picture_(picture) {
    setText(text);
    setAccessibleName(text);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

void PortraitButton::set_foe(const FoeFacts& facts, const QString& caption) {
    foe_ = facts;
    caption_ = caption;
    setAccessibleDescription(foe_facts_spoken(facts) + QStringLiteral(". ") + caption);
    update();
}

QSize PortraitButton::sizeHint() const {
    return {180, 200};
}

QSize PortraitButton::minimumSizeHint() const {
    return {96, 110};
}

void PortraitButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // Hover lights the whole tile and rings it in gold; keyboard focus rings it in the focus
    // colour.
    const bool lit = isEnabled() && hovered();
    const bool focused = isEnabled() && hasFocus();
    const bool ringed = lit || focused;
    const qreal edge = std::max(2.0, height() / 90.0);
    const QRectF tile = QRectF(rect()).adjusted(edge, edge, -edge, -edge);
    const qreal radius = std::min(tile.width(), tile.height()) * 0.08;

    // The rim is filled as a ring rather than stroked: the same look at a fraction of the cost.
    const qreal rim = ringed ? edge * 1.6 : edge;
    const QRectF inner = tile.adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2);
    const qreal inner_radius = std::max(0.0, radius - rim / 2);
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addRoundedRect(tile.adjusted(-rim / 2, -rim / 2, rim / 2, rim / 2), radius + rim / 2,
                        radius + rim / 2);
    ring.addRoundedRect(inner, inner_radius, inner_radius);
    painter.fillPath(ring, focused ? style::color(theme::focus)
                           : lit   ? style::color(theme::accent)
                                   : style::color(theme::panel_border));

    QPainterPath shape;
    shape.addRoundedRect(inner, inner_radius, inner_radius);
    style::fill_tile(painter, shape, inner, style::tile_face(*this, lit));

    // The caption band along the bottom (for a foe, its facts and words under its name); the
    // picture fills what is left, keeping its shape.
    const qreal band = std::clamp(tile.height() * 0.2, 22.0, 90.0);
    const qreal facts_band = foe_ ? std::max(12.0, band * 0.5) : 0.0;
    const qreal words_band = foe_ && !caption_.isEmpty() ? std::max(24.0, band * 0.95) : 0.0;
    const QRectF caption(tile.left(), tile.bottom() - band - facts_band - words_band, tile.width(),
                         band);
    const qreal inset = tile.width() * 0.06;
    const QRectF art = QRectF(tile.left(), tile.top(), tile.width(), caption.top() - tile.top())
                           .adjusted(inset, inset, -inset, 0);
    const int side = static_cast<int>(std::min(art.width(), art.height()));
    const QPixmap pixmap =
        scaled_picture(picture_, QSize(side, side), painter.device()->devicePixelRatioF());
    if (!pixmap.isNull()) {
        const QSizeF shown = pixmap.deviceIndependentSize();
        const QPointF at(art.center().x() - shown.width() / 2,
                         art.center().y() - shown.height() / 2);
        painter.setOpacity(isEnabled() ? 1.0 : 0.35);
        painter.drawPixmap(at, pixmap);
        painter.setOpacity(1.0);
    }

    QFont font = style::scaled_font(1, 1, true);
    font.setPixelSize(std::max(11, static_cast<int>(band * 0.42)));
    painter.setFont(font);
    painter.setPen(isEnabled() ? (lit ? style::color(theme::accent) : style::color(theme::text))
                               : style::color(theme::text_muted));
    painter.drawText(caption.adjusted(4, 0, -4, -band * 0.1), Qt::AlignCenter,
                     painter.fontMetrics().elidedText(text(), Qt::ElideRight,
                                                      static_cast<int>(caption.width() - 8)));
    if (!foe_) {
        return;
    }
    QFont small = style::scaled_font(1, 1, true);
    small.setPixelSize(std::max(10, static_cast<int>(facts_band * 0.7)));
    painter.setFont(small);
    painter.setPen(isEnabled() ? style::color(theme::text) : style::color(theme::text_muted));
    const QRectF facts(tile.left() + 4, caption.bottom() - band * 0.1, tile.width() - 8,
                       facts_band);
    painter.drawText(facts, Qt::AlignCenter,
                     painter.fontMetrics().elidedText(foe_stats_text(*foe_), Qt::ElideRight,
                                                      static_cast<int>(facts.width())));
    if (words_band > 0) {
        small.setBold(false);
        painter.setFont(small);
        painter.setPen(style::color(theme::text_muted));
        // Two lines at most; the second ends in an ellipsis when the words go on.
        const QRectF words(tile.left() + 6, facts.bottom(), tile.width() - 12, words_band);
        const QFontMetrics metrics = painter.fontMetrics();
        const int room = static_cast<int>(words.width());
        QString first;
        QString rest = caption_;
        for (const QString& word : caption_.split(QLatin1Char(' '))) {
            const QString longer = first.isEmpty() ? word : first + QLatin1Char(' ') + word;
            if (metrics.horizontalAdvance(longer) > room && !first.isEmpty()) {
                break;
            }
            first = longer;
        }
        rest = caption_.mid(first.size()).trimmed();
        const qreal line = words.height() / 2;
        painter.drawText(QRectF(words.left(), words.top(), words.width(), line), Qt::AlignCenter,
                         metrics.elidedText(first, Qt::ElideRight, room));
        if (!rest.isEmpty()) {
            painter.drawText(QRectF(words.left(), words.top() + line, words.width(), line),
                             Qt::AlignCenter, metrics.elidedText(rest, Qt::ElideRight, room));
        }
    }
    if (foe_->difficulty) {
        const qreal mark_h = std::clamp(tile.height() * 0.09, 14.0, 40.0);
        paint_difficulty_mark(painter, tile.right() - edge * 3, tile.top() + edge * 3, mark_h,
                              *foe_->difficulty);
    }
}

}  // namespace kv
