// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/how_to_play_popup.h"

#include <algorithm>
#include <cmath>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "ui/kit/help_page_view.h"
#include "ui/kit/help_pages.h"
#include "ui/kit/pictures.h"
#include "ui/kit/scaler.h"
#include "ui/kit/style.h"

namespace kv {

HowToPlayPopup::HowToPlayPopup(QWidget* holder)
    : PopupCard(holder, QStringLiteral("HowToPlayPopup"), 190) {
    setAccessibleName(tr("How To Play"));
    setAttribute(Qt::WA_StyledBackground, false);
    card()->setObjectName(QStringLiteral("HowToPlayCard"));

    logo_ = new QLabel(card());
    // The title stands in the header, beside the logo and Close, not above the body.
    card()->layout()->removeWidget(title());
    title()->setObjectName(QStringLiteral("HowToPlayTitle"));
    title()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    set_title(tr("How To Play"));

    close_ = new QPushButton(tr("Close"), card());
    close_->setObjectName(QStringLiteral("Close"));
    close_->setAccessibleName(tr("Close"));

    titles_ = new QListWidget(card());
    titles_->setObjectName(QStringLiteral("PageTitles"));
    titles_->setAccessibleName(tr("Pages"));
    titles_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    stack_ = new QStackedWidget(card());
    stack_->setObjectName(QStringLiteral("HowToPlayPages"));
    // Only the titles now: the pages themselves, eleven rich text views full of pictures, are
    // made the first time the popup is shown (make_pages), as most screens never show it.
    for (const HelpPage& page : help_pages()) {
        titles_->addItem(page.title);
    }

    previous_ = new QPushButton(tr("\u2039  Previous"), card());
    previous_->setObjectName(QStringLiteral("Previous"));
    previous_->setAccessibleName(tr("Previous"));
    next_ = new QPushButton(tr("Next  \u203a"), card());
    next_->setObjectName(QStringLiteral("Next"));
    next_->setAccessibleName(tr("Next"));
    style::set_role(next_, "primary");
    page_number_ = new QLabel(card());
    page_number_->setObjectName(QStringLiteral("PageNumber"));
    page_number_->setAlignment(Qt::AlignCenter);
    style::set_role(page_number_, "muted");

    auto* header = new QHBoxLayout;
    header->addWidget(logo_);
    header->addWidget(title(), 1);
    header->addWidget(close_);

    auto* middle = new QHBoxLayout;
    middle->addWidget(titles_);
    middle->addWidget(stack_, 1);
    middle->setSpacing(14);

    body()->addLayout(header);
    body()->addLayout(middle, 1);

    buttons()->addWidget(previous_);
    buttons()->addWidget(page_number_, 1);
    buttons()->addWidget(next_);

    connect(previous_, &QPushButton::clicked, this, &HowToPlayPopup::on_previous_pressed);
    connect(next_, &QPushButton::clicked, this, &HowToPlayPopup::on_next_pressed);
    connect(close_, &QPushButton::clicked, this, &HowToPlayPopup::on_close_pressed);
    // A click on a title changes the page, and every change of page re-applies the rule.
    connect(titles_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && !views_.empty()) {
            stack_->setCurrentIndex(row);
        }
        check_which_buttons_should_be_active();
    });

    titles_->setCurrentRow(0);
    check_which_buttons_should_be_active();

    Scaler& scaler = this->scaler();
    scaler.margins(card()->layout(), 18);
    scaler.spacing(card()->layout(), 12);
    scaler.spacing(body(), 12);
    scaler.spacing(buttons(), 12);
    scaler.also([this](double scale) {
        const int logo_px = static_cast<int>(std::lround(44 * scale));
        logo_->setPixmap(scaled_picture(QStringLiteral("kestrelvaine.png"), QSize(logo_px, logo_px),
                                        devicePixelRatioF()));
    });
    for (QPushButton* button : {previous_, next_, close_}) {
        scaler.font(button, 12, true);
        scaler.min_height(button, 40);
        scaler.also([button](double scale) {
            button->setMinimumWidth(static_cast<int>(std::lround(130 * scale)));
        });
    }
    scaler.font(page_number_, 11);
    scaler.font(titles_, 12);
    scaler.fixed_width(titles_, 190);
    scaler.also([this](double) { fill_pages(); });
    scaler.then([this] { place_card(); });
    set_width(1.0, 0, 1120);
    set_keys(close_, nullptr);
}

void HowToPlayPopup::show_popup() {
    open();
    place_card();
    make_pages();
    next_->isEnabled() ? next_->setFocus() : previous_->setFocus();
}

int HowToPlayPopup::page_count() const {
    return titles_->count();
}

int HowToPlayPopup::current_page() const {
    return titles_->currentRow();
}

void HowToPlayPopup::select_page(int index) {
    if (index >= 0 && index < page_count()) {
        titles_->setCurrentRow(index);
    }
}

void HowToPlayPopup::check_which_buttons_should_be_active() {
    const int page = current_page();
    if (page == 0) {
        previous_->setEnabled(false);
        next_->setEnabled(true);
    } else if (page == page_count() - 1) {
        previous_->setEnabled(true);
        next_->setEnabled(false);
    } else {
        previous_->setEnabled(true);
        next_->setEnabled(true);
    }
    page_number_->setText(tr("Page %1 of %2").arg(page + 1).arg(page_count()));
}

void HowToPlayPopup::on_previous_pressed() {
    select_page(current_page() - 1);
    check_which_buttons_should_be_active();
}

void HowToPlayPopup::on_next_pressed() {
    select_page(current_page() + 1);
    check_which_buttons_should_be_active();
}

void HowToPlayPopup::on_close_pressed() {
    hide();
}

void HowToPlayPopup::place_card() {
    const int most = static_cast<int>(std::lround(660 * scaler().scale()));
    const int card_height = std::min(height() - 40, most);
    card()->setGeometry(card()->x(), (height() - card_height) / 2, card()->width(), card_height);
}

void HowToPlayPopup::make_pages() {
    if (!views_.empty()) {
        return;
    }
    for (const HelpPage& page : help_pages()) {
        auto* view = new HelpPageView(stack_);
        view->setObjectName(QStringLiteral("HelpPage"));
        view->setAccessibleName(page.title);
        stack_->addWidget(view);
        views_.push_back(view);
    }
    stack_->setCurrentIndex(std::max(0, current_page()));
    fill_pages();
}

void HowToPlayPopup::fill_pages() {
    // Filling the pages lays out eleven pages of pictures: only when they are new or the
    // scale has really changed.
    const double scale = scaler().scale();
    if (views_.empty() || (std::abs(scale - filled_scale_) <= 0.01 && filled_scale_ > 0.0)) {
        return;
    }
    filled_scale_ = scale;
    const int picture_px = static_cast<int>(std::lround(96 * scale));
    for (HelpPageView* view : views_) {
        view->setFont(style::scaled_font(12.5, scale));
    }
    const auto& pages = help_pages();
    for (std::size_t i = 0; i < pages.size() && i < views_.size(); ++i) {
        views_[i]->setHtml(pages[i].html(picture_px));
    }
}

}  // namespace kv
