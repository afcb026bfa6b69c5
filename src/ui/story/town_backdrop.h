// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace kv {

// The town itself: the backdrop behind the party and the ladder.
class TownBackdrop : public QWidget {
  public:
    // The backdrop covers every pixel: the screen beneath need not be painted first.
    explicit TownBackdrop(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kv
