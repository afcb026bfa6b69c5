// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/library/card_filter_panel.h"

#include <cmath>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "rules/core/card.h"
#include "ui/kit/pictures.h"
#include "ui/kit/scaler.h"
#include "ui/kit/style.h"
#include "ui/kit/theme.h"
#include "ui/library/button_shape.h"

namespace kv {

namespace {

QString qstring(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

QString color_css(theme::Rgb c) {
    return QString::fromLatin1(theme::hex(c).data());
}

QString capitalised(std::string_view key) {
    QString text = qstring(key);
    if (!text.isEmpty()) {
        text[0] = text[0].toUpper();
    }
    return text;
}

// The toggles' captions: the card types by name, the colours capitalised.
struct Caption {
    std::string_view key;
    const char* caption;
};
constexpr Caption kCaptions[] = {
    {"add_mana", QT_TRANSLATE_NOOP("kv::CardFilterPanel", "Add Mana")},
    {"basic_attack", QT_TRANSLATE_NOOP("kv::CardFilterPanel", "Attack")},
    {"blue", QT_TRANSLATE_NOOP("kv::CardFilterPanel", "Blue")},
    {"red", QT_TRANSLATE_NOOP("kv::CardFilterPanel", "Red")},
    {"yellow", QT_TRANSLATE_NOOP("kv::CardFilterPanel", "Yellow")},
    {"green", QT_TRANSLATE_NOOP("kv::CardFilterPanel", "Green")},
    {"purple", QT_TRANSLATE_NOOP("kv::CardFilterPanel", "Purple")},
    {"orange", QT_TRANSLATE_NOOP("kv::CardFilterPanel", "Orange")},
    {"magenta", QT_TRANSLATE_NOOP("kv::CardFilterPanel", "Magenta")},
    {"violet", QT_TRANSLATE_NOOP("kv::CardFilterPanel", "Violet")},
    {"teal", QT_TRANSLATE_NOOP("kv::CardFilterPanel", "Teal")},
    {"chartreuse", QT_TRANSLATE_NOOP("kv::CardFilterPanel", "Chartreuse")},
    {"amber", QT_TRANSLATE_NOOP("kv::CardFilterPanel", "Amber")},
    {"vermilion", QT_TRANSLATE_NOOP("kv::CardFilterPanel", "Vermilion")},
};

QString caption_of(std::string_view key) {
    for (const Caption& c : kCaptions) {
        if (c.key == key) {
            return CardFilterPanel::tr(c.caption);
        }
    }
    return capitalised(key);
}

}  // namespace

CardFilterPanel::CardFilterPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Filters"));
    style::set_role(this, "panel");
    auto* column = new QVBoxLayout(this);
    column->addWidget(build_group(FilterGroup::card_types, tr("Card type")));
    column->addSpacing(8);
    column->addWidget(build_group(FilterGroup::color, tr("Colour")));
    column->addStretch(1);
}

CardFilterPanel::Group& CardFilterPanel::group_of(FilterGroup group) {
    return groups_[group == FilterGroup::card_types ? 0 : 1];
}

const CardFilterPanel::Group& CardFilterPanel::group_of(FilterGroup group) const {
    return groups_[group == FilterGroup::card_types ? 0 : 1];
}

QWidget* CardFilterPanel::build_group(FilterGroup group, const QString& caption) {
    Group& parts = group_of(group);
    auto* box = new QWidget;
    box->setObjectName(qstring(filter_group_name(group)));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);

    auto* heading_row = new QHBoxLayout;
    parts.heading = new QLabel(caption, box);
    parts.heading->setObjectName(QStringLiteral("FilterHeading"));
    style::set_role(parts.heading, "title");
    parts.all = new QPushButton(tr("All"), box);
    parts.all->setObjectName(QStringLiteral("All"));
    parts.all->setAccessibleName(tr("%1: all").arg(caption));
    parts.none = new QPushButton(tr("None"), box);
    parts.none->setObjectName(QStringLiteral("None"));
    parts.none->setAccessibleName(tr("%1: none").arg(caption));
    style::set_role(parts.all, "quiet");
    style::set_role(parts.none, "quiet");
    heading_row->addWidget(parts.heading, 1);
    heading_row->addWidget(parts.all);
    heading_row->addWidget(parts.none);
    column->addLayout(heading_row);

