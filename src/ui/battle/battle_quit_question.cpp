// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/battle/battle_quit_question.h"

#include <QCoreApplication>
#include <QPushButton>

#include "rules/battle/battle_engine.h"
#include "rules/core/game_modes.h"
#include "rules/core/globals.h"
#include "rules/core/save_slots.h"
#include "ui/kit/confirm_dialog.h"
#include "ui/kit/load_save_popup.h"
#include "ui/kit/style.h"

namespace kv {

namespace {

QString quit_question() {
    return QCoreApplication::translate(
        "BattleQuitQuestion",
        "Do you want to save before quitting?\n\nThis battle is lost either way: saving keeps the "
        "story as it stood when the battle began.");
}

}  // namespace

BattleQuitQuestion::BattleQuitQuestion(Globals& g, BattleEngine& engine, QWidget* holder,
                                       std::function<void()> end_program)
    : QObject(holder),
      g_(g),
      engine_(engine),
      holder_(holder),
      end_program_(std::move(end_program)) {}

void BattleQuitQuestion::ask(const QString& why) {
    if (dialog_ == nullptr) {
        // The town's question, with the town's answers to Quit.
        dialog_ = new ConfirmDialog(holder_, 150);
        answers_ = dialog_->add_group("QuitConfirm");
        QPushButton* dont_save = dialog_->add_answer(
            answers_, QCoreApplication::translate("BattleQuitQuestion", "Quit Without Saving"),
            "QuitDontSave");
        QPushButton* save = dialog_->add_answer(
            answers_, QCoreApplication::translate("BattleQuitQuestion", "Save and Quit"),
            "QuitSave", "primary");
        connect(dont_save, &QPushButton::clicked, this, [this] { end_program_(); });
        connect(save, &QPushButton::clicked, this, &BattleQuitQuestion::on_save_pressed);
        connect(dialog_->cancel_button(), &QPushButton::clicked, dialog_, &QWidget::hide);
    }
    const QString question = quit_question();
    dialog_->ask(why.isEmpty() ? question : why + QStringLiteral("\n\n") + question, answers_);
}

void BattleQuitQuestion::on_save_pressed() {
    dialog_->hide();
    if (g_.chosen_save_slot_index) {
        save_and_quit();
        return;
    }
    // A story begun from the single-fight screen has no slot yet: ask for one, as the town does.
    if (slot_chooser_ == nullptr) {
        slot_chooser_ = new LoadSavePopup(g_, holder_);
        connect(slot_chooser_, &LoadSavePopup::save_slot_chosen, this, [this](int index) {
            choose_save_slot(g_, index);
            save_and_quit();
        });
        connect(slot_chooser_, &LoadSavePopup::save_slot_declined, this, [this] {
            ask(QCoreApplication::translate("BattleQuitQuestion",
                                            "No save slot was chosen, so nothing was written."));
        });
    }
    slot_chooser_->save_slot_wanted();
    slot_chooser_->show_popup();
}

void BattleQuitQuestion::save_and_quit() {
    const SaveResult result = engine_.save_story_as_begun(unix_time_now());
    if (result.outcome == SaveOutcome::failed) {
        ask(QCoreApplication::translate("BattleQuitQuestion",
                                        "Your story was not saved. The save file could not be "
                                        "written:\n%1")
                .arg(QString::fromStdString(result.error)));
        return;
    }
    end_program_();
}

}  // namespace kv
