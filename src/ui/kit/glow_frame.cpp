// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/glow_frame.h"

#include <QPainter>

#include "ui/kit/panel_look.h"

namespace kv::detail {

void GlowFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    const QRectF box = QRectF(rect());
    const qreal halo_inset = look_.halo_width / 2;
    p.setPen(QPen(qcolor(look_.colour, look_.halo_alpha), look_.halo_width));
    p.drawRoundedRect(box.adjusted(halo_inset, halo_inset, -halo_inset, -halo_inset),
                      kCornerRadius - 2, kCornerRadius - 2);
    p.setPen(QPen(qcolor(look_.colour), look_.line_width));
    p.drawRoundedRect(box.adjusted(1.5, 1.5, -1.5, -1.5), kCornerRadius - 1, kCornerRadius - 1);
}

}  // namespace kv::detail
