// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace kv {

// The dimmed layer under a dialog: it covers its parent, holds the dialog's card in its
// middle and keeps clicks from reaching what lies beneath.
class Scrim : public QWidget {
  public:
    // `shade` is the ink's opacity, 0 to 255.
    explicit Scrim(QWidget* parent, int shade = 120) : QWidget(parent), shade_(shade) {}

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int shade_;
};

}  // namespace kv
