#pragma once

#include <array>
#include <functional>
#include <optional>

#include <QAbstractButton>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "rules/core/save_slots.h"

class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kv {

class ElidedLabel;
class Globals;

// "Date: 2026/03/07 09:05 UTC" for a save made at that Unix time.
QString save_date_text(long long timestamp);

// One save slot as a button: either a single line ("Save Slot 2: Empty") or, for a saved
// game, a details group with the slot's title, the three mages' names, the next enemy's
// picture and text, and the date of the save. It shows what it is given and reads nothing.
class SaveSlot : public QAbstractButton {
    Q_OBJECT

  public:
    explicit SaveSlot(const QString& object_name, QWidget* parent = nullptr);

    // The digit that ends the display's name: "SaveSlot1" is slot 1. The preview, whose name
    // ends in no digit, is told which slot it shows.
    int slot_index() const { return slot_index_; }
    void set_slot_index(int index) { slot_index_ = index; }

    // Hides the details; the button's own text becomes `text`.
    void setup_empty_save_slot(const QString& text);
    void no_text();
    void save_slot_text(int index);
    void set_blue(const QString& name);
    void set_red(const QString& name);
    void set_yellow(const QString& name);
    // The ladder enemy at `index`; past the last rung, the ladder's end.
    void set_next_enemy(const Globals& g, long long index);
    void no_next_enemy();
    void set_date(long long timestamp);
    void no_date();

    // Shows what a slot holds: a free slot disabled with its one line, a saved game enabled
    // with its details (the next enemy only when `with_next_enemy`), a damaged file disabled
    // with the reason as its tooltip. A missing file leaves the display as it was, or, before
    // its first slot, disabled with "No Save File".
    void fill(const Globals& g, const SlotContents& slot, bool with_next_enemy);

    SlotState shown_state() const { return shown_state_; }
    bool details_shown() const;
    QString title_text() const;
    QString blue_text() const;
    QString red_text() const;
    QString yellow_text() const;
    QString next_enemy_text() const;
    // The picture file under the images folder, or empty.
    QString next_enemy_picture() const { return next_enemy_picture_; }
    QString date_text() const;

    void apply_scale(double scale);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // Long names are cut to the room there is, with the whole name as the tooltip.
    void set_name(std::size_t mage, const QString& name);
    void update_accessible_name();
    void show_next_enemy_picture();

    QLabel* line_ = nullptr;  // the button's own text
    QWidget* details_ = nullptr;
    QLabel* title_ = nullptr;
    std::array<QLabel*, 3> mage_pictures_{};
    std::array<ElidedLabel*, 3> names_{};
    std::array<QString, 3> full_names_{};
    QLabel* enemy_picture_ = nullptr;
    QLabel* enemy_text_ = nullptr;
    QLabel* date_ = nullptr;
    QString next_enemy_picture_;
    SlotState shown_state_ = SlotState::missing;
    int slot_index_ = -1;
    bool filled_ = false;
    bool hovered_ = false;
    double scale_ = 1.0;
};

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
    void apply_scale(double scale);
    void show_dialog(QWidget* dialog);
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

    QWidget* confirm_overwrite_ = nullptr;
    QFrame* confirm_card_ = nullptr;
    QLabel* confirm_text_ = nullptr;
    SaveSlot* preview_ = nullptr;
    QPushButton* confirm_ = nullptr;
    QPushButton* confirm_cancel_ = nullptr;

    QWidget* name_characters_ = nullptr;
    QFrame* name_card_ = nullptr;
    QLabel* name_text_ = nullptr;
    std::array<QLabel*, 3> name_pictures_{};
    std::array<QLineEdit*, 3> name_fields_{};
    QPushButton* start_game_ = nullptr;
    QPushButton* name_cancel_ = nullptr;

    double scale_ = 0.0;
};

// Puts a chooser over the main menu: its NewGame and LoadGame buttons select the mode and
// show it, and a started or loaded game switches to the town screen.

}  // namespace kv
