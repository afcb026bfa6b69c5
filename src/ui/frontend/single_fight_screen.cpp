// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/frontend/single_fight_screen.h"

#include <algorithm>
#include <cmath>

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "rules/core/game_modes.h"
#include "rules/core/globals.h"
#include "ui/kit/pictures.h"
#include "ui/kit/scaler.h"
#include "ui/kit/settings_popup.h"
#include "ui/kit/style.h"
#include "ui/kit/translations.h"

namespace kv {

namespace {

using style::px;

struct PartyMember {
    const char* icon;
    const char* name;
};
const PartyMember kParty[] = {
    {"tesk-mage blue.png", QT_TRANSLATE_NOOP("kv::SingleFightScreen", "Blue mage")},
    {"tesk-mage red.png", QT_TRANSLATE_NOOP("kv::SingleFightScreen", "Red mage")},
    {"tesk-mage yellow.png", QT_TRANSLATE_NOOP("kv::SingleFightScreen", "Yellow mage")}};

// Ten enemies lie best in two rows of five.
constexpr int kGridColumns = 5;

// The party's pictures beside the heading, at the screen's scale.
QSize party_picture_size(double scale) {
    const int side = std::max(1, px(64 * scale));
    return {side, side};
}

// Where the backdrop's glow sits, as parts of the screen's width and height.
const QPointF kGlowCentre(0.5, 0.45);

// A picture at a fixed size, fetched when painted: the layout never waits for it.
class PictureView : public QWidget {
  public:
    PictureView(const QString& picture, QWidget* parent) : QWidget(parent), picture_(picture) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QPixmap pixmap =
            scaled_picture(picture_, size(), painter.device()->devicePixelRatioF());
        const QSizeF shown = pixmap.deviceIndependentSize();
        painter.drawPixmap(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2),
                           pixmap);
    }

  private:
    QString picture_;
};

}  // namespace

// --- Game --------------------------------------------------------------------------------

