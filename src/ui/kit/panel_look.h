// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

#include "ui/kit/theme.h"

namespace kv::detail {

// The character panel's look, shared by its parts.
inline QColor qcolor(theme::Rgb c, int alpha = 255) {
    return QColor(c.r, c.g, c.b, alpha);
}

constexpr int kCornerRadius = 10;
// The damage flash.
inline const QColor kFlashColour = QColor::fromRgbF(1.0f, 0.0f, 0.0f);

}  // namespace kv::detail
