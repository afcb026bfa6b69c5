// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/style.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QAbstractButton>
#include <QApplication>
#include <QBackingStore>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadialGradient>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace kv::style {

namespace {

QString css_hex(theme::Rgb c) {
    return QString::fromLatin1(theme::hex(c).data());
}

// A step lighter or darker than a theme colour, for hover and pressed faces.
QString shade(theme::Rgb c, int factor) {
    return color(c).lighter(factor).name();
}

}  // namespace

QPalette palette() {
    QPalette p;
    const QColor window = color(theme::background);
    const QColor panel = color(theme::panel);
    const QColor text = color(theme::text);
    const QColor muted = color(theme::text_muted);
    const QColor accent = color(theme::accent);
    const QColor ink = color(theme::ink);

    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, color(theme::panel_border).lighter(140));
    p.setColor(QPalette::AlternateBase, panel);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, panel);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, accent);
    p.setColor(QPalette::Highlight, accent);
    p.setColor(QPalette::HighlightedText, ink);
    p.setColor(QPalette::ToolTipBase, panel);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Link, accent);
    p.setColor(QPalette::LinkVisited, accent);
    p.setColor(QPalette::PlaceholderText, muted);
    p.setColor(QPalette::Light, panel.lighter(130));
    p.setColor(QPalette::Midlight, panel.lighter(115));
    p.setColor(QPalette::Mid, color(theme::panel_border).lighter(150));
    p.setColor(QPalette::Dark, color(theme::panel_border));
    p.setColor(QPalette::Shadow, ink);

    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text}) {
        p.setColor(QPalette::Disabled, role, muted);
    }
    p.setColor(QPalette::Disabled, QPalette::ButtonText, color(theme::disabled_text));
    p.setColor(QPalette::Disabled, QPalette::Button, color(theme::disabled));
    return p;
}

