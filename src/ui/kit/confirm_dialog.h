// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include <QString>

#include "ui/kit/popup_card.h"

class QPushButton;

namespace kv {

// A question over a screen (`ConfirmDialog`): a text, groups of answers of which one is shown
// at a time, and a Cancel button under every group. It covers its holder and keeps clicks
// from what lies beneath. Created hidden; the holder wires the answers to its handlers.
class ConfirmDialog : public PopupCard {
    Q_OBJECT

  public:
    // `shade` dims what lies beneath, 0 (not at all) to 255.
    explicit ConfirmDialog(QWidget* holder, int shade = 0);

    // A group of answers, known by its element name.
    QWidget* add_group(const char* name);
    // An answer of `group`, shown left to right in the order added; `role` picks its look.
    QPushButton* add_answer(QWidget* group, const QString& caption, const char* name,
                            const char* role = "");

    QPushButton* cancel_button() const { return cancel_; }

    // Shows `question` with the answers of `group` alone, over the whole holder and above
    // everything else it shows, and puts the focus on the group's last answer.
    void ask(const QString& question, QWidget* group);

  private:
    // The size every answer and Cancel share.
    void size_answer(QPushButton* button);

    QPushButton* cancel_ = nullptr;
    std::vector<QWidget*> groups_;
};

}  // namespace kv
