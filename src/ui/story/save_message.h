// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/kit/popup_card.h"

class QPushButton;

namespace kv {

// The town's notice of a save that did not happen (`SaveMessage`): a title, what went wrong
// and an OK button that the holder wires to close it.
class SaveMessage : public PopupCard {
  public:
    explicit SaveMessage(QWidget* holder);

    QPushButton* ok_button() const { return ok_; }

    // Shows the notice above everything else the holder shows, the focus on OK.
    void tell(const QString& title, const QString& text);

  private:
    QPushButton* ok_ = nullptr;
};

}  // namespace kv
