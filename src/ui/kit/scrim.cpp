// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/scrim.h"

#include <QPainter>

#include "ui/kit/style.h"

namespace kv {

void Scrim::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QColor shade = style::color(theme::ink);
    shade.setAlpha(shade_);
    painter.fillRect(rect(), shade);
}

}  // namespace kv
