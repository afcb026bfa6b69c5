#include "ui/library/card_library.h"

#include <algorithm>
#include <cmath>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "rules/core/character.h"
#include "rules/core/globals.h"
#include "ui/kit/elided_label.h"
#include "ui/kit/how_to_play_popup.h"
#include "ui/kit/pictures.h"
#include "ui/kit/style.h"
#include "ui/kit/theme.h"
#include "ui/library/deck_editor_panel.h"

namespace kv {

namespace detail {

OwnedCard::OwnedCard(const CardDefinition& definition)
    : owned_card(std::make_unique<Card>(definition)) {}

// Lays cards out in rows of equal columns, as many as the width takes. The cards keep the
// shape of a card (their height follows their width), so the layout has a height for every
// width and a scroll area can follow it.
class CardFlow : public QLayout {
  public:
    explicit CardFlow(QWidget* parent) : QLayout(parent) {}
    ~CardFlow() override {
        while (QLayoutItem* item = CardFlow::takeAt(0)) {
            delete item;
        }
    }

    void addItem(QLayoutItem* item) override { items_.push_back(item); }
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int index) const override {
        return index >= 0 && index < count() ? items_[static_cast<std::size_t>(index)] : nullptr;
    }
    QLayoutItem* takeAt(int index) override {
        if (index < 0 || index >= count()) {
            return nullptr;
        }
        QLayoutItem* item = items_[static_cast<std::size_t>(index)];
        items_.erase(items_.begin() + index);
        invalidate();
        return item;
    }

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
    QSize minimumSize() const override {
        const QMargins m = contentsMargins();
        return QSize(m.left() + m.right() + kSmallestCard, m.top() + m.bottom());
    }
    QSize sizeHint() const override {
        const QMargins m = contentsMargins();
        const int columns = std::min(max_columns_, 4);
        const int width = m.left() + m.right() + columns * card_width_ + (columns - 1) * spacing_;
        return QSize(width, heightForWidth(width));
    }
    void setGeometry(const QRect& rect) override {
        QLayout::setGeometry(rect);
        arrange(rect, true);
    }

    void set_card_width(int pixels) {
        card_width_ = std::max(kSmallestCard, pixels);
        invalidate();
    }
    int card_width() const { return card_width_; }
    void set_gap(int pixels) {
        spacing_ = std::max(0, pixels);
        invalidate();
    }
    void set_max_columns(int columns) {
        max_columns_ = std::max(1, columns);
        invalidate();
    }
    int columns_for(int width) const {
        const QMargins m = contentsMargins();
        const int room = width - m.left() - m.right();
        const int columns = (room + spacing_) / (card_width_ + spacing_);
        return std::clamp(columns, 1, max_columns_);
    }

  private:
    static constexpr int kSmallestCard = 60;

    // Places the shown cards (when `apply`) and gives the height they need.
    int arrange(const QRect& rect, bool apply) const {
        const QMargins m = contentsMargins();
        const QRect area = rect.marginsRemoved(m);
        const int columns = columns_for(rect.width());
        const int room = std::max(kSmallestCard, area.width());
        // Widen the cards to close the gap at the row's end, but not beyond a fifth more, so
        // a narrow list does not blow one card up.
        int width = (room - (columns - 1) * spacing_) / columns;
        width = std::max(std::min(width, card_width_ * 6 / 5), std::min(card_width_, room));
        width = std::min(width, room);
        const int height = static_cast<int>(std::lround(width * 196.0 / 140.0));
        const int block = columns * width + (columns - 1) * spacing_;
        const int left = area.left() + std::max(0, (area.width() - block) / 2);

        int shown = 0;
        for (QLayoutItem* item : items_) {
            if (item->isEmpty()) {
                continue;  // a hidden card takes no room
            }
            if (apply) {
                const int row = shown / columns;
                const int column = shown % columns;
                item->setGeometry(QRect(left + column * (width + spacing_),
                                        area.top() + row * (height + spacing_), width, height));
            }
            ++shown;
        }
        const int rows = (shown + columns - 1) / columns;
        const int content = rows == 0 ? 0 : rows * height + (rows - 1) * spacing_;
        return m.top() + m.bottom() + content;
    }

