// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include <QAbstractButton>
#include <QString>

#include "ui/frontend/portrait_button.h"
#include "ui/kit/navigator.h"

class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;

namespace kv {

class Globals;

// The single-fight screen (`Game`): any enemy of the roster, fought at once with the three
// starting mages outside the story. Also leads to the main menu, to a new story, or out.
class SingleFightScreen : public Screen {
    Q_OBJECT

  public:
    SingleFightScreen(Globals& g, Navigator& navigator, QWidget* parent = nullptr);

    // The enemy buttons in roster order.
    const std::vector<PortraitButton*>& enemy_buttons() const { return enemy_buttons_; }

    void on_enemy_pressed(QAbstractButton* button);
    void on_main_menu_pressed();
    void on_new_story_pressed();
    void on_quit_pressed();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // Type, pictures and spacing follow the window's size.
    void scale_with_window();

    Globals& g_;
    QLabel* title_ = nullptr;
    QLabel* subtitle_ = nullptr;
    QLabel* party_caption_ = nullptr;
    std::vector<QWidget*> party_pictures_;
    QFrame* single_fight_ = nullptr;
    QGridLayout* grid_ = nullptr;
    std::vector<PortraitButton*> enemy_buttons_;
    QPushButton* main_menu_ = nullptr;
    QPushButton* new_story_ = nullptr;
    QPushButton* settings_ = nullptr;
    QPushButton* quit_ = nullptr;
};

}  // namespace kv
