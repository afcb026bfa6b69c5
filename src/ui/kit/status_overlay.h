// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>

#include <QWidget>

#include "ui/kit/panel_look.h"

class QSequentialAnimationGroup;

namespace kv::detail {

// A colour laid over the whole panel: the damage flash and the fallen look.
class StatusOverlay : public QWidget {
    Q_OBJECT
    Q_PROPERTY(qreal opacity READ opacity WRITE set_opacity)

  public:
    explicit StatusOverlay(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("StatusOverlay"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

    // Repaints only on a change: the overlay covers the whole panel, so every repaint of it
    // repaints everything beneath.
    void set_colour(const QColor& colour) {
        if (colour != colour_) {
            colour_ = colour;
            if (opacity_ > 0.0)
                update();
        }
    }
    QColor colour() const { return colour_; }
    qreal opacity() const { return opacity_; }
    void set_opacity(qreal opacity) {
        opacity = std::clamp(opacity, 0.0, 1.0);
        if (opacity != opacity_) {
            opacity_ = opacity;
            update();
        }
    }
    // The damage flash: the overlay's opacity up to full and back, owned by `owner`.
    QSequentialAnimationGroup* make_flash(QObject* owner);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor colour_ = kFlashColour;
    qreal opacity_ = 0.0;
};

}  // namespace kv::detail
