// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/odds_text.h"

#include <algorithm>
#include <cmath>

#include <QObject>

namespace kv {

QString percent_text(double chance) {
    const long percent = std::lround(std::clamp(chance, 0.0, 1.0) * 100);
    return QObject::tr("%1 %").arg(percent);
}

QString chance_to_win_text(std::optional<double> chance) {
    if (!chance) {
        return QObject::tr("Chance to win: \u2026");
    }
    return QObject::tr("Chance to win: %1").arg(percent_text(*chance));
}

}  // namespace kv
