// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>
#include <QEnterEvent>

namespace kv {

// A custom-painted button that knows whether the mouse is over it, to light itself: the
// tiles, the ladder's rungs and the save slots.
class HoverButton : public QAbstractButton {
  public:
    using QAbstractButton::QAbstractButton;

    bool hovered() const { return hovered_; }

  protected:
    void enterEvent(QEnterEvent* event) override {
        hovered_ = true;
        update();
        QAbstractButton::enterEvent(event);
    }
    void leaveEvent(QEvent* event) override {
        hovered_ = false;
        update();
        QAbstractButton::leaveEvent(event);
    }

  private:
    bool hovered_ = false;
};

}  // namespace kv
