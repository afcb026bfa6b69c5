// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace kv::detail {

// The shop's contents, painted on the game's table.
class ShopStuff : public QWidget {
  public:
    explicit ShopStuff(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kv::detail
