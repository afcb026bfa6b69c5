#pragma once

#include <QColor>
#include <QProgressBar>

namespace kv::detail {

// The hit point bar: a dark track with the health left in green, gold below half and red
// below a quarter. Painted here rather than restyled per colour, which would send the bar
// through the style sheet rules again.
class HpBar : public QProgressBar {
  public:
    using QProgressBar::QProgressBar;

    void set_colour(const QColor& colour) {
        if (colour != colour_) {
            colour_ = colour;
            update();
        }
    }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor colour_;
};

}  // namespace kv::detail
