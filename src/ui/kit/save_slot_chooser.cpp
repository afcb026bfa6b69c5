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

struct MageLook {
    const char* color;  // the record key
    const char* name_key;
    const char* field_name;
    const char* icon;
    const char* caption;
};

constexpr MageLook kMages[] = {
    {"blue_mage", "blue_mage_name", "BlueMageName", "tesk-mage blue.png", "Blue mage"},
    {"red_mage", "red_mage_name", "RedMageName", "tesk-mage red.png", "Red mage"},
    {"yellow_mage", "yellow_mage_name", "YellowMageName", "tesk-mage yellow.png", "Yellow mage"},
};

// Shown in place of the next enemy once the whole ladder has been beaten.
constexpr const char* kLadderDoneText = "Every enemy beaten";
constexpr const char* kLadderDonePicture = "kestrelvaine.png";

QLabel* passive_label(QWidget* parent, const char* object_name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(object_name));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

void set_text_color(QWidget* widget, theme::Rgb color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, style::color(color));
    widget->setPalette(palette);
}

QString slot_caption(int index, const char* what) {
    return QStringLiteral("Save Slot %1: %2").arg(index).arg(QString::fromLatin1(what));
}

QString mage_name(const Record& record, const char* mage_color) {
    auto mage = record.find(mage_color);
    if (mage == record.end() || !mage->is_object()) {
        return {};
    }
    return QString::fromStdString(mage->value("char_name", std::string()));
}

}  // namespace

QString save_date_text(long long timestamp) {
    const std::time_t time = static_cast<std::time_t>(timestamp);
    std::tm utc{};
    if (::gmtime_r(&time, &utc) == nullptr) {
        return {};
    }
    return QString::asprintf("Date: %d/%02d/%02d %02d:%02d UTC", utc.tm_year + 1900, utc.tm_mon + 1,
                             utc.tm_mday, utc.tm_hour, utc.tm_min);
}

// --- SaveSlot ------------------------------------------------------------------------------