SingleFightScreen::SingleFightScreen(Globals& g, Navigator& navigator, QWidget* parent)
    : Screen(navigator, parent), g_(g) {
    setObjectName(QStringLiteral("Game"));
    setAccessibleName(tr("Single fight"));
    // Made at the size the navigator shows it at, so its fonts and pictures are set once.
    resize(navigator.size());
    leave_battle(g_);

    const Record& roster = g_.characters.possible_enemies;

    title_ = new QLabel(tr("Single Fight"), this);
    title_->setObjectName(QStringLiteral("Title"));
    style::set_role(title_, "title");
    subtitle_ =
        new QLabel(tr("Choose a foe. Your three starting mages stand ready to face it."), this);
    subtitle_->setObjectName(QStringLiteral("Subtitle"));
    subtitle_->setWordWrap(true);
    style::set_role(subtitle_, "muted");

    auto* headings = new QVBoxLayout;
    headings->addWidget(title_);
    headings->addWidget(subtitle_);

    party_caption_ = new QLabel(tr("Your party"), this);
    style::set_role(party_caption_, "muted");
    party_caption_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* party = new QHBoxLayout;
    party->addWidget(party_caption_);
    for (const PartyMember& member : kParty) {
        auto* picture = new PictureView(QString::fromLatin1(member.icon), this);
        picture->setAccessibleName(tr(member.name));
        party->addWidget(picture);
        party_pictures_.push_back(picture);
    }

    auto* header = new QHBoxLayout;
    header->addLayout(headings, 1);
    header->addLayout(party);

    single_fight_ = new QFrame(this);
    single_fight_->setObjectName(QStringLiteral("SingleFight"));
    style::set_role(single_fight_, "panel");
    auto* grid_holder = new QWidget(single_fight_);
    grid_holder->setObjectName(QStringLiteral("EnemyGrid"));
    grid_ = new QGridLayout(grid_holder);
    grid_->setContentsMargins(0, 0, 0, 0);
    auto* area = new QVBoxLayout(single_fight_);
    area->addWidget(grid_holder);

    int index = 0;
    for (const auto& [name, record] : roster.items()) {
        const std::string char_name = record.value("char_name", name);
        auto* button = new PortraitButton(
            character_text(char_name), QString::fromStdString(record.value("icon", std::string())),
            grid_holder);
        button->setObjectName(QString::fromStdString(char_name));
        button->setToolTip(character_text(record.value("description", std::string())));
        connect(button, &QAbstractButton::clicked, this,
                [this, button] { on_enemy_pressed(button); });
        grid_->addWidget(button, index / kGridColumns, index % kGridColumns);
        enemy_buttons_.push_back(button);
        ++index;
    }
    for (int column = 0; column < kGridColumns; ++column) {
        grid_->setColumnStretch(column, 1);
    }
    for (int row = 0; row <= (index - 1) / kGridColumns; ++row) {
        grid_->setRowStretch(row, 1);
    }
    // The keys start on the first enemy.
    if (!enemy_buttons_.empty()) {
        enemy_buttons_.front()->setFocus();
    }

    main_menu_ = new QPushButton(tr("Main Menu"), this);
    main_menu_->setObjectName(QStringLiteral("MainMenu"));
    new_story_ = new QPushButton(tr("New Story"), this);
    new_story_->setObjectName(QStringLiteral("NewStory"));
    style::set_role(new_story_, "primary");
    quit_ = new QPushButton(tr("Quit"), this);
    quit_->setObjectName(QStringLiteral("Quit"));
    style::set_role(quit_, "quiet");
    for (QPushButton* button : {main_menu_, new_story_, quit_}) {
        button->setAccessibleName(button->text());
    }
    connect(main_menu_, &QPushButton::clicked, this, &SingleFightScreen::on_main_menu_pressed);
    connect(new_story_, &QPushButton::clicked, this, &SingleFightScreen::on_new_story_pressed);
    connect(quit_, &QPushButton::clicked, this, &SingleFightScreen::on_quit_pressed);

    settings_ = add_settings_button(*this, this);

    auto* footer = new QHBoxLayout;
    footer->addWidget(main_menu_);
    footer->addWidget(new_story_);
    footer->addStretch(1);
    footer->addWidget(settings_);
    footer->addWidget(quit_);

    auto* page = new QVBoxLayout(this);
    page->addLayout(header);
    page->addWidget(single_fight_, 1);
    page->addLayout(footer);

    // The cancel action ends the program at once, without a question; only the settings,
    // which are no part of this screen's own, take it first.
    auto* cancel = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    cancel->setContext(Qt::WindowShortcut);
    cancel->setAutoRepeat(false);
    auto on_cancel = [this] { on_quit_pressed(); };
    connect(cancel, &QShortcut::activated, this, on_cancel);
    connect(cancel, &QShortcut::activatedAmbiguously, this, on_cancel);

    scale_with_window();
}

void SingleFightScreen::on_enemy_pressed(QAbstractButton* button) {
    if (begin_single_fight(g_, button->objectName().toStdString())) {
        navigator().switch_to(ScreenKind::Battle);
    }
}

void SingleFightScreen::on_main_menu_pressed() {
    navigator().switch_to(ScreenKind::MainMenu);
}

void SingleFightScreen::on_new_story_pressed() {
    navigator().switch_to(ScreenKind::StoryMode);
}

void SingleFightScreen::on_quit_pressed() {
    navigator().end_program();
}

void SingleFightScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    style::paint_backdrop(painter, rect(), kGlowCentre);
}

void SingleFightScreen::scale_with_window() {
    auto* scaler = new Scaler(this);
    scaler->also([this](double scale) {
        QFont title_font = style::scaled_font(30, scale, true);
        title_font.setFamily(QStringLiteral("DejaVu Serif"));
        title_->setFont(title_font);
        subtitle_->setFont(style::scaled_font(13, scale));
        // The subtitle's font: one font engine fewer to make before the first frame.
        party_caption_->setFont(subtitle_->font());
        for (QWidget* picture : party_pictures_) {
            picture->setFixedSize(party_picture_size(scale));
        }
        const int pad = px(24 * scale);
        layout()->setContentsMargins(pad, px(18 * scale), pad, px(18 * scale));
        single_fight_->layout()->setContentsMargins(pad * 3 / 4, pad * 3 / 4, pad * 3 / 4,
                                                    pad * 3 / 4);
    });
    scaler->spacing(layout(), 14);
    scaler->spacing(grid_, 14);
    for (QPushButton* button : {main_menu_, new_story_, settings_, quit_}) {
        scaler->font(button, 13, true);
        scaler->min_height(button, 46);
        scaler->also([button](double scale) { button->setMinimumWidth(px(150 * scale)); });
    }
}

}  // namespace kv
