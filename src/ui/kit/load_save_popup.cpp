// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/load_save_popup.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "rules/core/character.h"
#include "rules/core/game_modes.h"
#include "rules/core/globals.h"
#include "ui/kit/elided_label.h"
#include "ui/kit/input_layers.h"
#include "ui/kit/pictures.h"
#include "ui/kit/popup_card.h"
#include "ui/kit/scaler.h"
#include "ui/kit/style.h"
#include "ui/kit/translations.h"

namespace kv {

namespace {

using style::px;

}  // namespace

LoadSavePopup::LoadSavePopup(Globals& g, QWidget* holder)
    : QWidget(holder), g_(g), holder_(holder) {
    setObjectName(QStringLiteral("LoadSavePopup"));
    setAccessibleName(tr("Save slots"));

    card_ = new QFrame(this);
    card_->setObjectName(QStringLiteral("LoadSaveCard"));
    style::set_role(card_, "popup");

    title_ = new QLabel(card_);
    title_->setObjectName(QStringLiteral("Title"));
    title_->setAlignment(Qt::AlignCenter);
    style::set_role(title_, "title");
    hint_ = new QLabel(card_);
    hint_->setObjectName(QStringLiteral("Hint"));
    hint_->setAlignment(Qt::AlignCenter);
    hint_->setWordWrap(true);
    style::set_role(hint_, "muted");

    auto* list = new QHBoxLayout;
    list->setObjectName(QStringLiteral("SaveSlots"));
    for (int i = 0; i < 3; ++i) {
        auto* display = new SaveSlot(QStringLiteral("SaveSlot%1").arg(i), card_);
        connect(display, &QAbstractButton::clicked, this,
                [this, display] { on_slot_pressed(display); });
        list->addWidget(display, 1);
        slots_[static_cast<std::size_t>(i)] = display;
    }

    close_ = new QPushButton(tr("Close"), card_);
    close_->setObjectName(QStringLiteral("Close"));
    close_->setAccessibleName(tr("Close"));
    style::set_role(close_, "quiet");
    connect(close_, &QPushButton::clicked, this, &LoadSavePopup::on_close_pressed);
    auto* footer = new QHBoxLayout;
    footer->addStretch(1);
    footer->addWidget(close_);

    auto* column = new QVBoxLayout(card_);
    column->addWidget(title_);
    column->addWidget(hint_);
    column->addLayout(list, 1);
    column->addLayout(footer);

    // The overwrite confirmation: what the slot holds now, and the way on to the names.
    confirm_overwrite_ = new PopupCard(this, QStringLiteral("ConfirmOverwrite"));
    confirm_overwrite_->title()->setObjectName(QStringLiteral("ConfirmTitle"));
    confirm_overwrite_->set_title(tr("Use This Slot?"));
    confirm_text_ = confirm_overwrite_->text();
    confirm_text_->setObjectName(QStringLiteral("ConfirmText"));
    confirm_text_->show();
    preview_ = new SaveSlot(QStringLiteral("SaveSlotPreview"), confirm_overwrite_->card());
    preview_->setFocusPolicy(Qt::NoFocus);
    preview_->setCursor(Qt::ArrowCursor);
    preview_->setAttribute(Qt::WA_TransparentForMouseEvents);  // pressing it does nothing
    confirm_overwrite_->body()->addWidget(preview_, 1);
    confirm_cancel_ =
        add_dialog_button(confirm_overwrite_, tr("Cancel"), QStringLiteral("Cancel"), "");
    confirm_ =
        add_dialog_button(confirm_overwrite_, tr("Confirm"), QStringLiteral("Confirm"), "primary");
    connect(confirm_, &QPushButton::clicked, this, &LoadSavePopup::on_confirm_pressed);
    connect(confirm_cancel_, &QPushButton::clicked, this, &LoadSavePopup::on_cancel_pressed);
    confirm_overwrite_->scaler().fixed_height(preview_, 230);
    confirm_overwrite_->set_width(0.0, 440, 440);
    confirm_overwrite_->set_keys(confirm_cancel_, confirm_);

    // The naming dialog.
    name_characters_ = new PopupCard(this, QStringLiteral("NameCharacters"));
    name_characters_->title()->setObjectName(QStringLiteral("NameTitle"));
    name_characters_->set_title(tr("Name Your Mages"));
    name_text_ = name_characters_->text();
    name_text_->setObjectName(QStringLiteral("NameText"));
    style::set_role(name_text_, "muted");
    name_characters_->set_text(
        tr("Three mages set out from town. Leave a field empty to keep its name."));
    QFrame* name_card = name_characters_->card();
    for (std::size_t i = 0; i < 3; ++i) {
        name_pictures_[i] = new QLabel(name_card);
        name_pictures_[i]->setProperty("icon", QString::fromLatin1(kMages[i].icon));
        auto* field = new QLineEdit(name_card);
        field->setObjectName(QString::fromLatin1(kMages[i].field_name));
        field->setAccessibleName(tr("%1 name").arg(tr(kMages[i].caption)));
        field->setMaxLength(kMaxMageNameLength);
        connect(field, &QLineEdit::returnPressed, this, &LoadSavePopup::on_start_game_pressed);
        name_fields_[i] = field;
        auto* row = new QHBoxLayout;
        row->addWidget(name_pictures_[i]);
        row->addWidget(field, 1);
        name_characters_->body()->addLayout(row);
    }
    name_cancel_ = add_dialog_button(name_characters_, tr("Cancel"), QStringLiteral("Cancel"), "");
    start_game_ = add_dialog_button(name_characters_, tr("Start Game"), QStringLiteral("StartGame"),
                                    "primary");
    connect(start_game_, &QPushButton::clicked, this, &LoadSavePopup::on_start_game_pressed);
    connect(name_cancel_, &QPushButton::clicked, this, &LoadSavePopup::on_cancel_pressed);
    Scaler& name_scaler = name_characters_->scaler();
    name_scaler.spacing(name_characters_->body(), 14);
    name_scaler.also([this](double scale) {
        const int mage_px = px(44 * scale);
        for (QLabel* picture : name_pictures_) {
            picture->setPixmap(scaled_picture(picture->property("icon").toString(),
                                              QSize(mage_px, mage_px), devicePixelRatioF()));
        }
    });
    for (QLineEdit* field : name_fields_) {
        name_scaler.font(field, 13);
        name_scaler.min_height(field, 38);
    }
    name_characters_->set_width(0.0, 460, 460);
    name_characters_->set_keys(name_cancel_, start_game_);

    for (PopupCard* dialog : {confirm_overwrite_, name_characters_}) {
        Scaler& scaler = dialog->scaler();
        scaler.margins(dialog->card()->layout(), 22);
        scaler.spacing(dialog->card()->layout(), 14);
        scaler.also([dialog](double scale) {
            QFont heading_font = style::scaled_font(20, scale, true);
            heading_font.setFamily(QStringLiteral("DejaVu Serif"));
            dialog->title()->setFont(heading_font);
        });
        scaler.font(dialog->text(), 12);
    }

    for (QPushButton* button : {close_, confirm_, confirm_cancel_, start_game_, name_cancel_}) {
        button->setAccessibleName(button->text());
    }
    layers::make_modal(this, close_);

    if (holder_ != nullptr) {
        holder_->installEventFilter(this);
    }

    setup_save_slots(g_);
    get_all_saves();

    fit_to_holder();
    scale_with_window();
    hide();
}

void LoadSavePopup::get_all_saves() {
    for (SaveSlot* display : slots_) {
        display->fill(g_, read_save_slot(g_, display->slot_index()), true);
    }
}

void LoadSavePopup::new_game_picked() {
    for (SaveSlot* display : slots_) {
        display->setEnabled(true);
    }
    title_->setText(tr("Choose A Save Slot"));
    hint_->setText(tr("Pick the slot your new story will be saved in."));
    mode_ = Mode::new_game;
}

void LoadSavePopup::load_game_picked() {
    get_all_saves();
    title_->setText(tr("Load A Game"));
    hint_->setText(tr("Pick a saved story to continue it."));
    mode_ = Mode::load;
}

void LoadSavePopup::save_slot_wanted() {
    get_all_saves();
    for (SaveSlot* display : slots_) {
        display->setEnabled(true);
    }
    title_->setText(tr("Save Your Story"));
    hint_->setText(tr("This story has no save slot yet. Pick the slot to save it in."));
    mode_ = Mode::save_story;
}

void LoadSavePopup::show_popup() {
    fit_to_holder();
    raise();
    show();
    for (SaveSlot* display : slots_) {
        if (display->isEnabled()) {
            display->setFocus();
            return;
        }
    }
    close_->setFocus();
}

void LoadSavePopup::on_slot_pressed(SaveSlot* display) {
    switch (mode_) {
        case Mode::new_game:
        case Mode::save_story:
            on_new_game_save_pressed(display);
            break;
        case Mode::load:
            on_load_game_pressed(display);
            break;
        case Mode::none:
            break;
    }
}

void LoadSavePopup::on_new_game_save_pressed(SaveSlot* display) {
    if (mode_ == Mode::new_game) {
        g_.console_line("Save: " + display->objectName().toStdString());
    }
    index_ = display->slot_index();
    const SlotContents slot = read_save_slot(g_, *index_);
    preview_->set_slot_index(*index_);
    preview_->fill(g_, slot, false);

    const bool saving = mode_ == Mode::save_story;
    switch (slot.state) {
        case SlotState::saved:
            confirm_text_->setText(saving ? tr("This slot holds the story below. Saving "
                                               "here replaces it with the one in play.")
                                          : tr("This slot holds the story below. Your new "
                                               "story replaces it the first time you "
                                               "save in town."));
            break;
        case SlotState::damaged:
            confirm_text_->setText(
                tr("This slot's file is damaged and cannot be loaded. %1")
                    .arg(saving ? tr("Saving here replaces it.")
                                : tr("Your new story replaces it the first time you save "
                                     "in town.")));
            break;
        case SlotState::free:
        case SlotState::missing:
            confirm_text_->setText(saving ? tr("Save your story in this slot?")
                                          : tr("Begin your new story in this slot?"));
            break;
    }
    show_dialog(confirm_overwrite_);
}

void LoadSavePopup::on_load_game_pressed(SaveSlot* display) {
    g_.console_line("Load: " + display->objectName().toStdString());
    if (load_story(g_, display->slot_index())) {
        emit town_requested();
    }
}

void LoadSavePopup::on_confirm_pressed() {
    if (mode_ == Mode::save_story) {
        hide_dialogs();
        hide();
        if (index_) {
            emit save_slot_chosen(*index_);
        }
        return;
    }
    confirm_overwrite_->hide();
    for (std::size_t i = 0; i < 3; ++i) {
        // The name a field leaves in place when it is left empty. The starting mage's own
        // name reads in the player's language; a name typed for an earlier story as typed.
        const std::string kept =
            g_.new_game_mage_names_entered.value(kMages[i].name_key, std::string());
        const MageRecord* starting = g_.characters.default_mage(kMages[i].color);
        const bool own = starting != nullptr && starting->char_name == kept;
        name_fields_[i]->setPlaceholderText(own ? character_text(kept)
                                                : QString::fromStdString(kept));
    }
    show_dialog(name_characters_);
    name_fields_[0]->setFocus();
}

void LoadSavePopup::on_cancel_pressed() {
    hide_dialogs();
}

void LoadSavePopup::on_start_game_pressed() {
    if (!index_) {
        return;
    }
    std::array<std::string, 3> names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // An empty field keeps the name it shows, as the player reads it.
        const QLineEdit* field = name_fields_[i];
        names[i] =
            (field->text().isEmpty() ? field->placeholderText() : field->text()).toStdString();
    }
    begin_new_story(g_, *index_, names);
    hide_dialogs();
    emit town_requested();
}

