// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/hp_bar.h"

#include <QPainter>

#include "ui/kit/panel_look.h"

namespace kv::detail {

void HpBar::show_points(int current, int maximum, const QColor& colour) {
    if (current == value() && maximum == this->maximum() && colour == colour_) {
        return;
    }
    // With updates off the bar's own repaint() does nothing; turned on again, they ask for
    // one repaint with the next frame.
    setUpdatesEnabled(false);
    setRange(0, maximum);
    setValue(current);
    colour_ = colour;
    setUpdatesEnabled(true);
}

void HpBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Round at both ends, however thick the window's size makes the bar.
    const qreal radius = height() / 2.0;
    p.setBrush(qcolor(theme::background));
    p.drawRoundedRect(QRectF(rect()), radius, radius);
    const qint64 span = static_cast<qint64>(maximum()) - minimum();
    if (span <= 0) {
        return;
    }
    const int filled = static_cast<int>(static_cast<qint64>(value() - minimum()) * width() / span);
    if (filled > 0) {
        p.setBrush(colour_);
        p.drawRoundedRect(QRectF(0, 0, filled, height()), radius, radius);
    }
}

}  // namespace kv::detail