    auto* grid = new QGridLayout;
    grid->setSpacing(6);
    const auto keys = CardFilters::keys(group);
    const int per_row = group == FilterGroup::card_types ? 1 : 2;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const QString key = qstring(keys[i]);
        const QString text = caption_of(keys[i]);
        auto* toggle = new QPushButton(text, box);
        toggle->setObjectName(key);
        toggle->setAccessibleName(text);
        toggle->setCheckable(true);
        toggle->setChecked(true);
        toggle->setToolTip(tr("Show or hide %1 cards").arg(text.toLower()));
        toggle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        if (group == FilterGroup::card_types) {
            toggle->setIcon(
                QIcon(picture(keys[i] == "add_mana" ? QStringLiteral("Blue-Symbol.png")
                                                    : QStringLiteral("tesk-sword_206.png"))));
        }
        connect(toggle, &QPushButton::toggled, this,
                [this, group, key](bool on) { set(group, key, on); });
        grid->addWidget(toggle, static_cast<int>(i) / per_row, static_cast<int>(i) % per_row);
        parts.toggles.push_back({key, toggle});
    }
    column->addLayout(grid);

    connect(parts.all, &QPushButton::clicked, this, [this, group] { press_all(group, true); });
    connect(parts.none, &QPushButton::clicked, this, [this, group] { press_all(group, false); });
    return box;
}

QPushButton* CardFilterPanel::toggle(FilterGroup group, const QString& key) const {
    for (const Toggle& toggle : group_of(group).toggles) {
        if (toggle.key == key)
            return toggle.button;
    }
    return nullptr;
}

void CardFilterPanel::set(FilterGroup group, const QString& key, bool on) {
    filters_.set(group, key.toStdString(), on);
    emit changed();
}

void CardFilterPanel::press_all(FilterGroup group, bool on) {
    for (const Toggle& toggle : group_of(group).toggles) {
        toggle.button->setChecked(on);
    }
}

void CardFilterPanel::scale_with(Scaler& scaler) {
    scaler.fixed_width(this, 250);
    for (const Group& parts : groups_) {
        for (const Toggle& toggle : parts.toggles) {
            scaler.font(toggle.button, 10, true);
            scaler.min_height(toggle.button, 30);
            scaler.icon(toggle.button, 18);
        }
        for (QPushButton* button : {parts.all, parts.none}) {
            scaler.font(button, 9.5);
            scaler.also([button](double scale) { scale_button_shape(button, scale, 2, 6, 6); });
        }
        scaler.font(parts.heading, 12, true);
    }
    scaler.also([this](double scale) { style_toggles(scale); });
}

void CardFilterPanel::style_toggles(double scale) {
    // A toggle that is on wears its colour; one that is off keeps only a rim of it, so the
    // player still sees which colour it stands for.
    const QString base = color_css(theme::panel);
    const QString dark = style::color(theme::background).darker(115).name();
    const QString muted = color_css(theme::text_muted);
    const QString ink = color_css(theme::ink);
    const QString radius = QString::number(std::lround(8 * scale));
    const QString pad = QString::number(std::lround(4 * scale));
    for (const Toggle& toggle : group_of(FilterGroup::color).toggles) {
        const theme::Tint tint = theme::card_tint(Card::card_tint(toggle.key.toStdString()));
        const QString face = color_css(tint.face);
        style::set_own_sheet(
            toggle.button,
            QStringLiteral(
                "QPushButton { background-color: %1; color: %2; border: 2px solid %3;"
                " border-radius: %7px; padding: %8px 6px; text-decoration: line-through; }"
                "QPushButton:checked { background-color: %3; color: %4;"
                " border-color: %5; text-decoration: none; }"
                "QPushButton:hover { border-color: %6; }")
                .arg(dark, muted, face, color_css(tint.text), ink, color_css(theme::accent), radius,
                     pad));
    }
    const QString accent = color_css(theme::accent);
    for (const Toggle& toggle : group_of(FilterGroup::card_types).toggles) {
        style::set_own_sheet(
            toggle.button,
            QStringLiteral(
                "QPushButton { background-color: %1; color: %2; border: 2px solid %3;"
                " border-radius: 8px; padding: 4px 10px; text-decoration: line-through; }"
                "QPushButton:checked { background-color: %4; color: %5;"
                " border-color: %6; text-decoration: none; }"
                "QPushButton:hover { border-color: %6; }")
                .arg(dark, muted, style::color(theme::panel_border).name(), base,
                     color_css(theme::text), accent));
    }
}

}  // namespace kv