QString stylesheet() {
    const QString background = css_hex(theme::background);
    const QString panel = css_hex(theme::panel);
    const QString border = css_hex(theme::panel_border);
    const QString text = css_hex(theme::text);
    const QString muted = css_hex(theme::text_muted);
    const QString accent = css_hex(theme::accent);
    const QString ink = css_hex(theme::ink);
    const QString disabled = css_hex(theme::disabled);

    QString css = QStringLiteral(R"(
QToolTip {
    background-color: @panel; color: @text; border: 1px solid @accent;
    border-radius: 4px; padding: 6px 8px;
}

QPushButton {
    background-color: @panel; color: @text;
    border: 2px solid @border; border-radius: 10px;
    padding: 8px 20px;
}
QPushButton:hover { background-color: @panel_hover; border-color: @accent; }
QPushButton:focus { border-color: @focus; }
QPushButton:pressed { background-color: @panel_pressed; }
QPushButton:disabled { background-color: @disabled; color: @disabled_text; border-color: @border; }

QPushButton[kvRole="primary"] { background-color: @accent; color: @ink; border-color: @accent_dark; }
QPushButton[kvRole="primary"]:hover { background-color: @accent_hover; border-color: @text; }
QPushButton[kvRole="primary"]:focus { border-color: @focus; }
QPushButton[kvRole="primary"]:pressed { background-color: @accent_dark; }
QPushButton[kvRole="primary"]:disabled {
    background-color: @disabled; color: @disabled_text; border-color: @border;
}

QPushButton[kvRole="quiet"] { background-color: transparent; border-color: transparent; }
QPushButton[kvRole="quiet"]:hover { background-color: @panel; border-color: @accent; }
QPushButton[kvRole="quiet"]:focus { border-color: @focus; }
QPushButton[kvRole="quiet"]:disabled { background-color: transparent; color: @muted; }

QFrame[kvRole="panel"] {
    background-color: @panel; border: 2px solid @border; border-radius: 14px;
}
QFrame[kvRole="popup"] {
    background-color: @panel; border: 2px solid @accent; border-radius: 16px;
}
QLabel { background: transparent; border: none; }
QLabel[kvRole="title"] { color: @accent; }
QLabel[kvRole="muted"] { color: @muted; }

QLineEdit {
    background-color: @field; color: @text; border: 2px solid @border;
    border-radius: 6px; padding: 4px 8px; selection-background-color: @accent;
    selection-color: @ink;
}
QLineEdit:focus { border-color: @focus; }

QCheckBox, QRadioButton {
    color: @text; border: 2px solid transparent; border-radius: 8px; padding: 3px 8px;
}
QCheckBox:focus, QRadioButton:focus { border-color: @focus; }
QSlider { border: 2px solid transparent; border-radius: 8px; padding: 2px 6px; }
QSlider:focus { border-color: @focus; }

QTabWidget::pane { border: 2px solid @border; border-radius: 8px; top: -2px; background: @panel; }
QTabBar::tab {
    background: @background; color: @muted; border: 2px solid @border;
    border-bottom: none; border-top-left-radius: 8px; border-top-right-radius: 8px;
    padding: 6px 14px; margin-right: 2px;
}
QTabBar::tab:selected { background: @panel; color: @accent; }
QTabBar::tab:hover { color: @text; }

QListWidget {
    background-color: @field; color: @text; border: 2px solid @border; border-radius: 10px;
    padding: 4px; outline: none;
}
QListWidget::item { padding: 6px 10px; border-radius: 6px; }
QListWidget:focus, QTextBrowser:focus { border-color: @focus; }
QListWidget::item:hover { background-color: @panel_hover; }
QListWidget::item:selected { background-color: @accent; color: @ink; }

QTextBrowser, QTextEdit {
    background-color: @field; color: @text; border: 2px solid @border; border-radius: 10px;
    padding: 6px; selection-background-color: @accent; selection-color: @ink;
}

QScrollArea { background: transparent; border: none; }
QScrollArea > QWidget > QWidget#EnemyList { background: transparent; }
QScrollBar:vertical { background: @background; width: 14px; margin: 2px; border-radius: 5px; }
QScrollBar:horizontal { background: @background; height: 14px; margin: 2px; border-radius: 5px; }
QScrollBar::handle:vertical, QScrollBar::handle:horizontal {
    background: @disabled; border-radius: 5px; min-height: 24px; min-width: 24px;
}
QScrollBar::handle:hover { background: @accent; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }

kv--RichTextView {
    background: @panel; color: @text; border: 1px solid @border; border-radius: 8px;
    selection-background-color: @accent; selection-color: @ink;
}

kv--CharacterPanel QLabel { color: @text; background: transparent; }
kv--CharacterPanel QLabel#GoldText { color: @accent; }
kv--CharacterPanel QPushButton {
    color: @text; background: @small_button; border: 1px solid @border;
    border-radius: 6px; padding: 3px 8px;
}
kv--CharacterPanel QPushButton:hover { background: @small_button; border-color: @accent; }
kv--CharacterPanel QPushButton:pressed { background: @small_pressed; }
kv--CharacterPanel QPushButton:focus { border-color: @focus; }
kv--CharacterPanel QPushButton:disabled {
    background: @small_button; color: @text; border-color: @border;
}
kv--CharacterPanel QPushButton[inert="true"] { background: @background; }
kv--CharacterPanel QPushButton[inert="true"]:hover { border-color: @border; }
kv--CharacterPanel QLineEdit {
    color: @text; background: @background; border: 1px solid @accent;
    border-radius: 6px; padding: 3px 6px;
    selection-background-color: @accent; selection-color: @ink;
}
)");
    // Replace the longer names first, so "@panel" does not eat "@panel_hover".
    const std::pair<const char*, QString> values[] = {
        {"@panel_hover", shade(theme::panel, 125)},
        {"@panel_pressed", color(theme::panel).darker(125).name()},
        {"@accent_hover", shade(theme::accent, 115)},
        {"@accent_dark", color(theme::accent).darker(135).name()},
        {"@disabled_text", css_hex(theme::disabled_text)},
        {"@field", color(theme::background).darker(115).name()},
        {"@small_button", QStringLiteral("#3c5570")},
        {"@small_pressed", QStringLiteral("#243447")},
        {"@background", background},
        {"@panel", panel},
        {"@border", border},
        {"@text", text},
        {"@muted", muted},
        {"@accent", accent},
        {"@focus", css_hex(theme::focus)},
        {"@ink", ink},
        {"@disabled", disabled},
    };
    for (const auto& [name, value] : values) {
        css.replace(QLatin1String(name), value);
    }
    return css;
}