SaveSlot::SaveSlot(const QString& object_name, QWidget* parent) : QAbstractButton(parent) {
    setObjectName(object_name);
    if (!object_name.isEmpty() && object_name.back().isDigit()) {
        slot_index_ = object_name.back().digitValue();
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);

    line_ = passive_label(this, "SlotText");
    line_->setAlignment(Qt::AlignCenter);
    line_->setWordWrap(true);

    details_ = new QWidget(this);
    details_->setObjectName(QStringLiteral("Details"));
    details_->setAttribute(Qt::WA_TransparentForMouseEvents);

    title_ = passive_label(details_, "SlotTitle");
    title_->setAlignment(Qt::AlignCenter);
    style::set_role(title_, "title");

    auto* names = new QVBoxLayout;
    names->setSpacing(4);
    const char* const name_objects[] = {"BlueName", "RedName", "YellowName"};
    for (std::size_t i = 0; i < 3; ++i) {
        mage_pictures_[i] = passive_label(details_, "MagePicture");
        mage_pictures_[i]->setProperty("icon", QString::fromLatin1(kMages[i].icon));
        auto* name = new ElidedLabel(details_);
        name->setObjectName(QString::fromLatin1(name_objects[i]));
        name->setAttribute(Qt::WA_TransparentForMouseEvents);
        names_[i] = name;
        names_[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        row->addWidget(mage_pictures_[i]);
        row->addWidget(names_[i], 1);
        names->addLayout(row);
    }

    enemy_picture_ = passive_label(details_, "NextEnemyPicture");
    enemy_picture_->setAlignment(Qt::AlignCenter);
    enemy_text_ = passive_label(details_, "NextEnemyText");
    enemy_text_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    enemy_text_->setWordWrap(true);
    auto* enemy = new QHBoxLayout;
    enemy->setSpacing(10);
    enemy->addWidget(enemy_picture_);
    enemy->addWidget(enemy_text_, 1);

    date_ = passive_label(details_, "Date");
    date_->setAlignment(Qt::AlignCenter);
    set_text_color(date_, theme::text_muted);

    auto* column = new QVBoxLayout(details_);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(title_);
    column->addStretch(1);
    column->addLayout(names);
    column->addStretch(1);
    column->addLayout(enemy);
    column->addStretch(1);
    column->addWidget(date_);

    auto* page = new QVBoxLayout(this);
    page->addWidget(line_, 1);
    page->addWidget(details_, 1);
    details_->hide();

    update_accessible_name();
    apply_scale(1.0);
}

void SaveSlot::setup_empty_save_slot(const QString& text) {
    details_->hide();
    line_->setText(text);
    line_->show();
    update_accessible_name();
}

void SaveSlot::no_text() {
    line_->clear();
    line_->hide();
    details_->show();
    update_accessible_name();
}

void SaveSlot::save_slot_text(int index) {
    title_->setText(QStringLiteral("Save Slot %1").arg(index));
    update_accessible_name();
}

void SaveSlot::set_blue(const QString& name) {
    set_name(0, name);
}

void SaveSlot::set_red(const QString& name) {
    set_name(1, name);
}

void SaveSlot::set_yellow(const QString& name) {
    set_name(2, name);
}

void SaveSlot::set_next_enemy(const Globals& g, long long index) {
    const std::optional<std::string> name = g.characters.ladder_enemy(index);
    const Record* record = name ? g.characters.enemy_record(*name) : nullptr;
    if (record == nullptr) {
        // Past the last rung: the whole ladder has been beaten.
        next_enemy_picture_ = QString::fromLatin1(kLadderDonePicture);
        enemy_text_->setText(QString::fromLatin1(kLadderDoneText));
    } else {
        next_enemy_picture_ = QString::fromStdString(record->value("icon", std::string()));
        enemy_text_->setText(QStringLiteral("Next Enemy:\n%1 (%2)")
                                 .arg(QString::fromStdString(record->value("char_name", *name)))
                                 .arg(index));
    }
    show_next_enemy_picture();
    update_accessible_name();
}

void SaveSlot::no_next_enemy() {
    next_enemy_picture_.clear();
    enemy_text_->clear();
    show_next_enemy_picture();
    update_accessible_name();
}

void SaveSlot::set_date(long long timestamp) {
    date_->setText(save_date_text(timestamp));
    update_accessible_name();
}

void SaveSlot::no_date() {
    date_->clear();
    update_accessible_name();
}

void SaveSlot::fill(const Globals& g, const SlotContents& slot, bool with_next_enemy) {
    const int index = slot_index();
    if (slot.state != SlotState::missing || !filled_) {
        shown_state_ = slot.state;
    }
    switch (slot.state) {
        case SlotState::missing:
            // The console has been told. A display keeps what it showed; one that never showed
            // a slot says that the file is not there.
            if (filled_) {
                return;
            }
            setEnabled(false);
            setToolTip(QString());
            set_text_color(line_, theme::text_muted);
            setup_empty_save_slot(slot_caption(index, "No Save File"));
            break;
        case SlotState::free:
            setEnabled(false);
            setToolTip(QString());
            set_text_color(line_, theme::text_muted);
            setup_empty_save_slot(slot_caption(index, "Empty"));
            break;
        case SlotState::damaged:
            setEnabled(false);
            setToolTip(plain_tooltip(QStringLiteral("This save file cannot be used: %1.")
                                         .arg(QString::fromStdString(slot.problem))));
            set_text_color(line_, theme::danger);
            setup_empty_save_slot(slot_caption(index, "Damaged"));
            break;
        case SlotState::saved: {
            setEnabled(true);
            setToolTip(QString());
            const Record& record = slot.record;
            no_text();
            save_slot_text(index);
            set_blue(mage_name(record, "blue_mage"));
            set_red(mage_name(record, "red_mage"));
            set_yellow(mage_name(record, "yellow_mage"));
            if (with_next_enemy) {
                set_next_enemy(g, get_int(record, "next_enemy_index"));
            } else {
                no_next_enemy();
            }
            if (record.contains("last_save_timestamp")) {
                set_date(record["last_save_timestamp"].get<long long>());
            } else {
                no_date();
            }
            break;
        }
    }
    filled_ = true;
    update();
}

void SaveSlot::set_name(std::size_t mage, const QString& name) {
    full_names_[mage] = name;
    names_[mage]->set_name_text(name);
    update_accessible_name();
}

bool SaveSlot::details_shown() const {
    return !details_->isHidden();
}

QString SaveSlot::title_text() const {
    return title_->text();
}
QString SaveSlot::blue_text() const {
    return full_names_[0];
}
QString SaveSlot::red_text() const {
    return full_names_[1];
}
QString SaveSlot::yellow_text() const {
    return full_names_[2];
}
QString SaveSlot::next_enemy_text() const {
    return enemy_text_->text();
}
QString SaveSlot::date_text() const {
    return date_->text();
}

void SaveSlot::update_accessible_name() {
    if (!details_shown()) {
        setText(line_->text());
        setAccessibleName(line_->text());
        return;
    }
    QStringList parts{title_->text()};
    for (const QString& name : full_names_) {
        parts << name;
    }
    if (!enemy_text_->text().isEmpty()) {
        parts << enemy_text_->text().replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    if (!date_->text().isEmpty()) {
        parts << date_->text();
    }
    setText(QString());
    setAccessibleName(parts.join(QStringLiteral(", ")));
}

void SaveSlot::show_next_enemy_picture() {
    const int side = px(72 * scale_);
    enemy_picture_->setFixedSize(side, side);
    enemy_picture_->setPixmap(
        next_enemy_picture_.isEmpty()
            ? QPixmap()
            : scaled_picture(next_enemy_picture_, QSize(side, side), devicePixelRatioF()));
}

void SaveSlot::apply_scale(double scale) {
    scale_ = scale;
    const int pad = px(16 * scale);
    layout()->setContentsMargins(pad, pad, pad, pad);
    details_->layout()->setSpacing(px(8 * scale));
    line_->setFont(style::scaled_font(14, scale, true));
    QFont title_font = style::scaled_font(16, scale, true);
    title_font.setFamily(QStringLiteral("DejaVu Serif"));
    title_->setFont(title_font);
    const int mage_px = px(30 * scale);
    for (std::size_t i = 0; i < 3; ++i) {
        mage_pictures_[i]->setFixedSize(mage_px, mage_px);
        mage_pictures_[i]->setPixmap(scaled_picture(mage_pictures_[i]->property("icon").toString(),
                                                    QSize(mage_px, mage_px), devicePixelRatioF()));
        names_[i]->setFont(style::scaled_font(12, scale, true));
    }
    enemy_text_->setFont(style::scaled_font(11, scale));
    date_->setFont(style::scaled_font(10, scale));
    show_next_enemy_picture();
    updateGeometry();
}

QSize SaveSlot::sizeHint() const {
    return {px(260 * scale_), px(300 * scale_)};
}

QSize SaveSlot::minimumSizeHint() const {
    return {px(180 * scale_), px(200 * scale_)};
}

void SaveSlot::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void SaveSlot::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void SaveSlot::changeEvent(QEvent* event) {
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        update();
    }
}

void SaveSlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // A button that cannot be pressed (the preview) never lights up.
    const bool pressable = !testAttribute(Qt::WA_TransparentForMouseEvents);
    const bool lit = isEnabled() && pressable && hovered_;
    const qreal edge = std::max(2.0, 2.0 * scale_);
    const QRectF tile = QRectF(rect()).adjusted(edge, edge, -edge, -edge);
    const qreal radius = 14 * scale_;

    QColor face = style::color(theme::panel);
    if (!isEnabled()) {
        face = style::color(theme::background);
    } else if (isDown()) {
        face = face.darker(115);
    } else if (lit) {
        face = face.lighter(118);
    }
    QLinearGradient fill(tile.topLeft(), tile.bottomLeft());
    fill.setColorAt(0.0, face.lighter(110));
    fill.setColorAt(1.0, face.darker(115));
    QPainterPath shape;
    shape.addRoundedRect(tile, radius, radius);
    painter.fillPath(shape, fill);

    QPen rim(lit ? style::color(theme::accent) : style::color(theme::panel_border),
             lit ? edge * 1.5 : edge);
    if (!isEnabled()) {
        rim.setStyle(Qt::DashLine);
        rim.setColor(style::color(theme::disabled));
    }
    painter.setPen(rim);
    painter.drawPath(shape);
    if (hasFocus()) {
        style::paint_focus_ring(painter, tile, radius);
    }

    if (!details_shown() && isEnabled() && pressable &&
        (shown_state_ == SlotState::free || shown_state_ == SlotState::missing)) {
        // A free slot offered for a new story: a plus above its caption.
        const QRect caption = line_->geometry();
        const qreal r = 22 * scale_;
        const QPointF centre(tile.center().x(), caption.center().y() - r * 2.6);
        QColor mark = lit ? style::color(theme::accent) : style::color(theme::text_muted);
        painter.setPen(QPen(mark, std::max(2.0, 2.5 * scale_)));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, r, r);
        painter.drawLine(QPointF(centre.x() - r * 0.45, centre.y()),
                         QPointF(centre.x() + r * 0.45, centre.y()));
        painter.drawLine(QPointF(centre.x(), centre.y() - r * 0.45),
                         QPointF(centre.x(), centre.y() + r * 0.45));
    }

    if (details_shown()) {
        // A faint gold line under the title sets the slot's name apart from its story.
        const QRect title = title_->geometry().translated(details_->pos());
        QColor line = style::color(theme::accent);
        line.setAlpha(90);
        painter.setPen(QPen(line, std::max(1.0, scale_)));
        const qreal y = title.bottom() + 4 * scale_;
        painter.drawLine(QPointF(tile.left() + 24 * scale_, y),
                         QPointF(tile.right() - 24 * scale_, y));
    }
}

// --- LoadSavePopup -------------------------------------------------------------------------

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
