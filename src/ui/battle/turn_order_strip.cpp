// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/battle/turn_order_strip.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "rules/battle/turn_order.h"
#include "rules/core/character.h"
#include "ui/kit/panel_look.h"
#include "ui/kit/theme.h"
#include "ui/kit/translations.h"

namespace kv {

namespace {

using detail::qcolor;

// The room around a chip's text, and between chips, as parts of the text's height.
constexpr qreal kPad = 0.45;
constexpr qreal kGap = 0.7;

}  // namespace

TurnOrderStrip::TurnOrderStrip(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TurnOrder"));
    caption_ = tr("Turn order");
    setAccessibleName(caption_);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
}

void TurnOrderStrip::show_order(const Globals& g) {
    std::vector<Shown> now;
    for (const TurnOrderPlace& place : turn_order_places(g)) {
        now.push_back(
            {shown_name(g, *place.character), place.character->speed, place.acting, place.fallen});
    }
    const bool same = now.size() == shown_.size() &&
                      std::equal(now.begin(), now.end(), shown_.begin(), [](auto& a, auto& b) {
                          return a.name == b.name && a.speed == b.speed && a.acting == b.acting &&
                                 a.fallen == b.fallen;
                      });
    if (same) {
        return;
    }
    shown_ = std::move(now);
    // Read out as a line: "Turn order: Blue Mage, speed 9, acting now; Red Mage, ..."
    QStringList spoken;
    for (const Shown& each : shown_) {
        QString one = tr("%1, speed %2").arg(each.name).arg(each.speed);
        if (each.acting) {
            one += tr(", acting now");
        }
        if (each.fallen) {
            one += tr(", fallen");
        }
        spoken << one;
    }
    const QString line = caption_ + QStringLiteral(": ") + spoken.join(QStringLiteral("; "));
    setAccessibleDescription(line);
    setToolTip(
        tr("Who moves next: everyone by speed, the fastest first. Fallen characters "
           "are skipped."));
    update();
}

QSize TurnOrderStrip::sizeHint() const {
    const QFontMetricsF metrics(font());
    return {static_cast<int>(metrics.height() * 20),
            static_cast<int>(std::ceil(metrics.height() * (1 + 2 * kPad))) + 2};
}

QSize TurnOrderStrip::minimumSizeHint() const {
    return {0, sizeHint().height()};
}

void TurnOrderStrip::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

void TurnOrderStrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QFontMetricsF metrics(font());
    const qreal text_h = metrics.height();
    const qreal chip_h = std::min<qreal>(height() - 2, text_h * (1 + 2 * kPad));
    const qreal top = (height() - chip_h) / 2;

    QFont caption_font = font();
    p.setFont(caption_font);
    p.setPen(qcolor(theme::text_muted));
    const qreal caption_w = metrics.horizontalAdvance(caption_) + text_h * 0.6;
    p.drawText(QRectF(0, 0, caption_w, height()), Qt::AlignLeft | Qt::AlignVCenter, caption_);
    if (shown_.empty()) {
        return;
    }

    const qreal gap = text_h * kGap;
    const qreal room = width() - caption_w - gap * static_cast<qreal>(shown_.size() - 1);
    const qreal chip_w = std::max<qreal>(text_h, room / static_cast<qreal>(shown_.size()));
    qreal x = caption_w;
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        const Shown& each = shown_[i];
        const QRectF chip(x + 0.5, top + 0.5, chip_w - 1, chip_h - 1);
        const qreal radius = chip.height() / 2;
        if (each.acting) {
            p.setPen(QPen(qcolor(theme::accent), 2));
            p.setBrush(qcolor(theme::accent, 50));
        } else {
            p.setPen(QPen(qcolor(theme::panel_border), 1));
            p.setBrush(qcolor(theme::panel));
        }
        p.drawRoundedRect(chip, radius, radius);

        // The name, and the speed after it; a name too long for its chip is cut short.
        const QString speed = QStringLiteral(" \u00b7 %1").arg(each.speed);
        const qreal inner = chip.width() - radius;
        const qreal speed_w = metrics.horizontalAdvance(speed);
        const QString name =
            metrics.elidedText(each.name, Qt::ElideRight, std::max<qreal>(0, inner - speed_w));
        const QString text = name + speed;
        const QColor ink = each.fallen   ? qcolor(theme::text_muted)
                           : each.acting ? qcolor(theme::accent)
                                         : qcolor(theme::text);
        p.setPen(ink);
        p.drawText(chip, Qt::AlignCenter, text);
        if (each.fallen) {
            // Crossed out, in the danger colour and thick enough to see without it.
            const qreal w = std::min(inner, metrics.horizontalAdvance(text));
            const qreal mid = chip.center().y();
            p.setPen(QPen(qcolor(theme::danger), std::max<qreal>(2, text_h / 8)));
            p.drawLine(QPointF(chip.center().x() - w / 2 - 2, mid),
                       QPointF(chip.center().x() + w / 2 + 2, mid));
        }
        x += chip_w;
        if (i + 1 < shown_.size()) {
            p.setPen(qcolor(theme::text_muted));
            p.drawText(QRectF(x, 0, gap, height()), Qt::AlignCenter, QStringLiteral("\u203a"));
            x += gap;
        }
    }
}

}  // namespace kv
