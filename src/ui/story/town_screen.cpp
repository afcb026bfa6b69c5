#include "ui/story/town_screen.h"

#include <algorithm>
#include <cmath>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "rules/battle/battle_engine.h"
#include "rules/core/character.h"
#include "rules/core/globals.h"
#include "rules/core/save_slots.h"
#include "rules/core/story_record.h"
#include "ui/kit/character_panel.h"
#include "ui/kit/confirm_dialog.h"
#include "ui/kit/how_to_play_popup.h"
#include "ui/kit/input_layers.h"
#include "ui/kit/load_save_popup.h"
#include "ui/kit/pictures.h"
#include "ui/kit/scrim.h"
#include "ui/kit/sliding_panels.h"
#include "ui/kit/style.h"
#include "ui/library/card_library.h"
#include "ui/story/shop_panel.h"
#include "ui/story/statistics_popup.h"

namespace kv {

namespace {

using style::px;

constexpr int kLadderButtonMinHeight = 75;

// The town itself: the backdrop behind the party and the ladder.
class TownBackdrop : public QWidget {
  public:
    // The backdrop covers every pixel: the screen beneath need not be painted first.
    explicit TownBackdrop(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        style::paint_backdrop(painter, rect(), QPointF(0.35, 0.35));
    }
};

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

QString standing_caption(LadderStanding standing) {
    switch (standing) {
        case LadderStanding::beaten:
            return QStringLiteral("Beaten \u2013 fight again");
        case LadderStanding::next:
            return QStringLiteral("Next foe");
        case LadderStanding::locked:
            return QStringLiteral("Locked");
    }
    return {};
}

// The ladder as a row of pips: gold for the foes beaten, a ring for the next, grey beyond.
class LadderTrack : public QWidget {
  public:
    explicit LadderTrack(QWidget* parent) : QWidget(parent) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setMinimumHeight(18);
    }

    void set_progress(int beaten, int rungs) {
        beaten_ = beaten;
        rungs_ = rungs;
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        if (rungs_ <= 0) {
            return;
        }
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal step = width() / static_cast<qreal>(rungs_);
        const qreal radius = std::min(step * 0.32, height() * 0.42);
        const qreal y = height() / 2.0;
        painter.setPen(QPen(style::color(theme::panel_border), radius * 0.5));
        painter.drawLine(QPointF(step / 2, y), QPointF(width() - step / 2, y));
        for (int i = 0; i < rungs_; ++i) {
            const QPointF centre(step * (i + 0.5), y);
            if (i < beaten_) {
                painter.setPen(QPen(style::color(theme::accent).darker(140), 1.5));
                painter.setBrush(style::color(theme::accent));
            } else if (i == beaten_) {
                painter.setPen(QPen(style::color(theme::accent), radius * 0.35));
                painter.setBrush(style::color(theme::panel));
            } else {
                painter.setPen(QPen(style::color(theme::panel_border), 1.5));
                painter.setBrush(style::color(theme::disabled));
            }
            painter.drawEllipse(centre, radius, radius);
        }
    }

  private:
    int beaten_ = 0;
    int rungs_ = 0;
};

}  // namespace

// --- LadderButton --------------------------------------------------------------------------

