// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/story/town_backdrop.h"

#include <QPainter>

#include "ui/kit/style.h"

namespace kv {

TownBackdrop::TownBackdrop(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TownBackdrop::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    style::paint_backdrop(painter, rect(), QPointF(0.35, 0.35));
}

}  // namespace kv
