#pragma once

#include <QFrame>

class QLabel;
class QPushButton;
class QScrollArea;

namespace kv {

class Scaler;

namespace detail {
class ShopCardGrid;
}  // namespace detail

// The shop's sale view, shown in place of the cards for sale while the shopper sells: a
// title, a hint about the price, the sideboard's cards in a scrolling grid, and a button back
// to the shop. The shop fills the grid and hooks the button.
class SaleView : public QFrame {
  public:
    explicit SaleView(QWidget* parent);

    QScrollArea* scroll() const { return scroll_; }
    detail::ShopCardGrid* grid() const { return grid_; }
    QPushButton* back_to_shop_button() const { return back_to_shop_; }

    // Registers the view's type with the shop's scaler (the back button is the shop's to size,
    // alongside its own back button).
    void scale_with(Scaler& scaler);

  private:
    QLabel* title_ = nullptr;
    QLabel* hint_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    detail::ShopCardGrid* grid_ = nullptr;
    QPushButton* back_to_shop_ = nullptr;
};

}  // namespace kv
