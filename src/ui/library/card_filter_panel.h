// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <vector>

#include <QFrame>
#include <QString>

#include "rules/library/card_filters.h"

class QLabel;
class QPushButton;

namespace kv {

class Scaler;

// The all-cards view's filters (element `Filters`): a group of card-type toggles and one of
// colour toggles, each under a heading with All and None. A toggle that is on shows its
// cards; every change of the filters is reported.
class CardFilterPanel : public QFrame {
    Q_OBJECT

  public:
    explicit CardFilterPanel(QWidget* parent = nullptr);

    const CardFilters& filters() const { return filters_; }
    QPushButton* toggle(FilterGroup group, const QString& key) const;
    QPushButton* all_button(FilterGroup group) const { return group_of(group).all; }
    QPushButton* none_button(FilterGroup group) const { return group_of(group).none; }

    // What a toggle runs: the filter for `key` on or off.
    void set(FilterGroup group, const QString& key, bool on);
    // All presses every toggle of its group, None releases every one; each toggle that
    // changes reports its new state.
    void press_all(FilterGroup group, bool on);

    // Type, sizes and the toggles' look follow the scaler's window.
    void scale_with(Scaler& scaler);

  signals:
    void changed();

  private:
    struct Toggle {
        QString key;
        QPushButton* button;
    };
    struct Group {
        std::vector<Toggle> toggles;
        QPushButton* all = nullptr;
        QPushButton* none = nullptr;
        QLabel* heading = nullptr;
    };

    QWidget* build_group(FilterGroup group, const QString& caption);
    void style_toggles(double scale);
    Group& group_of(FilterGroup group);
    const Group& group_of(FilterGroup group) const;

    CardFilters filters_;
    std::array<Group, 2> groups_;
};

}  // namespace kv
