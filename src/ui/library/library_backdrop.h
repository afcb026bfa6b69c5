// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

namespace kv {

// The library's background (`BG`): the game's table, washed with the tint of the mage shown.
// It lets every click through to what lies above it.
class LibraryBackdrop : public QWidget {
  public:
    explicit LibraryBackdrop(QWidget* parent);

    void set_tint(const QColor& tint);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor tint_;
};

}  // namespace kv
