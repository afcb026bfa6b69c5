// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/panel_controls.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include "ui/kit/panel_look.h"
#include "ui/kit/pictures.h"

namespace kv::detail {

QFont pixel_font(double pixels, double scale, bool bold) {
    QFont font = QApplication::font();
    font.setPixelSize(scaled_px(pixels, scale));
    font.setBold(bold);
    return font;
}

QColor hp_bar_colour(int current, int maximum) {
    theme::Rgb colour = theme::success;
    if (current * 4 <= maximum) {
        colour = theme::danger;
    } else if (current * 2 <= maximum) {
        colour = theme::accent;
    }
    return qcolor(colour);
}

QPushButton* make_button(const QString& object_name, const QString& caption, QWidget* parent) {
    auto* button = new PanelButton(caption, parent);
    button->setObjectName(object_name);
    button->setAccessibleName(caption);
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoDefault(false);
    // Reachable with Tab, but a click leaves the focus where it was: the battle reads its
    // own keys, and a focused button would take Space and Return from it.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QLabel* make_label(const QString& object_name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(object_name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void set_text(QLabel* label, const QString& text) {
    if (label->text() != text) {
        label->setText(text);
        label->setAccessibleName(text);
    }
}

void set_text(QPushButton* button, const QString& text) {
    if (button->text() != text) {
        button->setText(text);
        button->setAccessibleName(text);
    }
}

QWidget* make_color_points(QWidget* parent, std::array<QLabel**, 3> texts,
                           std::vector<QLabel*>& symbols) {
    auto* points = new QWidget(parent);
    points->setObjectName(QStringLiteral("ColorPoints"));
    auto* points_layout = new QHBoxLayout(points);
    points_layout->setContentsMargins(0, 0, 0, 0);
    points_layout->setSpacing(5);
    struct Group {
        const char* group;
        const char* text;
        const char* symbol;
        QLabel** label;
        theme::Rgb rim;
    };
    const Group groups[] = {{"BP", "BPtext", "Blue-Symbol.png", texts[0], theme::mana_blue},
                            {"RP", "RPtext", "Red-Symbol.png", texts[1], theme::mana_red},
                            {"YP", "YPtext", "Yellow-Symbol.png", texts[2], theme::mana_yellow}};
    for (const Group& g : groups) {
        auto* chip = new ColorChip(qcolor(g.rim), points);
        chip->setObjectName(QString::fromLatin1(g.group));
        auto* chip_layout = static_cast<QHBoxLayout*>(chip->layout());
        auto* symbol = new QLabel(chip);
        symbol->setPixmap(scaled_picture(QString::fromLatin1(g.symbol), QSize(14, 14),
                                         parent->devicePixelRatioF()));
        symbol->setFixedSize(14, 14);
        symbol->setProperty("symbol", QString::fromLatin1(g.symbol));
        symbols.push_back(symbol);
        chip_layout->addWidget(symbol);
        *g.label = make_label(QString::fromLatin1(g.text), chip);
        chip_layout->addWidget(*g.label);
        points_layout->addWidget(chip);
    }
    points_layout->addStretch(1);
    return points;
}

ColorChip::ColorChip(const QColor& rim, QWidget* parent) : QFrame(parent), rim_(rim) {
    new QHBoxLayout(this);
    set_scale(1.0);
}

void ColorChip::set_scale(double scale) {
    if (scale == scale_) {
        return;
    }
    scale_ = scale;
    // The rim's pixel inside the padding; more room above and below than the text needs, so
    // the ends stay round around it.
    const int rim = scaled_px(1, scale);
    layout()->setContentsMargins(scaled_px(4, scale) + rim, scaled_px(2, scale) + rim,
                                 scaled_px(8, scale) + rim, scaled_px(2, scale) + rim);
    layout()->setSpacing(scaled_px(3, scale));
    update();
}

void ColorChip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal rim = scaled_px(1, scale_);
    const QRectF pill = QRectF(rect()).adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2);
    p.setPen(QPen(rim_, rim));
    p.setBrush(qcolor(theme::background));
    p.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
}

QWidget* make_option_row(const QString& object_name, QWidget* parent) {
    auto* group = new QWidget(parent);
    group->setObjectName(object_name);
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(0, 2, 0, 0);
    row->setSpacing(5);
    return group;
}

void paint_panel_frame(QWidget* panel) {
    QPainter p(panel);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(panel->rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient fill(0, 0, 0, panel->height());
    fill.setColorAt(0.0, qcolor(theme::panel).lighter(112));
    fill.setColorAt(1.0, qcolor(theme::panel));
    p.setPen(QPen(qcolor(theme::panel_border), 1.0));
    p.setBrush(fill);
    p.drawRoundedRect(box, kCornerRadius, kCornerRadius);
    // A thin light edge along the top, as if lit from above.
    p.setPen(QPen(QColor(255, 255, 255, 28), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box.adjusted(1, 1, -1, -1), kCornerRadius - 1, kCornerRadius - 1);
}

}  // namespace kv::detail
