// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/story/ladder_button.h"

#include <algorithm>

#include <QPainter>
#include <QPainterPath>

#include "ui/kit/pictures.h"
#include "ui/kit/style.h"

namespace kv {

namespace {

using style::px;

constexpr int kLadderButtonMinHeight = 75;

QString standing_caption(LadderStanding standing) {
    switch (standing) {
        case LadderStanding::beaten:
            return LadderButton::tr("Beaten \u2013 fight again");
        case LadderStanding::next:
            return LadderButton::tr("Next foe");
        case LadderStanding::locked:
            return LadderButton::tr("Locked");
    }
    return {};
}

}  // namespace

LadderButton::LadderButton(const QString& enemy, const QString& name, const QString& picture,
                           const QString& description, int ladder_index, LadderStanding standing,
                           QWidget* parent)
    : HoverButton(parent),
      picture_(picture),
      description_(description),
      ladder_index_(ladder_index),
      standing_(standing) {
    setText(name);
    setObjectName(enemy);
    setToolTip(description);
    setAccessibleName(tr("%1, %2").arg(name, standing_caption(standing)));
    setAccessibleDescription(description);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumHeight(kLadderButtonMinHeight);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

void LadderButton::set_scale(double scale) {
    scale_ = scale;
    setMinimumHeight(std::max(kLadderButtonMinHeight, px(kLadderButtonMinHeight * scale)));
    updateGeometry();
    update();
}

void LadderButton::set_odds_text(const QString& text) {
    if (text == odds_text_) {
        return;
    }
    odds_text_ = text;
    setAccessibleDescription(text.isEmpty() ? description_
                                            : text + QStringLiteral(". ") + description_);
    update();
}

QSize LadderButton::sizeHint() const {
    return {px(360 * scale_), px(110 * scale_)};
}

QSize LadderButton::minimumSizeHint() const {
    return {px(200 * scale_),
            std::max(kLadderButtonMinHeight, px(kLadderButtonMinHeight * scale_))};
}

void LadderButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const bool lit = isEnabled() && hovered();
    const bool next = standing_ == LadderStanding::next;
    const qreal edge = std::max(2.0, 2.0 * scale_);
    const QRectF tile = QRectF(rect()).adjusted(edge, edge, -edge, -edge);
    const qreal radius = std::min(14 * scale_, tile.height() * 0.2);

    QPainterPath shape;
    shape.addRoundedRect(tile, radius, radius);
    style::fill_tile(painter, shape, tile, style::tile_face(*this, lit));

    // The picture fills a square at the left, on a soft glow for the foe to beat next.
    const qreal inset = std::max(4.0, tile.height() * 0.06);
    const qreal side = tile.height() - 2 * inset;
    const QRectF art(tile.left() + inset, tile.top() + inset, side, side);
    if (next && isEnabled()) {
        QRadialGradient glow(art.center(), side * 0.6);
        QColor warm = style::color(theme::accent);
        warm.setAlpha(80);
        glow.setColorAt(0.0, warm);
        warm.setAlpha(0);
        glow.setColorAt(1.0, warm);
        painter.fillRect(art, glow);
    }
    const QPixmap pixmap =
        scaled_picture(picture_, art.size().toSize(), painter.device()->devicePixelRatioF());
    if (!pixmap.isNull()) {
        const QSizeF shown = pixmap.deviceIndependentSize();
        painter.setOpacity(isEnabled() ? 1.0 : 0.3);
        painter.drawPixmap(
            QPointF(art.center().x() - shown.width() / 2, art.center().y() - shown.height() / 2),
            pixmap);
        painter.setOpacity(1.0);
    }

    if (standing_ == LadderStanding::locked) {
        // A padlock over the dimmed picture.
        const qreal lock = std::min(side * 0.42, 46.0 * scale_);
        const QRectF body(art.center().x() - lock / 2, art.center().y() - lock * 0.1, lock,
                          lock * 0.62);
        QPen shackle(style::color(theme::text_muted), std::max(2.0, lock * 0.12));
        painter.setPen(shackle);
        painter.setBrush(Qt::NoBrush);
        const QRectF loop(body.left() + lock * 0.2, body.top() - lock * 0.42, lock * 0.6,
                          lock * 0.84);
        painter.drawArc(loop, 0, 180 * 16);
        painter.setPen(Qt::NoPen);
        painter.setBrush(style::color(theme::text_muted));
        painter.drawRoundedRect(body, lock * 0.1, lock * 0.1);
        painter.setBrush(style::color(theme::background));
        painter.drawEllipse(QPointF(body.center().x(), body.center().y() - lock * 0.04),
                            lock * 0.08, lock * 0.08);
    }

    // The rung's number in a small gold disc over the picture's corner.
    const qreal disc = std::clamp(tile.height() * 0.28, 18.0, 34.0 * scale_);
    const QRectF badge(art.left(), art.top(), disc, disc);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isEnabled() ? style::color(theme::accent) : style::color(theme::disabled));
    painter.drawEllipse(badge);
    QFont number_font = style::scaled_font(1, 1, true);
    number_font.setPixelSize(std::max(9, px(disc * 0.55)));
    painter.setFont(number_font);
    painter.setPen(style::color(theme::ink));
    painter.drawText(badge, Qt::AlignCenter, QString::number(ladder_index_ + 1));

