// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QProgressBar>

namespace kv::detail {

// The hit point bar: a dark track with the health left in green, gold below half and red
// below a quarter. Painted here rather than restyled per colour, which would send the bar
// through the style sheet rules again.
class HpBar : public QProgressBar {
  public:
    using QProgressBar::QProgressBar;

    // The points left of the most there can be, in `colour`. Painted with the rest of the
    // frame: QProgressBar on its own repaints at once, inside the handler, whenever its value
    // moves.
    void show_points(int current, int maximum, const QColor& colour);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor colour_;
};

}  // namespace kv::detail
