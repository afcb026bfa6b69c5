#pragma once

#include <optional>
#include <string>

#include <QAbstractButton>
#include <QColor>
#include <QString>

class QPainter;

#include "rules/core/card.h"

namespace kv {

// A card's height over its width.
constexpr qreal kCardAspect = 196.0 / 140.0;

// A card on screen: one painted button over a runtime card that it shows but does not own.
// It paints the model as it stands at every repaint (face tint, name, cost figures, badges,
// shortcut, price, overlay); sync() copies the rest of the model's state (enabled state,
// accessible name, tooltip) onto the button. It decides nothing: a press on an enabled card
// raises card_played_signal, and whoever shows the card resolves it.
class CardView : public QAbstractButton {
    Q_OBJECT

  public:
    // The card must outlive the view.
    explicit CardView(Card& card, QWidget* parent = nullptr);

    Card& card() const { return card_; }

    // Copies the model's state onto the button and repaints it. Call after the card's
    // refresh_ui, after setting its disabled state, or after a new price or shortcut.
    void sync();
    void refresh_from_model() { sync(); }

    // What the painted elements show, by their names: "Name", "Shortcut", "RedText",
    // "BlueText", "YellowText", "ShopCost". Empty for an element the card does not show
    // (the cost figures of an add-mana card, a price not asked for).
    QString shown_text(const QString& element) const;
    bool shows_cost_section() const;
    QColor face_color() const;
    // The colour laid over the card, or an invalid colour when there is none.
    QColor overlay_color() const;

    // The 5:7 card inside the widget's rectangle, centred: the shape a player sees.
    QRectF card_rect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

  signals:
    void card_played_signal(kv::Card* card);

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

  private:
    // Draws the card as it stands; paintEvent keeps the result by picture_key.
    void paint_card(QPainter& p) const;
    QString picture_key(qreal ratio) const;
    // What a screen reader says: the description, with the key of a card in hand.
    QString spoken_name(const QString& description) const;

    Card& card_;

    struct Painted {
        bool disabled;
        CardOverlay overlay;
        std::string shortcut;
        std::string price;
        bool cost_section;
        bool operator==(const Painted& o) const {
            return disabled == o.disabled && overlay == o.overlay && shortcut == o.shortcut &&
                   price == o.price && cost_section == o.cost_section;
        }
    };
    std::optional<Painted> painted_;
};

}  // namespace kv