LadderButton::LadderButton(const QString& name, const QString& picture, const QString& description,
                           int ladder_index, LadderStanding standing, QWidget* parent)
    : QAbstractButton(parent),
      picture_(picture),
      description_(description),
      ladder_index_(ladder_index),
      standing_(standing) {
    setText(name);
    setObjectName(name);
    setToolTip(description);
    setAccessibleName(name + QStringLiteral(", ") + standing_caption(standing));
    setAccessibleDescription(description);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumHeight(kLadderButtonMinHeight);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

void LadderButton::set_scale(double scale) {
    scale_ = scale;
    setMinimumHeight(std::max(kLadderButtonMinHeight, px(kLadderButtonMinHeight * scale)));
    updateGeometry();
    update();
}

QSize LadderButton::sizeHint() const {
    return {px(360 * scale_), px(110 * scale_)};
}

QSize LadderButton::minimumSizeHint() const {
    return {px(200 * scale_),
            std::max(kLadderButtonMinHeight, px(kLadderButtonMinHeight * scale_))};
}

void LadderButton::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void LadderButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void LadderButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const bool lit = isEnabled() && hovered_;
    const bool next = standing_ == LadderStanding::next;
    const qreal edge = std::max(2.0, 2.0 * scale_);
    const QRectF tile = QRectF(rect()).adjusted(edge, edge, -edge, -edge);
    const qreal radius = std::min(14 * scale_, tile.height() * 0.2);

    QColor face = isEnabled() ? style::color(theme::panel) : style::color(theme::background);
    if (isDown()) {
        face = face.darker(120);
    } else if (lit) {
        face = face.lighter(120);
    }
    QLinearGradient fill(tile.topLeft(), tile.bottomLeft());
    fill.setColorAt(0.0, face.lighter(108));
    fill.setColorAt(1.0, face.darker(112));
    QPainterPath shape;
    shape.addRoundedRect(tile, radius, radius);
    painter.fillPath(shape, fill);

    // The picture fills a square at the left, on a soft glow for the foe to beat next.
    const qreal inset = std::max(4.0, tile.height() * 0.06);
    const qreal side = tile.height() - 2 * inset;
    const QRectF art(tile.left() + inset, tile.top() + inset, side, side);
    if (next && isEnabled()) {
        QRadialGradient glow(art.center(), side * 0.6);
        QColor warm = style::color(theme::accent);
        warm.setAlpha(80);
        glow.setColorAt(0.0, warm);
        warm.setAlpha(0);
        glow.setColorAt(1.0, warm);
        painter.fillRect(art, glow);
    }
    const QPixmap pixmap =
        scaled_picture(picture_, art.size().toSize(), painter.device()->devicePixelRatioF());
    if (!pixmap.isNull()) {
        const QSizeF shown = pixmap.deviceIndependentSize();
        painter.setOpacity(isEnabled() ? 1.0 : 0.3);
        painter.drawPixmap(
            QPointF(art.center().x() - shown.width() / 2, art.center().y() - shown.height() / 2),
            pixmap);
        painter.setOpacity(1.0);
    }

    if (standing_ == LadderStanding::locked) {
        // A padlock over the dimmed picture.
        const qreal lock = std::min(side * 0.42, 46.0 * scale_);
        const QRectF body(art.center().x() - lock / 2, art.center().y() - lock * 0.1, lock,
                          lock * 0.62);
        QPen shackle(style::color(theme::text_muted), std::max(2.0, lock * 0.12));
        painter.setPen(shackle);
        painter.setBrush(Qt::NoBrush);
        const QRectF loop(body.left() + lock * 0.2, body.top() - lock * 0.42, lock * 0.6,
                          lock * 0.84);
        painter.drawArc(loop, 0, 180 * 16);
        painter.setPen(Qt::NoPen);
        painter.setBrush(style::color(theme::text_muted));
        painter.drawRoundedRect(body, lock * 0.1, lock * 0.1);
        painter.setBrush(style::color(theme::background));
        painter.drawEllipse(QPointF(body.center().x(), body.center().y() - lock * 0.04),
                            lock * 0.08, lock * 0.08);
    }

    // The rung's number in a small gold disc over the picture's corner.
    const qreal disc = std::clamp(tile.height() * 0.28, 18.0, 34.0 * scale_);
    const QRectF badge(art.left(), art.top(), disc, disc);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isEnabled() ? style::color(theme::accent) : style::color(theme::disabled));
    painter.drawEllipse(badge);
    QFont number_font = style::scaled_font(1, 1, true);
    number_font.setPixelSize(std::max(9, px(disc * 0.55)));
    painter.setFont(number_font);
    painter.setPen(style::color(theme::ink));
    painter.drawText(badge, Qt::AlignCenter, QString::number(ladder_index_ + 1));

    // The words to the right of the picture.
    const qreal gap = 14 * scale_;
    QRectF words(art.right() + gap, tile.top() + inset, tile.right() - art.right() - 2 * gap,
                 tile.height() - 2 * inset);
    QFont name_font = style::scaled_font(1, 1, true);
    name_font.setFamily(QStringLiteral("DejaVu Serif"));
    name_font.setPixelSize(std::max(12, std::min(px(26 * scale_), px(tile.height() * 0.24))));
    QFont small_font = style::scaled_font(1, 1, !isEnabled() || next);
    small_font.setPixelSize(std::max(10, std::min(px(15 * scale_), px(tile.height() * 0.16))));

    const QFontMetricsF name_metrics(name_font);
    const QFontMetricsF small_metrics(small_font);
    const qreal lines = name_metrics.height() + small_metrics.height() * 1.3;
    const bool room_for_description = words.height() > lines + small_metrics.height() * 2.6;
    const qreal block = room_for_description ? lines + small_metrics.height() * 2.6 : lines;
    qreal y = words.top() + std::max(0.0, (words.height() - block) / 2);

    painter.setFont(name_font);
    painter.setPen(isEnabled() ? (lit ? style::color(theme::accent) : style::color(theme::text))
                               : style::color(theme::text_muted));
    painter.drawText(QRectF(words.left(), y, words.width(), name_metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     name_metrics.elidedText(text(), Qt::ElideRight, words.width()));
    y += name_metrics.height();

    painter.setFont(small_font);
    QColor standing_color = style::color(theme::text_muted);
    if (standing_ == LadderStanding::next) {
        standing_color = style::color(theme::accent);
    } else if (standing_ == LadderStanding::beaten) {
        standing_color = style::color(theme::success);
    }
    QString standing = standing_caption(standing_);
    if (standing_ == LadderStanding::locked) {
        standing += QStringLiteral(": beat the foe above");
    }
    painter.setPen(standing_color);
    painter.drawText(QRectF(words.left(), y + small_metrics.height() * 0.15, words.width(),
                            small_metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     small_metrics.elidedText(standing, Qt::ElideRight, words.width()));
    y += small_metrics.height() * 1.3;

    if (room_for_description && isEnabled()) {
        QFont description_font = small_font;
        description_font.setBold(false);
        painter.setFont(description_font);
        painter.setPen(style::color(theme::text_muted));
        painter.drawText(QRectF(words.left(), y + small_metrics.height() * 0.3, words.width(),
                                small_metrics.height() * 2.3),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, description_);
    }

    QPen rim(
        lit ? style::color(theme::accent)
            : (next ? style::color(theme::accent).darker(140) : style::color(theme::panel_border)),
        lit ? edge * 1.6 : edge);
    if (!isEnabled()) {
        rim.setColor(style::color(theme::disabled));
        rim.setStyle(Qt::DashLine);
    }
    painter.setPen(rim);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
    if (hasFocus()) {
        style::paint_focus_ring(painter, tile, radius);
    }
}

// --- StoryMode -----------------------------------------------------------------------------

StoryMode::StoryMode(Globals& g, Navigator& navigator, QWidget* parent)
    : Screen(navigator, parent), g_(g) {
    setObjectName(QStringLiteral("StoryMode"));
    setAccessibleName(QStringLiteral("Town"));

    // Panels show their town options and follow the story record from here on.
    g_.in_battle = false;
    if (g_.story_mode_details.empty()) {
        create_story_record(g_);
    }

    story_container_ = new TownBackdrop(this);
    story_container_->setObjectName(QStringLiteral("StoryContainer"));

    // The header: the town's name, what the last save did, and the town's buttons.
    title_ = new QLabel(QStringLiteral("Town"), story_container_);
    title_->setObjectName(QStringLiteral("Title"));
    style::set_role(title_, "title");
    subtitle_ =
        new QLabel(QStringLiteral("Rest, shop and mend your decks, then pick your next foe."),
                   story_container_);
    subtitle_->setObjectName(QStringLiteral("Subtitle"));
    subtitle_->setWordWrap(true);
    style::set_role(subtitle_, "muted");
    save_notice_ = new QLabel(story_container_);
    save_notice_->setObjectName(QStringLiteral("SaveNotice"));
    save_notice_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    style::set_role(save_notice_, "muted");

    auto* headings = new QVBoxLayout;
    headings->setSpacing(0);
    headings->addWidget(title_);
    headings->addWidget(subtitle_);

    QPushButton* stats = make_button(QStringLiteral("Statistics"), "Stats", story_container_);
    QPushButton* help = make_button(QStringLiteral("How To Play"), "Help", story_container_);
    QPushButton* save =
        make_button(QStringLiteral("Save Game"), "SaveGame", story_container_, "primary");
    QPushButton* main_menu = make_button(QStringLiteral("Main Menu"), "MainMenu", story_container_);
    QPushButton* quit = make_button(QStringLiteral("Quit"), "Quit", story_container_, "quiet");
    town_buttons_ = {stats, help, save, main_menu, quit};
    connect(stats, &QPushButton::clicked, this, &StoryMode::on_stats_pressed);
    connect(help, &QPushButton::clicked, this, &StoryMode::on_help_pressed);
    connect(save, &QPushButton::clicked, this, &StoryMode::on_save_game_pressed);
    connect(main_menu, &QPushButton::clicked, this, &StoryMode::on_main_menu_pressed);
    connect(quit, &QPushButton::clicked, this, &StoryMode::on_quit_pressed);

    auto* header = new QHBoxLayout;
    header->addLayout(headings, 1);
    header->addWidget(save_notice_);
    for (QPushButton* button : town_buttons_) {
        header->addWidget(button);
    }

    // The party on the left, the ladder on the right.
    party_list_ = new QWidget(story_container_);
    party_list_->setObjectName(QStringLiteral("PartyList"));
    auto* party = new QVBoxLayout(party_list_);
    party->setContentsMargins(0, 0, 0, 0);
    auto* party_column = new QVBoxLayout;
    party_column->addWidget(party_list_);

    ladder_frame_ = new QFrame(story_container_);
    ladder_frame_->setObjectName(QStringLiteral("EnemyLadder"));
    style::set_role(ladder_frame_, "panel");
    ladder_title_ = new QLabel(QStringLiteral("Enemy Ladder"), ladder_frame_);
    ladder_title_->setObjectName(QStringLiteral("EnemyLadderTitle"));
    style::set_role(ladder_title_, "title");
    ladder_scroll_ = new QScrollArea(ladder_frame_);
    ladder_scroll_->setObjectName(QStringLiteral("EnemyScroll"));
    ladder_scroll_->setWidgetResizable(true);
    ladder_scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ladder_scroll_->setFrameShape(QFrame::NoFrame);
    enemy_list_ = new QWidget;
    enemy_list_->setObjectName(QStringLiteral("EnemyList"));
    enemy_list_->setAutoFillBackground(false);
    auto* enemies = new QVBoxLayout(enemy_list_);
    enemies->setContentsMargins(0, 0, 0, 0);
    ladder_scroll_->setWidget(enemy_list_);
    ladder_scroll_->viewport()->setAutoFillBackground(false);
    // The ladder's list shows the town through it (the application style sheet says so).
    auto* ladder_column = new QVBoxLayout(ladder_frame_);
    ladder_column->addWidget(ladder_title_);
    ladder_column->addWidget(ladder_scroll_, 1);

    auto* body = new QHBoxLayout;
    body->addLayout(party_column, 11);
    body->addWidget(ladder_frame_, 9);

    auto* page = new QVBoxLayout(story_container_);
    page->addLayout(header);
    page->addLayout(body, 1);

    panels_ = new SlidingPanels(this, story_container_);

    build_party();
    build_ladder();
    build_journey();
    party_column->addWidget(journey_, 1);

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
        void (StoryMode::*handler)();
    };
    const Answer answers[] = {
        {main_menu_confirm_, "Leave Without Saving", "MainMenuDontSave", "",
         &StoryMode::on_main_menu_dont_save_pressed},
        {main_menu_confirm_, "Save and Leave", "MainMenuSave", "primary",
         &StoryMode::on_main_menu_save_pressed},
        {quit_confirm_, "Quit Without Saving", "QuitDontSave", "",
         &StoryMode::on_quit_dont_save_pressed},
        {quit_confirm_, "Save and Quit", "QuitSave", "primary", &StoryMode::on_quit_save_pressed},
        {save_confirm_, "Save", "SaveConfirmButton", "primary",
         &StoryMode::on_save_confirm_pressed},
    };
    for (const Answer& answer : answers) {
        QPushButton* button = confirm_dialog_->add_answer(
            answer.group, QString::fromLatin1(answer.caption), answer.name, answer.role);
        connect(button, &QPushButton::clicked, this, answer.handler);
    }
    connect(confirm_dialog_->cancel_button(), &QPushButton::clicked, this,
            &StoryMode::on_cancel_pressed);

    // The notice of a save that did not happen.
    save_message_ = new Scrim(this);
    save_message_->setObjectName(QStringLiteral("SaveMessage"));
    save_message_card_ = new QFrame(save_message_);
    save_message_card_->setObjectName(QStringLiteral("SaveMessageCard"));
    style::set_role(save_message_card_, "popup");
    save_message_title_ = new QLabel(save_message_card_);
    save_message_title_->setObjectName(QStringLiteral("SaveMessageTitle"));
    save_message_title_->setAlignment(Qt::AlignCenter);
    style::set_role(save_message_title_, "title");
    save_message_text_ = new QLabel(save_message_card_);
    save_message_text_->setObjectName(QStringLiteral("SaveMessageText"));
    save_message_text_->setAlignment(Qt::AlignCenter);
    save_message_text_->setWordWrap(true);
    save_message_text_->setTextFormat(Qt::PlainText);
    save_message_ok_ =
        make_button(QStringLiteral("OK"), "SaveMessageOk", save_message_card_, "primary");
    connect(save_message_ok_, &QPushButton::clicked, this, &StoryMode::on_save_message_ok_pressed);
    auto* message_column = new QVBoxLayout(save_message_card_);
    message_column->addWidget(save_message_title_);
    message_column->addWidget(save_message_text_);
    message_column->addWidget(save_message_ok_, 0, Qt::AlignHCenter);
    layers::make_modal(save_message_, save_message_ok_, save_message_ok_);
    auto* message_centre = new QHBoxLayout(save_message_);
    message_centre->addWidget(save_message_card_, 0, Qt::AlignCenter);
    save_message_->hide();

    how_to_play_ = new HowToPlayPopup(this);
    stats_popup_ = new StatsPopup(g_, this);

    apply_scale(style::ui_scale(width(), height()));
    refresh_ui();

    // A long ladder opens scrolled to the foe to beat next, once the list has its size.
    QTimer::singleShot(0, lifetime(), [this] {
        for (LadderButton* button : enemy_buttons_) {
            if (button->standing() == LadderStanding::next) {
                ladder_scroll_->ensureWidgetVisible(button, 0, 0);
            }
        }
    });
}

