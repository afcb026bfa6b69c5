// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/character_panel.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSequentialAnimationGroup>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "rules/core/character.h"
#include "rules/core/globals.h"
#include "rules/core/timings.h"
#include "ui/kit/elided_label.h"
#include "ui/kit/glow_frame.h"
#include "ui/kit/hp_bar.h"
#include "ui/kit/panel_controls.h"
#include "ui/kit/panel_look.h"
#include "ui/kit/pause_timer.h"
#include "ui/kit/pictures.h"
#include "ui/kit/portrait.h"
#include "ui/kit/settings.h"
#include "ui/kit/status_overlay.h"
#include "ui/kit/style.h"
#include "ui/kit/theme.h"
#include "ui/kit/translations.h"

namespace kv {

using namespace detail;

namespace {

// The fallen look: a dark red veil at half opacity.
const QColor kFallenColour = QColor::fromRgbF(0.5f, 0.1f, 0.1f);
constexpr qreal kFallenOpacity = 0.5;

constexpr int kMagePictureSize = 96;
constexpr int kEnemyPictureSize = 128;

theme::Rgb glow_of(const Character& character) {
    if (character.mage_color == "blue_mage")
        return theme::mana_blue;
    if (character.mage_color == "red_mage")
        return theme::mana_red;
    if (character.mage_color == "yellow_mage")
        return theme::mana_yellow;
    return theme::danger;
}

}  // namespace

CharacterPanel::CharacterPanel(Character& character, QWidget* parent)
    : QFrame(parent), character_(character) {
    build();
    refresh_common(character_.numbers());
}

CharacterPanel::~CharacterPanel() = default;

void CharacterPanel::build() {
    const bool mage = character_.is_mage();
    setObjectName(mage ? QStringLiteral("Mage") : QStringLiteral("Enemy"));
    setFrameShape(QFrame::NoFrame);
    setAttribute(Qt::WA_StyledBackground, false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    outer->setSpacing(10);
    outer_ = outer;

    portrait_ =
        new detail::Portrait(QString::fromStdString(character_.icon), qcolor(glow_of(character_)),
                             mage ? kMagePictureSize : kEnemyPictureSize, this);
    portrait_->setObjectName(QStringLiteral("Picture"));
    outer->addWidget(portrait_, 0, Qt::AlignTop);

    auto* column = new QVBoxLayout;
    column->setSpacing(5);
    column->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(column, 1);

    name_ = new ElidedLabel(this);
    name_->setObjectName(QStringLiteral("Name"));
    name_->set_widest_hint(180);
    name_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    column->addWidget(name_);

    stats_ = new QWidget(this);
    stats_->setObjectName(QStringLiteral("Stats"));
    auto* stats_layout = new QGridLayout(stats_);
    stats_layout->setContentsMargins(0, 0, 0, 0);
    stats_layout->setHorizontalSpacing(10);
    stats_layout->setVerticalSpacing(3);
    hp_text_ = make_label(QStringLiteral("HPtext"), stats_);
    // The turn order's key, beside the points: a "+1 Speed" bought in the shop shows here.
    speed_text_ = make_label(QStringLiteral("SpeedText"), stats_);
    speed_text_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    speed_text_->setToolTip(tr("The fastest character takes the first turn"));
    ap_text_ = make_label(QStringLiteral("APtext"), stats_);
    ap_text_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    hp_bar_ = new detail::HpBar(stats_);
    hp_bar_->setObjectName(QStringLiteral("HPBar"));
    hp_bar_->setTextVisible(false);
    hp_bar_->setFixedHeight(6);
    hp_bar_->setAccessibleName(tr("Hit points"));
    stats_layout->addWidget(hp_text_, 0, 0);
    stats_layout->addWidget(speed_text_, 0, 1);
    stats_layout->addWidget(ap_text_, 0, 2);
    stats_layout->addWidget(hp_bar_, 1, 0, 1, 3);
    stats_layout->setColumnStretch(0, 1);
    column->addWidget(stats_);

    if (mage) {
        color_points_ = make_color_points(this, {&bp_text_, &rp_text_, &yp_text_}, symbols_);
        column->addWidget(color_points_);
    }

    decks_ = new QWidget(this);
    decks_->setObjectName(QStringLiteral("Decks"));
    auto* decks_layout = new QGridLayout(decks_);
    decks_layout->setContentsMargins(0, 0, 0, 0);
    decks_layout->setSpacing(4);
    struct Pile {
        const char* name;
        QPushButton** button;
    };
    const Pile piles[] = {
        {"draw", &draw_}, {"discard", &discard_}, {"hand", &hand_}, {"deck", &deck_}};
    int index = 0;
    for (const Pile& pile : piles) {
        const QString name = QString::fromLatin1(pile.name);
        QPushButton* button = make_button(name, QString(), decks_);
        *pile.button = button;
        decks_layout->addWidget(button, index / 2, index % 2);
        ++index;
        if (mage) {
            connect(button, &QPushButton::clicked, this,
                    [this, name] { emit pile_button_pressed(&character_, name); });
        } else {
            // The enemy's piles are for looking at only.
            button->setProperty("inert", true);
            button->setCursor(Qt::ArrowCursor);
            button->setFocusPolicy(Qt::NoFocus);
        }
    }
    decks_->hide();
    column->addWidget(decks_);

    if (mage) {
        non_battle_options_ = make_option_row(QStringLiteral("NonBattleOptions"), this);
        auto* town = static_cast<QHBoxLayout*>(non_battle_options_->layout());
        town_gold_ = make_label(QStringLiteral("GoldText"), non_battle_options_);
        town->addWidget(town_gold_);
        town->addStretch(1);
        QPushButton* rename =
            make_button(QStringLiteral("RenameButton"), tr("Rename"), non_battle_options_);
        QPushButton* view_deck =
            make_button(QStringLiteral("ViewDeckButton"), tr("View Deck"), non_battle_options_);
        QPushButton* shop =
            make_button(QStringLiteral("ShopButton"), tr("Shop"), non_battle_options_);
        town->addWidget(rename);
        town->addWidget(view_deck);
        town->addWidget(shop);
        connect(rename, &QPushButton::clicked, this, &CharacterPanel::open_rename_menu);
        connect(view_deck, &QPushButton::clicked, this,
                [this] { emit edit_deck_pressed(&character_); });
        connect(shop, &QPushButton::clicked, this, [this] { emit shop_pressed(&character_); });
        non_battle_options_->hide();
        column->addWidget(non_battle_options_);

        shop_options_ = make_option_row(QStringLiteral("ShopOptions"), this);
        auto* shopping = static_cast<QHBoxLayout*>(shop_options_->layout());
        shop_gold_ = make_label(QStringLiteral("GoldText"), shop_options_);
        shopping->addWidget(shop_gold_);
        shopping->addStretch(1);
        QPushButton* shop_view_deck =
            make_button(QStringLiteral("ViewDeckButton"), tr("View Deck"), shop_options_);
        QPushButton* sell =
            make_button(QStringLiteral("SellCardsButton"), tr("Sell Cards"), shop_options_);
        shopping->addWidget(shop_view_deck);
        shopping->addWidget(sell);
        connect(shop_view_deck, &QPushButton::clicked, this,
                [this] { emit edit_deck_pressed(&character_); });
        connect(sell, &QPushButton::clicked, this,
                [this] { emit sell_cards_pressed(&character_); });
        shop_options_->hide();
        column->addWidget(shop_options_);

        rename_menu_ = make_option_row(QStringLiteral("RenameMenu"), this);
        auto* renaming = static_cast<QHBoxLayout*>(rename_menu_->layout());
        name_entry_ = new NameEntry(rename_menu_);
        name_entry_->setObjectName(QStringLiteral("NameEntry"));
        name_entry_->setAccessibleName(tr("New name"));
        name_entry_->setPlaceholderText(tr("New name"));
        name_entry_->setMinimumWidth(60);
        name_entry_->setMaxLength(kMaxMageNameLength);
        QPushButton* save = make_button(QStringLiteral("SaveButton"), tr("Save"), rename_menu_);
        QPushButton* cancel =
            make_button(QStringLiteral("CancelButton"), tr("Cancel"), rename_menu_);
        renaming->addWidget(name_entry_, 1);
        renaming->addWidget(save);
        renaming->addWidget(cancel);
        auto save_name = [this] {
            if (globals_ != nullptr) {
                save_rename(*globals_);
            } else {
                close_rename_menu();
            }
        };
        connect(save, &QPushButton::clicked, this, save_name);
        connect(name_entry_, &QLineEdit::returnPressed, this, save_name);
        connect(cancel, &QPushButton::clicked, this, &CharacterPanel::cancel_rename);
        rename_menu_->hide();
        column->addWidget(rename_menu_);
    }
    column->addStretch(1);

    status_overlay_ = new detail::StatusOverlay(this);
    active_border_ =
        new detail::GlowFrame(this, QStringLiteral("ActiveBorder"), detail::GlowFrame::kActive);
    active_border_->hide();
    target_mark_ =
        new detail::GlowFrame(this, QStringLiteral("TargetMark"), detail::GlowFrame::kTarget);
    target_mark_->hide();
    status_overlay_->raise();
    active_border_->raise();
    target_mark_->raise();

    flash_ = status_overlay_->make_flash(this);
    shake_ = portrait_->make_shake(this);
    // One timer of the panel's own, so a second hit restarts the pause instead of queueing
    // another, and nothing fires once the panel is gone.
    apply_scale();

    damage_pause_ = make_pause_timer(timings::kDamagePauseMs, this);
    connect(damage_pause_, &QTimer::timeout, this, &CharacterPanel::after_flash);
}

void CharacterPanel::refresh_ui(Globals& g) {
    globals_ = &g;
    if (g.in_battle) {
        refresh_in_battle(g);
        refresh_common(character_.numbers());
    } else {
        refresh_common(refresh_outside_battle(g));
    }
}

void CharacterPanel::refresh_in_battle(Globals& g) {
    decks_->show();
    if (non_battle_options_ != nullptr) {
        non_battle_options_->hide();
        shop_options_->hide();
        rename_menu_->hide();
    }
    set_text(draw_, tr("Draw: %1").arg(character_.pile_draw.size()));
    set_text(discard_, tr("Discard: %1").arg(character_.pile_discard.size()));
    set_text(hand_, tr("Hand: %1").arg(character_.pile_hand.size()));
    set_text(deck_, tr("Deck: %1").arg(character_.pile_deck.size()));
    active_border_->setVisible(g.active_char.get() == &character_);
    show_resting_overlay();
}

CharacterNumbers CharacterPanel::refresh_outside_battle(const Globals& g) {
    decks_->hide();
    active_border_->hide();
    if (!character_.is_mage()) {
        show_resting_overlay();
        return character_.numbers();
    }
    // The panel shows the mage's story record entry as it stands, so that what the shop or the
    // deck editor changed in it shows at once; it reads the record and changes nothing.
    CharacterNumbers shown = character_.numbers();
    if (const MageRecord* entry = g.story_mode_details.mage(character_.mage_color)) {
        shown = numbers_of(*entry);
    }
    const bool renaming = !rename_menu_->isHidden();
    if (character_.current_shopper) {
        non_battle_options_->hide();
        shop_options_->show();
    } else {
        non_battle_options_->setVisible(!renaming);
        shop_options_->hide();
    }
    const QString gold = tr("Gold: %1").arg(shown.gold);
    set_text(town_gold_, gold);
    set_text(shop_gold_, gold);
    show_resting_overlay();
    return shown;
}

void CharacterPanel::refresh_common(const CharacterNumbers& n) {
    // Until the first refresh tells whether a story is on, the name shows as it is stored.
    const QString name = globals_ != nullptr ? shown_name(*globals_, character_)
                                             : QString::fromStdString(character_.char_name);
    if (name_->text() != name) {
        name_->set_name_text(name);
        setAccessibleName(name);
        name_mage_buttons(name);
    }
    set_text(hp_text_, tr("HP: %1 / %2").arg(n.hp_current).arg(n.hp_max));
    set_text(ap_text_, tr("AP: %1").arg(n.ap_current));
    set_text(speed_text_, tr("Speed: %1").arg(n.speed));
    const int maximum = std::max(1, n.hp_max);
    const int current = std::clamp(n.hp_current, 0, maximum);
    hp_bar_->show_points(current, maximum, hp_bar_colour(current, maximum));
    if (bp_text_ != nullptr) {
        set_text(bp_text_, tr("BP: %1").arg(n.bp));
        set_text(rp_text_, tr("RP: %1").arg(n.rp));
        set_text(yp_text_, tr("YP: %1").arg(n.yp));
    }
}

void CharacterPanel::name_mage_buttons(const QString& name) {
    if (non_battle_options_ == nullptr) {
        return;
    }
    // Every mage's panel has the same buttons: a screen reader says whose each one is.
    const struct {
        QWidget* group;
        const char* button;
        QString spoken;
    } buttons[] = {
        {non_battle_options_, "RenameButton", tr("Rename %1").arg(name)},
        {non_battle_options_, "ViewDeckButton", tr("View Deck of %1").arg(name)},
        {non_battle_options_, "ShopButton", tr("Shop for %1").arg(name)},
        {shop_options_, "ViewDeckButton", tr("View Deck of %1").arg(name)},
        {shop_options_, "SellCardsButton", tr("Sell Cards of %1").arg(name)},
    };
    for (const auto& each : buttons) {
        if (auto* button = each.group->findChild<QPushButton*>(QLatin1String(each.button))) {
            button->setAccessibleName(each.spoken);
        }
    }
}

void CharacterPanel::enable_shopper_mode(Globals& g) {
    character_.current_shopper = true;
    decks_->hide();
    if (non_battle_options_ != nullptr) {
        non_battle_options_->hide();
        shop_options_->show();
    }
    refresh_ui(g);
}

void CharacterPanel::open_rename_menu() {
    if (rename_menu_ == nullptr) {
        return;
    }
    name_entry_->setText(QString::fromStdString(character_.char_name));
    rename_menu_->show();
    non_battle_options_->hide();
    decks_->hide();
    color_points_->hide();
    name_entry_->setFocus(Qt::OtherFocusReason);
    name_entry_->selectAll();
}

void CharacterPanel::save_rename(Globals& g) {
    if (rename_menu_ == nullptr) {
        return;
    }
    character_.save_rename(name_entry_->text().toStdString(), g.story_mode_details);
    close_rename_menu();
    refresh_ui(g);
}

void CharacterPanel::cancel_rename() {
    if (rename_menu_ != nullptr) {
        close_rename_menu();
    }
}

void CharacterPanel::close_rename_menu() {
    rename_menu_->hide();
    non_battle_options_->show();
    decks_->hide();
    color_points_->show();
}

void CharacterPanel::show_resting_overlay() {
    // A running damage effect owns the overlay until it has passed.
    if (damage_effect_running()) {
        return;
    }
    if (character_.fallen_look) {
        status_overlay_->set_colour(kFallenColour);
        status_overlay_->set_opacity(kFallenOpacity);
    } else {
        status_overlay_->set_colour(kFlashColour);
        status_overlay_->set_opacity(0.0);
    }
}

void CharacterPanel::play_damage_effect() {
    flash_->stop();
    shake_->stop();
    portrait_->set_offset(0);
    status_overlay_->set_colour(kFlashColour);
    status_overlay_->set_opacity(0.0);
    start_motion(flash_);
    // The pause is as long as the flash: with reduced motion there is none.
    if (motion_ms(timings::kDamagePauseMs) == 0) {
        after_flash();
    } else {
        damage_pause_->start();
    }
}

void CharacterPanel::after_flash() {
    // The pause is as long as the flash: make sure the flash has had its last word before
    // the fallen look takes the overlay.
    if (flash_->state() != QAbstractAnimation::Stopped) {
        flash_->stop();
    }
    status_overlay_->set_opacity(0.0);
    start_motion(shake_);
    if (character_.fallen_look) {
        status_overlay_->set_colour(kFallenColour);
        status_overlay_->set_opacity(kFallenOpacity);
    }
}

const QAbstractAnimation* CharacterPanel::damage_flash() const {
    return flash_;
}

const QAbstractAnimation* CharacterPanel::damage_shake() const {
    return shake_;
}

bool CharacterPanel::damage_effect_running() const {
    return damage_pause_->isActive() || flash_->state() != QAbstractAnimation::Stopped ||
           shake_->state() != QAbstractAnimation::Stopped;
}

void CharacterPanel::finish_damage_effect() {
    if (damage_pause_->isActive()) {
        damage_pause_->stop();
        after_flash();
    }
    if (shake_->state() != QAbstractAnimation::Stopped) {
        shake_->stop();
    }
    portrait_->set_offset(0);
}

QColor CharacterPanel::status_overlay_color() const {
    QColor shown = status_overlay_->colour();
    shown.setAlphaF(
        static_cast<float>(status_overlay_->isHidden() ? 0.0 : status_overlay_->opacity()));
    return shown;
}

void CharacterPanel::set_targeted(bool targeted) {
    if (targeted == !target_mark_->isHidden()) {
        return;
    }
    target_mark_->setGeometry(rect());
    target_mark_->setVisible(targeted);
    setAccessibleDescription(targeted ? tr("The enemy's target") : QString());
}

bool CharacterPanel::targeted() const {
    return !target_mark_->isHidden();
}

QWidget* CharacterPanel::picture() const {
    return portrait_;
}

int CharacterPanel::picture_offset() const {
    return portrait_->offset();
}

void CharacterPanel::paintEvent(QPaintEvent*) {
    paint_panel_frame(this);
}

void CharacterPanel::set_scale(double scale) {
    if (std::abs(scale - scale_) < 0.01) {
        return;
    }
    scale_ = scale;
    apply_scale();
    const int picture =
        qRound((character_.is_mage() ? kMagePictureSize : kEnemyPictureSize) * scale);
    portrait_->setFixedSize(picture, picture);
    const int margin = qRound(10 * scale);
    outer_->setContentsMargins(margin, margin, margin, margin);
    outer_->setSpacing(margin);
    hp_bar_->setFixedHeight(scaled_px(6, scale));
    decks_->layout()->setSpacing(scaled_px(4, scale));
    if (color_points_ != nullptr) {
        color_points_->layout()->setSpacing(scaled_px(5, scale));
        for (ColorChip* chip : color_points_->findChildren<ColorChip*>()) {
            chip->set_scale(scale);
        }
    }
    const int side = qRound(14 * scale);
    for (QLabel* symbol : symbols_) {
        symbol->setFixedSize(side, side);
        symbol->setPixmap(scaled_picture(symbol->property("symbol").toString(), QSize(side, side),
                                         devicePixelRatioF()));
    }
}

void CharacterPanel::apply_scale() {
    const double scale = scale_;
    name_->setFont(pixel_font(15, scale, true));
    for (QLabel* label : {hp_text_, ap_text_, speed_text_, town_gold_, shop_gold_}) {
        if (label != nullptr)
            label->setFont(pixel_font(12, scale, true));
    }
    for (QLabel* label : {bp_text_, rp_text_, yp_text_}) {
        if (label != nullptr)
            label->setFont(pixel_font(11, scale, true));
    }
    const QFont button_font = pixel_font(12, scale, false);
    for (QPushButton* button : findChildren<QPushButton*>()) {
        if (auto* own = dynamic_cast<PanelButton*>(button)) {
            own->setFont(button_font);
            own->set_scale(scale);
        }
    }
    if (name_entry_ != nullptr) {
        auto* entry = static_cast<NameEntry*>(name_entry_);
        entry->setFont(pixel_font(13, scale, false));
        entry->set_scale(scale);
    }
}

bool CharacterPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && event->type() == QEvent::Resize) {
        set_scale(style::ui_scale(window()->width(), window()->height()));
    }
    return QFrame::eventFilter(watched, event);
}

void CharacterPanel::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    // Type and pictures follow the window's size, as every screen's do.
    if (watched_window_ != window()) {
        if (watched_window_ != nullptr)
            watched_window_->removeEventFilter(this);
        watched_window_ = window();
        watched_window_->installEventFilter(this);
    }
    set_scale(style::ui_scale(window()->width(), window()->height()));
}

void CharacterPanel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    status_overlay_->setGeometry(rect());
    active_border_->setGeometry(rect());
    target_mark_->setGeometry(rect());
}

}  // namespace kv
