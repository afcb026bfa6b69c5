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

    // The caption band along the bottom; the picture fills what is left, keeping its shape.
    const qreal band = std::clamp(tile.height() * 0.2, 22.0, 90.0);
    const QRectF caption(tile.left(), tile.bottom() - band, tile.width(), band);
    const qreal inset = tile.width() * 0.06;
    const QRectF art = QRectF(tile.left(), tile.top(), tile.width(), tile.height() - band)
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
}

}  // namespace kv
