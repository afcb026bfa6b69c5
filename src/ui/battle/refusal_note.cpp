// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/battle/refusal_note.h"

#include <algorithm>

#include <QAccessible>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include "rules/core/card.h"
#include "ui/kit/card_view.h"
#include "ui/kit/style.h"
#include "ui/kit/theme.h"
#include "ui/kit/translations.h"

namespace kv {

namespace {

// Long enough to read the reason twice.
constexpr int kShownMs = 3000;
constexpr int kArrow = 7;  // the tip that points down at the card

}  // namespace

RefusalNote::RefusalNote(QWidget* holder) : QLabel(holder) {
    setObjectName(QStringLiteral("RefusalNote"));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setContentsMargins(12, 7, 12, 7 + kArrow);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, style::color(theme::text));
    setPalette(colours);
    hide();
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    timer_->setInterval(kShownMs);
    connect(timer_, &QTimer::timeout, this, &RefusalNote::dismiss);
}

void RefusalNote::tell(const CardView& card) {
    const QString reason = card.refusal_text();
    if (reason.isEmpty() || parentWidget() == nullptr) {
        return;
    }
    const QString text = tr("%1 — %2").arg(card_name(card.card()), reason);
    setText(text);
    setAccessibleName(text);
    QWidget* holder = parentWidget();
    const int margin = 8;
    const int width = std::min(std::max(card.width() * 2, 220), holder->width() - 2 * margin);
    const int height = heightForWidth(width);
    const QPoint top_centre = card.mapTo(holder, QPoint(card.width() / 2, 0));
    const int x = std::clamp(top_centre.x() - width / 2, margin, holder->width() - width - margin);
    const int y =
        std::clamp(top_centre.y() - height + 4, margin, holder->height() - height - margin);
    setGeometry(x, y, width, height);
    setProperty("arrow_x", top_centre.x() - x);
    raise();
    show();
    timer_->start();
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void RefusalNote::dismiss() {
    timer_->stop();
    hide();
}

void RefusalNote::paintEvent(QPaintEvent* event) {
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF bubble = QRectF(rect()).adjusted(1, 1, -1, -1 - kArrow);
        const qreal tip =
            std::clamp(property("arrow_x").toReal(), bubble.left() + 14, bubble.right() - 14);
        QPainterPath shape;
        shape.addRoundedRect(bubble, 8, 8);
        QPainterPath arrow;
        arrow.moveTo(tip - kArrow, bubble.bottom() - 1);
        arrow.lineTo(tip, bubble.bottom() + kArrow);
        arrow.lineTo(tip + kArrow, bubble.bottom() - 1);
        arrow.closeSubpath();
        shape = shape.united(arrow);
        p.setPen(QPen(style::color(theme::danger), 1.6));
        p.setBrush(style::color(theme::Rgba{theme::ink.r, theme::ink.g, theme::ink.b, 240}));
        p.drawPath(shape);
    }
    QLabel::paintEvent(event);
}

}  // namespace kv
