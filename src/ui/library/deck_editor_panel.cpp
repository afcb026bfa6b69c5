// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/library/deck_editor_panel.h"

#include <algorithm>
#include <cmath>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "rules/core/character.h"
#include "rules/core/globals.h"
#include "rules/core/timings.h"
#include "ui/kit/card_grid.h"
#include "ui/kit/pause_timer.h"
#include "ui/kit/scaler.h"
#include "ui/kit/style.h"
#include "ui/kit/theme.h"
#include "ui/kit/translations.h"
#include "ui/library/button_shape.h"
#include "ui/library/display_card.h"

namespace kv {

namespace {

QLabel* count_label(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    style::set_role(label, "title");
    return label;
}

}  // namespace

DeckEditorPanel::DeckEditorPanel(Globals& g, QWidget* parent)
    : QWidget(parent), g_(g), editor_(g.min_deck_size) {
    setObjectName(QStringLiteral("EditDeck"));
    setAccessibleName(tr("Deck editor"));

    // The deck side: its count and a grid of cards.
    deck_side_ = new QFrame(this);
    deck_side_->setObjectName(QStringLiteral("DeckSide"));
    style::set_role(deck_side_, "panel");
    deck_count_ = count_label("DeckCount", deck_side_);
    deck_hint_ = new QLabel(tr("Pick a card, then move it across."), deck_side_);
    deck_hint_->setObjectName(QStringLiteral("DeckHint"));
    style::set_role(deck_hint_, "muted");
    deck_grid_ = new CardGrid;
    deck_grid_->setObjectName(QStringLiteral("Deck"));
    deck_grid_->setAccessibleName(tr("Deck"));
    auto* deck_head = new QHBoxLayout;
    deck_head->addWidget(deck_count_);
    deck_head->addStretch(1);
    deck_head->addWidget(deck_hint_);
    auto* deck_column = new QVBoxLayout(deck_side_);
    deck_column->addLayout(deck_head);
    deck_column->addWidget(scrolling_grid(deck_grid_, deck_side_, GridBackground::Well), 1);

    // The sideboard side: its count and a list of cards, one under the other.
    sideboard_side_ = new QFrame(this);
    sideboard_side_->setObjectName(QStringLiteral("SideboardSide"));
    style::set_role(sideboard_side_, "panel");
    sideboard_count_ = count_label("SideboardCount", sideboard_side_);
    sideboard_hint_ = new QLabel(tr("No cards set aside."), sideboard_side_);
    sideboard_hint_->setObjectName(QStringLiteral("SideboardHint"));
    sideboard_hint_->setWordWrap(true);
    sideboard_hint_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    style::set_role(sideboard_hint_, "muted");
    sideboard_list_ = new CardGrid;
    sideboard_list_->setObjectName(QStringLiteral("Sideboard"));
    sideboard_list_->setAccessibleName(tr("Sideboard"));
    sideboard_list_->set_max_columns(1);
    sideboard_scroll_ = scrolling_grid(sideboard_list_, sideboard_side_, GridBackground::Well);
    sideboard_scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* sideboard_column = new QVBoxLayout(sideboard_side_);
    sideboard_column->addWidget(sideboard_count_, 0, Qt::AlignHCenter);
    sideboard_column->addWidget(sideboard_hint_);
    sideboard_column->addWidget(sideboard_scroll_, 1);

    // Between them, the two moves.
    move_to_sideboard_ = new QPushButton(tr("To Sideboard  \u2192"), this);
    move_to_sideboard_->setObjectName(QStringLiteral("MoveToSideboard"));
    move_to_sideboard_->setAccessibleName(tr("Move to sideboard"));
    move_to_sideboard_->setToolTip(tr("Move the selected deck card to the sideboard"));
    move_to_deck_ = new QPushButton(tr("\u2190  To Deck"), this);
    move_to_deck_->setObjectName(QStringLiteral("MoveToDeck"));
    move_to_deck_->setAccessibleName(tr("Move to deck"));
    move_to_deck_->setToolTip(tr("Move the selected sideboard card into the deck"));
    auto* moves = new QVBoxLayout;
    moves->addStretch(1);
    moves->addWidget(move_to_sideboard_);
    moves->addSpacing(10);
    moves->addWidget(move_to_deck_);
    moves->addStretch(1);

    auto* sides = new QHBoxLayout;
    sides->addWidget(deck_side_, 1);
    sides->addLayout(moves);
    sides->addWidget(sideboard_side_);

    // Below: the warning, Cancel and Save.
    warning_ = new QLabel(tr("A deck needs at least %1 cards. Move cards back from "
                             "the sideboard to save it.")
                              .arg(g_.min_deck_size),
                          this);
    warning_->setObjectName(QStringLiteral("WarningMessage"));
    warning_->setWordWrap(true);
    warning_->setStyleSheet(QStringLiteral("color: %1;").arg(style::color(theme::danger).name()));
    cancel_ = new QPushButton(tr("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("Cancel"));
    cancel_->setAccessibleName(tr("Cancel"));
    cancel_->setToolTip(tr("Leave the deck as it was"));
    save_ = new QPushButton(tr("Save Deck"), this);
    save_->setObjectName(QStringLiteral("Save"));
    save_->setAccessibleName(tr("Save Deck"));
    style::set_role(save_, "primary");
    auto* footer = new QHBoxLayout;
    footer->addWidget(warning_, 1);
    // Holds Cancel and Save at the right while the warning is hidden.
    footer->addStretch(0);
    cancel_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    save_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    footer->addWidget(cancel_);
    footer->addWidget(save_);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addLayout(sides, 1);
    page->addLayout(footer);

    connect(move_to_deck_, &QPushButton::clicked, this, &DeckEditorPanel::on_move_to_deck_pressed);
    connect(move_to_sideboard_, &QPushButton::clicked, this,
            &DeckEditorPanel::on_move_to_sideboard_pressed);
    connect(save_, &QPushButton::clicked, this, &DeckEditorPanel::on_save_pressed);
    connect(cancel_, &QPushButton::clicked, this, &DeckEditorPanel::on_cancel_pressed);

    move_to_deck_->setEnabled(false);
    move_to_sideboard_->setEnabled(false);
    warning_->hide();
    first_count_ = make_pause_timer(timings::kDeckEditorFirstCountMs, this);
    connect(first_count_, &QTimer::timeout, this, &DeckEditorPanel::update_editdeck_labels);
}

DeckEditorPanel::~DeckEditorPanel() = default;

void DeckEditorPanel::clear() {
    editor_.unselect();
    deck_grid_->clear();
    sideboard_list_->clear();
    views_.clear();
}

void DeckEditorPanel::forget_character() {
    clear();
    character_ = nullptr;
}

void DeckEditorPanel::open(Character& character) {
    clear();
    character_ = &character;
    editor_.open(character);

    views_.reserve(static_cast<std::size_t>(editor_.card_count()));
    const auto build = [this](const DeckEditor::Slot& slot, CardGrid* grid) {
        const CardDefinition* definition = g_.cards.find(slot.card_id);
        DisplayCard* view = definition != nullptr ? new DisplayCard(*definition) : nullptr;
        views_.push_back(view);
        if (view == nullptr) {
            return;
        }
        const int handle = slot.handle;
        connect(view, &CardView::card_played_signal, this,
                [this, handle](Card*) { select_card(handle); });
        grid->append(view);
    };
    for (const DeckEditor::Slot& slot : editor_.deck()) {
        build(slot, deck_grid_);
    }
    for (const DeckEditor::Slot& slot : editor_.sideboard()) {
        build(slot, sideboard_list_);
    }
    sideboard_hint_->setVisible(editor_.sideboard().empty());

    sync_move_buttons();
    // The counts come a moment later; presses and moves in between update them themselves.
    first_count_->start();
    warning_->hide();
}

CardView* DeckEditorPanel::card_view(int handle) const {
    if (handle < 0 || handle >= static_cast<int>(views_.size())) {
        return nullptr;
    }
    return views_[static_cast<std::size_t>(handle)];
}

CardView* DeckEditorPanel::selected_card() const {
    const auto selected = editor_.selected();
    return selected ? card_view(*selected) : nullptr;
}

void DeckEditorPanel::show_selection(int handle, bool selected) {
    CardView* view = card_view(handle);
    if (view == nullptr) {
        return;
    }
    Card& card = view->card();
    // A selected card cannot be pressed again and wears the light-green overlay.
    card.disabled = selected;
    card.disable_overlay_visibility(selected);
    view->sync();
}

void DeckEditorPanel::sync_move_buttons() {
    move_to_deck_->setEnabled(editor_.move_to_deck_enabled());
    move_to_sideboard_->setEnabled(editor_.move_to_sideboard_enabled());
}

void DeckEditorPanel::select_card(int handle) {
    if (handle < 0 || handle >= editor_.card_count()) {
        return;
    }
    unselect_selected_card();
    editor_.select(handle);
    show_selection(handle, true);
    sync_move_buttons();
}

void DeckEditorPanel::unselect_selected_card() {
    const auto selected = editor_.selected();
    if (!selected) {
        return;
    }
    show_selection(*selected, false);
    editor_.unselect();
    sync_move_buttons();
}

void DeckEditorPanel::move_selected(bool to_deck) {
    const auto selected = editor_.selected();
    if (!selected) {
        return;
    }
    const bool moved = to_deck ? editor_.move_to_deck() : editor_.move_to_sideboard();
    if (!moved) {
        return;
    }
    const int handle = *selected;
    if (CardView* view = card_view(handle)) {
        CardGrid* from = to_deck ? sideboard_list_ : deck_grid_;
        CardGrid* into = to_deck ? deck_grid_ : sideboard_list_;
        from->remove(view);
        into->append(view);
        view->show();
    }
    sideboard_hint_->setVisible(editor_.sideboard().empty());
    update_editdeck_labels();
    // The rules have released the card; the view follows.
    show_selection(handle, false);
    sync_move_buttons();
}

void DeckEditorPanel::on_move_to_deck_pressed() {
    move_selected(true);
}

void DeckEditorPanel::on_move_to_sideboard_pressed() {
    move_selected(false);
}

void DeckEditorPanel::update_editdeck_labels() {
    deck_count_->setText(QString::fromStdString(editor_.deck_count_text(translated_wording())));
    sideboard_count_->setText(
        QString::fromStdString(editor_.sideboard_count_text(translated_wording())));
    deck_count_->setAccessibleName(deck_count_->text());
    sideboard_count_->setAccessibleName(sideboard_count_->text());
    save_->setEnabled(editor_.save_enabled());
    warning_->setVisible(editor_.deck_too_small());
}

void DeckEditorPanel::on_save_pressed() {
    if (character_ == nullptr || !editor_.save(g_, *character_)) {
        return;
    }
    unselect_selected_card();
    hide();
    emit saved(character_);
}

void DeckEditorPanel::on_cancel_pressed() {
    unselect_selected_card();
    hide();
    emit cancelled();
}

void DeckEditorPanel::scale_with(Scaler& scaler) {
    scaler.spacing(layout(), 10);
    for (QFrame* side : {deck_side_, sideboard_side_}) {
        scaler.spacing(side->layout(), 6);
    }
    scaler.also([this](double scale) {
        const auto px = [scale](double value) {
            return static_cast<int>(std::lround(value * scale));
        };
        for (QFrame* side : {deck_side_, sideboard_side_}) {
            side->layout()->setContentsMargins(px(10), px(8), px(10), px(10));
        }
        deck_grid_->set_card_width(std::max(112, px(132)));
        deck_grid_->set_spacing(px(10));
        const int list_card = std::max(104, px(120));
        sideboard_list_->set_card_width(list_card);
        sideboard_list_->set_spacing(px(8));
        // Room for one card, its margins and the scroll bar, so the list never scrolls sideways.
        const int bar = sideboard_scroll_->verticalScrollBar()->sizeHint().width();
        sideboard_side_->setFixedWidth(list_card + 2 * std::max(4, px(8)) + bar + px(36));
    });
    for (QLabel* count : {deck_count_, sideboard_count_}) {
        scaler.font(count, 14, true);
    }
    for (QLabel* hint : {deck_hint_, sideboard_hint_}) {
        scaler.font(hint, 10);
    }
    scaler.font(warning_, 11, true);
    for (QPushButton* button : {move_to_deck_, move_to_sideboard_, cancel_, save_}) {
        scaler.font(button, 11, true);
        scaler.also([button](double scale) {
            button->setMinimumWidth(static_cast<int>(std::lround(150 * scale)));
            scale_button_shape(button, scale, 8, 18, 10);
        });
    }
}

}  // namespace kv
