// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include <QAbstractButton>
#include <QString>

#include "rules/core/save_slots.h"
#include "ui/kit/hover_button.h"

class QLabel;

namespace kv {

class ElidedLabel;
class Globals;

// How each of the three mages shows in the slots and the naming dialog, blue, red, yellow.
struct MageLook {
    const char* color;  // the record key
    const char* name_key;
    const char* field_name;
    const char* icon;
    const char* caption;  // marked for translation under "kv::LoadSavePopup"
};

inline constexpr MageLook kMages[] = {
    {"blue_mage", "blue_mage_name", "BlueMageName", "tesk-mage blue.png",
     QT_TRANSLATE_NOOP("kv::LoadSavePopup", "Blue mage")},
    {"red_mage", "red_mage_name", "RedMageName", "tesk-mage red.png",
     QT_TRANSLATE_NOOP("kv::LoadSavePopup", "Red mage")},
    {"yellow_mage", "yellow_mage_name", "YellowMageName", "tesk-mage yellow.png",
     QT_TRANSLATE_NOOP("kv::LoadSavePopup", "Yellow mage")},
};

// "Date: 2026/03/07 09:05 UTC" for a save made at that Unix time.
QString save_date_text(long long timestamp);

// One save slot as a button: either a single line ("Save Slot 2: Empty") or, for a saved
// game, a details group with the slot's title, the three mages' names, the next enemy's
// picture and text, and the date of the save. It shows what it is given and reads nothing.
class SaveSlot : public HoverButton {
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

    // Type, pictures and size follow the window scale of `watched`, the widget the slot is
    // shown on.
    void scale_with(QWidget* watched);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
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
    double scale_ = 1.0;
};

}  // namespace kv