    // The words to the right of the picture.
    const qreal gap = 14 * scale_;
    QRectF words(art.right() + gap, tile.top() + inset, tile.right() - art.right() - 2 * gap,
                 tile.height() - 2 * inset);
    QFont name_font = style::scaled_font(1, 1, true);
    name_font.setFamily(QStringLiteral("DejaVu Serif"));
    name_font.setPixelSize(std::max(12, std::min(px(26 * scale_), px(tile.height() * 0.24))));
    QFont small_font = style::scaled_font(1, 1, !isEnabled() || next);
    small_font.setPixelSize(std::max(10, std::min(px(15 * scale_), px(tile.height() * 0.16))));

    const QFontMetricsF name_metrics(name_font);
    const QFontMetricsF small_metrics(small_font);
    const qreal lines = name_metrics.height() + small_metrics.height() * 1.3;
    const bool room_for_description = words.height() > lines + small_metrics.height() * 2.6;
    const qreal block = room_for_description ? lines + small_metrics.height() * 2.6 : lines;
    qreal y = words.top() + std::max(0.0, (words.height() - block) / 2);

    painter.setFont(name_font);
    painter.setPen(isEnabled() ? (lit ? style::color(theme::accent) : style::color(theme::text))
                               : style::color(theme::text_muted));
    painter.drawText(QRectF(words.left(), y, words.width(), name_metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     name_metrics.elidedText(text(), Qt::ElideRight, words.width()));
    y += name_metrics.height();

    painter.setFont(small_font);
    QColor standing_color = style::color(theme::text_muted);
    if (standing_ == LadderStanding::next) {
        standing_color = style::color(theme::accent);
    } else if (standing_ == LadderStanding::beaten) {
        standing_color = style::color(theme::success);
    }
    QString standing = standing_caption(standing_);
    if (standing_ == LadderStanding::locked) {
        standing = tr("%1: beat the foe above").arg(standing);
    }
    if (!odds_text_.isEmpty()) {
        standing += QStringLiteral("  \u00b7  ") + odds_text_;
    }
    painter.setPen(standing_color);
    painter.drawText(QRectF(words.left(), y + small_metrics.height() * 0.15, words.width(),
                            small_metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     small_metrics.elidedText(standing, Qt::ElideRight, words.width()));
    y += small_metrics.height() * 1.3;

    if (room_for_description && isEnabled()) {
        QFont description_font = small_font;
        description_font.setBold(false);
        painter.setFont(description_font);
        painter.setPen(style::color(theme::text_muted));
        painter.drawText(QRectF(words.left(), y + small_metrics.height() * 0.3, words.width(),
                                small_metrics.height() * 2.3),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, description_);
    }

    QPen rim(
        lit ? style::color(theme::accent)
            : (next ? style::color(theme::accent).darker(140) : style::color(theme::panel_border)),
        lit ? edge * 1.6 : edge);
    if (!isEnabled()) {
        rim.setColor(style::color(theme::disabled));
        rim.setStyle(Qt::DashLine);
    }
    painter.setPen(rim);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
    if (hasFocus()) {
        style::paint_focus_ring(painter, tile, radius);
    }
}

}  // namespace kv
