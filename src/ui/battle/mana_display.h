// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

class QVariantAnimation;

namespace kv {

// One counter of the mana display: the colour's symbol and the amount in the shared pool, with
// an overlay that flashes green on a gain and red on a loss.
class ManaCounter : public QWidget {
    Q_OBJECT

  public:
    ManaCounter(const QString& symbol_picture, const QString& colour_name, QWidget* parent);

    // The number shown now.
    int shown() const { return shown_; }
    // Shows a new amount, flashing by the net change against what was shown.
    void show_amount(int amount);
    // The overlay's colour at this moment (alpha 0 at rest).
    QColor overlay_color() const { return overlay_; }
    bool flashing() const;
    void finish_flash();
    // The flash: the overlay's alpha from 0 up to 0.5 and back, over the two halves.
    const QVariantAnimation* flash_motion() const { return flash_; }

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void flash(QColor colour);

    QString symbol_;
    QString colour_name_;
    int shown_ = 0;
    QColor overlay_{0, 0, 0, 0};
    QVariantAnimation* flash_ = nullptr;
};

}  // namespace kv
