// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <QString>

#include "ui/kit/theme.h"

class QAbstractButton;
class QPainterPath;

class QApplication;
class QPainter;
class QRect;
class QPointF;
class QPushButton;
class QWidget;

namespace kv::style {

inline QColor color(theme::Rgb c) {
    return QColor(c.r, c.g, c.b);
}
inline QColor color(theme::Rgba c) {
    return QColor(c.r, c.g, c.b, c.a);
}

// The theme as a palette: night-blue window, lighter panels, light text, gold highlight.
QPalette palette();

// The application style sheet: buttons, panels, tabs, lists, fields, tooltips, scroll bars.
// A widget picks a look by its "kvRole" property (set_role):
//   QPushButton  "primary"  gold face with dark ink: the one main action of a view
//   QPushButton  "quiet"    flat, no face until hovered
//   QFrame       "panel"    a raised panel: panel colour, dark border, rounded corners
//   QFrame       "popup"    a popup's card, with a gold rim
//   QLabel       "title"    gold heading;  "muted"  secondary text
// It also holds the character panel's look (its labels, buttons and name field).
// Fonts are not set here: screens size their own type to the window (scaled_font).
QString stylesheet();

// Fusion style, the palette, the style sheet and the base font, on the whole application.
void apply(QApplication& app);

inline constexpr const char* kRoleProperty = "kvRole";
// Sets a widget's kvRole and re-polishes it so the style sheet takes the new look.
void set_role(QWidget* widget, const char* role);
// Gives a widget a style sheet of its own unless it has that one already: setting even the
// same sheet again sends the widget and all its children through the rules once more.
void set_own_sheet(QWidget* widget, const QString& sheet);

// How much bigger than at 1280x720 the type and pictures of a holder this size should be:
// 1 at 1280x720, about 0.85 at 1024x640, 3 at 3840x2160.
double ui_scale(int width, int height);

// A push button with its caption as its accessible name, named `object_name` for tests, with
// a pointing-hand cursor, and never the default button of a dialog it sits in.
QPushButton* make_button(const QString& object_name, const QString& caption, QWidget* parent);

// A length scaled to the window (value times ui_scale), in whole pixels.
inline int px(double value) {
    return static_cast<int>(std::lround(value));
}

// The keyboard focus ring of a custom-painted control around `shape` (a rounded rectangle
// of `radius`): the one look of focus everywhere, apart from the gold of hover.
void paint_focus_ring(QPainter& painter, const QRectF& shape, qreal radius);

// The face of a custom-painted tile (an enemy tile, a ladder rung, a save slot) as it stands:
// the panel's colour, darker while pressed, lighter while `lit`, the table's when disabled.
QColor tile_face(const QAbstractButton& tile, bool lit);
// Fills `shape`, which spans `box`, with `face` in the tiles' soft top-to-bottom light.
void fill_tile(QPainter& painter, const QPainterPath& shape, const QRectF& box, const QColor& face);

// The application font at `points` times `scale`, optionally bold.
QFont scaled_font(double points, double scale, bool bold = false);

// The table behind a whole screen: the background colour darkening towards the edges, with a
// faint warm glow around `glow_centre` (0..1 of the width and height).
void paint_backdrop(QPainter& painter, const QRect& area, const QPointF& glow_centre);

// What the window shows at this moment over `area` of `widget` (its own coordinates), read
// from the window's back buffer once the updates due are painted: the picture a dimming popup
// about to be shown there can lay beneath itself instead of having the screen repaint under
// it. Null when the window is not shown or its buffer cannot be read.
QImage pixels_on_screen(QWidget* widget, const QRect& area);

}  // namespace kv::style