    std::vector<QLayoutItem*> items_;
    int card_width_ = 140;
    int spacing_ = 12;
    int max_columns_ = 1000;
};

// The library's background: the game's table, washed with the tint of the mage shown.
class LibraryBackdrop : public QWidget {
  public:
    explicit LibraryBackdrop(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("BG"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // The backdrop covers every pixel: what lies beneath need not be painted first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    void set_tint(const QColor& tint) {
        tint_ = tint;
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        style::paint_backdrop(p, rect(), QPointF(0.5, 0.1));
        if (tint_.isValid() && tint_.alpha() < 255) {
            // An opaque tint is the plain table itself, which the backdrop already draws
            // with its light and shade.
            p.fillRect(rect(), tint_);
        }
    }

  private:
    QColor tint_;
};

}  // namespace detail

namespace {

struct PageInfo {
    const char* title;
    const char* pile;
    const char* object_name;
    std::vector<Card*> Character::*pile_of;
};

const PageInfo kPages[CardLibrary::kPageCount] = {
    {"Main Deck", "deck", "MainDeck", &Character::pile_deck},
    {"Sideboard", "sideboard", "Sideboard", &Character::pile_sideboard},
    {"In Hand", "hand", "InHand", &Character::pile_hand},
    {"Draw Pile", "draw", "DrawPile", &Character::pile_draw},
    {"Discard Pile", "discard", "DiscardPile", &Character::pile_discard},
};

QString qstring(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

QString color_css(theme::Rgb c) {
    return QString::fromLatin1(theme::hex(c).data());
}

QString capitalised(std::string_view key) {
    QString text = qstring(key);
    if (!text.isEmpty()) {
        text[0] = text[0].toUpper();
    }
    return text;
}

QString type_caption(std::string_view key) {
    return key == "add_mana" ? QStringLiteral("Add Mana") : QStringLiteral("Attack");
}

// The style sheet draws buttons with fixed padding and corners; at a large window they would
// look pinched around their larger type.
void scale_button_shape(QPushButton* button, double scale, bool compact) {
    const long vertical = std::lround((compact ? 2 : 8) * scale);
    const long horizontal = std::lround((compact ? 6 : 20) * scale);
    style::set_own_sheet(button,
                         QStringLiteral("QPushButton { padding: %1px %2px; border-radius: %3px; }")
                             .arg(vertical)
                             .arg(horizontal)
                             .arg(std::lround((compact ? 6 : 10) * scale)));
}

QString cards_text(int count) {
    if (count == 0) {
        return QStringLiteral("This pile is empty.");
    }
    return count == 1 ? QStringLiteral("1 card") : QStringLiteral("%1 cards").arg(count);
}

}  // namespace

// --- DisplayCard -------------------------------------------------------------------------

DisplayCard::DisplayCard(const CardDefinition& definition, QWidget* parent)
    : detail::OwnedCard(definition), CardView(*owned_card, parent) {
    Card& shown = *owned_card;
    shown.disabled = false;
    shown.disable_overlay_visibility();
    shown.remove_cost_section_from_card();
    sync();
}

// --- CardGrid ----------------------------------------------------------------------------

QScrollArea* scrolling_grid(CardGrid* grid, QWidget* parent, GridBackground background) {
    auto* scroll = new QScrollArea(parent);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(grid);
    scroll->viewport()->setAutoFillBackground(false);
    // The scroller fills the grid's background with the window colour, the well's.
    grid->setAutoFillBackground(background == GridBackground::Well);
    return scroll;
}

CardGrid::CardGrid(QWidget* parent) : QWidget(parent) {
    flow_ = new detail::CardFlow(this);
    flow_->setContentsMargins(12, 12, 12, 12);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

CardGrid::~CardGrid() = default;

void CardGrid::append(CardView* card) {
    if (card == nullptr) {
        return;
    }
    flow_->addWidget(card);
    cards_.push_back(card);
}

void CardGrid::remove(CardView* card) {
    const auto it = std::find(cards_.begin(), cards_.end(), card);
    if (it == cards_.end()) {
        return;
    }
    cards_.erase(it);
    flow_->removeWidget(card);
    card->hide();
    card->setParent(nullptr);
}

void CardGrid::clear() {
    std::vector<CardView*> old;
    old.swap(cards_);
    for (CardView* card : old) {
        flow_->removeWidget(card);
        delete card;
    }
}

std::vector<CardView*> CardGrid::shown_cards() const {
    std::vector<CardView*> shown;
    for (CardView* card : cards_) {
        if (!card->isHidden()) {
            shown.push_back(card);
        }
    }
    return shown;
}

void CardGrid::set_card_width(int pixels) {
    flow_->set_card_width(pixels);
}

int CardGrid::card_width() const {
    return flow_->card_width();
}

void CardGrid::set_spacing(int pixels) {
    flow_->set_gap(pixels);
    const int margin = std::max(4, pixels);
    flow_->setContentsMargins(margin, margin, margin, margin);
}

void CardGrid::set_max_columns(int columns) {
    flow_->set_max_columns(columns);
}

int CardGrid::column_count() const {
    return flow_->columns_for(width());
}

// --- CardLibrary -------------------------------------------------------------------------

QString CardLibrary::page_title(int page) {
    return page >= 0 && page < kPageCount ? QString::fromLatin1(kPages[page].title) : QString();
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
    setAccessibleName(QStringLiteral("Card Library"));
    build();
    set_tint(tint_for(std::string()));
    show_pile_pages();
    apply_scale(style::ui_scale(width(), height()));
}

CardLibrary::~CardLibrary() = default;

void CardLibrary::build() {
    backdrop_ = new detail::LibraryBackdrop(this);

    // Header: the button row at the left, the title in the middle, Help at the right.
    buttons_ = new QWidget(this);
    buttons_->setObjectName(QStringLiteral("Buttons"));
    auto* row = new QHBoxLayout(buttons_);
    row->setContentsMargins(0, 0, 0, 0);
    back_ = new QPushButton(QStringLiteral("Back"), buttons_);
    back_->setObjectName(QStringLiteral("back_button"));
    back_->setAccessibleName(QStringLiteral("Back"));
    edit_deck_ = new QPushButton(QStringLiteral("Edit Deck"), buttons_);
    edit_deck_->setObjectName(QStringLiteral("editdeck_button"));
    edit_deck_->setAccessibleName(QStringLiteral("Edit Deck"));
    style::set_role(edit_deck_, "primary");
    row->addWidget(back_);
    row->addWidget(edit_deck_);

    title_ = new ElidedLabel(this);
    title_->setObjectName(QStringLiteral("Title"));
    title_->setAlignment(Qt::AlignCenter);
    style::set_role(title_, "title");

    help_ = new QPushButton(QStringLiteral("Help"), this);
    help_->setObjectName(QStringLiteral("Help"));
    help_->setAccessibleName(QStringLiteral("Help"));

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
    char_decks_->setAccessibleName(QStringLiteral("Piles"));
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
    filter_panel_ = build_filters();
    all_row->addWidget(filter_panel_);
    all_grid_ = new CardGrid;
    all_grid_->setObjectName(QStringLiteral("AllCardsGrid"));
    all_grid_->setAccessibleName(QStringLiteral("All cards"));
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

QWidget* CardLibrary::build_filters() {
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Filters"));
    style::set_role(panel, "panel");
    auto* column = new QVBoxLayout(panel);
    column->addWidget(build_filter_group(FilterGroup::card_types, QStringLiteral("Card type"),
                                         type_toggles_, types_all_, types_none_));
    column->addSpacing(8);
    column->addWidget(build_filter_group(FilterGroup::color, QStringLiteral("Colour"),
                                         color_toggles_, colors_all_, colors_none_));
    column->addStretch(1);
    return panel;
}

QWidget* CardLibrary::build_filter_group(FilterGroup group, const QString& caption,
                                         std::vector<Toggle>& toggles, QPushButton*& all,
                                         QPushButton*& none) {
    auto* box = new QWidget;
    box->setObjectName(qstring(filter_group_name(group)));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);

    auto* heading_row = new QHBoxLayout;
    auto* heading = new QLabel(caption, box);
    heading->setObjectName(QStringLiteral("FilterHeading"));
    style::set_role(heading, "title");
    filter_headings_.push_back(heading);
    all = new QPushButton(QStringLiteral("All"), box);
    all->setObjectName(QStringLiteral("All"));
    all->setAccessibleName(caption + QStringLiteral(": all"));
    none = new QPushButton(QStringLiteral("None"), box);
    none->setObjectName(QStringLiteral("None"));
    none->setAccessibleName(caption + QStringLiteral(": none"));
    style::set_role(all, "quiet");
    style::set_role(none, "quiet");
    heading_row->addWidget(heading, 1);
    heading_row->addWidget(all);
    heading_row->addWidget(none);
    column->addLayout(heading_row);

    auto* grid = new QGridLayout;
    grid->setSpacing(6);
    const auto keys = CardFilters::keys(group);
    const int per_row = group == FilterGroup::card_types ? 1 : 2;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const QString key = qstring(keys[i]);
        const QString text =
            group == FilterGroup::card_types ? type_caption(keys[i]) : capitalised(keys[i]);
        auto* toggle = new QPushButton(text, box);
        toggle->setObjectName(key);
        toggle->setAccessibleName(text);
        toggle->setCheckable(true);
        toggle->setChecked(true);
        toggle->setToolTip(QStringLiteral("Show or hide %1 cards").arg(text.toLower()));
        toggle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        if (group == FilterGroup::card_types) {
            toggle->setIcon(
                QIcon(picture(keys[i] == "add_mana" ? QStringLiteral("Blue-Symbol.png")
                                                    : QStringLiteral("tesk-sword_206.png"))));
            connect(toggle, &QPushButton::toggled, this,
                    [this, key](bool on) { on_card_types_toggled(key, on); });
        } else {
            connect(toggle, &QPushButton::toggled, this,
                    [this, key](bool on) { on_color_filter_toggled(key, on); });
        }
        grid->addWidget(toggle, static_cast<int>(i) / per_row, static_cast<int>(i) % per_row);
        toggles.push_back({key, toggle});
    }
    column->addLayout(grid);

    if (group == FilterGroup::card_types) {
        connect(all, &QPushButton::clicked, this, &CardLibrary::on_card_types_all_pressed);
        connect(none, &QPushButton::clicked, this, &CardLibrary::on_card_types_none_pressed);
    } else {
        connect(all, &QPushButton::clicked, this, &CardLibrary::on_color_all_pressed);
        connect(none, &QPushButton::clicked, this, &CardLibrary::on_color_none_pressed);
    }
    return box;
}

void CardLibrary::style_toggles(double scale) {
    // A toggle that is on wears its colour; one that is off keeps only a rim of it, so the
    // player still sees which colour it stands for.
    const QString base = color_css(theme::panel);
    const QString dark = style::color(theme::background).darker(115).name();
    const QString muted = color_css(theme::text_muted);
    const QString ink = color_css(theme::ink);
    const QString radius = QString::number(std::lround(8 * scale));
    const QString pad = QString::number(std::lround(4 * scale));
    for (const Toggle& toggle : color_toggles_) {
        const theme::Tint tint = theme::card_tint(Card::card_tint(toggle.key.toStdString()));
        const QString face = color_css(tint.face);
        style::set_own_sheet(
            toggle.button,
            QStringLiteral(
                "QPushButton { background-color: %1; color: %2; border: 2px solid %3;"
                " border-radius: %7px; padding: %8px 6px; text-decoration: line-through; }"
                "QPushButton:checked { background-color: %3; color: %4;"
                " border-color: %5; text-decoration: none; }"
                "QPushButton:hover { border-color: %6; }")
                .arg(dark, muted, face, color_css(tint.text), ink, color_css(theme::accent), radius,
                     pad));
    }
    const QString accent = color_css(theme::accent);
    for (const Toggle& toggle : type_toggles_) {
        style::set_own_sheet(
            toggle.button,
            QStringLiteral(
                "QPushButton { background-color: %1; color: %2; border: 2px solid %3;"
                " border-radius: 8px; padding: 4px 10px; text-decoration: line-through; }"
                "QPushButton:checked { background-color: %4; color: %5;"
                " border-color: %6; text-decoration: none; }"
                "QPushButton:hover { border-color: %6; }")
                .arg(dark, muted, style::color(theme::panel_border).name(), base,
                     color_css(theme::text), accent));
    }
}

QString CardLibrary::title_text() const {
    return title_->text();
}

int CardLibrary::current_page() const {
    return char_decks_->currentIndex();
}

QPushButton* CardLibrary::type_toggle(const QString& key) const {
    for (const Toggle& toggle : type_toggles_) {
        if (toggle.key == key)
            return toggle.button;
    }
    return nullptr;
}

QPushButton* CardLibrary::color_toggle(const QString& key) const {
    for (const Toggle& toggle : color_toggles_) {
        if (toggle.key == key)
            return toggle.button;
    }
    return nullptr;
}

QPushButton* CardLibrary::all_button(FilterGroup group) const {
    return group == FilterGroup::card_types ? types_all_ : colors_all_;
}

QPushButton* CardLibrary::none_button(FilterGroup group) const {
    return group == FilterGroup::card_types ? types_none_ : colors_none_;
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
    set_title(QStringLiteral("Cards in "), QString::fromStdString(character.char_name),
              QStringLiteral("'s Card Collection"));
    show_pile_pages();
    edit_deck_->setEnabled(!g_.in_battle);
    edit_deck_->setToolTip(g_.in_battle
                               ? QStringLiteral("Decks can be edited in town, not in battle")
                               : QStringLiteral("Move cards between deck and sideboard"));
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
    edit_deck_->setToolTip(QStringLiteral("Open a mage's cards in town to edit a deck"));
    set_title(QStringLiteral("All Cards In Library"));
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
        char_decks_->setTabToolTip(page,
                                   page_title(page) + QStringLiteral(": ") + cards_text(count));
    }
}

void CardLibrary::show_pile_pages() {
    editor_->hide();
    all_cards_->hide();
    buttons_->show();
    char_decks_->show();
}

void CardLibrary::on_card_types_toggled(const QString& key, bool on) {
    filters_.set(FilterGroup::card_types, key.toStdString(), on);
    update_allcards_with_filter();
}

void CardLibrary::on_color_filter_toggled(const QString& key, bool on) {
    filters_.set(FilterGroup::color, key.toStdString(), on);
    update_allcards_with_filter();
}

void CardLibrary::on_card_types_all_pressed() {
    for (const Toggle& toggle : type_toggles_) {
        toggle.button->setChecked(true);
    }
}

void CardLibrary::on_card_types_none_pressed() {
    for (const Toggle& toggle : type_toggles_) {
        toggle.button->setChecked(false);
    }
}

void CardLibrary::on_color_all_pressed() {
    for (const Toggle& toggle : color_toggles_) {
        toggle.button->setChecked(true);
    }
}

void CardLibrary::on_color_none_pressed() {
    for (const Toggle& toggle : color_toggles_) {
        toggle.button->setChecked(false);
    }
}

void CardLibrary::update_allcards_with_filter() {
    int shown = 0;
    for (CardView* view : all_grid_->cards()) {
        const Card& card = view->card();
        const bool visible = filters_.shows(card.card_type, card.card_color);
        view->setHidden(!visible);
        shown += visible ? 1 : 0;
    }
    const int total = all_grid_->count();
    shown_note_->setText(shown == total
                             ? QStringLiteral("All %1 cards").arg(total)
                             : QStringLiteral("Showing %1 of %2 cards").arg(shown).arg(total));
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
    apply_scale(style::ui_scale(width(), height()));
}

void CardLibrary::apply_scale(double scale) {
    if (std::abs(scale - scale_) < 0.01) {
        return;
    }
    scale_ = scale;
    const int margin = static_cast<int>(std::lround(16 * scale));
    layout()->setContentsMargins(margin, margin, margin, margin);
    layout()->setSpacing(static_cast<int>(std::lround(10 * scale)));

    title_->setFont(style::scaled_font(20, scale, true));
    const QFont button_font = style::scaled_font(11, scale, true);
    for (QPushButton* button : {back_, edit_deck_, help_}) {
        button->setFont(button_font);
        scale_button_shape(button, scale, false);
    }
    char_decks_->tabBar()->setFont(style::scaled_font(11, scale, true));
    style::set_own_sheet(
        char_decks_->tabBar(),
        QStringLiteral("QTabBar::tab { padding: %1px %2px; border-top-left-radius: %3px;"
                       " border-top-right-radius: %3px; }")
            .arg(std::lround(6 * scale))
            .arg(std::lround(16 * scale))
            .arg(std::lround(8 * scale)));
    const QFont note_font = style::scaled_font(10, scale);
    for (QLabel* note : page_notes_) {
        note->setFont(note_font);
        note->setContentsMargins(margin, margin / 2, margin, 0);
    }
    shown_note_->setFont(note_font);
    shown_note_->setContentsMargins(margin / 2, margin / 4, 0, 0);

    const int card_width = std::max(118, static_cast<int>(std::lround(138 * scale)));
    const int gap = static_cast<int>(std::lround(12 * scale));
    for (CardGrid* grid : page_grids_) {
        grid->set_card_width(card_width);
        grid->set_spacing(gap);
    }
    all_grid_->set_card_width(card_width);
    all_grid_->set_spacing(gap);

    filter_panel_->setFixedWidth(static_cast<int>(std::lround(250 * scale)));
    const QFont toggle_font = style::scaled_font(10, scale, true);
    for (const auto* toggles : {&type_toggles_, &color_toggles_}) {
        for (const Toggle& toggle : *toggles) {
            toggle.button->setFont(toggle_font);
            toggle.button->setMinimumHeight(static_cast<int>(std::lround(30 * scale)));
            toggle.button->setIconSize(QSize(static_cast<int>(std::lround(18 * scale)),
                                             static_cast<int>(std::lround(18 * scale))));
        }
    }
    for (QPushButton* button : {types_all_, types_none_, colors_all_, colors_none_}) {
        button->setFont(style::scaled_font(9.5, scale));
        scale_button_shape(button, scale, true);
    }
    style_toggles(scale);
    for (QLabel* heading : filter_headings_) {
        heading->setFont(style::scaled_font(12, scale, true));
    }
    editor_->set_scale(scale);
}

}  // namespace kv