void apply(QApplication& app) {
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    app.setPalette(palette());
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(11.0);
    app.setFont(font);
    app.setStyleSheet(stylesheet());
}

void set_role(QWidget* widget, const char* role) {
    const QString name = QString::fromLatin1(role);
    if (widget->property(kRoleProperty).toString() == name) {
        return;
    }
    widget->setProperty(kRoleProperty, name);
    if (widget->testAttribute(Qt::WA_WState_Polished)) {
        // A widget that has its look already takes the rules of its new role.
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
        return;
    }
    // Polished now, with its role, so a font set afterwards for the window's size is the one
    // the widget keeps when it is first shown.
    widget->ensurePolished();
}

void set_own_sheet(QWidget* widget, const QString& sheet) {
    if (widget->styleSheet() != sheet) {
        widget->setStyleSheet(sheet);
    }
}

QPushButton* make_button(const QString& object_name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(object_name);
    button->setAccessibleName(caption);
    button->setAutoDefault(false);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

double ui_scale(int width, int height) {
    const double by_width = width / 1280.0;
    const double by_height = height / 720.0;
    return std::clamp(std::min(by_width, by_height), 0.75, 3.0);
}

void paint_focus_ring(QPainter& painter, const QRectF& shape, qreal radius) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color(theme::focus), 3));
    // Inside the shape, so no edge of the control clips it.
    painter.drawRoundedRect(shape.adjusted(1.5, 1.5, -1.5, -1.5), std::max(0.0, radius - 1.5),
                            std::max(0.0, radius - 1.5));
    painter.restore();
}

QColor tile_face(const QAbstractButton& tile, bool lit) {
    if (!tile.isEnabled())
        return color(theme::background);
    const QColor face = color(theme::panel);
    if (tile.isDown())
        return face.darker(120);
    return lit ? face.lighter(118) : face;
}

void fill_tile(QPainter& painter, const QPainterPath& shape, const QRectF& box,
               const QColor& face) {
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0.0, face.lighter(108));
    fill.setColorAt(1.0, face.darker(112));
    painter.fillPath(shape, fill);
}

QFont scaled_font(double points, double scale, bool bold) {
    QFont font = QApplication::font();
    font.setPointSizeF(std::max(6.0, points * scale));
    font.setBold(bold);
    return font;
}

namespace {

// Qt's painter shares a large gradient fill among threads of its own; a fill of fewer lines
// than this stays on the calling thread, where at the backdrop's sizes it is as quick.
constexpr int kBandDeviceLines = 80;

// Half the width of the disc of `radius` about `centre` along every line of `lines`: along the
// line nearest the centre when `nearest`, else along the farthest; -1 where a line misses it.
qreal disc_half_width(const QPointF& centre, qreal radius, qreal top, qreal bottom, bool nearest) {
    const qreal above = top - centre.y();
    const qreal below = bottom - centre.y();
    qreal dy = std::max(std::abs(above), std::abs(below));
    if (nearest) {
        dy = (above <= 0 && below >= 0) ? 0.0 : std::min(std::abs(above), std::abs(below));
    }
    return dy >= radius ? -1.0 : std::sqrt(radius * radius - dy * dy);
}

}  // namespace

