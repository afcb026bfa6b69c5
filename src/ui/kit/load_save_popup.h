// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <functional>
#include <optional>

#include <QAbstractButton>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "rules/core/save_slots.h"
#include "ui/kit/popup_card.h"
#include "ui/kit/save_slot.h"

class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kv {

class Globals;

// The save slot chooser (`LoadSavePopup`): a popup over its holder for the three save slots.
// In new-game mode a slot is picked, confirmed over a preview of what it holds, and the mages
// are named; in load mode a saved game is picked and loaded. A third mode serves a story
// that has no slot yet: the slot is picked and confirmed, and the holder saves there.
// Created hidden; it prepares the slot files and reads them at once.
class LoadSavePopup : public QWidget {
    Q_OBJECT

  public:
    enum class Mode { none, new_game, load, save_story };

    LoadSavePopup(Globals& g, QWidget* holder);

    // The three modes; each selects what pressing a slot display does from then on.
    void new_game_picked();
    void load_game_picked();
    void save_slot_wanted();

    // Shows the popup above everything else its holder shows.
    void show_popup();

    Mode mode() const { return mode_; }
    // The slot picked last in new-game or save mode.
    std::optional<int> index() const { return index_; }

    SaveSlot* slot(int index) const { return slots_[static_cast<std::size_t>(index)]; }
    SaveSlot* preview() const { return preview_; }
    QLabel* title() const { return title_; }
    QWidget* confirm_overwrite() const { return confirm_overwrite_; }
    QWidget* name_characters() const { return name_characters_; }
    QLineEdit* name_field(int mage) const { return name_fields_[static_cast<std::size_t>(mage)]; }
    QPushButton* confirm_button() const { return confirm_; }
    QPushButton* start_game_button() const { return start_game_; }
    QPushButton* close_button() const { return close_; }

    // Reads the three slots and fills the list displays.
    void get_all_saves();

    void on_new_game_save_pressed(SaveSlot* display);
    void on_load_game_pressed(SaveSlot* display);
    void on_confirm_pressed();
    void on_cancel_pressed();
    void on_start_game_pressed();
    void on_close_pressed();

  signals:
    // A new game is set up or a saved one loaded: the town screen should open.
    void town_requested();
    // Save mode: the player confirmed this slot for the story in play.
    void save_slot_chosen(int index);
    // Save mode: the player closed the chooser without choosing.
    void save_slot_declined();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void on_slot_pressed(SaveSlot* display);
    void fit_to_holder();
    // Type and spacing follow the window's size.
    void scale_with_window();
    // A button of one of the two dialogs, at the end of its row.
    QPushButton* add_dialog_button(PopupCard* dialog, const QString& caption,
                                   const QString& object_name, const char* role);
    void show_dialog(PopupCard* dialog);
    void hide_dialogs();

    Globals& g_;
    QPointer<QWidget> holder_;
    Mode mode_ = Mode::none;
    std::optional<int> index_;

    QFrame* card_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* hint_ = nullptr;
    std::array<SaveSlot*, 3> slots_{};
    QPushButton* close_ = nullptr;

    PopupCard* confirm_overwrite_ = nullptr;
    QLabel* confirm_text_ = nullptr;
    SaveSlot* preview_ = nullptr;
    QPushButton* confirm_ = nullptr;
    QPushButton* confirm_cancel_ = nullptr;

    PopupCard* name_characters_ = nullptr;
    QLabel* name_text_ = nullptr;
    std::array<QLabel*, 3> name_pictures_{};
    std::array<QLineEdit*, 3> name_fields_{};
    QPushButton* start_game_ = nullptr;
    QPushButton* name_cancel_ = nullptr;
};

}  // namespace kv