void LoadSavePopup::on_close_pressed() {
    hide_dialogs();
    hide();
    if (mode_ == Mode::save_story) {
        emit save_slot_declined();
    }
}

QPushButton* LoadSavePopup::add_dialog_button(PopupCard* dialog, const QString& caption,
                                              const QString& object_name, const char* role) {
    auto* button = new QPushButton(caption, dialog->card());
    button->setObjectName(object_name);
    if (*role != '\0') {
        style::set_role(button, role);
    }
    dialog->buttons()->addWidget(button, 1);
    return button;
}

void LoadSavePopup::show_dialog(PopupCard* dialog) {
    dialog->open();
    if (dialog == confirm_overwrite_) {
        confirm_->setFocus();
    }
}

void LoadSavePopup::hide_dialogs() {
    confirm_overwrite_->hide();
    name_characters_->hide();
}

bool LoadSavePopup::eventFilter(QObject* watched, QEvent* event) {
    if (watched == holder_ && event->type() == QEvent::Resize) {
        fit_to_holder();
    }
    return QWidget::eventFilter(watched, event);
}

void LoadSavePopup::paintEvent(QPaintEvent*) {
    // Dims whatever the holder shows beneath.
    QPainter painter(this);
    QColor shade = style::color(theme::ink);
    shade.setAlpha(190);
    painter.fillRect(rect(), shade);
}