StoryMode::~StoryMode() {
    // The panels show characters this screen owns: let the panels go first.
    for (CharacterPanel* panel : mage_panels_) {
        delete panel;
    }
}

void StoryMode::build_party() {
    auto* party = static_cast<QVBoxLayout*>(party_list_->layout());
    for (const char* mage_color : kMageColors) {
        auto mage = std::make_unique<Character>(
            CharacterType::mage, g_.story_mode_details[mage_color], g_.cards, g_.rng);
        auto* panel = new CharacterPanel(*mage, party_list_);
        panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
        connect(panel, &CharacterPanel::edit_deck_pressed, this,
                [this, panel] { switch_to_cardlibrary(panel); });
        connect(panel, &CharacterPanel::shop_pressed, this,
                [this, panel] { switch_to_shop(panel); });
        party->addWidget(panel);
        mage_panels_.push_back(panel);
        mages_.push_back(std::move(mage));
    }
}

void StoryMode::build_ladder() {
    auto* list = static_cast<QVBoxLayout*>(enemy_list_->layout());
    const long long next = get_int(g_.story_mode_details, "next_enemy_index");
    for (long long n = 0; n <= next + 1; ++n) {
        const std::optional<std::string> name = g_.characters.ladder_enemy(n);
        if (!name) {
            continue;
        }
        const Record* record = g_.characters.enemy_record(*name);
        if (record == nullptr) {
            continue;
        }
        const LadderStanding standing = n < next    ? LadderStanding::beaten
                                        : n == next ? LadderStanding::next
                                                    : LadderStanding::locked;
        auto* button =
            new LadderButton(QString::fromStdString(record->value("char_name", *name)),
                             QString::fromStdString(record->value("icon", std::string())),
                             QString::fromStdString(record->value("description", std::string())),
                             static_cast<int>(n), standing, enemy_list_);
        button->setEnabled(n <= next);
        connect(button, &QAbstractButton::clicked, this,
                [this, button] { on_enemy_pressed(button); });
        list->addWidget(button, 1);
        enemy_buttons_.push_back(button);
    }
}

