// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QWidget>

class QVariantAnimation;

namespace kv {

class Card;
class CardView;

// The damage of a hit, rising over the mage it hit: "−7" in the danger colour.
class RisingNumber : public QWidget {
    Q_OBJECT

  public:
    explicit RisingNumber(QWidget* parent);

    void set_damage(int damage);
    QString text() const { return text_; }
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString text_;
    QColor colour_;
};

// The enemy's play as the player follows it, for the pause after each pass: the card large
// between the enemy and what it aims at (the mage it hits, or the pool for a mana card), and
// the damage rising over the mage. It lies over the battle without taking its clicks; the
// small copy in the enemy-card area stays as it is.
class EnemyPlayView : public QObject {
    Q_OBJECT

  public:
    // `holder` is the widget it lies over (the battle container).
    explicit EnemyPlayView(QWidget* holder);
    ~EnemyPlayView() override;

    struct Play {
        const Card* card = nullptr;  // copied
        QWidget* from = nullptr;     // the enemy's panel
        QWidget* towards = nullptr;  // the target's panel, or the pool
        // What the card must leave in sight besides those two.
        std::vector<QWidget*> clear_of;
        std::optional<int> damage;       // of a hit
        QWidget* damage_over = nullptr;  // where the damage rises: the target's picture
    };
    void show_play(const Play& play);
    void clear();

    bool shown() const { return view_ != nullptr; }
    CardView* card_view() const { return view_; }
    RisingNumber* damage_number() const { return number_; }
    // The number on its way up; with reduced motion it stands at the top at once.
    bool rising() const;
    void finish_rising();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void watch(QWidget* widget);
    void place();

    QWidget* holder_;
    std::unique_ptr<Card> card_;
    CardView* view_ = nullptr;
    RisingNumber* number_ = nullptr;
    QVariantAnimation* rise_ = nullptr;
    qreal lift_ = 1.0;                        // 0 where the number starts, 1 at the top of its rise
    std::vector<QPointer<QWidget>> watched_;  // from, towards, damage_over, clear_of...
    std::size_t clear_of_count_ = 0;
};

}  // namespace kv
