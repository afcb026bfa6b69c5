// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPointer>

#include "ui/kit/popup_card.h"

class QPushButton;

namespace kv {

class Globals;
class RichTextView;

// The town's statistics popup: the campaign counters as three tables (the pretty view) or the
// whole story record as indented JSON (the raw view). It reads the record and never changes
// it; each view's text is rebuilt from the record as it stands when the view is chosen. It
// lies above everything its holder shows, dims it and keeps clicks from reaching it.
class StatisticsPopup : public PopupCard {
    Q_OBJECT

  public:
    StatisticsPopup(Globals& g, QWidget* holder);

    // The town's statistics button: the pretty view, freshly built, then the popup shown.
    void on_stats_pressed();
    void on_pretty_data_pressed();
    void on_raw_data_pressed();
    void on_close_stats_pressed();

    void update_stats_pretty();
    void update_stats_raw();

    // True while the raw view is on screen.
    bool showing_raw() const { return showing_raw_; }

    RichTextView* stats_text() const { return stats_text_; }
    QPushButton* pretty_button() const { return pretty_; }
    QPushButton* raw_button() const { return raw_; }
    QPushButton* close_button() const { return close_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    // The text keeps its view; only its size follows the window.
    void scale_text(double scale);
    void forget_beneath();

    Globals& g_;
    QPointer<QWidget> holder_;
    RichTextView* stats_text_ = nullptr;
    QPushButton* pretty_ = nullptr;
    QPushButton* raw_ = nullptr;
    QPushButton* close_ = nullptr;
    bool showing_raw_ = false;
    // The screen beneath as it was when the popup opened, dimmed over in every repaint: the
    // screen does not change while the popup covers it, and need not repaint under it.
    QImage beneath_;
};

}  // namespace kv