void StoryMode::build_journey() {
    journey_ = new QFrame(story_container_);
    journey_->setObjectName(QStringLiteral("Journey"));
    style::set_role(journey_, "panel");
    journey_title_ = new QLabel(QStringLiteral("The Road So Far"), journey_);
    journey_title_->setObjectName(QStringLiteral("JourneyTitle"));
    style::set_role(journey_title_, "title");
    ladder_track_ = new LadderTrack(journey_);
    ladder_track_->setObjectName(QStringLiteral("LadderTrack"));
    journey_text_ = new QLabel(journey_);
    journey_text_->setObjectName(QStringLiteral("JourneyText"));
    journey_counts_ = new QLabel(journey_);
    journey_counts_->setObjectName(QStringLiteral("JourneyCounts"));
    journey_counts_->setWordWrap(true);
    style::set_role(journey_counts_, "muted");
    auto* column = new QVBoxLayout(journey_);
    column->addStretch(1);
    column->addWidget(journey_title_);
    column->addWidget(ladder_track_);
    column->addWidget(journey_text_);
    column->addWidget(journey_counts_);
    column->addStretch(1);
}

void StoryMode::update_journey() {
    const Record& story = g_.story_mode_details;
    const int rungs = static_cast<int>(g_.characters.story_mode_enemies.size());
    const int beaten = std::clamp(get_int(story, "next_enemy_index"), 0, rungs);
    static_cast<LadderTrack*>(ladder_track_)->set_progress(beaten, rungs);
    journey_text_->setText(beaten >= rungs
                               ? QStringLiteral("Every foe on the ladder beaten!")
                               : QStringLiteral("Foes beaten: %1 of %2").arg(beaten).arg(rungs));
    int gold = 0;
    for (const char* mage_color : kMageColors) {
        if (auto mage = story.find(mage_color); mage != story.end()) {
            gold += get_int(*mage, "gold");
        }
    }
    journey_counts_->setText(
        QStringLiteral("Victories: %1    Battles started: %2    Party gold: %3")
            .arg(get_int(story, "total_wins"))
            .arg(get_int(story, "battles_started"))
            .arg(gold));
    journey_->setAccessibleName(journey_text_->text() + QStringLiteral(". ") +
                                journey_counts_->text());
}

