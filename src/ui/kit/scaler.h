// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <vector>

#include <QObject>
#include <QPointer>

class QAbstractButton;
class QLayout;
class QWidget;

namespace kv {

// The one way a screen's type and spacing follow the window. Each control is registered once
// with its size at 1280x720 (scale 1); whenever the watched widget changes size, every one of
// them is set again for style::ui_scale of the new size. A rule that sizes by more than one
// number (a card's width from the holder's) goes in as `also`.
class Scaler : public QObject {
  public:
    explicit Scaler(QWidget* watched);

    void font(QWidget* widget, double points, bool bold = false);
    void min_height(QWidget* widget, int pixels);
    void fixed_height(QWidget* widget, int pixels);
    void fixed_width(QWidget* widget, int pixels);
    void icon(QAbstractButton* button, int side);
    void margins(QLayout* layout, int pixels);
    void spacing(QLayout* layout, int pixels);
    void also(std::function<void(double scale)> rule);
    // Runs after every rule has been applied: a layout that places what the rules sized.
    void then(std::function<void()> step);

    // The scale last applied.
    double scale() const { return scale_; }
    // Sets everything for the watched widget's size now.
    void apply();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void add(std::function<void(double)> rule);

    QPointer<QWidget> watched_;
    std::vector<std::function<void(double)>> rules_;
    std::vector<std::function<void()>> steps_;
    double scale_ = 1.0;
};

}  // namespace kv
