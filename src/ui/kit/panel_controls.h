// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

class QLabel;
class QWidget;

namespace kv::detail {

// `size` pixels at 1280x720, at least one pixel at any scale.
inline int scaled_px(double size, double scale) {
    return std::max(1, qRound(size * scale));
}

// The panel's buttons and name field take their look from the application style sheet, which
// pads them for a 1280x720 window; in a larger window they grow by the difference, as their
// type does. In a smaller one they keep the padding the style sheet paints, which does not
// shrink, so their captions keep their room. (Padding set in a style sheet of the panel's own
// cost every panel a style of its own, and every one of its children a second pass through
// the style sheet rules.) `PadX` and `PadY` are the style sheet's padding on each side, in
// pixels.
template <class Control, int PadX, int PadY>
class ScaledControl : public Control {
  public:
    using Control::Control;

    void set_scale(double scale) {
        if (scale != scale_) {
            scale_ = scale;
            this->updateGeometry();
        }
    }
    QSize sizeHint() const override { return Control::sizeHint() + extra(); }
    QSize minimumSizeHint() const override { return Control::minimumSizeHint() + extra(); }

  private:
    static int growth(int pad, double scale) {
        return pad == 0 ? 0 : std::max(0, scaled_px(pad, scale) - pad);
    }
    QSize extra() const { return QSize(2 * growth(PadX, scale_), 2 * growth(PadY, scale_)); }
    double scale_ = 1.0;
};

using PanelButton = ScaledControl<QPushButton, 8, 3>;

// A colour point pill: the symbol and the text on the table's colour, rimmed in the mana
// colour, round at both ends at any size. Painted here: a radius in the style sheet would
// stay one size while the pill grows and shrinks with the window.
class ColorChip : public QFrame {
    Q_OBJECT

  public:
    ColorChip(const QColor& rim, QWidget* parent);

    // Padding and rim for this size of window.
    void set_scale(double scale);
    qreal radius() const { return height() / 2.0; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor rim_;
    double scale_ = 0.0;  // none until the first set_scale
};
using NameEntry = ScaledControl<QLineEdit, 0, 3>;

// The application's font at `pixels` pixels for 1280x720.
QFont pixel_font(double pixels, double scale, bool bold);
// The bar's colour by how much health is left.
QColor hp_bar_colour(int current, int maximum);
// A panel button: reached with Tab, and a click leaves the focus where it was.
QPushButton* make_button(const QString& object_name, const QString& caption, QWidget* parent);
QLabel* make_label(const QString& object_name, QWidget* parent);
// Sets a text and the matching accessible name, only on a change.
void set_text(QLabel* label, const QString& text);
void set_text(QPushButton* button, const QString& text);
// The mage's colour points: a chip for each of blue, red and yellow, its text label stored in
// `texts` and its symbol picture added to `symbols`.
QWidget* make_color_points(QWidget* parent, std::array<QLabel**, 3> texts,
                           std::vector<QLabel*>& symbols);
// A group of the panel's options in one row, named `object_name`; its layout is a QHBoxLayout.
QWidget* make_option_row(const QString& object_name, QWidget* parent);
// The panel's own background: a rounded card, lit from above.
void paint_panel_frame(QWidget* panel);

}  // namespace kv::detail
