// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/save_slot.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include <QCoreApplication>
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
#include "rules/core/globals.h"
#include "ui/kit/elided_label.h"
#include "ui/kit/input_layers.h"
#include "ui/kit/pictures.h"
#include "ui/kit/scaler.h"
#include "ui/kit/scrim.h"
#include "ui/kit/style.h"
#include "ui/kit/translations.h"

namespace kv {

namespace {

using style::px;

// Shown in place of the next enemy once the whole ladder has been beaten.
constexpr const char* kLadderDoneText = QT_TRANSLATE_NOOP("SaveSlot", "Every enemy beaten");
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
    return QCoreApplication::translate("SaveSlot", "Save Slot %1: %2")
        .arg(index)
        .arg(QCoreApplication::translate("SaveSlot", what));
}

QString mage_name(const MageRecord& mage) {
    return QString::fromStdString(mage.char_name);
}

}  // namespace

QString save_date_text(long long timestamp) {
    const std::time_t time = static_cast<std::time_t>(timestamp);
    std::tm utc{};
    if (::gmtime_r(&time, &utc) == nullptr) {
        return {};
    }
    return QCoreApplication::translate("SaveSlot", "Date: %1 UTC")
        .arg(QString::asprintf("%d/%02d/%02d %02d:%02d", utc.tm_year + 1900, utc.tm_mon + 1,
                               utc.tm_mday, utc.tm_hour, utc.tm_min));
}

SaveSlot::SaveSlot(const QString& object_name, QWidget* parent) : HoverButton(parent) {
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
    title_->setText(tr("Save Slot %1").arg(index));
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
        enemy_text_->setText(QCoreApplication::translate("SaveSlot", kLadderDoneText));
    } else {
        next_enemy_picture_ = QString::fromStdString(record->value("icon", std::string()));
        enemy_text_->setText(tr("Next Enemy:\n%1 (%2)")
                                 .arg(character_text(record->value("char_name", *name)))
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
            setup_empty_save_slot(
                slot_caption(index, QT_TRANSLATE_NOOP("SaveSlot", "No Save File")));
            break;
        case SlotState::free:
            setEnabled(false);
            setToolTip(QString());
            set_text_color(line_, theme::text_muted);
            setup_empty_save_slot(slot_caption(index, QT_TRANSLATE_NOOP("SaveSlot", "Empty")));
            break;
        case SlotState::damaged:
            setEnabled(false);
            setToolTip(plain_tooltip(tr("This save file cannot be used: %1.")
                                         .arg(QString::fromStdString(slot.problem))));
            set_text_color(line_, theme::danger);
            setup_empty_save_slot(slot_caption(index, QT_TRANSLATE_NOOP("SaveSlot", "Damaged")));
            break;
        case SlotState::saved: {
            setEnabled(true);
            setToolTip(QString());
            const StoryRecord& story = slot.story;
            no_text();
            save_slot_text(index);
            set_blue(mage_name(story.mages[0]));
            set_red(mage_name(story.mages[1]));
            set_yellow(mage_name(story.mages[2]));
            if (with_next_enemy) {
                set_next_enemy(g, story.next_enemy_index);
            } else {
                no_next_enemy();
            }
            if (story.last_save_timestamp) {
                set_date(*story.last_save_timestamp);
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
    // Without a next enemy its row takes no room from the mages' names.
    enemy_picture_->setVisible(!next_enemy_picture_.isEmpty());
    enemy_text_->setVisible(!enemy_text_->text().isEmpty());
    const int side = px(72 * scale_);
    enemy_picture_->setFixedSize(side, side);
    enemy_picture_->setPixmap(
        next_enemy_picture_.isEmpty()
            ? QPixmap()
            : scaled_picture(next_enemy_picture_, QSize(side, side), devicePixelRatioF()));
}

void SaveSlot::scale_with(QWidget* watched) {
    auto* scaler = new Scaler(watched);
    scaler->also([this](double scale) { scale_ = scale; });
    scaler->margins(layout(), 16);
    scaler->spacing(details_->layout(), 8);
    scaler->font(line_, 14, true);
    scaler->also([this](double scale) {
        QFont title_font = style::scaled_font(16, scale, true);
        title_font.setFamily(QStringLiteral("DejaVu Serif"));
        title_->setFont(title_font);
        const int mage_px = px(30 * scale);
        for (QLabel* picture : mage_pictures_) {
            picture->setFixedSize(mage_px, mage_px);
            picture->setPixmap(scaled_picture(picture->property("icon").toString(),
                                              QSize(mage_px, mage_px), devicePixelRatioF()));
        }
    });
    for (ElidedLabel* name : names_) {
        scaler->font(name, 12, true);
    }
    scaler->font(enemy_text_, 11);
    scaler->font(date_, 10);
    scaler->then([this] {
        show_next_enemy_picture();
        updateGeometry();
    });
}

QSize SaveSlot::sizeHint() const {
    return {px(260 * scale_), px(300 * scale_)};
}

QSize SaveSlot::minimumSizeHint() const {
    return {px(180 * scale_), px(200 * scale_)};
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
    const bool lit = isEnabled() && pressable && hovered();
    const qreal edge = std::max(2.0, 2.0 * scale_);
    const QRectF tile = QRectF(rect()).adjusted(edge, edge, -edge, -edge);
    const qreal radius = 14 * scale_;

    QPainterPath shape;
    shape.addRoundedRect(tile, radius, radius);
    style::fill_tile(painter, shape, tile, style::tile_face(*this, lit));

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

}  // namespace kv
