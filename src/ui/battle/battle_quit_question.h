// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include <QObject>
#include <QString>

class QWidget;

namespace kv {

class BattleEngine;
class ConfirmDialog;
class Globals;
class LoadSavePopup;

// The question asked when the window is closed in a story battle whose slot does not hold the
// story: quit without saving, or save the story as it stood when the battle began and quit. A
// story with no slot yet asks for one first; a save that fails asks again and says why.
class BattleQuitQuestion : public QObject {
  public:
    // `end_program` ends the game once the player has answered.
    BattleQuitQuestion(Globals& g, BattleEngine& engine, QWidget* holder,
                       std::function<void()> end_program);

    // Shows the question, `why` (if any) above it. The dialog is made when first asked.
    void ask(const QString& why = {});
    // The dialog, or nullptr before the first question.
    ConfirmDialog* dialog() const { return dialog_; }

  private:
    void on_save_pressed();
    void save_and_quit();

    Globals& g_;
    BattleEngine& engine_;
    QWidget* holder_;
    std::function<void()> end_program_;
    ConfirmDialog* dialog_ = nullptr;
    QWidget* answers_ = nullptr;
    LoadSavePopup* slot_chooser_ = nullptr;
};

}  // namespace kv
