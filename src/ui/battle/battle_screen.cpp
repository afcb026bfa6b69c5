// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/battle/battle_screen.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "rules/core/game_modes.h"
#include "rules/core/save_slots.h"
#include "rules/core/timings.h"
#include "ui/battle/battle_key_map.h"
#include "ui/battle/battle_odds.h"
#include "ui/battle/battle_quit_question.h"
#include "ui/battle/battle_tips.h"
#include "ui/battle/enemy_play_view.h"
#include "ui/battle/hint_control.h"
#include "ui/battle/mana_display.h"
#include "ui/battle/menu_popup_view.h"
#include "ui/battle/refusal_note.h"
#include "ui/battle/turn_order_strip.h"
#include "ui/kit/application.h"
#include "ui/kit/card_view.h"
#include "ui/kit/character_panel.h"
#include "ui/kit/confirm_dialog.h"
#include "ui/kit/elided_label.h"
#include "ui/kit/how_to_play_popup.h"
#include "ui/kit/input_layers.h"
#include "ui/kit/load_save_popup.h"
#include "ui/kit/pause_timer.h"
#include "ui/kit/pictures.h"
#include "ui/kit/rich_text_view.h"
#include "ui/kit/scaler.h"
#include "ui/kit/settings.h"
#include "ui/kit/settings_popup.h"
#include "ui/kit/sliding_panels.h"
#include "ui/kit/style.h"
#include "ui/kit/translations.h"
#include "ui/library/card_library.h"

