// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <vector>

#include <QFrame>
#include <QPointer>
#include <QString>

#include "rules/core/character.h"

class QAbstractAnimation;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSequentialAnimationGroup;
class QTimer;
class QWidget;

namespace kv {

class ElidedLabel;
class Globals;

namespace detail {
class Portrait;
class StatusOverlay;
class GlowFrame;
class HpBar;
}  // namespace detail

// A character's panel: picture, name, hit and action points, and for a mage its color
// points, its speed, its pile buttons in battle and its town or shop options. It shows a character
// that it does not own and tells its screen of presses through signals; the rules stay in the
// character. Its groups keep the game's element names as object names (Stats, Decks,
// NonBattleOptions, ShopOptions, ColorPoints, ActiveBorder, StatusOverlay, RenameMenu).
class CharacterPanel : public QFrame {
    Q_OBJECT

  public:
    // The character must outlive the panel.
    explicit CharacterPanel(Character& character, QWidget* parent = nullptr);
    ~CharacterPanel() override;

    Character& character() const { return character_; }

    // In battle: the pile counts, the active border and the fallen look. Outside a battle a
    // mage shows its story record entry's numbers (its name stays its own). Then the texts
    // common to both. It only reads: the character, its piles and the game stay as they are.
    void refresh_ui(Globals& g);
    // The shop's panel: gold and the shop's buttons in place of the town's, for good.
    void enable_shopper_mode(Globals& g);

    // The rename menu, as its buttons run it. save_rename keeps the old name when the field
    // is empty, and closes the menu either way.
    void open_rename_menu();
    void save_rename(Globals& g);
    void cancel_rename();

    // The red flash over the panel and, once it has passed, the shake of the picture; then
    // the fallen look if the character is down. Runs beside the game; nothing waits for it.
    void play_damage_effect();
    bool damage_effect_running() const;
    // Jumps to the end of a running effect, as if its time had passed.
    void finish_damage_effect();
    // Its parts: the flash, the pause as long as the flash, the shake after it.
    const QAbstractAnimation* damage_flash() const;
    const QTimer* damage_pause() const { return damage_pause_; }
    const QAbstractAnimation* damage_shake() const;

    // Marks the panel as the one the enemy's card is aimed at, or takes the mark away.
    void set_targeted(bool targeted);
    bool targeted() const;

    // What StatusOverlay shows at this moment: its colour with the opacity as alpha
    // (transparent when nothing shows).
    QColor status_overlay_color() const;
    int picture_offset() const;
    // The character's picture, for what the battle shows over it.
    QWidget* picture() const;

    // Type, picture and spacing at this size relative to a 1280x720 window. The panel
    // follows its window by itself; screens need not call it.
    void set_scale(double scale);
    double scale() const { return scale_; }

  signals:
    void pile_button_pressed(kv::Character* character, QString pile);
    void edit_deck_pressed(kv::Character* character);
    void shop_pressed(kv::Character* character);
    void sell_cards_pressed(kv::Character* character);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void build();
    void refresh_in_battle(Globals& g);
    // Gives the numbers to show: the mage's story record entry's.
    CharacterNumbers refresh_outside_battle(const Globals& g);
    void refresh_common(const CharacterNumbers& numbers);
    void name_mage_buttons(const QString& name);
    void show_resting_overlay();
    void after_flash();
    void close_rename_menu();
    void apply_scale();

    Character& character_;
    double scale_ = 1.0;
    QHBoxLayout* outer_ = nullptr;
    std::vector<QLabel*> symbols_;
    QPointer<QWidget> watched_window_;
    Globals* globals_ = nullptr;  // the last one refreshed with, for the rename's save

    detail::Portrait* portrait_ = nullptr;
    ElidedLabel* name_ = nullptr;
    QWidget* stats_ = nullptr;
    QLabel* hp_text_ = nullptr;
    detail::HpBar* hp_bar_ = nullptr;
    QLabel* ap_text_ = nullptr;
    QLabel* speed_text_ = nullptr;
    QWidget* decks_ = nullptr;
    QPushButton* draw_ = nullptr;
    QPushButton* discard_ = nullptr;
    QPushButton* hand_ = nullptr;
    QPushButton* deck_ = nullptr;
    QWidget* non_battle_options_ = nullptr;
    QLabel* town_gold_ = nullptr;
    QWidget* shop_options_ = nullptr;
    QLabel* shop_gold_ = nullptr;
    QWidget* color_points_ = nullptr;
    QLabel* bp_text_ = nullptr;
    QLabel* rp_text_ = nullptr;
    QLabel* yp_text_ = nullptr;
    QWidget* rename_menu_ = nullptr;
    QLineEdit* name_entry_ = nullptr;
    detail::GlowFrame* active_border_ = nullptr;
    detail::GlowFrame* target_mark_ = nullptr;
    detail::StatusOverlay* status_overlay_ = nullptr;

    QSequentialAnimationGroup* flash_ = nullptr;
    QSequentialAnimationGroup* shake_ = nullptr;
    QTimer* damage_pause_ = nullptr;
};

}  // namespace kv
