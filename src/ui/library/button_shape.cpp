// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/library/button_shape.h"

#include <cmath>

#include <QPushButton>

#include "ui/kit/style.h"

namespace kv {

void scale_button_shape(QPushButton* button, double scale, int vertical, int horizontal,
                        int radius) {
    style::set_own_sheet(button,
                         QStringLiteral("QPushButton { padding: %1px %2px; border-radius: %3px; }")
                             .arg(std::lround(vertical * scale))
                             .arg(std::lround(horizontal * scale))
                             .arg(std::lround(radius * scale)));
}

}  // namespace kv