void StoryMode::refresh_ui() {
    for (CharacterPanel* panel : mage_panels_) {
        panel->refresh_ui(g_);
    }
    update_journey();
}

void StoryMode::on_enemy_pressed(QAbstractButton* button) {
    if (button == nullptr || !button->isEnabled()) {
        return;
    }
    // Nothing is saved: the battle's counters stay in memory like everything else.
    if (begin_story_battle(g_, button->objectName().toStdString())) {
        navigator().switch_to(ScreenKind::Battle);
    }
}

// --- the confirmation dialog and saving ----------------------------------------------------

QWidget* StoryMode::confirm_dialog() const {
    return confirm_dialog_;
}

QLabel* StoryMode::confirm_text() const {
    return confirm_dialog_->text();
}

bool StoryMode::close_requested() {
    // Closing the window asks what the Quit button asks, when there is something to lose.
    if (!story_differs_from_slot(g_)) {
        return true;
    }
    on_quit_pressed();
    return false;
}

void StoryMode::show_confirm_dialog(const QString& text, QWidget* group) {
    confirm_dialog_->ask(text, group);
    story_container_->hide();
}

void StoryMode::on_main_menu_pressed() {
    show_confirm_dialog(QStringLiteral("Do you want to save before going back to the main menu?"),
                        main_menu_confirm_);
}

