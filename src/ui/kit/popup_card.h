// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "ui/kit/scrim.h"

class QAbstractButton;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace kv {

class Scaler;

// A popup over a whole holder: it dims what lies beneath, takes the input while it is shown
// (a modal layer, see input_layers.h) and holds one card in its middle. The card has a title
// and a plain text (each hidden while empty), a body for what the popup shows, and a row of
// buttons. The popup follows its holder's size; the card's width is a share of the holder's,
// and its type and spacing follow the window's scale. Created hidden.
class PopupCard : public Scrim {
  public:
    PopupCard(QWidget* holder, const QString& object_name, int shade = 150);

    QFrame* card() const { return card_; }
    QLabel* title() const { return title_; }
    QLabel* text() const { return text_; }
    QVBoxLayout* body() const { return body_; }
    QHBoxLayout* buttons() const { return buttons_; }
    Scaler& scaler() const { return *scaler_; }

    void set_title(const QString& title);
    void set_text(const QString& text);
    // A button at the end of the row; `role` picks its look ("primary", "quiet" or none).
    QPushButton* add_button(const QString& caption, const QString& object_name,
                            const char* role = "");
    // Escape presses `cancel`, Return the focused button or else `accept`.
    void set_keys(QAbstractButton* cancel, QAbstractButton* accept);
    // The card's width: `share` of the holder's, kept between `least` and `most` pixels at
    // scale 1.
    void set_width(double share, int least, int most);

    // Covers the holder, above everything else it shows.
    void open();

  private:
    void fit();

    QWidget* holder_;
    QFrame* card_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* text_ = nullptr;
    QVBoxLayout* body_ = nullptr;
    QHBoxLayout* buttons_ = nullptr;
    Scaler* scaler_ = nullptr;
    double share_ = 0.4;
    int least_ = 360;
    int most_ = 640;
};

}  // namespace kv