void LoadSavePopup::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const double scale = style::ui_scale(width(), height());
    const int card_width = std::min(width() - 40, px(1000 * scale));
    const int card_height = std::min(height() - 40, px(560 * scale));
    card_->setGeometry((width() - card_width) / 2, (height() - card_height) / 2, card_width,
                       card_height);
}

void LoadSavePopup::fit_to_holder() {
    if (holder_ != nullptr) {
        setGeometry(holder_->rect());
    }
}

void LoadSavePopup::scale_with_window() {
    auto* scaler = new Scaler(this);
    scaler->margins(card_->layout(), 22);
    scaler->spacing(card_->layout(), 14);
    scaler->spacing(static_cast<QBoxLayout*>(card_->layout())->itemAt(2)->layout(), 18);
    scaler->also([this](double scale) {
        QFont title_font = style::scaled_font(26, scale, true);
        title_font.setFamily(QStringLiteral("DejaVu Serif"));
        title_->setFont(title_font);
    });
    scaler->font(hint_, 12);
    for (SaveSlot* display : slots_) {
        display->scale_with(this);
    }
    preview_->scale_with(this);
    for (QPushButton* button : {close_, confirm_, confirm_cancel_, start_game_, name_cancel_}) {
        scaler->font(button, 13, true);
        scaler->min_height(button, 44);
        scaler->also([button](double scale) { button->setMinimumWidth(px(130 * scale)); });
    }
}

}  // namespace kv
