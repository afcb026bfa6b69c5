#include "ui/kit/save_slot_chooser.h"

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
#include "ui/kit/scrim.h"
#include "ui/kit/style.h"

namespace kv {

namespace {

using style::px;

}  // namespace

LoadSavePopup::LoadSavePopup(Globals& g, QWidget* holder)
    : QWidget(holder), g_(g), holder_(holder) {
    setObjectName(QStringLiteral("LoadSavePopup"));
    setAccessibleName(QStringLiteral("Save slots"));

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

    close_ = new QPushButton(QStringLiteral("Close"), card_);
    close_->setObjectName(QStringLiteral("Close"));
    close_->setAccessibleName(QStringLiteral("Close"));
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
    confirm_overwrite_ = new Scrim(this, 150);
    confirm_overwrite_->setObjectName(QStringLiteral("ConfirmOverwrite"));
    confirm_card_ = new QFrame(confirm_overwrite_);
    confirm_card_->setObjectName(QStringLiteral("ConfirmOverwriteCard"));
    style::set_role(confirm_card_, "popup");
    auto* confirm_heading = new QLabel(QStringLiteral("Use This Slot?"), confirm_card_);
    confirm_heading->setObjectName(QStringLiteral("ConfirmTitle"));
    confirm_heading->setAlignment(Qt::AlignCenter);
    style::set_role(confirm_heading, "title");
    confirm_text_ = new QLabel(confirm_card_);
    confirm_text_->setObjectName(QStringLiteral("ConfirmText"));
    confirm_text_->setAlignment(Qt::AlignCenter);
    confirm_text_->setWordWrap(true);
    preview_ = new SaveSlot(QStringLiteral("SaveSlotPreview"), confirm_card_);
    preview_->setFocusPolicy(Qt::NoFocus);
    preview_->setCursor(Qt::ArrowCursor);
    preview_->setAttribute(Qt::WA_TransparentForMouseEvents);  // pressing it does nothing
    confirm_cancel_ = new QPushButton(QStringLiteral("Cancel"), confirm_card_);
    confirm_cancel_->setObjectName(QStringLiteral("Cancel"));
    confirm_ = new QPushButton(QStringLiteral("Confirm"), confirm_card_);
    confirm_->setObjectName(QStringLiteral("Confirm"));
    style::set_role(confirm_, "primary");
    connect(confirm_, &QPushButton::clicked, this, &LoadSavePopup::on_confirm_pressed);
    connect(confirm_cancel_, &QPushButton::clicked, this, &LoadSavePopup::on_cancel_pressed);
    auto* confirm_buttons = new QHBoxLayout;
    confirm_buttons->addWidget(confirm_cancel_, 1);
    confirm_buttons->addWidget(confirm_, 1);
    auto* confirm_column = new QVBoxLayout(confirm_card_);
    confirm_column->addWidget(confirm_heading);
    confirm_column->addWidget(confirm_text_);
    confirm_column->addWidget(preview_, 1);
    confirm_column->addLayout(confirm_buttons);
    auto* confirm_centre = new QHBoxLayout(confirm_overwrite_);
    confirm_centre->addWidget(confirm_card_, 0, Qt::AlignCenter);

    // The naming dialog.
    name_characters_ = new Scrim(this, 150);
    name_characters_->setObjectName(QStringLiteral("NameCharacters"));
    name_card_ = new QFrame(name_characters_);
    name_card_->setObjectName(QStringLiteral("NameCharactersCard"));
    style::set_role(name_card_, "popup");
    auto* name_heading = new QLabel(QStringLiteral("Name Your Mages"), name_card_);
    name_heading->setObjectName(QStringLiteral("NameTitle"));
    name_heading->setAlignment(Qt::AlignCenter);
    style::set_role(name_heading, "title");
    name_text_ = new QLabel(
        QStringLiteral("Three mages set out from town. Leave a field empty to keep its name."),
        name_card_);
    name_text_->setObjectName(QStringLiteral("NameText"));
    name_text_->setAlignment(Qt::AlignCenter);
    name_text_->setWordWrap(true);
    style::set_role(name_text_, "muted");
    auto* fields = new QVBoxLayout;
    for (std::size_t i = 0; i < 3; ++i) {
        name_pictures_[i] = new QLabel(name_card_);
        name_pictures_[i]->setProperty("icon", QString::fromLatin1(kMages[i].icon));
        auto* field = new QLineEdit(name_card_);
        field->setObjectName(QString::fromLatin1(kMages[i].field_name));
        field->setAccessibleName(QString::fromLatin1(kMages[i].caption) + QStringLiteral(" name"));
        field->setMaxLength(kMaxMageNameLength);
        connect(field, &QLineEdit::returnPressed, this, &LoadSavePopup::on_start_game_pressed);
        name_fields_[i] = field;
        auto* row = new QHBoxLayout;
        row->addWidget(name_pictures_[i]);
        row->addWidget(field, 1);
        fields->addLayout(row);
    }
    name_cancel_ = new QPushButton(QStringLiteral("Cancel"), name_card_);
    name_cancel_->setObjectName(QStringLiteral("Cancel"));
    start_game_ = new QPushButton(QStringLiteral("Start Game"), name_card_);
    start_game_->setObjectName(QStringLiteral("StartGame"));
    style::set_role(start_game_, "primary");
    connect(start_game_, &QPushButton::clicked, this, &LoadSavePopup::on_start_game_pressed);
    connect(name_cancel_, &QPushButton::clicked, this, &LoadSavePopup::on_cancel_pressed);
    auto* name_buttons = new QHBoxLayout;
    name_buttons->addWidget(name_cancel_, 1);
    name_buttons->addWidget(start_game_, 1);
    auto* name_column = new QVBoxLayout(name_card_);
    name_column->addWidget(name_heading);
    name_column->addWidget(name_text_);
    name_column->addLayout(fields);
    name_column->addLayout(name_buttons);
    auto* name_centre = new QHBoxLayout(name_characters_);
    name_centre->addWidget(name_card_, 0, Qt::AlignCenter);

    for (QPushButton* button : {close_, confirm_, confirm_cancel_, start_game_, name_cancel_}) {
        button->setAccessibleName(button->text());
    }
    confirm_overwrite_->hide();
    name_characters_->hide();
    layers::make_modal(this, close_);
    layers::make_modal(confirm_overwrite_, confirm_cancel_, confirm_);
    layers::make_modal(name_characters_, name_cancel_, start_game_);

    if (holder_ != nullptr) {
        holder_->installEventFilter(this);
    }

    setup_save_slots(g_);
    get_all_saves();

    fit_to_holder();
    apply_scale(style::ui_scale(width(), height()));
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
    title_->setText(QStringLiteral("Choose A Save Slot"));
    hint_->setText(QStringLiteral("Pick the slot your new story will be saved in."));
    mode_ = Mode::new_game;
}

void LoadSavePopup::load_game_picked() {
    get_all_saves();
    title_->setText(QStringLiteral("Load A Game"));
    hint_->setText(QStringLiteral("Pick a saved story to continue it."));
    mode_ = Mode::load;
}

void LoadSavePopup::save_slot_wanted() {
    get_all_saves();
    for (SaveSlot* display : slots_) {
        display->setEnabled(true);
    }
    title_->setText(QStringLiteral("Save Your Story"));
    hint_->setText(QStringLiteral("This story has no save slot yet. Pick the slot to save it in."));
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
            confirm_text_->setText(saving
                                       ? QStringLiteral("This slot holds the story below. Saving "
                                                        "here replaces it with the one in play.")
                                       : QStringLiteral("This slot holds the story below. Your new "
                                                        "story replaces it the first time you "
                                                        "save in town."));
            break;
        case SlotState::damaged:
            confirm_text_->setText(
                QStringLiteral("This slot's file is damaged and cannot be loaded. %1")
                    .arg(saving
                             ? QStringLiteral("Saving here replaces it.")
                             : QStringLiteral("Your new story replaces it the first time you save "
                                              "in town.")));
            break;
        case SlotState::free:
        case SlotState::missing:
            confirm_text_->setText(saving ? QStringLiteral("Save your story in this slot?")
                                          : QStringLiteral("Begin your new story in this slot?"));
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
        // The name a field leaves in place when it is left empty.
        name_fields_[i]->setPlaceholderText(QString::fromStdString(
            g_.new_game_mage_names_entered.value(kMages[i].name_key, std::string())));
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
        names[i] = name_fields_[i]->text().toStdString();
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

void LoadSavePopup::show_dialog(QWidget* dialog) {
    dialog->setGeometry(rect());
    dialog->raise();
    dialog->show();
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
    if (std::abs(scale - scale_) > 0.01) {
        apply_scale(scale);
    }
    const int card_width = std::min(width() - 40, px(1000 * scale));
    const int card_height = std::min(height() - 40, px(560 * scale));
    card_->setGeometry((width() - card_width) / 2, (height() - card_height) / 2, card_width,
                       card_height);
    for (QWidget* dialog : {confirm_overwrite_, name_characters_}) {
        dialog->setGeometry(rect());
    }
}

void LoadSavePopup::fit_to_holder() {
    if (holder_ != nullptr) {
        setGeometry(holder_->rect());
    }
}

void LoadSavePopup::apply_scale(double scale) {
    scale_ = scale;
    const int pad = px(22 * scale);
    card_->layout()->setContentsMargins(pad, pad, pad, pad);
    card_->layout()->setSpacing(px(14 * scale));
    static_cast<QBoxLayout*>(card_->layout())->itemAt(2)->layout()->setSpacing(px(18 * scale));
    QFont title_font = style::scaled_font(26, scale, true);
    title_font.setFamily(QStringLiteral("DejaVu Serif"));
    title_->setFont(title_font);
    hint_->setFont(style::scaled_font(12, scale));
    for (SaveSlot* display : slots_) {
        display->apply_scale(scale);
    }
    preview_->apply_scale(scale);

    QFont heading_font = style::scaled_font(20, scale, true);
    heading_font.setFamily(QStringLiteral("DejaVu Serif"));
    for (QFrame* card : {confirm_card_, name_card_}) {
        card->layout()->setContentsMargins(pad, pad, pad, pad);
        card->layout()->setSpacing(px(14 * scale));
        card->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly)->setFont(heading_font);
    }
    confirm_card_->setFixedWidth(px(440 * scale));
    preview_->setFixedHeight(px(230 * scale));
    name_card_->setFixedWidth(px(460 * scale));
    confirm_text_->setFont(style::scaled_font(12, scale));
    name_text_->setFont(style::scaled_font(12, scale));
    const int mage_px = px(44 * scale);
    for (std::size_t i = 0; i < 3; ++i) {
        name_pictures_[i]->setPixmap(scaled_picture(name_pictures_[i]->property("icon").toString(),
                                                    QSize(mage_px, mage_px), devicePixelRatioF()));
        name_fields_[i]->setFont(style::scaled_font(13, scale));
        name_fields_[i]->setMinimumHeight(px(38 * scale));
    }
    for (QPushButton* button : {close_, confirm_, confirm_cancel_, start_game_, name_cancel_}) {
        button->setFont(style::scaled_font(13, scale, true));
        button->setMinimumHeight(px(44 * scale));
        button->setMinimumWidth(px(130 * scale));
    }
}

}  // namespace kv
