// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/story/ladder_track.h"

#include <algorithm>

#include <QPainter>

#include "ui/kit/style.h"

namespace kv {

LadderTrack::LadderTrack(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumHeight(18);
}

void LadderTrack::set_progress(int beaten, int rungs) {
    beaten_ = beaten;
    rungs_ = rungs;
    update();
}

void LadderTrack::paintEvent(QPaintEvent*) {
    if (rungs_ <= 0) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal step = width() / static_cast<qreal>(rungs_);
    const qreal radius = std::min(step * 0.32, height() * 0.42);
    const qreal y = height() / 2.0;
    painter.setPen(QPen(style::color(theme::panel_border), radius * 0.5));
    painter.drawLine(QPointF(step / 2, y), QPointF(width() - step / 2, y));
    for (int i = 0; i < rungs_; ++i) {
        const QPointF centre(step * (i + 0.5), y);
        if (i < beaten_) {
            painter.setPen(QPen(style::color(theme::accent).darker(140), 1.5));
            painter.setBrush(style::color(theme::accent));
        } else if (i == beaten_) {
            painter.setPen(QPen(style::color(theme::accent), radius * 0.35));
            painter.setBrush(style::color(theme::panel));
        } else {
            painter.setPen(QPen(style::color(theme::panel_border), 1.5));
            painter.setBrush(style::color(theme::disabled));
        }
        painter.drawEllipse(centre, radius, radius);
    }
}

}  // namespace kv
