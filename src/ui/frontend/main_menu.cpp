// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/frontend/main_menu.h"

#include "ui/kit/load_save_popup.h"

#include <QAbstractButton>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "rules/core/game_modes.h"
#include "rules/core/globals.h"
#include "ui/kit/how_to_play_popup.h"
#include "ui/kit/pictures.h"
#include "ui/kit/scaler.h"
#include "ui/kit/settings_popup.h"
#include "ui/kit/sliding_panels.h"
#include "ui/kit/style.h"

namespace kv {

namespace {

// The main panel: the backdrop painted behind the menu.
class MenuBackdrop : public QWidget {
  public:
    // The backdrop covers every pixel: the screen beneath need not be painted first.
    explicit MenuBackdrop(QWidget* parent = nullptr) : QWidget(parent) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        style::paint_backdrop(painter, rect(), QPointF(0.33, 0.42));
    }
};

struct MenuEntry {
    const char* name;
    const char* caption;
    const char* role;
};

constexpr MenuEntry kMenu[] = {
    {"NewGame", QT_TRANSLATE_NOOP("kv::MainMenu", "New Game"), "primary"},
    {"LoadGame", QT_TRANSLATE_NOOP("kv::MainMenu", "Load Game"), ""},
    {"HowToPlay", QT_TRANSLATE_NOOP("kv::MainMenu", "How To Play"), ""},
    {"CardLibrary", QT_TRANSLATE_NOOP("kv::MainMenu", "Card Library"), ""},
    {"Exit", QT_TRANSLATE_NOOP("kv::MainMenu", "Exit"), "quiet"},
};

const char* const kMageIcons[] = {"tesk-mage blue.png", "tesk-mage red.png",
                                  "tesk-mage yellow.png"};

using style::px;

}  // namespace

MainMenu::MainMenu(Globals& g, Navigator& navigator, QWidget* parent)
    : Screen(navigator, parent), g_(g) {
    setObjectName(QStringLiteral("MainMenu"));
    setAccessibleName(tr("Main menu"));

    // Coming here ends whatever battle or story was under way in memory. The chosen save
    // slot stays: it is only replaced by a new game or a load.
    leave_story(g_);

    main_panel_ = new MenuBackdrop(this);
    main_panel_->setObjectName(QStringLiteral("MainMenu"));

    // Left: the game's name and faces.
    logo_ = new QLabel(main_panel_);
    logo_->setObjectName(QStringLiteral("Logo"));
    logo_->setAlignment(Qt::AlignCenter);
    title_ = new QLabel(QStringLiteral("Kestrelvaine"), main_panel_);
    title_->setObjectName(QStringLiteral("Title"));
    title_->setAlignment(Qt::AlignCenter);
    style::set_role(title_, "title");
    tagline_ = new QLabel(tr("Three mages. One pool of mana. Ten foes."), main_panel_);
    tagline_->setObjectName(QStringLiteral("Tagline"));
    tagline_->setAlignment(Qt::AlignCenter);
    style::set_role(tagline_, "muted");
    auto* mages = new QHBoxLayout;
    mages->addStretch(1);
    for (const char* icon : kMageIcons) {
        auto* picture = new QLabel(main_panel_);
        picture->setProperty("icon", QString::fromLatin1(icon));
        mages->addWidget(picture);
        mage_pictures_.push_back(picture);
    }
    mages->addStretch(1);

    auto* hero = new QVBoxLayout;
    hero->addStretch(3);
    hero->addWidget(logo_);
    hero->addWidget(title_);
    hero->addWidget(tagline_);
    hero->addSpacing(12);
    hero->addLayout(mages);
    hero->addStretch(4);

    // Right: the menu column on a panel.
    menu_card_ = new QFrame(main_panel_);
    menu_card_->setObjectName(QStringLiteral("MenuCard"));
    style::set_role(menu_card_, "panel");
    buttons_ = new QWidget(menu_card_);
    buttons_->setObjectName(QStringLiteral("MenuButtons"));
    auto* column = new QVBoxLayout(buttons_);
    column->setContentsMargins(0, 0, 0, 0);
    for (const MenuEntry& entry : kMenu) {
        auto* button = new QPushButton(tr(entry.caption), buttons_);
        button->setObjectName(QString::fromLatin1(entry.name));
        button->setAccessibleName(tr(entry.caption));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        if (entry.role[0] != '\0') {
            style::set_role(button, entry.role);
        }
        column->addWidget(button);
    }
    // Every button of the column reports its own name; anything else in it is left alone.
    for (QPushButton* button : menu_buttons()) {
        connect(button, &QPushButton::clicked, this,
                [this, button] { on_button_pressed(button->objectName()); });
    }
    auto* card_column = new QVBoxLayout(menu_card_);
    card_column->addWidget(buttons_);

    auto* menu_side = new QVBoxLayout;
    menu_side->addStretch(1);
    menu_side->addWidget(menu_card_);
    menu_side->addStretch(1);

    version_label_ = new QLabel(QString::fromStdString(g_.game_version), main_panel_);
    version_label_->setObjectName(QStringLiteral("VersionLabel"));
    version_label_->setAccessibleName(tr("Version %1").arg(version_label_->text()));
    version_label_->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    style::set_role(version_label_, "muted");

    auto* columns = new QHBoxLayout;
    columns->addStretch(1);
    columns->addLayout(hero, 5);
    columns->addStretch(1);
    columns->addLayout(menu_side, 3);
    columns->addStretch(1);

    // The foot of the menu: the settings on the left, the version on the right.
    settings_ = add_settings_button(*this, main_panel_);
    style::set_role(settings_, "quiet");
    auto* foot = new QHBoxLayout;
    foot->addWidget(settings_);
    foot->addStretch(1);
    foot->addWidget(version_label_);

    auto* page = new QVBoxLayout(main_panel_);
    page->addLayout(columns, 1);
    page->addLayout(foot);

    panels_ = new SlidingPanels(this, main_panel_);

    how_to_play_ = new HowToPlayPopup(this);

    // The cancel action ends the program from anywhere on this screen, whatever is shown;
    // only the settings, which are no part of the menu's own, take it first.
    auto* cancel = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    cancel->setContext(Qt::WindowShortcut);
    cancel->setAutoRepeat(false);
    auto on_cancel = [this] { this->navigator().end_program(); };
    connect(cancel, &QShortcut::activated, this, on_cancel);
    connect(cancel, &QShortcut::activatedAmbiguously, this, on_cancel);

    scale_with_window();
}

