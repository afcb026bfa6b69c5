// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/settings_popup.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSlider>
#include <QVBoxLayout>

#include "ui/kit/input_layers.h"
#include "ui/kit/navigator.h"
#include "ui/kit/scaler.h"
#include "ui/kit/style.h"

namespace kv {

namespace {

constexpr EnemyPace kPaces[] = {EnemyPace::normal, EnemyPace::fast, EnemyPace::instant};

int index_of(EnemyPace pace) {
    return static_cast<int>(pace);
}

}  // namespace

SettingsPopup::SettingsPopup(QWidget* holder) : PopupCard(holder, QStringLiteral("SettingsPopup")) {
    setAccessibleName(tr("Settings"));
    set_title(tr("Settings"));

    // One column, each heading above its controls: it fits however long a language's words.
    auto* column = new QVBoxLayout;
    auto caption = [this](const QString& text) {
        auto* label = new QLabel(text, card());
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        scaler().font(label, 12, true);
        return label;
    };
    auto hint = [this]() {
        auto* label = new QLabel(card());
        label->setWordWrap(true);
        // In line with the text of the choices above it, past their focus ring's room.
        label->setContentsMargins(10, 0, 0, 0);
        style::set_role(label, "muted");
        scaler().font(label, 10.5);
        return label;
    };

    // The enemy's pace: three choices in a row.
    QLabel* pace_caption = caption(tr("Enemy pace"));
    auto* paces = new QWidget(card());
    paces->setObjectName(QStringLiteral("EnemyPace"));
    auto* pace_row = new QHBoxLayout(paces);
    pace_row->setContentsMargins(0, 0, 0, 0);
    const QString pace_names[] = {tr("Normal"), tr("Fast"), tr("Instant")};
    const char* const pace_objects[] = {"PaceNormal", "PaceFast", "PaceInstant"};
    for (EnemyPace pace : kPaces) {
        const int i = index_of(pace);
        pace_[i] = new QRadioButton(pace_names[i], paces);
        pace_[i]->setObjectName(QString::fromLatin1(pace_objects[i]));
        pace_[i]->setAccessibleName(tr("Enemy pace: %1").arg(pace_names[i]));
        // Every choice is a stop of Tab, and the arrows move along them as along any row of
        // the game's buttons; Space takes one. Qt's own exclusive group would keep only the
        // checked one a stop, so the choices are kept exclusive here.
        pace_[i]->setAutoExclusive(false);
        scaler().font(pace_[i], 12);
        pace_row->addWidget(pace_[i]);
        connect(pace_[i], &QRadioButton::clicked, this, [this, pace] {
            Preferences p = Settings::current().get();
            p.enemy_pace = pace;
            keep(p);
            show_preferences();  // a click on the choice already taken leaves it taken
        });
    }
    pace_row->addStretch(1);
    pace_caption->setBuddy(pace_[0]);
    pace_hint_ = hint();
    column->addWidget(pace_caption);
    column->addWidget(paces);
    column->addWidget(pace_hint_);

    reduced_motion_ = new QCheckBox(tr("Reduced motion"), card());
    reduced_motion_->setObjectName(QStringLiteral("ReducedMotion"));
    reduced_motion_->setAccessibleName(reduced_motion_->text());
    scaler().font(reduced_motion_, 12);
    QLabel* motion_hint = hint();
    motion_hint->setText(tr("Slides, shakes and flashes change at once."));
    column->addWidget(reduced_motion_);
    column->addWidget(motion_hint);
    connect(reduced_motion_, &QCheckBox::toggled, this, [this](bool on) {
        Preferences p = Settings::current().get();
        p.reduced_motion = on;
        keep(p);
    });

    // The sound: how loud, and whether at all.
    QLabel* volume_caption = caption(tr("Sound volume"));
    auto* volume_row = new QHBoxLayout;
    volume_ = new QSlider(Qt::Horizontal, card());
    volume_->setObjectName(QStringLiteral("Volume"));
    volume_->setAccessibleName(tr("Sound volume"));
    volume_->setRange(0, 100);
    volume_->setSingleStep(5);
    volume_->setPageStep(20);
    volume_->setFocusPolicy(Qt::StrongFocus);
    volume_value_ = new QLabel(card());
    volume_value_->setObjectName(QStringLiteral("VolumeValue"));
    volume_value_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    scaler().font(volume_value_, 12);
    scaler().fixed_width(volume_value_, 56);
    volume_row->addWidget(volume_, 1);
    volume_row->addWidget(volume_value_);
    volume_caption->setBuddy(volume_);
    column->addWidget(volume_caption);
    column->addLayout(volume_row);
    connect(volume_, &QSlider::valueChanged, this, [this](int value) {
        Preferences p = Settings::current().get();
        p.volume = value;
        keep(p);
    });

    mute_ = new QCheckBox(tr("Mute  [F8]"), card());
    mute_->setObjectName(QStringLiteral("Mute"));
    mute_->setAccessibleName(tr("Mute"));
    scaler().font(mute_, 12);
    column->addWidget(mute_);
    connect(mute_, &QCheckBox::toggled, this, [this](bool on) {
        Preferences p = Settings::current().get();
        p.muted = on;
        keep(p);
    });

    show_odds_ = new QCheckBox(tr("Show chance to win"), card());
    show_odds_->setObjectName(QStringLiteral("ShowOdds"));
    show_odds_->setAccessibleName(show_odds_->text());
    scaler().font(show_odds_, 12);
    column->addWidget(show_odds_);
    connect(show_odds_, &QCheckBox::toggled, this, [this](bool on) {
        Preferences p = Settings::current().get();
        p.show_odds = on;
        keep(p);
    });

    body()->addLayout(column);
    scaler().spacing(column, 8);

    close_ = add_button(tr("Close"), QStringLiteral("CloseSettings"), "primary");
    set_keys(close_, close_);
    // The settings are no part of any screen's own: Escape closes them even where the
    // screen's Escape ends the program.
    layers::put_escape_first(this);
    connect(close_, &QPushButton::clicked, this, &QWidget::hide);
    set_width(0.4, 440, 560);

    show_preferences();
    connect(&Settings::current(), &Settings::changed, this, &SettingsPopup::show_preferences);
}

QRadioButton* SettingsPopup::pace_button(EnemyPace pace) const {
    return pace_[index_of(pace)];
}

void SettingsPopup::show_popup() {
    open();
    pace_button(Settings::current().get().enemy_pace)->setFocus(Qt::TabFocusReason);
}

void SettingsPopup::keep(const Preferences& preferences) {
    Settings::current().set(preferences);
}

void SettingsPopup::show_preferences() {
    const Preferences& p = Settings::current().get();
    QWidget* const controls[] = {pace_[0], pace_[1], pace_[2],  reduced_motion_,
                                 volume_,  mute_,    show_odds_};
    for (QWidget* control : controls) {
        control->blockSignals(true);
    }
    for (EnemyPace pace : kPaces) {
        pace_button(pace)->setChecked(pace == p.enemy_pace);
    }
    reduced_motion_->setChecked(p.reduced_motion);
    volume_->setValue(p.volume);
    mute_->setChecked(p.muted);
    show_odds_->setChecked(p.show_odds);
    for (QWidget* control : controls) {
        control->blockSignals(false);
    }
    switch (p.enemy_pace) {
        case EnemyPace::normal:
            pace_hint_->setText(tr("The enemy waits 1.5 seconds after each of its actions."));
            break;
        case EnemyPace::fast:
            pace_hint_->setText(tr("The enemy waits half a second after each of its actions."));
            break;
        case EnemyPace::instant:
            pace_hint_->setText(tr("The enemy plays its whole turn at once."));
            break;
    }
    volume_value_->setText(tr("%1 %").arg(p.volume));
}

SettingsPopup* settings_popup_of(const QWidget& screen) {
    return screen.findChild<SettingsPopup*>(QStringLiteral("SettingsPopup"),
                                            Qt::FindDirectChildrenOnly);
}

QPushButton* add_settings_button(Screen& screen, QWidget* parent) {
    auto* button = new QPushButton(SettingsPopup::tr("Settings"), parent);
    button->setObjectName(QStringLiteral("Settings"));
    button->setAccessibleName(button->text());
    button->setToolTip(SettingsPopup::tr("Settings (Ctrl+,)"));
    Screen* holder = &screen;
    auto open = [holder] {
        SettingsPopup* popup = settings_popup_of(*holder);
        if (popup == nullptr) {
            popup = new SettingsPopup(holder);
        }
        popup->show_popup();
    };
    QObject::connect(button, &QPushButton::clicked, holder, open);
    auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma), holder);
    key->setContext(Qt::WindowShortcut);
    key->setAutoRepeat(false);
    QObject::connect(key, &QShortcut::activated, holder, [holder, open] {
        if (!holder->retired() && holder->isVisible() &&
            layers::top_modal(holder->window()) == nullptr) {
            open();
        }
    });
    return button;
}

void add_mute_key(QWidget& window) {
    auto* key = new QShortcut(QKeySequence(Qt::Key_F8), &window);
    key->setObjectName(QStringLiteral("MuteKey"));
    key->setContext(Qt::WindowShortcut);
    key->setAutoRepeat(false);
    QObject::connect(key, &QShortcut::activated, &window, [] {
        Preferences p = Settings::current().get();
        p.muted = !p.muted;
        Settings::current().set(p);
    });
}

}  // namespace kv
