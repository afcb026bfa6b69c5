// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/story/town_screen.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "rules/core/character.h"
#include "rules/core/game_modes.h"
#include "rules/core/globals.h"
#include "rules/core/save_slots.h"
#include "ui/kit/character_panel.h"
#include "ui/kit/confirm_dialog.h"
#include "ui/kit/how_to_play_popup.h"
#include "ui/kit/load_save_popup.h"
#include "ui/kit/scaler.h"
#include "ui/kit/settings_popup.h"
#include "ui/kit/sliding_panels.h"
#include "ui/kit/style.h"
#include "ui/library/card_library.h"
#include "ui/story/enemy_ladder.h"
#include "ui/story/journey_panel.h"
#include "ui/story/ladder_odds.h"
#include "ui/story/save_message.h"
#include "ui/story/shop_panel.h"
#include "ui/story/statistics_popup.h"
#include "ui/story/town_backdrop.h"

namespace kv {

namespace {

using style::px;

QPushButton* make_button(const QString& caption, const char* name, QWidget* parent,
                         const char* role = "") {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(caption);
    if (role[0] != '\0') {
        style::set_role(button, role);
    }
    return button;
}

QFont serif_font(double points, double scale) {
    QFont font = style::scaled_font(points, scale, true);
    font.setFamily(QStringLiteral("DejaVu Serif"));
    return font;
}

}  // namespace

// --- StoryMode -----------------------------------------------------------------------------

TownScreen::TownScreen(Globals& g, Navigator& navigator, QWidget* parent)
    : Screen(navigator, parent), g_(g) {
    setObjectName(QStringLiteral("StoryMode"));
    setAccessibleName(tr("Town"));

    // Panels show their town options and follow the story record from here on.
    enter_town(g_);

    scaler_ = new Scaler(this);
    story_container_ = new TownBackdrop(this);
    story_container_->setObjectName(QStringLiteral("StoryContainer"));

    auto* page = new QVBoxLayout(story_container_);
    build_header();
    scaler_->also([page](double scale) {
        const int pad = px(20 * scale);
        page->setContentsMargins(pad, px(14 * scale), pad, pad);
    });
    scaler_->spacing(page, 14);

    // The party on the left, the ladder on the right.
    party_list_ = new QWidget(story_container_);
    party_list_->setObjectName(QStringLiteral("PartyList"));
    auto* party = new QVBoxLayout(party_list_);
    party->setContentsMargins(0, 0, 0, 0);
    scaler_->spacing(party, 10);
    panels_ = new SlidingPanels(this, story_container_);
    build_party();
    // Made after the party: Tab goes from the town's buttons to the mages, then to the foes.
    ladder_ = new EnemyLadder(g_, story_container_, *scaler_);
    connect(ladder_, &EnemyLadder::enemy_pressed, this, &TownScreen::on_enemy_pressed);
    ladder_odds_ = new LadderOdds(g_, *ladder_);
    journey_ = new JourneyPanel(story_container_, *scaler_);
    auto* party_column = new QVBoxLayout;
    party_column->addWidget(party_list_, 1);
    party_column->addWidget(journey_);

    auto* body = new QHBoxLayout;
    body->addLayout(party_column, 11);
    body->addWidget(ladder_, 9);
    page->addLayout(body, 1);

    build_confirm_dialog();

    // The notice of a save that did not happen.
    save_message_ = new SaveMessage(this);
    connect(save_message_->ok_button(), &QPushButton::clicked, this,
            &TownScreen::on_save_message_ok_pressed);

    how_to_play_ = new HowToPlayPopup(this);
    stats_popup_ = new StatisticsPopup(g_, this);

    refresh_ui();

    // A long ladder opens scrolled to the foe to beat next, once the list has its size.
    QTimer::singleShot(0, lifetime(), [this] { ladder_->show_next(); });
}

TownScreen::~TownScreen() {
    // The panels show characters this screen owns: let the panels go first.
    for (CharacterPanel* panel : mage_panels_) {
        delete panel;
    }
}

void TownScreen::build_header() {
    // The header: the town's name, what the last save did, and the town's buttons.
    title_ = new QLabel(tr("Town"), story_container_);
    title_->setObjectName(QStringLiteral("Title"));
    style::set_role(title_, "title");
    subtitle_ = new QLabel(tr("Rest, shop and mend your decks, then pick your next foe."),
                           story_container_);
    subtitle_->setObjectName(QStringLiteral("Subtitle"));
    subtitle_->setWordWrap(true);
    style::set_role(subtitle_, "muted");
    // The notice has a line of its own under the buttons, kept when it is empty: a save
    // changes its words and nothing else in the header.
    save_notice_ = new QLabel(story_container_);
    save_notice_->setObjectName(QStringLiteral("SaveNotice"));
    save_notice_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    save_notice_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    style::set_role(save_notice_, "muted");
    scaler_->also([this](double scale) { title_->setFont(serif_font(28, scale)); });
    scaler_->font(subtitle_, 12);
    scaler_->font(save_notice_, 11);
    scaler_->also([this](double) {
        save_notice_->setFixedHeight(QFontMetrics(save_notice_->font()).height() + 2);
    });

    auto* headings = new QVBoxLayout;
    headings->setSpacing(0);
    headings->addWidget(title_);
    headings->addWidget(subtitle_);
    auto* header = new QHBoxLayout;
    header->addLayout(headings, 1);
    auto* actions = new QVBoxLayout;
    auto* buttons = new QHBoxLayout;
    actions->addLayout(buttons);
    actions->addWidget(save_notice_);
    header->addLayout(actions);

    struct TownButton {
        const char* caption;
        const char* name;
        const char* role;
        void (TownScreen::*handler)();
    };
    const TownButton town_buttons[] = {
        {QT_TR_NOOP("Statistics"), "Stats", "", &TownScreen::on_stats_pressed},
        {QT_TR_NOOP("How To Play"), "Help", "", &TownScreen::on_help_pressed},
        {QT_TR_NOOP("Settings"), "Settings", "", nullptr},  // the kit's: its popup and its key
        {QT_TR_NOOP("Save Game"), "SaveGame", "primary", &TownScreen::on_save_game_pressed},
        {QT_TR_NOOP("Main Menu"), "MainMenu", "", &TownScreen::on_main_menu_pressed},
        {QT_TR_NOOP("Quit"), "Quit", "quiet", &TownScreen::on_quit_pressed},
    };
    for (const TownButton& each : town_buttons) {
        QPushButton* button = nullptr;
        if (each.handler == nullptr) {
            button = add_settings_button(*this, story_container_);
        } else {
            button = make_button(tr(each.caption), each.name, story_container_, each.role);
            connect(button, &QPushButton::clicked, this, each.handler);
        }
        scaler_->font(button, 12, true);
        scaler_->min_height(button, 42);
        buttons->addWidget(button);
    }
    static_cast<QVBoxLayout*>(story_container_->layout())->addLayout(header);
}

void TownScreen::build_party() {
    auto* party = static_cast<QVBoxLayout*>(party_list_->layout());
    for (const char* mage_color : kMageColors) {
        auto mage = std::make_unique<Character>(*g_.story_mode_details.mage(mage_color), g_.cards);
        auto* panel = new CharacterPanel(*mage, party_list_);
        panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
        connect(panel, &CharacterPanel::edit_deck_pressed, this,
                [this, panel] { switch_to_cardlibrary(panel); });
        connect(panel, &CharacterPanel::shop_pressed, this,
                [this, panel] { switch_to_shop(panel); });
        party->addWidget(panel);
        // The height to spare spreads evenly under each mage, the last one's above the
        // story's progress.
        party->addStretch(1);
        mage_panels_.push_back(panel);
        mages_.push_back(std::move(mage));
    }
}

void TownScreen::build_confirm_dialog() {
    // The confirmation dialog: a question and one of three groups of answers.
    confirm_dialog_ = new ConfirmDialog(this);
    main_menu_confirm_ = confirm_dialog_->add_group("MainMenuConfirm");
    quit_confirm_ = confirm_dialog_->add_group("QuitConfirm");
    save_confirm_ = confirm_dialog_->add_group("SaveConfirm");
    struct Answer {
        QWidget* group;
        const char* caption;
        const char* name;
        const char* role;
        void (TownScreen::*handler)();
    };
    const Answer answers[] = {
        {main_menu_confirm_, QT_TR_NOOP("Leave Without Saving"), "MainMenuDontSave", "",
         &TownScreen::on_main_menu_dont_save_pressed},
        {main_menu_confirm_, QT_TR_NOOP("Save and Leave"), "MainMenuSave", "primary",
         &TownScreen::on_main_menu_save_pressed},
        {quit_confirm_, QT_TR_NOOP("Quit Without Saving"), "QuitDontSave", "",
         &TownScreen::on_quit_dont_save_pressed},
        {quit_confirm_, QT_TR_NOOP("Save and Quit"), "QuitSave", "primary",
         &TownScreen::on_quit_save_pressed},
        {save_confirm_, QT_TR_NOOP("Save"), "SaveConfirmButton", "primary",
         &TownScreen::on_save_confirm_pressed},
    };
    for (const Answer& answer : answers) {
        QPushButton* button =
            confirm_dialog_->add_answer(answer.group, tr(answer.caption), answer.name, answer.role);
        connect(button, &QPushButton::clicked, this, answer.handler);
    }
    connect(confirm_dialog_->cancel_button(), &QPushButton::clicked, this,
            &TownScreen::on_cancel_pressed);
}

const std::vector<LadderButton*>& TownScreen::enemy_buttons() const {
    return ladder_->buttons();
}

QWidget* TownScreen::save_message() const {
    return save_message_;
}

QLabel* TownScreen::save_message_text() const {
    return save_message_->text();
}

QFrame* TownScreen::journey() const {
    return journey_;
}

QLabel* TownScreen::journey_text() const {
    return journey_->text();
}

void TownScreen::party_follows_record() {
    for (const auto& mage : mages_) {
        if (const MageRecord* entry = g_.story_mode_details.mage(mage->mage_color))
            mage->follow_record(*entry, g_.cards);
    }
}

void TownScreen::refresh_ui() {
    // What the shop or the deck editor changed in the record reaches the party's piles, which
    // the card library shows; then the panels show the record.
    party_follows_record();
    for (CharacterPanel* panel : mage_panels_) {
        panel->refresh_ui(g_);
    }
    journey_->show_story(g_);
    // Purchases, upgrades and deck edits come back to the town through here.
    ladder_odds_->party_maybe_changed();
}

void TownScreen::on_enemy_pressed(QAbstractButton* button) {
    if (button == nullptr || !button->isEnabled()) {
        return;
    }
    // Nothing is saved: the battle's counters stay in memory like everything else.
    if (begin_story_battle(g_, button->objectName().toStdString())) {
        navigator().switch_to(ScreenKind::Battle);
    }
}

// --- the confirmation dialog and saving ----------------------------------------------------

QWidget* TownScreen::confirm_dialog() const {
    return confirm_dialog_;
}

QLabel* TownScreen::confirm_text() const {
    return confirm_dialog_->text();
}

bool TownScreen::close_requested() {
    // Closing the window asks what the Quit button asks, when there is something to lose.
    if (!story_differs_from_slot(g_)) {
        return true;
    }
    on_quit_pressed();
    return false;
}

void TownScreen::show_confirm_dialog(const QString& text, QWidget* group) {
    confirm_dialog_->ask(text, group);
    story_container_->hide();
}

void TownScreen::on_main_menu_pressed() {
    show_confirm_dialog(tr("Do you want to save before going back to the main menu?"),
                        main_menu_confirm_);
}

void TownScreen::on_quit_pressed() {
    show_confirm_dialog(tr("Do you want to save before quitting?"), quit_confirm_);
}

void TownScreen::on_save_game_pressed() {
    show_confirm_dialog(tr("Do you want to update the chosen save slot?"), save_confirm_);
}

void TownScreen::on_main_menu_save_pressed() {
    save_then(AfterSave::main_menu);
}

void TownScreen::on_main_menu_dont_save_pressed() {
    navigator().switch_to(ScreenKind::MainMenu);
}

void TownScreen::on_quit_save_pressed() {
    save_then(AfterSave::quit);
}

void TownScreen::on_quit_dont_save_pressed() {
    navigator().end_program();
}

void TownScreen::on_save_confirm_pressed() {
    save_then(AfterSave::stay);
}

void TownScreen::on_cancel_pressed() {
    hide_confirm_dialog();
}

void TownScreen::hide_confirm_dialog() {
    confirm_dialog_->hide();
    story_container_->show();
}

void TownScreen::save_then(AfterSave after) {
    hide_confirm_dialog();
    if (!g_.chosen_save_slot_index && !g_.story_mode_details.empty()) {
        // A story begun from the single-fight screen has no slot yet: ask for one.
        pending_after_save_ = after;
        LoadSavePopup& picker = chooser();
        picker.save_slot_wanted();
        picker.show_popup();
        return;
    }
    finish_save(after);
}

void TownScreen::finish_save(AfterSave after) {
    const SaveResult result = save_story(g_, unix_time_now());
    if (result.outcome == SaveOutcome::failed) {
        show_save_message(tr("Your Story Was Not Saved"),
                          tr("The save file could not be written:\n%1\n\nYour story is still here "
                             "and nothing has been lost. Free some disk space or check the save "
                             "folder, then save again.")
                              .arg(QString::fromStdString(result.error)));
        return;
    }
    if (result.outcome == SaveOutcome::saved && g_.chosen_save_slot_index) {
        save_notice_->setText(tr("Saved in Save Slot %1").arg(*g_.chosen_save_slot_index));
    }
    go_on(after);
}

void TownScreen::go_on(AfterSave after) {
    switch (after) {
        case AfterSave::stay:
            break;
        case AfterSave::main_menu:
            navigator().switch_to(ScreenKind::MainMenu);
            break;
        case AfterSave::quit:
            navigator().end_program();
            break;
    }
}

LoadSavePopup& TownScreen::chooser() {
    if (chooser_ == nullptr) {
        chooser_ = new LoadSavePopup(g_, this);
        connect(chooser_, &LoadSavePopup::save_slot_chosen, this, [this](int index) {
            choose_save_slot(g_, index);
            finish_save(pending_after_save_);
        });
        connect(chooser_, &LoadSavePopup::save_slot_declined, this, [this] {
            show_save_message(tr("Your Story Is Not Saved"),
                              tr("No save slot was chosen, so nothing was written. "
                                 "Save again to choose a slot."));
        });
    }
    return *chooser_;
}

void TownScreen::show_save_message(const QString& title, const QString& text) {
    save_message_->tell(title, text);
}

void TownScreen::on_save_message_ok_pressed() {
    save_message_->hide();
}

void TownScreen::on_help_pressed() {
    how_to_play_->show_popup();
}

void TownScreen::on_stats_pressed() {
    stats_popup_->on_stats_pressed();
}

// --- sliding panels ------------------------------------------------------------------------

CardLibrary* TownScreen::card_library() {
    if (card_library_ == nullptr) {
        card_library_ = new CardLibrary(g_, this);
        panels_->add_panel(card_library_);
        // Beneath the shop and the town's dialogs and popups, wherever it was made.
        card_library_->stackUnder(shop_ != nullptr ? static_cast<QWidget*>(shop_)
                                                   : confirm_dialog_);
        connect(card_library_->back_button(), &QAbstractButton::clicked, this,
                &TownScreen::on_card_library_back_pressed);
    }
    return card_library_;
}

ShopPanel* TownScreen::shop() {
    if (shop_ == nullptr) {
        shop_ = new ShopPanel(g_, this);
        panels_->add_panel(shop_);
        shop_->stackUnder(confirm_dialog_);
        connect(shop_->back_button(), &QAbstractButton::clicked, this,
                &TownScreen::on_shop_back_pressed);
    }
    return shop_;
}

void TownScreen::switch_to_cardlibrary(CharacterPanel* panel) {
    if (panel == nullptr) {
        return;
    }
    refresh_ui();
    CardLibrary* library = card_library();
    library->setup_grid_with_character(panel->character(), QStringLiteral("deck"));
    switch_to_tab(library);
}

void TownScreen::on_card_library_back_pressed() {
    // The deck editor may have changed the record.
    refresh_ui();
    switch_to_storymode(card_library_);
}

void TownScreen::switch_to_shop(CharacterPanel* panel) {
    if (panel == nullptr) {
        return;
    }
    ShopPanel* town_shop = shop();
    town_shop->cleanup_shop();
    refresh_ui();
    town_shop->setup_with_character(panel->character());
    switch_to_tab(town_shop);
}

void TownScreen::on_shop_back_pressed() {
    if (shop_ == nullptr) {
        return;
    }
    shop_->cleanup_shop();
    // Purchases and sales changed the record.
    refresh_ui();
    switch_to_storymode(shop_);
}

void TownScreen::switch_to_tab(QWidget* panel) {
    if (panel == nullptr) {
        return;
    }
    refresh_ui();
    panels_->open(panel);
}

void TownScreen::switch_to_storymode(QWidget* panel) {
    if (panel == nullptr) {
        return;
    }
    refresh_ui();
    panels_->close(panel);
}

void TownScreen::on_menu_resized() {
    panels_->follow_resize();
}

void TownScreen::paintEvent(QPaintEvent*) {
    // Seen behind the dialogs while the town itself is hidden.
    QPainter painter(this);
    style::paint_backdrop(painter, rect(), QPointF(0.5, 0.4));
}

void register_story_screen(Navigator& navigator, Globals& g) {
    navigator.register_screen(ScreenKind::StoryMode,
                              [&g](Navigator& nav) -> Screen* { return new TownScreen(g, nav); });
}

}  // namespace kv
