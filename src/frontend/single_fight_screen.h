#pragma once

#include <future>
#include <optional>
#include <vector>

#include <QAbstractButton>
#include <QFont>
#include <QImage>
#include <QString>

#include "frontend/navigator.h"

class QFrame;
class QPainter;
class QGridLayout;
class QLabel;
class QPushButton;

namespace kv {

class Globals;

// A portrait tile: a picture from the images folder that scales with the button, and a
// caption under it. Expands to fill its share of a grid. Used for enemies wherever one is
// picked.
class PortraitButton : public QAbstractButton {
    Q_OBJECT

  public:
    // `picture` is a file name under the images folder ("enemies/tesk-enemy wolf.png").
    PortraitButton(const QString& text, const QString& picture, QWidget* parent = nullptr);

    const QString& picture() const { return picture_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Draws the tile, at its present size and look, on a worker thread for its first paint,
    // which then only copies it. A paint in any other look draws as usual.
    void prepare_first_paint();
    // True from prepare_first_paint() until the paint that takes the prepared tile.
    bool has_prepared_paint() const { return prepared_.has_value(); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    // Where the parts of the tile lie in a button of `size`.
    struct Tile {
        qreal edge;
        QRectF face;
        QRectF caption;
        QRectF art;
        int picture_side;
    };
    static Tile tile(QSize size);

    // Everything a tile's pixels depend on but its caption and picture.
    struct Look {
        QSize size;
        qreal ratio;
        bool lit;
        bool ringed;  // has the keyboard focus
        bool down;
        bool enabled;
        bool operator==(const Look& other) const {
            return size == other.size && ratio == other.ratio && lit == other.lit &&
                   ringed == other.ringed && down == other.down && enabled == other.enabled;
        }
    };
    Look look(qreal ratio) const;

    static QFont caption_font(QSize size);
    // Draws the whole tile; safe on any thread when painting on an image.
    static void draw(QPainter& painter, const Look& look, const QString& caption_text,
                     const QFont& font, const QImage& picture);

    struct Prepared {
        Look look;
        std::future<QImage> tile;
    };

    QString picture_;
    bool hovered_ = false;
    std::optional<Prepared> prepared_;
};

// The single-fight screen (`Game`): any enemy of the roster, fought at once with the three
// starting mages outside the story. Also leads to the main menu, to a new story, or out.
class Game : public Screen {
    Q_OBJECT

  public:
    Game(Globals& g, Navigator& navigator, QWidget* parent = nullptr);

    // The enemy buttons in roster order.
    const std::vector<PortraitButton*>& enemy_buttons() const { return enemy_buttons_; }

    void on_enemy_pressed(QAbstractButton* button);
    void on_main_menu_pressed();
    void on_new_story_pressed();
    void on_quit_pressed();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void apply_scale(double scale);
    void prepare_first_frame();

    Globals& g_;
    QLabel* title_ = nullptr;
    QLabel* subtitle_ = nullptr;
    QLabel* party_caption_ = nullptr;
    std::vector<QWidget*> party_pictures_;
    QFrame* single_fight_ = nullptr;
    QGridLayout* grid_ = nullptr;
    std::vector<PortraitButton*> enemy_buttons_;
    QPushButton* main_menu_ = nullptr;
    QPushButton* new_story_ = nullptr;
    QPushButton* quit_ = nullptr;
    double scale_ = 0.0;
};

}  // namespace kv