void StoryMode::on_quit_pressed() {
    show_confirm_dialog(QStringLiteral("Do you want to save before quitting?"), quit_confirm_);
}

void StoryMode::on_save_game_pressed() {
    show_confirm_dialog(QStringLiteral("Do you want to update the chosen save slot?"),
                        save_confirm_);
}

void StoryMode::on_main_menu_save_pressed() {
    save_then(AfterSave::main_menu);
}

void StoryMode::on_main_menu_dont_save_pressed() {
    navigator().switch_to(ScreenKind::MainMenu);
}

void StoryMode::on_quit_save_pressed() {
    save_then(AfterSave::quit);
}

void StoryMode::on_quit_dont_save_pressed() {
    navigator().end_program();
}

void StoryMode::on_save_confirm_pressed() {
    save_then(AfterSave::stay);
}

void StoryMode::on_cancel_pressed() {
    hide_confirm_dialog();
}

void StoryMode::hide_confirm_dialog() {
    confirm_dialog_->hide();
    story_container_->show();
}

void StoryMode::save_then(AfterSave after) {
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

void StoryMode::finish_save(AfterSave after) {
    const SaveResult result = save_story(g_);
    if (result.outcome == SaveOutcome::failed) {
        show_save_message(
            QStringLiteral("Your Story Was Not Saved"),
            QStringLiteral("The save file could not be written:\n%1\n\nYour story is still here "
                           "and nothing has been lost. Free some disk space or check the save "
                           "folder, then save again.")
                .arg(QString::fromStdString(result.error)));
        return;
    }
    if (result.outcome == SaveOutcome::saved && g_.chosen_save_slot_index) {
        save_notice_->setText(
            QStringLiteral("Saved in Save Slot %1").arg(*g_.chosen_save_slot_index));
    }
    go_on(after);
}

void StoryMode::go_on(AfterSave after) {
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

LoadSavePopup& StoryMode::chooser() {
    if (chooser_ == nullptr) {
        chooser_ = new LoadSavePopup(g_, this);
        connect(chooser_, &LoadSavePopup::save_slot_chosen, this, [this](int index) {
            g_.chosen_save_slot_index = index;
            finish_save(pending_after_save_);
        });
        connect(chooser_, &LoadSavePopup::save_slot_declined, this, [this] {
            show_save_message(QStringLiteral("Your Story Is Not Saved"),
                              QStringLiteral("No save slot was chosen, so nothing was written. "
                                             "Save again to choose a slot."));
        });
    }
    return *chooser_;
}

void StoryMode::show_save_message(const QString& title, const QString& text) {
    save_message_title_->setText(title);
    save_message_text_->setText(text);
    save_message_->setGeometry(rect());
    save_message_->raise();
    save_message_->show();
    save_message_ok_->setFocus();
}

void StoryMode::on_save_message_ok_pressed() {
    save_message_->hide();
}

void StoryMode::on_help_pressed() {
    how_to_play_->show_popup();
}

void StoryMode::on_stats_pressed() {
    stats_popup_->on_stats_pressed();
}

// --- sliding panels ------------------------------------------------------------------------

CardLibrary* StoryMode::card_library() {
    if (card_library_ == nullptr) {
        card_library_ = new CardLibrary(g_, this);
        panels_->add_panel(card_library_);
        // Beneath the shop and the town's dialogs and popups, wherever it was made.
        card_library_->stackUnder(shop_ != nullptr ? static_cast<QWidget*>(shop_)
                                                   : confirm_dialog_);
        connect(card_library_->back_button(), &QAbstractButton::clicked, this,
                &StoryMode::on_card_library_back_pressed);
    }
    return card_library_;
}

Shop* StoryMode::shop() {
    if (shop_ == nullptr) {
        shop_ = new Shop(g_, this);
        panels_->add_panel(shop_);
        shop_->stackUnder(confirm_dialog_);
        connect(shop_->back_button(), &QAbstractButton::clicked, this,
                &StoryMode::on_shop_back_pressed);
    }
    return shop_;
}

void StoryMode::switch_to_cardlibrary(CharacterPanel* panel) {
    if (panel == nullptr) {
        return;
    }
    refresh_ui();
    CardLibrary* library = card_library();
    library->setup_grid_with_character(panel->character(), QStringLiteral("deck"));
    switch_to_tab(library);
}

void StoryMode::on_card_library_back_pressed() {
    // The deck editor may have changed the record.
    refresh_ui();
    switch_to_storymode(card_library_);
}

void StoryMode::switch_to_shop(CharacterPanel* panel) {
    if (panel == nullptr) {
        return;
    }
    Shop* town_shop = shop();
    town_shop->cleanup_shop();
    refresh_ui();
    town_shop->setup_with_character(panel->character());
    switch_to_tab(town_shop);
}

void StoryMode::on_shop_back_pressed() {
    if (shop_ == nullptr) {
        return;
    }
    shop_->cleanup_shop();
    // Purchases and sales changed the record.
    refresh_ui();
    switch_to_storymode(shop_);
}

void StoryMode::switch_to_tab(QWidget* panel) {
    if (panel == nullptr) {
        return;
    }
    refresh_ui();
    panels_->open(panel);
}

void StoryMode::switch_to_storymode(QWidget* panel) {
    if (panel == nullptr) {
        return;
    }
    refresh_ui();
    panels_->close(panel);
}

void StoryMode::on_menu_resized() {
    panels_->follow_resize();
}

void StoryMode::paintEvent(QPaintEvent*) {
    // Seen behind the dialogs while the town itself is hidden.
    QPainter painter(this);
    style::paint_backdrop(painter, rect(), QPointF(0.5, 0.4));
}

void StoryMode::resizeEvent(QResizeEvent* event) {
    Screen::resizeEvent(event);
    for (QWidget* overlay : {static_cast<QWidget*>(confirm_dialog_), save_message_}) {
        overlay->setGeometry(rect());
    }
    const double scale = style::ui_scale(width(), height());
    if (std::abs(scale - scale_) > 0.01) {
        apply_scale(scale);
    }
}

void StoryMode::apply_scale(double scale) {
    scale_ = scale;
    QFont title_font = style::scaled_font(28, scale, true);
    title_font.setFamily(QStringLiteral("DejaVu Serif"));
    title_->setFont(title_font);
    subtitle_->setFont(style::scaled_font(12, scale));
    save_notice_->setFont(style::scaled_font(11, scale));
    QFont ladder_font = style::scaled_font(16, scale, true);
    ladder_font.setFamily(QStringLiteral("DejaVu Serif"));
    ladder_title_->setFont(ladder_font);
    journey_title_->setFont(ladder_font);
    journey_text_->setFont(style::scaled_font(13, scale, true));
    journey_counts_->setFont(style::scaled_font(11, scale));
    ladder_track_->setFixedHeight(px(26 * scale));
    journey_->layout()->setContentsMargins(px(16 * scale), px(12 * scale), px(16 * scale),
                                           px(12 * scale));
    journey_->layout()->setSpacing(px(8 * scale));

    const int pad = px(20 * scale);
    story_container_->layout()->setContentsMargins(pad, px(14 * scale), pad, pad);
    story_container_->layout()->setSpacing(px(14 * scale));
    party_list_->layout()->setSpacing(px(10 * scale));
    enemy_list_->layout()->setSpacing(px(10 * scale));
    ladder_frame_->layout()->setContentsMargins(px(14 * scale), px(12 * scale), px(14 * scale),
                                                px(14 * scale));
    ladder_frame_->layout()->setSpacing(px(10 * scale));
    for (LadderButton* button : enemy_buttons_) {
        button->set_scale(scale);
    }
    for (QPushButton* button : town_buttons_) {
        button->setFont(style::scaled_font(12, scale, true));
        button->setMinimumHeight(px(42 * scale));
    }

    confirm_dialog_->apply_scale(scale);

    save_message_card_->layout()->setContentsMargins(px(28 * scale), px(24 * scale), px(28 * scale),
                                                     px(20 * scale));
    save_message_card_->layout()->setSpacing(px(14 * scale));
    save_message_card_->setFixedWidth(px(560 * scale));
    QFont message_font = style::scaled_font(18, scale, true);
    message_font.setFamily(QStringLiteral("DejaVu Serif"));
    save_message_title_->setFont(message_font);
    save_message_text_->setFont(style::scaled_font(12, scale));
    save_message_ok_->setFont(style::scaled_font(12, scale, true));
    save_message_ok_->setMinimumSize(px(140 * scale), px(44 * scale));
}

void register_story_screen(Navigator& navigator, Globals& g) {
    navigator.register_screen(ScreenKind::StoryMode,
                              [&g](Navigator& nav) -> Screen* { return new StoryMode(g, nav); });
}

}  // namespace kv