namespace kv {

namespace {

QPushButton* control(const QString& name, const QString& caption, const QString& accessible,
                     QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAccessibleName(accessible);
    b->setToolTip(accessible);
    // Reachable with Tab; a click leaves the focus where it was.
    b->setFocusPolicy(Qt::TabFocus);
    b->setMinimumHeight(40);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return b;
}

// Where a colour's counter and bonus button stand in their rows: blue, red, yellow.
int colour_slot(ManaColor color) {
    return color == ManaColor::blue ? 0 : color == ManaColor::red ? 1 : 2;
}

}  // namespace

BattleScreen::BattleScreen(Navigator& navigator, Globals& g, QWidget* parent)
    : Screen(navigator, parent), g_(g), engine_(g, this) {
    setObjectName(QStringLiteral("Battle"));
    build();
    journal_.started_at = unix_time_now();
    engine_.set_journal(&journal_);
    engine_.start();
    build_panels();
    built_ = true;
    rebuild_hand();
    refreshed();
    controls_changed();
    menu_popup_changed();
    if (const Card* shown = engine_.enemy_card())
        enemy_card_changed(shown);
    for (Character* hit : damaged_before_build_)
        character_damaged(*hit);
    damaged_before_build_.clear();
    // A fast enemy's first pass ran in the engine's start, before there was a screen.
    if (engine_.enemy_pass_pending())
        show_enemy_play();
    // The settings over the battle too; a new pace holds from the pause under way.
    add_settings_key(*this);
    connect(&Settings::current(), &Settings::changed, lifetime(), [this] { pace_changed(); });
}

BattleScreen::~BattleScreen() {
    stop_listening();
    engine_.set_listener(nullptr);
    keep_journal();
}

void BattleScreen::keep_journal() {
    if (g_.data_dir.empty())
        return;
    const auto folder = journal_folder(g_.data_dir);
    if (journal_file_.empty())
        journal_file_ = journal_file_name(folder, journal_.started_at);
    if (auto error = write_journal(folder, journal_file_, journal_))
        g_.console_line("Battle journal not written: " + *error);
}

void BattleScreen::stop_listening() {
    if (Application* app = Application::instance()) {
        app->remove_listener(this);
    }
}

void BattleScreen::leaving() {
    keep_journal();
    stop_listening();
    engine_.set_listener(nullptr);
    pause_waiting_ = false;
    enemy_pause_ = nullptr;  // goes with lifetime()
}

void BattleScreen::build() {
    container_ = new QWidget(this);
    container_->setObjectName(QStringLiteral("BattleContainer"));
    auto* columns = new QHBoxLayout(container_);
    columns->setContentsMargins(16, 16, 16, 16);
    columns->setSpacing(16);

    // The party, blue, red, yellow from top to bottom.
    auto* party = new QWidget(container_);
    party->setObjectName(QStringLiteral("PartyList"));
    party_list_ = new QVBoxLayout(party);
    party_list_->setContentsMargins(0, 0, 0, 0);
    party_list_->setSpacing(10);
    columns->addWidget(party, 3);

    // The middle: the enemy and its card, the pool, the hand and the controls.
    auto* middle = new QVBoxLayout;
    middle->setSpacing(12);
    auto* top = new QHBoxLayout;
    top->setSpacing(12);
    auto* enemies = new QWidget(container_);
    enemies->setObjectName(QStringLiteral("EnemyList"));
    enemy_list_ = new QVBoxLayout(enemies);
    enemy_list_->setContentsMargins(0, 0, 0, 0);
    auto* enemy_column = new QVBoxLayout;
    enemy_column->addWidget(enemies, 1);
    odds_ = new BattleOdds(engine_, container_);
    enemy_column->addWidget(odds_);
    top->addLayout(enemy_column, 3);

    enemy_card_area_ = new QWidget(container_);
    enemy_card_area_->setObjectName(QStringLiteral("EnemyCardPlayed"));
    enemy_card_area_->setAccessibleName(tr("The enemy's card"));
    auto* card_area = new QVBoxLayout(enemy_card_area_);
    card_area->setContentsMargins(0, 0, 0, 0);
    top->addWidget(enemy_card_area_, 0, Qt::AlignTop);
    middle->addLayout(top, 5);

    turn_order_ = new TurnOrderStrip(container_);
    middle->addWidget(turn_order_);

    auto* mana = new QWidget(container_);
    mana->setObjectName(QStringLiteral("ManaList"));
    mana_list_ = mana;
    auto* mana_row = new QHBoxLayout(mana);
    mana_row->setContentsMargins(0, 0, 0, 0);
    pool_label_ = new QLabel(tr("Shared mana"), mana);
    pool_label_->setObjectName(QStringLiteral("SharedMana"));
    style::set_role(pool_label_, "muted");
    mana_row->addWidget(pool_label_);
    const struct {
        const char* name;
        const char* picture;
        const char* colour;
    } counters[] = {{"BlueMana", "Blue-Symbol.png", QT_TR_NOOP("Blue")},
                    {"RedMana", "Red-Symbol.png", QT_TR_NOOP("Red")},
                    {"YellowMana", "Yellow-Symbol.png", QT_TR_NOOP("Yellow")}};
    for (int i = 0; i < 3; ++i) {
        mana_[i] =
            new ManaCounter(QString::fromLatin1(counters[i].picture), tr(counters[i].colour), mana);
        mana_[i]->setObjectName(QString::fromLatin1(counters[i].name));
        mana_row->addWidget(mana_[i]);
    }
    middle->addWidget(mana);

    active_label_ = new ElidedLabel(container_);
    active_label_->setObjectName(QStringLiteral("ActiveChar"));
    style::set_role(active_label_, "title");
    middle->addWidget(active_label_);

    action_grid_ = new QWidget(container_);
    action_grid_->setObjectName(QStringLiteral("ActionGrid"));
    action_grid_->setAccessibleName(tr("Cards in hand"));
    action_layout_ = new QHBoxLayout(action_grid_);
    action_layout_->setContentsMargins(0, 0, 0, 0);
    action_layout_->setSpacing(12);
    middle->addWidget(action_grid_, 6);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    auto* bonus_box = new QWidget(container_);
    bonus_box->setObjectName(QStringLiteral("BonusActions"));
    auto* bonus_row = new QHBoxLayout(bonus_box);
    bonus_row->setContentsMargins(0, 0, 0, 0);
    const struct {
        const char* name;
        const char* caption;
        const char* accessible;
        ManaColor colour;
        const char* picture;
    } bonuses[] = {{"BluePlus1", QT_TR_NOOP("+1  [B]"), QT_TR_NOOP("Bonus action: add 1 blue"),
                    ManaColor::blue, "Blue-Symbol.png"},
                   {"RedPlus1", QT_TR_NOOP("+1  [R]"), QT_TR_NOOP("Bonus action: add 1 red"),
                    ManaColor::red, "Red-Symbol.png"},
                   {"YellowPlus1", QT_TR_NOOP("+1  [Y]"), QT_TR_NOOP("Bonus action: add 1 yellow"),
                    ManaColor::yellow, "Yellow-Symbol.png"}};
    for (int i = 0; i < 3; ++i) {
        bonus_[i] = control(QString::fromLatin1(bonuses[i].name), tr(bonuses[i].caption),
                            tr(bonuses[i].accessible), bonus_box);
        bonus_[i]->setIcon(QIcon(picture(QString::fromLatin1(bonuses[i].picture))));
        ManaColor colour = bonuses[i].colour;
        connect(bonus_[i], &QPushButton::clicked, this,
                [this, colour] { engine_.bonus_action(colour); });
        bonus_row->addWidget(bonus_[i]);
    }
    middle->addWidget(bonus_box);
    undo_ = control(QStringLiteral("Undo"), tr("Undo [U]"), tr("Undo"), container_);
    connect(undo_, &QPushButton::clicked, this, [this] { engine_.undo(); });
    end_turn_ = control(QStringLiteral("EndTurn"), tr("End Turn [E]"), tr("End Turn"), container_);
    style::set_role(end_turn_, "primary");
    connect(end_turn_, &QPushButton::clicked, this, [this] { engine_.press_end_turn(); });
    // Its caption and tooltip follow the hint's progress.
    hint_button_ = control(QStringLiteral("Hint"), {}, tr("Hint"), container_);
    hint_ = new HintControl(engine_, hint_button_,
                            [this](const MageAction& action) { return control_of(action); });
    buttons->addWidget(hint_button_, 1);
    buttons->addWidget(undo_, 1);
    buttons->addWidget(end_turn_, 1);
    middle->addLayout(buttons);
    columns->addLayout(middle, 7);

    // The log, with the menu above it.
    auto* right = new QVBoxLayout;
    menu_ = control(QStringLiteral("Menu"), tr("Menu [Esc]"), tr("Menu"), container_);
    connect(menu_, &QPushButton::clicked, this, [this] { engine_.show_menu_popup(); });
    right->addWidget(menu_);
    log_ = new RichTextView(container_);
    log_->setObjectName(QStringLiteral("TextOutput"));
    log_->setAccessibleName(tr("Battle log"));
    log_->set_follow_newest(true);
    log_->setFocusPolicy(Qt::NoFocus);
    right->addWidget(log_, 1);
    columns->addLayout(right, 3);

    // Over the battle, above everything in it: a refused card's reason and the enemy's play.
    refusal_note_ = new RefusalNote(container_);
    enemy_play_ = new EnemyPlayView(container_);
    tips_ = new BattleTips(container_, [this](BattleTips::Tip tip) -> QWidget* {
        const Character* active = engine_.active();
        switch (tip) {
            case BattleTips::pool:
            case BattleTips::leftover_mana:
                return mana_list_;
            case BattleTips::costs:
                return hand_views_.empty() ? nullptr : hand_views_.front();
            case BattleTips::action_points:
                return active != nullptr ? panel_of(*active) : nullptr;
            case BattleTips::end_turn:
                return end_turn_;
            case BattleTips::tip_count:
                break;
        }
        return nullptr;
    });

    slides_ = std::make_unique<SlidingPanels>(this, container_);

    popup_view_ = new MenuPopupView(this);
    connect(popup_view_->back_to_battle(), &QPushButton::clicked, this,
            [this] { engine_.hide_menu_popup(); });
    connect(popup_view_->help(), &QPushButton::clicked, this,
            [this] { run_action(BattleAction::help); });
    connect(popup_view_->main_menu(), &QPushButton::clicked, this,
            [this] { run_action(BattleAction::main_menu); });
    connect(popup_view_->quit(), &QPushButton::clicked, this,
            [this] { run_action(BattleAction::quit); });
    connect(popup_view_->return_to_town(), &QPushButton::clicked, this,
            [this] { run_action(BattleAction::return_to_town); });
    help_ = new HowToPlayPopup(this);
    quit_question_ =
        new BattleQuitQuestion(g_, engine_, this, [this] { navigator().end_program(); });
    scale_with_window();
}

void BattleScreen::build_panels() {
    for (Character* mage : engine_.party_in_panel_order()) {
        // Made in the holder its layout puts it in: moving a styled panel to another parent
        // afterwards would restyle all of it again.
        auto* panel = new CharacterPanel(*mage, party_list_->parentWidget());
        connect(panel, &CharacterPanel::pile_button_pressed, this,
                [this](Character* who, const QString& pile) { switch_to_cardlibrary(who, pile); });
        party_list_->addWidget(panel);
        panels_.push_back(panel);
    }
    auto* enemy = new CharacterPanel(engine_.enemy(), enemy_list_->parentWidget());
    enemy_list_->addWidget(enemy);
    panels_.push_back(enemy);
}

CharacterPanel* BattleScreen::panel_of(const Character& character) const {
    for (CharacterPanel* panel : panels_) {
        if (&panel->character() == &character)
            return panel;
    }
    return nullptr;
}

ManaCounter* BattleScreen::mana_counter(ManaColor color) const {
    return mana_[colour_slot(color)];
}

void BattleScreen::card_played(Character&, const Card&) {
    sounds_.card_played();
}

void BattleScreen::character_damaged(Character& character) {
    if (!built_) {
        damaged_before_build_.push_back(&character);
        return;
    }
    if (CharacterPanel* panel = panel_of(character))
        panel->play_damage_effect();
    sounds_.character_damaged(character);
}

void BattleScreen::enemy_card_changed(const Card* card) {
    if (enemy_card_view_ != nullptr) {
        delete enemy_card_view_;
        enemy_card_view_ = nullptr;
    }
    if (card != nullptr && built_) {
        // The engine owns the shown copy; the view only paints it.
        enemy_card_view_ = new CardView(const_cast<Card&>(*card), enemy_card_area_);
        enemy_card_view_->setObjectName(QStringLiteral("EnemyCard"));
        enemy_card_view_->setFocusPolicy(Qt::NoFocus);
        enemy_card_view_->sync();
        enemy_card_area_->layout()->addWidget(enemy_card_view_);
    }
}

void BattleScreen::menu_popup_changed() {
    refusal_note_->dismiss();
    popup_view_->show_state(engine_.menu_popup());
    sounds_.menu_popup_changed();
    update_tips();
    // The end of the battle comes with its popup alone, and ends the hints.
    if (built_ && engine_.is_over()) {
        keep_journal();
        battle_changed();
    }
}

void BattleScreen::turn_began(Character&) {
    if (built_) {
        hide_enemy_play();
        rebuild_hand();
        turn_order_->show_order(g_);
    }
}

void BattleScreen::battle_changed() {
    hint_->battle_changed();
    odds_->battle_changed();
    update_tips();
}

void BattleScreen::update_tips() {
    const Character* active = engine_.active();
    tips_->battle_changed(built_ && active != nullptr && active->is_mage() && !engine_.is_over() &&
                          !engine_.menu_popup().visible);
}

QWidget* BattleScreen::control_of(const MageAction& action) const {
    switch (action.kind) {
        case MageAction::Kind::hand_card: {
            const Character* active = engine_.active();
            if (active == nullptr || action.hand_index >= active->pile_hand.size())
                return nullptr;
            for (CardView* view : hand_views_) {
                if (&view->card() == active->pile_hand[action.hand_index])
                    return view;
            }
            return nullptr;
        }
        case MageAction::Kind::bonus:
            return bonus_[colour_slot(action.color)];
        case MageAction::Kind::end_turn:
            return end_turn_;
    }
    return nullptr;
}

void BattleScreen::rebuild_hand() {
    refusal_note_->dismiss();
    for (CardView* view : hand_views_)
        delete view;
    hand_views_.clear();
    Character* active = engine_.active();
    if (active == nullptr)
        return;
    for (Card* card : active->pile_hand) {
        auto* view = new CardView(*card, action_grid_);
        connect(view, &CardView::card_played_signal, this,
                [this](Card* pressed) { engine_.press_card(*pressed); });
        connect(view, &CardView::refusal_shown, this, [this, view] {
            refusal_note_->tell(*view);
            sounds_.card_refused();
        });
        action_layout_->addWidget(view);
        hand_views_.push_back(view);
    }
}

void BattleScreen::refreshed() {
    if (!built_)
        return;
    // The battle has moved on: a refusal's reason may no longer hold.
    refusal_note_->dismiss();
    for (CharacterPanel* panel : panels_)
        panel->refresh_ui(g_);
    update_mana_ui();
    for (CardView* view : hand_views_)
        view->sync();
    if (const Character* active = engine_.active()) {
        active_label_->set_name_text(
            shown_name(g_, *active), {},
            QCoreApplication::translate("Battle", BattleEngine::kActiveLabelTail));
    } else {
        active_label_->set_name_text({});
    }
    log_->set_markup(g_.status_text);
    turn_order_->show_order(g_);
    controls_changed();
    battle_changed();
}

void BattleScreen::controls_changed() {
    if (!built_)
        return;
    const BattleControls& controls = engine_.controls();
    end_turn_->setEnabled(controls.end_turn);
    undo_->setEnabled(controls.undo);
    for (QPushButton* bonus : bonus_)
        bonus->setEnabled(controls.bonus);
    hint_->battle_changed();
}

void BattleScreen::update_mana_ui() {
    bool gained = false;
    for (ManaColor color : kManaColors) {
        gained = gained || g_.mana[color] > mana_counter(color)->shown();
        mana_counter(color)->show_amount(g_.mana[color]);
    }
    sounds_.mana_shown(gained);
}

void BattleScreen::mana_changed() {
    if (built_) {
        update_mana_ui();
        battle_changed();
    }
}

void BattleScreen::enemy_pause_started() {
    pause_waiting_ = true;
    show_enemy_play();
    pause_ms_ = enemy_pause_ms(Settings::current().get().enemy_pace);
    pause_clock_.start();
    wait_before_next_pass(pause_ms_);
}

void BattleScreen::pace_changed() {
    if (!pause_waiting_ || enemy_pause_ == nullptr || !enemy_pause_->isActive()) {
        return;  // no pause that takes time under way: the next one takes the new pace
    }
    const int pause = enemy_pause_ms(Settings::current().get().enemy_pace);
    if (pause == pause_ms_) {
        return;
    }
    // The pause under way ends as if it had begun at the new pace.
    pause_ms_ = pause;
    enemy_pause_->stop();
    const int waited = static_cast<int>(pause_clock_.elapsed());
    wait_before_next_pass(pause > 0 ? std::max(1, pause - waited) : 0);
}

void BattleScreen::wait_before_next_pass(int pause) {
    // The pause belongs to the screen: once the screen is left, the pass never runs.
    if (pause > 0) {
        if (enemy_pause_ == nullptr) {
            enemy_pause_ = make_pause_timer(pause, lifetime());
            connect(enemy_pause_, &QTimer::timeout, this, [this] { end_enemy_pause(); });
        }
        enemy_pause_->start(pause);
        return;
    }
    // No pause at all: the next pass on the next turn of the event loop, with no timer left
    // running. Only the call queued for this pass may run it.
    const int pass = ++instant_passes_;
    QMetaObject::invokeMethod(
        lifetime(),
        [this, pass] {
            if (pass == instant_passes_)
                end_enemy_pause();
        },
        Qt::QueuedConnection);
}

void BattleScreen::end_enemy_pause() {
    pause_waiting_ = false;
    hide_enemy_play();
    engine_.continue_enemy_turn();
}

void BattleScreen::show_enemy_play() {
    hide_enemy_play();
    const EnemyPass& pass = engine_.enemy_pass();
    CharacterPanel* enemy = panel_of(engine_.enemy());
    if (!built_ || pass.card == nullptr || enemy == nullptr) {
        return;
    }
    CharacterPanel* target = pass.target != nullptr ? panel_of(*pass.target) : nullptr;
    EnemyPlayView::Play play;
    play.card = pass.card;
    play.from = enemy;
    // An attack flies at the mage it hits, a mana card into the pool. The party and the pool
    // stay in sight: the hit and the mana are what the player follows.
    play.towards = target != nullptr ? static_cast<QWidget*>(target) : mana_list_;
    play.clear_of = {party_list_->parentWidget(), mana_list_};
    if (target != nullptr) {
        play.damage = pass.damage;
        play.damage_over = target->picture();
        target->set_targeted(true);
    }
    enemy_play_->show_play(play);
}

void BattleScreen::hide_enemy_play() {
    enemy_play_->clear();
    for (CharacterPanel* panel : panels_)
        panel->set_targeted(false);
}

void BattleScreen::handle_keys(const std::set<BattleKey>& held) {
    run_action(battle_key_action(held, engine_));
}

void BattleScreen::run_action(BattleAction action) {
    switch (action) {
        case BattleAction::quit:
            navigator().end_program();
            return;
        case BattleAction::main_menu:
            navigator().switch_to(ScreenKind::MainMenu);
            return;
        case BattleAction::help:
            help_->show_popup();
            return;
        case BattleAction::return_to_town:
            return_to_town();
            return;
        default:
            apply_battle_action(action, engine_);
    }
}

void BattleScreen::return_to_town() {
    engine_.return_to_town();
    engine_.set_listener(nullptr);  // the characters are gone; nothing more to show
    navigator().switch_to(ScreenKind::StoryMode);
}

bool BattleScreen::close_requested() {
    if (!g_.story_mode_active || !story_differs_from_slot(g_)) {
        return true;
    }
    quit_question_->ask();
    return false;
}

ConfirmDialog* BattleScreen::quit_question() const {
    return quit_question_->dialog();
}

void BattleScreen::switch_to_cardlibrary(Character* mage, const QString& pile) {
    if (library_ == nullptr) {
        // Made on first use: most battles never open it, and the screen opens faster.
        library_ = new CardLibrary(g_, this);
        slides_->add_panel(library_);
        connect(library_->back_button(), &QPushButton::clicked, this,
                [this] { switch_to_battle(); });
        popup_view_->raise();
        help_->raise();
    }
    refusal_note_->dismiss();
    library_->setup_grid_with_character(*mage, pile);
    slides_->open(library_);
}

void BattleScreen::switch_to_battle() {
    if (library_ != nullptr)
        slides_->close(library_);
}

bool BattleScreen::input_event(QWidget* receiver, QEvent* event) {
    if (retired() || !isVisible() || receiver->window() != window()) {
        return false;
    }
    // A letter pressed with Ctrl, Alt or Meta belongs to the window's command (Ctrl+Q), never
    // to the battle.
    std::set<BattleKey> held;
    for (int key : Application::instance()->plain_held_keys()) {
        if (auto k = battle_key(key))
            held.insert(*k);
    }
    refusals_.keys_held(held);
    // The battle's keys follow its menu alone: while the menu is hidden they are the battle's,
    // also with the card library or help pages over the battle. Another layer on top (a
    // question before the game ends) takes its keys itself.
    const QWidget* top = layers::top_modal(window());
    const bool menu_shown = engine_.menu_popup().visible;
    const bool help_on_top = qobject_cast<const HowToPlayPopup*>(top) != nullptr;
    if (top != nullptr && top != popup_view_ && !(help_on_top && isAncestorOf(top))) {
        return false;
    }
    const bool uncovered = top == nullptr && in_view(container_);
    // The hint key acts once for each press, and only on the battle itself, uncovered; the
    // help pages left over the battle keep it as their own.
    if (HintControl::is_hint_key(event)) {
        if (uncovered && !menu_shown)
            hint_->request();
        return !(help_on_top && !menu_shown);
    }
    // Return presses the focused button of the help pages on top, as in every layer.
    if (help_on_top) {
        held.erase(BattleKey::enter);
    }
    if (held.empty()) {
        return false;
    }
    // A card key that meets a card it cannot play says why, once for each press, where the
    // player sees the card; it still blocks the keys after it.
    if (const std::optional<std::size_t> refused = refusals_.refusal(held, engine_)) {
        if (uncovered && *refused < hand_views_.size())
            hand_views_[*refused]->show_refusal();
    }
    const BattleAction action = battle_key_action(held, engine_);
    if (action == BattleAction::none) {
        return false;
    }
    run_action(action);
    // A battle key that acted is the battle's alone; a click goes on to what it clicked.
    const bool key_event = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    return key_event && battle_key(static_cast<QKeyEvent*>(event)->key()).has_value();
}

void BattleScreen::showEvent(QShowEvent* event) {
    Screen::showEvent(event);
    // The battle reads its keys on every input event of its window, once it is shown.
    if (Application* app = Application::instance()) {
        app->add_listener(this);
    }
}

void BattleScreen::resizeEvent(QResizeEvent* event) {
    Screen::resizeEvent(event);
    if (ConfirmDialog* question = quit_question_->dialog()) {
        question->setGeometry(rect());
    }
}

void BattleScreen::scale_with_window() {
    auto* scaler = new Scaler(this);
    scaler->font(active_label_, 15, true);
    scaler->font(pool_label_, 11);
    for (QPushButton* b :
         {end_turn_, undo_, hint_button_, menu_, bonus_[0], bonus_[1], bonus_[2]}) {
        scaler->font(b, 11, true);
        scaler->min_height(b, 40);
    }
    for (QPushButton* b : bonus_) {
        scaler->icon(b, 22);
    }
    for (ManaCounter* counter : mana_) {
        scaler->fixed_height(counter, 44);
    }
    scaler->font(log_, 9.5);
    scaler->font(refusal_note_, 11, true);
    scaler->font(odds_, 11, true);
    scaler->font(turn_order_, 10);
    scaler->font(tips_->bubble(), 11);
    scaler->also([this](double scale) {
        log_->setMinimumWidth(static_cast<int>(std::lround(270 * scale)));
        // The enemy's card stands beside its panel, no taller than it.
        enemy_card_area_->setFixedSize(static_cast<int>(std::lround(112 * scale)),
                                       static_cast<int>(std::lround(157 * scale)));
    });
}

void BattleScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    style::paint_backdrop(p, rect(), QPointF(0.5, 0.35));
}

}  // namespace kv
