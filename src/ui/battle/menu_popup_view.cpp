// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/battle/menu_popup_view.h"

#include <cmath>

#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "rules/battle/battle_engine.h"
#include "ui/kit/scaler.h"
#include "ui/kit/style.h"

namespace kv {

MenuPopupView::MenuPopupView(QWidget* holder)
    : PopupCard(holder, QStringLiteral("MenuPopup"), 170) {
    title()->setObjectName(QStringLiteral("Title"));
    text()->setObjectName(QStringLiteral("SecondaryText"));
    body()->setSpacing(10);
    body()->addSpacing(8);

    return_to_town_ = menu_button(QStringLiteral("ReturnToTown"), tr("Return to Town  [T]"));
    style::set_role(return_to_town_, "primary");
    main_menu_ = menu_button(QStringLiteral("MainMenu"), tr("Main Menu  [M]"));
    back_to_battle_ = menu_button(QStringLiteral("BackToBattle"), tr("Back to Battle  [B]"));
    style::set_role(back_to_battle_, "primary");
    help_ = menu_button(QStringLiteral("HowToPlay"), tr("How to Play  [H]"));
    quit_ = menu_button(QStringLiteral("Quit"), tr("Quit Game  [Q]"));
    for (QPushButton* b : {back_to_battle_, return_to_town_, main_menu_, help_, quit_}) {
        body()->addWidget(b);
    }

    // The menu's own measures: its text a little smaller, the card a little flatter than
    // the other popups'.
    scaler().font(text(), 12);
    QLayout* column = card()->layout();
    scaler().spacing(column, 10);
    scaler().also([column](double scale) {
        const int margin = static_cast<int>(std::lround(28 * scale));
        column->setContentsMargins(margin, margin * 5 / 6, margin, margin * 5 / 6);
    });
    set_width(1.0 / 3.0, 340, 1440);
    // Escape and the letters are the battle's own keys of the popup: none are set here.
}

QPushButton* MenuPopupView::menu_button(const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, card());
    b->setObjectName(name);
    b->setAccessibleName(caption);
    b->setFocusPolicy(Qt::TabFocus);
    scaler().font(b, 12, true);
    scaler().min_height(b, 40);
    return b;
}

void MenuPopupView::show_state(const MenuPopup& popup) {
    set_title(QString::fromStdString(popup.title));
    set_text(QString::fromStdString(popup.secondary_text));
    return_to_town_->setVisible(popup.return_to_town);
    main_menu_->setVisible(popup.main_menu);
    quit_->setVisible(popup.quit);
    back_to_battle_->setVisible(popup.back_to_battle);
    help_->setVisible(popup.help);
    if (popup.visible) {
        open();
    } else {
        hide();
    }
}

}  // namespace kv
