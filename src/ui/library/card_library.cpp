// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/library/card_library.h"

#include <algorithm>
#include <cmath>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "rules/core/character.h"
#include "rules/core/globals.h"
#include "ui/kit/elided_label.h"
#include "ui/kit/how_to_play_popup.h"
#include "ui/kit/pictures.h"
#include "ui/kit/scaler.h"
#include "ui/kit/style.h"
#include "ui/kit/translations.h"
#include "ui/library/button_shape.h"
#include "ui/library/card_filter_panel.h"
#include "ui/library/deck_editor_panel.h"
#include "ui/library/display_card.h"
#include "ui/library/library_backdrop.h"

namespace kv {

namespace {

struct PageInfo {
    const char* title;
    const char* pile;
    const char* object_name;
    std::vector<Card*> Character::*pile_of;
};

const PageInfo kPages[CardLibrary::kPageCount] = {
    {QT_TRANSLATE_NOOP("kv::CardLibrary", "Main Deck"), "deck", "MainDeck", &Character::pile_deck},
    {QT_TRANSLATE_NOOP("kv::CardLibrary", "Sideboard"), "sideboard", "Sideboard",
     &Character::pile_sideboard},
    {QT_TRANSLATE_NOOP("kv::CardLibrary", "In Hand"), "hand", "InHand", &Character::pile_hand},
    {QT_TRANSLATE_NOOP("kv::CardLibrary", "Draw Pile"), "draw", "DrawPile", &Character::pile_draw},
    {QT_TRANSLATE_NOOP("kv::CardLibrary", "Discard Pile"), "discard", "DiscardPile",
     &Character::pile_discard},
};

QString cards_text(int count) {
    if (count == 0) {
        return CardLibrary::tr("This pile is empty.");
    }
    return count == 1 ? CardLibrary::tr("1 card") : CardLibrary::tr("%1 cards").arg(count);
}

}  // namespace

QString CardLibrary::page_title(int page) {
    return page >= 0 && page < kPageCount ? tr(kPages[page].title) : QString();
}

QString CardLibrary::page_pile_name(int page) {
    return page >= 0 && page < kPageCount ? QString::fromLatin1(kPages[page].pile) : QString();
}

int CardLibrary::page_for_pile(const QString& pile_name) {
    for (int page = 0; page < kPageCount; ++page) {
        if (pile_name == QLatin1String(kPages[page].pile)) {
            return page;
        }
    }
    return -1;
}

QColor CardLibrary::tint_for(const std::string& mage_color) {
    if (mage_color == "blue_mage") {
        return QColor::fromRgbF(0.0f, 0.0f, 0.5f, 0.3f);
    }
    if (mage_color == "red_mage") {
        return QColor::fromRgbF(0.5f, 0.0f, 0.0f, 0.3f);
    }
    if (mage_color == "yellow_mage") {
        return QColor::fromRgbF(1.0f, 0.98f, 0.8f, 0.3f);
    }
    return QColor::fromRgbF(0.14f, 0.2f, 0.26f, 1.0f);
}

CardLibrary::CardLibrary(Globals& g, QWidget* parent) : QWidget(parent), g_(g) {
    setObjectName(QStringLiteral("CardLibrary"));
    setAccessibleName(tr("Card Library"));
    build();
    set_tint(tint_for(std::string()));
    show_pile_pages();
    scale_with_window();
}

CardLibrary::~CardLibrary() = default;

void CardLibrary::build() {
    backdrop_ = new LibraryBackdrop(this);

    // Header: the button row at the left, the title in the middle, Help at the right.
    buttons_ = new QWidget(this);
    buttons_->setObjectName(QStringLiteral("Buttons"));
    auto* row = new QHBoxLayout(buttons_);
    row->setContentsMargins(0, 0, 0, 0);
    back_ = new QPushButton(tr("Back"), buttons_);
    back_->setObjectName(QStringLiteral("back_button"));
    back_->setAccessibleName(tr("Back"));
    edit_deck_ = new QPushButton(tr("Edit Deck"), buttons_);
    edit_deck_->setObjectName(QStringLiteral("editdeck_button"));
    edit_deck_->setAccessibleName(tr("Edit Deck"));
    style::set_role(edit_deck_, "primary");
    row->addWidget(back_);
    row->addWidget(edit_deck_);

    title_ = new ElidedLabel(this);
    title_->setObjectName(QStringLiteral("Title"));
    title_->setAlignment(Qt::AlignCenter);
    style::set_role(title_, "title");

    help_ = new QPushButton(tr("Help"), this);
    help_->setObjectName(QStringLiteral("Help"));
    help_->setAccessibleName(tr("Help"));

    auto* header = new QGridLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->addWidget(buttons_, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    header->addWidget(title_, 0, 1);
    header->addWidget(help_, 0, 2, Qt::AlignRight | Qt::AlignVCenter);
    header->setColumnStretch(0, 1);
    header->setColumnStretch(1, 3);
    header->setColumnStretch(2, 1);

    // The pile pages.
    char_decks_ = new QTabWidget(this);
    char_decks_->setObjectName(QStringLiteral("CharDecks"));
    char_decks_->setAccessibleName(tr("Piles"));
    char_decks_->setDocumentMode(false);
    for (int page = 0; page < kPageCount; ++page) {
        auto* holder = new QWidget;
        holder->setObjectName(QString::fromLatin1(kPages[page].object_name));
        auto* column = new QVBoxLayout(holder);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        auto* note = new QLabel(holder);
        note->setObjectName(QStringLiteral("PileCount"));
        style::set_role(note, "muted");
        auto* grid = new CardGrid;
        grid->setObjectName(QString::fromLatin1(kPages[page].object_name) + QStringLiteral("Grid"));
        grid->setAccessibleName(page_title(page));
        auto* scroll = scrolling_grid(grid, holder, GridBackground::SeeThrough);
        column->addWidget(note);
        column->addWidget(scroll, 1);
        page_grids_[static_cast<std::size_t>(page)] = grid;
        page_notes_[static_cast<std::size_t>(page)] = note;
        page_scrolls_[static_cast<std::size_t>(page)] = scroll;
        char_decks_->addTab(holder, page_title(page));
    }

    // The all-cards view: the filters at the left, the grid beside them.
    all_cards_ = new QWidget(this);
    all_cards_->setObjectName(QStringLiteral("AllCards"));
    auto* all_row = new QHBoxLayout(all_cards_);
    all_row->setContentsMargins(0, 0, 0, 0);
    filter_panel_ = new CardFilterPanel(this);
    connect(filter_panel_, &CardFilterPanel::changed, this,
            &CardLibrary::update_allcards_with_filter);
    all_row->addWidget(filter_panel_);
    all_grid_ = new CardGrid;
    all_grid_->setObjectName(QStringLiteral("AllCardsGrid"));
    all_grid_->setAccessibleName(tr("All cards"));
    auto* all_frame = new QFrame(all_cards_);
    all_frame->setObjectName(QStringLiteral("AllCardsFrame"));
    style::set_role(all_frame, "panel");
    auto* all_column = new QVBoxLayout(all_frame);
    all_column->setContentsMargins(4, 4, 4, 4);
    shown_note_ = new QLabel(all_frame);
    shown_note_->setObjectName(QStringLiteral("ShownCount"));
    style::set_role(shown_note_, "muted");
    all_column->addWidget(shown_note_);
    all_column->addWidget(scrolling_grid(all_grid_, all_frame, GridBackground::SeeThrough), 1);
    all_row->addWidget(all_frame, 1);

    editor_ = new DeckEditorPanel(g_, this);

    auto* page = new QVBoxLayout(this);
    page->setObjectName(QStringLiteral("LibraryLayout"));
    page->addLayout(header);
    page->addWidget(char_decks_, 1);
    page->addWidget(all_cards_, 1);
    page->addWidget(editor_, 1);

    connect(back_, &QPushButton::clicked, this, &CardLibrary::back_pressed);
    connect(edit_deck_, &QPushButton::clicked, this, &CardLibrary::on_edit_deck_pressed);
    connect(help_, &QPushButton::clicked, this, &CardLibrary::on_help_pressed);
    connect(editor_, &DeckEditorPanel::saved, this, [this](Character* character) {
        add_cards_to_chardecks();
        show_pile_pages();
        emit deck_saved(character);
    });
    connect(editor_, &DeckEditorPanel::cancelled, this, &CardLibrary::show_pile_pages);
    backdrop_->lower();
}

QString CardLibrary::title_text() const {
    return title_->text();
}

int CardLibrary::current_page() const {
    return char_decks_->currentIndex();
}

const CardFilters& CardLibrary::filters() const {
    return filter_panel_->filters();
}

QPushButton* CardLibrary::type_toggle(const QString& key) const {
    return filter_panel_->toggle(FilterGroup::card_types, key);
}

QPushButton* CardLibrary::color_toggle(const QString& key) const {
    return filter_panel_->toggle(FilterGroup::color, key);
}

QPushButton* CardLibrary::all_button(FilterGroup group) const {
    return filter_panel_->all_button(group);
}

QPushButton* CardLibrary::none_button(FilterGroup group) const {
    return filter_panel_->none_button(group);
}

void CardLibrary::set_title(const QString& text, const QString& name, const QString& after) {
    title_->set_name_text(name, text, after);
    title_->setAccessibleName(title_->text());
}

void CardLibrary::set_tint(const QColor& tint) {
    tint_ = tint;
    backdrop_->set_tint(tint);
}

void CardLibrary::setup_grid_with_character(Character& character, const QString& button_name) {
    current_character_ = &character;
    set_tint(tint_for(character.mage_color));
    if (const int page = page_for_pile(button_name); page >= 0) {
        char_decks_->setCurrentIndex(page);
    }
    // The words around the name stay whole when the title is cut; the name gives way.
    const QString title = tr("Cards in %1's Card Collection");
    const int at = std::max(0, static_cast<int>(title.indexOf(QLatin1String("%1"))));
    set_title(title.left(at), shown_name(g_, character), title.mid(at + 2));
    show_pile_pages();
    edit_deck_->setEnabled(!g_.in_battle);
    edit_deck_->setToolTip(g_.in_battle ? tr("Decks can be edited in town, not in battle")
                                        : tr("Move cards between deck and sideboard"));
    back_->setEnabled(true);
    add_cards_to_chardecks();
}

void CardLibrary::forget_character() {
    current_character_ = nullptr;
    editor_->forget_character();
    show_pile_pages();
    edit_deck_->setEnabled(false);
    add_cards_to_chardecks();
}

void CardLibrary::setup_grid_no_character(const std::vector<std::string>& cards) {
    char_decks_->hide();
    editor_->hide();
    all_cards_->show();
    buttons_->show();
    edit_deck_->setEnabled(false);
    edit_deck_->setToolTip(tr("Open a mage's cards in town to edit a deck"));
    set_title(tr("All Cards In Library"));
    on_card_types_all_pressed();
    on_color_all_pressed();

    all_grid_->setUpdatesEnabled(false);
    all_grid_->clear();
    for (const std::string& id : cards) {
        if (const CardDefinition* definition = g_.cards.find(id)) {
            all_grid_->append(new DisplayCard(*definition));
        }
    }
    update_allcards_with_filter();
    all_grid_->setUpdatesEnabled(true);
}

void CardLibrary::setup_all_cards() {
    std::vector<std::string> ids;
    ids.reserve(g_.cards.all_cards().size());
    for (const CardDefinition* card : g_.cards.all_cards()) {
        ids.push_back(card->card_id);
    }
    setup_grid_no_character(ids);
}

void CardLibrary::add_cards_to_chardecks() {
    for (CardGrid* grid : page_grids_) {
        grid->clear();
    }
    if (current_character_ != nullptr) {
        for (int page = 0; page < kPageCount; ++page) {
            CardGrid* grid = page_grids_[static_cast<std::size_t>(page)];
            for (const Card* card : current_character_->*kPages[page].pile_of) {
                if (const CardDefinition* definition = g_.cards.find(card->card_id)) {
                    grid->append(new DisplayCard(*definition));
                }
            }
        }
    }
    update_page_notes();
}

void CardLibrary::update_page_notes() {
    for (int page = 0; page < kPageCount; ++page) {
        const int count = page_grids_[static_cast<std::size_t>(page)]->count();
        page_notes_[static_cast<std::size_t>(page)]->setText(cards_text(count));
        char_decks_->setTabToolTip(page, tr("%1: %2").arg(page_title(page), cards_text(count)));
    }
}

void CardLibrary::show_pile_pages() {
    editor_->hide();
    all_cards_->hide();
    buttons_->show();
    char_decks_->show();
}

void CardLibrary::on_card_types_toggled(const QString& key, bool on) {
    filter_panel_->set(FilterGroup::card_types, key, on);
}

void CardLibrary::on_color_filter_toggled(const QString& key, bool on) {
    filter_panel_->set(FilterGroup::color, key, on);
}

void CardLibrary::on_card_types_all_pressed() {
    filter_panel_->press_all(FilterGroup::card_types, true);
}

void CardLibrary::on_card_types_none_pressed() {
    filter_panel_->press_all(FilterGroup::card_types, false);
}

void CardLibrary::on_color_all_pressed() {
    filter_panel_->press_all(FilterGroup::color, true);
}

void CardLibrary::on_color_none_pressed() {
    filter_panel_->press_all(FilterGroup::color, false);
}

void CardLibrary::update_allcards_with_filter() {
    int shown = 0;
    for (CardView* view : all_grid_->cards()) {
        const Card& card = view->card();
        const bool visible = filters().shows(card.card_type, card.card_color);
        view->setHidden(!visible);
        shown += visible ? 1 : 0;
    }
    const int total = all_grid_->count();
    shown_note_->setText(shown == total ? tr("All %1 cards").arg(total)
                                        : tr("Showing %1 of %2 cards").arg(shown).arg(total));
}

void CardLibrary::on_edit_deck_pressed() {
    if (current_character_ == nullptr || g_.in_battle) {
        return;
    }
    emit edit_deck_pressed(current_character_);
    editor_->open(*current_character_);
    buttons_->hide();
    char_decks_->hide();
    all_cards_->hide();
    editor_->show();
}

void CardLibrary::on_help_pressed() {
    if (help_popup_ == nullptr) {
        help_popup_ = new HowToPlayPopup(this);
    }
    help_popup_->show_popup();
}

void CardLibrary::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    backdrop_->setGeometry(rect());
}

void CardLibrary::scale_with_window() {
    auto* scaler = new Scaler(this);
    scaler->margins(layout(), 16);
    scaler->spacing(layout(), 10);
    scaler->font(title_, 20, true);
    for (QPushButton* button : {back_, edit_deck_, help_}) {
        scaler->font(button, 11, true);
        scaler->also([button](double scale) { scale_button_shape(button, scale, 8, 20, 10); });
    }
    QTabBar* tabs = char_decks_->tabBar();
    scaler->font(tabs, 11, true);
    scaler->also([tabs](double scale) {
        style::set_own_sheet(
            tabs, QStringLiteral("QTabBar::tab { padding: %1px %2px; border-top-left-radius: %3px;"
                                 " border-top-right-radius: %3px; }")
                      .arg(std::lround(6 * scale))
                      .arg(std::lround(16 * scale))
                      .arg(std::lround(8 * scale)));
    });
    for (QLabel* note : page_notes_) {
        scaler->font(note, 10);
    }
    scaler->font(shown_note_, 10);
    scaler->also([this](double scale) {
        const int margin = static_cast<int>(std::lround(16 * scale));
        for (QLabel* note : page_notes_) {
            note->setContentsMargins(margin, margin / 2, margin, 0);
        }
        shown_note_->setContentsMargins(margin / 2, margin / 4, 0, 0);
        const int card_width = std::max(118, static_cast<int>(std::lround(138 * scale)));
        const int gap = static_cast<int>(std::lround(12 * scale));
        for (CardGrid* grid : page_grids_) {
            grid->set_card_width(card_width);
            grid->set_spacing(gap);
        }
        all_grid_->set_card_width(card_width);
        all_grid_->set_spacing(gap);
    });
    filter_panel_->scale_with(*scaler);
    editor_->scale_with(*scaler);
}

}  // namespace kv