// Drawn afresh at every paint, clipped to what needs it: a picture of it kept for the repaints
// under popups and sliding panels would hold 3.5 MB per screen at 1280x720, and the first
// write to that memory costs about as much as drawing the gradients once more.
//
// Drawn in bands, each gradient only where it shows: the glow fades to nothing at its
// radius and the rim is clear inside six tenths of its own, so the lines filled elsewhere
// would leave every pixel as it was.
void paint_backdrop(QPainter& painter, const QRect& area, const QPointF& glow_centre) {
    const QColor base = color(theme::background);
    QLinearGradient fall(area.topLeft(), area.bottomLeft());
    fall.setColorAt(0.0, base.lighter(112));
    fall.setColorAt(1.0, base.darker(135));

    const QPointF centre(area.left() + glow_centre.x() * area.width(),
                         area.top() + glow_centre.y() * area.height());
    const qreal radius = std::max(area.width(), area.height()) * 0.45;
    QRadialGradient glow(centre, radius);
    // Lamp light on the table: a lighter blue with only a breath of gold in it.
    QColor warm = color(theme::panel).lighter(150);
    warm.setRed(std::min(255, warm.red() + 30));
    warm.setGreen(std::min(255, warm.green() + 12));
    warm.setAlpha(70);
    glow.setColorAt(0.0, warm);
    warm.setAlpha(0);
    glow.setColorAt(1.0, warm);

    // A dark rim draws the eye inwards.
    const QPointF middle = area.center();
    const qreal rim_radius = std::max(area.width(), area.height()) * 0.75;
    QRadialGradient rim(middle, rim_radius);
    QColor shade = color(theme::ink);
    shade.setAlpha(0);
    rim.setColorAt(0.6, shade);
    shade.setAlpha(110);
    rim.setColorAt(1.0, shade);
    // A pixel's colour is taken at its centre; a pixel's width of margin on either side.
    const qreal clear_radius = rim_radius * 0.6 - 1.5;

    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    const int band = std::max(1, static_cast<int>(kBandDeviceLines / std::max(1.0, ratio)));
    for (int top = area.top(); top <= area.bottom(); top += band) {
        const QRect lines(area.left(), top, area.width(), std::min(band, area.bottom() + 1 - top));
        painter.fillRect(lines, fall);

        const qreal glow_half =
            disc_half_width(centre, radius + 1.5, lines.top(), lines.bottom() + 1, true);
        if (glow_half >= 0) {
            const int left = std::max(lines.left(), static_cast<int>(centre.x() - glow_half));
            const int right =
                std::min(lines.right(), static_cast<int>(std::ceil(centre.x() + glow_half)));
            if (left <= right) {
                painter.fillRect(QRect(left, lines.top(), right - left + 1, lines.height()), glow);
            }
        }

        const qreal clear_half =
            disc_half_width(middle, clear_radius, lines.top(), lines.bottom() + 1, false);
        if (clear_half < 0) {
            painter.fillRect(lines, rim);
            continue;
        }
        // Clear between these two columns on every line of the band.
        const int clear_left = static_cast<int>(std::ceil(middle.x() - clear_half));
        const int clear_right = static_cast<int>(middle.x() + clear_half);
        if (clear_left > lines.left()) {
            painter.fillRect(
                QRect(lines.left(), lines.top(),
                      std::min(clear_left, lines.right() + 1) - lines.left(), lines.height()),
                rim);
        }
        if (clear_right < lines.right()) {
            const int from = std::max(clear_right + 1, lines.left());
            painter.fillRect(QRect(from, lines.top(), lines.right() + 1 - from, lines.height()),
                             rim);
        }
    }
}

QImage pixels_on_screen(QWidget* widget, const QRect& area) {
    QWidget* top = widget->window();
    if (!top->isVisible() || area.isEmpty()) {
        return QImage();
    }
    QBackingStore* store = top->backingStore();
    if (store == nullptr || store->paintDevice() == nullptr ||
        store->paintDevice()->devType() != QInternal::Image) {
        return QImage();
    }
    // The updates already asked for first, so the buffer shows the screen as it stands.
    QCoreApplication::sendPostedEvents(top, QEvent::UpdateRequest);
    const auto* buffer = static_cast<const QImage*>(store->paintDevice());
    const qreal ratio = buffer->devicePixelRatio();
    const QRect in_window(widget->mapTo(top, area.topLeft()), area.size());
    const QRect pixels(qRound(in_window.x() * ratio), qRound(in_window.y() * ratio),
                       qRound(in_window.width() * ratio), qRound(in_window.height() * ratio));
    if (!buffer->rect().contains(pixels)) {
        return QImage();
    }
    QImage copy = buffer->copy(pixels);
    copy.setDevicePixelRatio(ratio);
    return copy;
}

}  // namespace kv::style
