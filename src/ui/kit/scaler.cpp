// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/scaler.h"

#include <cmath>

#include <QAbstractButton>
#include <QEvent>
#include <QLayout>
#include <QWidget>

#include "ui/kit/style.h"

namespace kv {

namespace {

int scaled(int pixels, double scale) {
    return static_cast<int>(std::lround(pixels * scale));
}

}  // namespace

Scaler::Scaler(QWidget* watched) : QObject(watched), watched_(watched) {
    watched->installEventFilter(this);
    scale_ = style::ui_scale(watched->width(), watched->height());
}

void Scaler::add(std::function<void(double)> rule) {
    rule(scale_);
    rules_.push_back(std::move(rule));
}

void Scaler::font(QWidget* widget, double points, bool bold) {
    QPointer<QWidget> guarded = widget;
    add([guarded, points, bold](double scale) {
        if (guarded != nullptr) {
            guarded->setFont(style::scaled_font(points, scale, bold));
        }
    });
}

void Scaler::min_height(QWidget* widget, int pixels) {
    QPointer<QWidget> guarded = widget;
    add([guarded, pixels](double scale) {
        if (guarded != nullptr) {
            guarded->setMinimumHeight(scaled(pixels, scale));
        }
    });
}

void Scaler::fixed_height(QWidget* widget, int pixels) {
    QPointer<QWidget> guarded = widget;
    add([guarded, pixels](double scale) {
        if (guarded != nullptr) {
            guarded->setFixedHeight(scaled(pixels, scale));
        }
    });
}

void Scaler::fixed_width(QWidget* widget, int pixels) {
    QPointer<QWidget> guarded = widget;
    add([guarded, pixels](double scale) {
        if (guarded != nullptr) {
            guarded->setFixedWidth(scaled(pixels, scale));
        }
    });
}

void Scaler::icon(QAbstractButton* button, int side) {
    QPointer<QAbstractButton> guarded = button;
    add([guarded, side](double scale) {
        if (guarded != nullptr) {
            guarded->setIconSize(QSize(scaled(side, scale), scaled(side, scale)));
        }
    });
}

void Scaler::margins(QLayout* layout, int pixels) {
    QPointer<QLayout> guarded = layout;
    add([guarded, pixels](double scale) {
        if (guarded != nullptr) {
            const int m = scaled(pixels, scale);
            guarded->setContentsMargins(m, m, m, m);
        }
    });
}

void Scaler::spacing(QLayout* layout, int pixels) {
    QPointer<QLayout> guarded = layout;
    add([guarded, pixels](double scale) {
        if (guarded != nullptr) {
            guarded->setSpacing(scaled(pixels, scale));
        }
    });
}

void Scaler::also(std::function<void(double scale)> rule) {
    add(std::move(rule));
}

void Scaler::then(std::function<void()> step) {
    step();
    steps_.push_back(std::move(step));
}

void Scaler::apply() {
    if (watched_ == nullptr) {
        return;
    }
    scale_ = style::ui_scale(watched_->width(), watched_->height());
    for (const auto& rule : rules_) {
        rule(scale_);
    }
    for (const auto& step : steps_) {
        step();
    }
}

bool Scaler::eventFilter(QObject* watched, QEvent* event) {
    // A style sheet's polish on showing resets fonts set before it: they are set again then.
    if (watched == watched_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        apply();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kv
