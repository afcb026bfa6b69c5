#include "ui/battle/menu_popup_view.h"

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "rules/battle/battle_engine.h"
#include "ui/kit/input_layers.h"
#include "ui/kit/style.h"

namespace kv {

namespace {

QPushButton* button(const QString& name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAccessibleName(caption);
    b->setFocusPolicy(Qt::TabFocus);
    b->setMinimumHeight(40);
    return b;
}

}  // namespace

MenuPopupView::MenuPopupView(QWidget* holder) : QWidget(holder) {
    setObjectName(QStringLiteral("MenuPopup"));
    setAttribute(Qt::WA_NoSystemBackground);
    holder->installEventFilter(this);

    card_ = new QFrame(this);
    card_->setObjectName(QStringLiteral("MenuPopupCard"));
    style::set_role(card_, "popup");
    auto* layout = new QVBoxLayout(card_);
    layout->setContentsMargins(32, 24, 32, 24);
    layout->setSpacing(10);

    title_ = new QLabel(card_);
    title_->setObjectName(QStringLiteral("Title"));
    title_->setAlignment(Qt::AlignCenter);
    style::set_role(title_, "title");
    secondary_ = new QLabel(card_);
    secondary_->setObjectName(QStringLiteral("SecondaryText"));
    secondary_->setAlignment(Qt::AlignCenter);
    secondary_->setWordWrap(true);
    secondary_->setTextFormat(Qt::PlainText);
    layout->addWidget(title_);
    layout->addWidget(secondary_);
    layout->addSpacing(8);

    return_to_town_ = button(QStringLiteral("ReturnToTown"), tr("Return to Town  [T]"), card_);
    style::set_role(return_to_town_, "primary");
    main_menu_ = button(QStringLiteral("MainMenu"), tr("Main Menu  [M]"), card_);
    back_to_battle_ = button(QStringLiteral("BackToBattle"), tr("Back to Battle  [B]"), card_);
    style::set_role(back_to_battle_, "primary");
    help_ = button(QStringLiteral("HowToPlay"), tr("How to Play  [H]"), card_);
    quit_ = button(QStringLiteral("Quit"), tr("Quit Game  [Q]"), card_);
    for (QPushButton* b : {back_to_battle_, return_to_town_, main_menu_, help_, quit_}) {
        layout->addWidget(b);
    }
    // Escape and the letters are the battle's own keys of the popup.
    layers::make_modal(this);
    hide();
}

void MenuPopupView::show_state(const MenuPopup& popup) {
    title_->setText(QString::fromStdString(popup.title));
    secondary_->setText(QString::fromStdString(popup.secondary_text));
    secondary_->setVisible(!popup.secondary_text.empty());
    return_to_town_->setVisible(popup.return_to_town);
    main_menu_->setVisible(popup.main_menu);
    quit_->setVisible(popup.quit);
    back_to_battle_->setVisible(popup.back_to_battle);
    help_->setVisible(popup.help);
    setGeometry(parentWidget()->rect());
    apply_scale();
    setVisible(popup.visible);
    if (popup.visible)
        raise();
}

void MenuPopupView::apply_scale() {
    const double scale = style::ui_scale(parentWidget()->width(), parentWidget()->height());
    title_->setFont(style::scaled_font(20, scale, true));
    secondary_->setFont(style::scaled_font(12, scale));
    for (QPushButton* b : {return_to_town_, main_menu_, quit_, back_to_battle_, help_}) {
        b->setFont(style::scaled_font(12, scale, true));
        b->setMinimumHeight(static_cast<int>(40 * scale));
    }
    const int margin = static_cast<int>(28 * scale);
    card_->layout()->setContentsMargins(margin, margin * 5 / 6, margin, margin * 5 / 6);
    card_->setFixedWidth(std::clamp(parentWidget()->width() / 3, 340, 1440));
    card_->adjustSize();
    card_->move((width() - card_->width()) / 2, (height() - card_->height()) / 2);
}

bool MenuPopupView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        apply_scale();
    }
    return QWidget::eventFilter(watched, event);
}

void MenuPopupView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(8, 12, 18, 170));
}

}  // namespace kv
