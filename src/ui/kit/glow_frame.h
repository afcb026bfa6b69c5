// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include "ui/kit/theme.h"

namespace kv::detail {

// A glowing frame laid over a character panel: a thin line in `colour` inside a soft halo of
// it. Clicks pass through it.
class GlowFrame : public QWidget {
  public:
    struct Look {
        theme::Rgb colour;
        int halo_alpha;
        qreal halo_width;
        qreal line_width;
    };
    // The gold frame around the character whose turn it is.
    static constexpr Look kActive{theme::accent, 70, 6, 2.5};
    // The danger-red one, brighter and wider, around the mage the enemy's card is aimed at,
    // for the pause after the enemy's pass.
    static constexpr Look kTarget{theme::danger, 80, 7, 3};

    GlowFrame(QWidget* parent, const QString& name, const Look& look)
        : QWidget(parent), look_(look) {
        setObjectName(name);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Look look_;
};

}  // namespace kv::detail
