// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include <QAbstractButton>
#include <QColor>
#include <QString>

class QPainter;
class QVariantAnimation;

#include "rules/core/card.h"

namespace kv {

// A card's height over its width.
constexpr qreal kCardAspect = 196.0 / 140.0;

// "needs 1 more blue", "needs 2 more red and 1 more yellow": what the pool lacks for a card,
// colour by colour in the order of its cost figures. Empty when it lacks nothing.
QString shortfall_text(const ManaPool& missing);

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

    // How the card is drawn. Every card that cannot be played lies under the grey overlay;
    // over it, a card short of mana shows the figures the pool cannot pay in the danger
    // colour, and a card played this turn is stamped.
    enum class Look { plain, greyed, played, short_of_mana, selected };
    Look look() const;
    // The colour of a cost figure's number ("RedText", "BlueText", "YellowText").
    QColor figure_color(const QString& element) const;
    // Why the card cannot be played, as its tooltip ends: empty while it can be.
    QString refusal_text() const;

    // A press the card refuses: a short shake and the figures it lacks pulsing in the danger
    // colour, then refusal_shown, on which the holder may tell the reason. With reduced
    // motion the card stays still. Nothing happens for a card that is not refused, or that
    // is the enemy's.
    void show_refusal();
    bool refusal_running() const;
    // Jumps to the end of a running refusal, as if its time had passed.
    void finish_refusal();
    // The card's sideways offset in the shake, in pixels; 0 at rest.
    qreal shake_offset() const;

    // The 5:7 card inside the widget's rectangle, centred: the shape a player sees.
    QRectF card_rect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

  signals:
    void card_played_signal(kv::Card* card);
    // A refusal was shown, from a click on the card or its key.
    void refusal_shown();

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

  private:
    // Draws the card as it stands; paintEvent keeps the result by picture_key.
    void paint_card(QPainter& p) const;
    QString picture_key(qreal ratio) const;
    // The figures the pool lacks, drawn over the picture while a refusal pulses.
    void paint_refusal_pulse(QPainter& p, qreal strength) const;
    // What a screen reader says: the description, with the key of a card in hand.
    QString spoken_name(const QString& description) const;

    Card& card_;
    QVariantAnimation* refusal_ = nullptr;

    struct Painted {
        bool disabled;
        CardOverlay overlay;
        std::string shortcut;
        std::string price;
        bool cost_section;
        CardRefusal refusal;
        ManaPool missing;
        bool played;
        bool operator==(const Painted& o) const {
            return disabled == o.disabled && overlay == o.overlay && shortcut == o.shortcut &&
                   price == o.price && cost_section == o.cost_section && refusal == o.refusal &&
                   missing == o.missing && played == o.played;
        }
    };
    std::optional<Painted> painted_;
};

}  // namespace kv
