// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace kv {

// The ladder as a row of pips: gold for the foes beaten, a ring for the next, grey beyond.
class LadderTrack : public QWidget {
  public:
    explicit LadderTrack(QWidget* parent);

    void set_progress(int beaten, int rungs);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int beaten_ = 0;
    int rungs_ = 0;
};

}  // namespace kv