MainMenu::~MainMenu() = default;

void MainMenu::set_card_library(QWidget* library, QAbstractButton* back_button) {
    if (library == nullptr) {
        return;
    }
    card_library_ = library;
    panels_->add_panel(library);
    how_to_play_->raise();
    if (back_button != nullptr) {
        connect(back_button, &QAbstractButton::clicked, this,
                &MainMenu::on_card_library_back_pressed);
    }
}

void MainMenu::on_button_pressed(const QString& name) {
    if (name == QLatin1String("NewGame")) {
        if (open_save_slots) {
            open_save_slots(true);
        }
    } else if (name == QLatin1String("HowToPlay")) {
        how_to_play_->show_popup();
    } else if (name == QLatin1String("LoadGame")) {
        if (open_save_slots) {
            open_save_slots(false);
        }
    } else if (name == QLatin1String("CardLibrary")) {
        if (card_library_ == nullptr && make_card_library) {
            make_card_library(*this);
        }
        switch_to_tab(card_library_);
    } else if (name == QLatin1String("Exit")) {
        navigator().end_program();
    }
}

void MainMenu::switch_to_tab(QWidget* panel) {
    if (panel != nullptr) {
        panels_->open(panel);
    }
}

void MainMenu::switch_to_main_menu(QWidget* panel) {
    if (panel != nullptr) {
        panels_->close(panel);
    }
}

void MainMenu::on_card_library_back_pressed() {
    switch_to_main_menu(card_library_);
}

std::vector<QPushButton*> MainMenu::menu_buttons() const {
    const QList<QPushButton*> found =
        buttons_->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
    return {found.begin(), found.end()};
}

void MainMenu::scale_with_window() {
    auto* scaler = new Scaler(this);
    scaler->also([this](double scale) {
        const int logo_px = px(190 * scale);
        logo_->setPixmap(scaled_picture(QStringLiteral("kestrelvaine.png"), QSize(logo_px, logo_px),
                                        devicePixelRatioF()));
        QFont title_font = style::scaled_font(40, scale, true);
        title_font.setFamily(QStringLiteral("DejaVu Serif"));
        title_->setFont(title_font);
        const int mage_px = px(84 * scale);
        for (QLabel* picture : mage_pictures_) {
            picture->setPixmap(scaled_picture(picture->property("icon").toString(),
                                              QSize(mage_px, mage_px), devicePixelRatioF()));
        }
        // The bottom margin is narrower than the others, for the version line.
        const int pad = px(26 * scale);
        main_panel_->layout()->setContentsMargins(pad, pad, pad, px(14 * scale));
    });
    scaler->font(tagline_, 14);
    scaler->margins(menu_card_->layout(), 26);
    scaler->spacing(buttons_->layout(), 14);
    scaler->also([this](double scale) { menu_card_->setMinimumWidth(px(300 * scale)); });
    for (QPushButton* button : menu_buttons()) {
        scaler->font(button, 15, true);
        scaler->fixed_height(button, 54);
    }
    scaler->font(version_label_, 11);
    scaler->font(settings_, 12, true);
    scaler->min_height(settings_, 42);
}

LoadSavePopup* attach_save_slot_chooser(MainMenu& menu, Globals& g) {
    auto* chooser = new LoadSavePopup(g, &menu);
    menu.open_save_slots = [chooser](bool new_game) {
        if (new_game) {
            chooser->new_game_picked();
        } else {
            chooser->load_game_picked();
        }
        chooser->show_popup();
    };
    QObject::connect(chooser, &LoadSavePopup::town_requested, &menu,
                     [&menu] { menu.navigator().switch_to(ScreenKind::StoryMode); });
    return chooser;
}

}  // namespace kv
