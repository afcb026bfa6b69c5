// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/library/library_backdrop.h"

#include <QPainter>

#include "ui/kit/style.h"

namespace kv {

LibraryBackdrop::LibraryBackdrop(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("BG"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The backdrop covers every pixel: what lies beneath need not be painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LibraryBackdrop::set_tint(const QColor& tint) {
    tint_ = tint;
    update();
}

void LibraryBackdrop::paintEvent(QPaintEvent*) {
    QPainter p(this);
    style::paint_backdrop(p, rect(), QPointF(0.5, 0.1));
    if (tint_.isValid() && tint_.alpha() < 255) {
        // An opaque tint is the plain table itself, which the backdrop already draws with
        // its light and shade.
        p.fillRect(rect(), tint_);
    }
}

}  // namespace kv
