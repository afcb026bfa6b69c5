// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "ui/kit/hover_button.h"

namespace kv {

// A portrait tile: a picture from the images folder that scales with the button, and a
// caption under it. Expands to fill its share of a grid. Used for enemies wherever one is
// picked.
class PortraitButton : public HoverButton {
    Q_OBJECT

  public:
    // `picture` is a file name under the images folder ("enemies/tesk-enemy wolf.png").
    PortraitButton(const QString& text, const QString& picture, QWidget* parent = nullptr);

    const QString& picture() const { return picture_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString picture_;
};

}  // namespace kv
