#include "ui/kit/how_to_play_popup.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "ui/kit/help_page_view.h"
#include "ui/kit/help_pages.h"
#include "ui/kit/input_layers.h"
#include "ui/kit/pictures.h"
#include "ui/kit/style.h"
#include "ui/kit/theme.h"

namespace kv {

HowToPlayPopup::HowToPlayPopup(QWidget* holder) : QWidget(holder), holder_(holder) {
    setObjectName(QStringLiteral("HowToPlayPopup"));
    setAccessibleName(QStringLiteral("How To Play"));
    setAttribute(Qt::WA_StyledBackground, false);

    card_ = new QFrame(this);
    card_->setObjectName(QStringLiteral("HowToPlayCard"));
    style::set_role(card_, "popup");

    logo_ = new QLabel(card_);
    title_ = new QLabel(QStringLiteral("How To Play"), card_);
    title_->setObjectName(QStringLiteral("HowToPlayTitle"));
    style::set_role(title_, "title");

    close_ = new QPushButton(QStringLiteral("Close"), card_);
    close_->setObjectName(QStringLiteral("Close"));
    close_->setAccessibleName(QStringLiteral("Close"));

    titles_ = new QListWidget(card_);
    titles_->setObjectName(QStringLiteral("PageTitles"));
    titles_->setAccessibleName(QStringLiteral("Pages"));
    titles_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    stack_ = new QStackedWidget(card_);
    stack_->setObjectName(QStringLiteral("HowToPlayPages"));
    // Only the titles now: the pages themselves, eleven rich text views full of pictures, are
    // made the first time the popup is shown (make_pages), as most screens never show it.
    for (const HelpPage& page : help_pages()) {
        titles_->addItem(page.title);
    }

    previous_ = new QPushButton(QStringLiteral("\u2039  Previous"), card_);
    previous_->setObjectName(QStringLiteral("Previous"));
    previous_->setAccessibleName(QStringLiteral("Previous"));
    next_ = new QPushButton(QStringLiteral("Next  \u203a"), card_);
    next_->setObjectName(QStringLiteral("Next"));
    next_->setAccessibleName(QStringLiteral("Next"));
    style::set_role(next_, "primary");
    page_number_ = new QLabel(card_);
    page_number_->setObjectName(QStringLiteral("PageNumber"));
    page_number_->setAlignment(Qt::AlignCenter);
    style::set_role(page_number_, "muted");

    auto* header = new QHBoxLayout;
    header->addWidget(logo_);
    header->addWidget(title_, 1);
    header->addWidget(close_);

    auto* body = new QHBoxLayout;
    body->addWidget(titles_);
    body->addWidget(stack_, 1);
    body->setSpacing(14);

    auto* footer = new QHBoxLayout;
    footer->addWidget(previous_);
    footer->addWidget(page_number_, 1);
    footer->addWidget(next_);

    auto* column = new QVBoxLayout(card_);
    column->addLayout(header);
    column->addLayout(body, 1);
    column->addLayout(footer);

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

    if (holder_ != nullptr) {
        holder_->installEventFilter(this);
    }
    layers::make_modal(this, close_);
    fit_to_holder();
    apply_scale(style::ui_scale(width(), height()));
    hide();
}

void HowToPlayPopup::show_popup() {
    fit_to_holder();
    // Scaled before the pages are made, so that they are filled once, at the size shown.
    const double scale = style::ui_scale(width(), height());
    if (std::abs(scale - scale_) > 0.01) {
        apply_scale(scale);
    }
    make_pages();
    raise();
    show();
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
    page_number_->setText(QStringLiteral("Page %1 of %2").arg(page + 1).arg(page_count()));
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

bool HowToPlayPopup::eventFilter(QObject* watched, QEvent* event) {
    if (watched == holder_ && event->type() == QEvent::Resize) {
        fit_to_holder();
    }
    return QWidget::eventFilter(watched, event);
}

void HowToPlayPopup::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event)
    // Dims whatever the holder shows beneath.
    QPainter painter(this);
    QColor shade = style::color(theme::ink);
    shade.setAlpha(190);
    painter.fillRect(rect(), shade);
}

void HowToPlayPopup::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const double scale = style::ui_scale(width(), height());
    const int card_width = std::min(width() - 40, static_cast<int>(std::lround(1120 * scale)));
    const int card_height = std::min(height() - 40, static_cast<int>(std::lround(660 * scale)));
    card_->setGeometry((width() - card_width) / 2, (height() - card_height) / 2, card_width,
                       card_height);
    if (std::abs(scale - scale_) > 0.01) {
        apply_scale(scale);
    }
}

void HowToPlayPopup::fit_to_holder() {
    if (holder_ != nullptr) {
        setGeometry(holder_->rect());
    }
}

void HowToPlayPopup::apply_scale(double scale) {
    scale_ = scale;
    const int pad = static_cast<int>(std::lround(18 * scale));
    card_->layout()->setContentsMargins(pad, pad, pad, pad);
    card_->layout()->setSpacing(static_cast<int>(std::lround(12 * scale)));

    const int logo_px = static_cast<int>(std::lround(44 * scale));
    logo_->setPixmap(scaled_picture(QStringLiteral("kestrelvaine.png"), QSize(logo_px, logo_px),
                                    devicePixelRatioF()));
    title_->setFont(style::scaled_font(20, scale, true));
    for (QPushButton* button : {previous_, next_, close_}) {
        button->setFont(style::scaled_font(12, scale, true));
        button->setMinimumHeight(static_cast<int>(std::lround(40 * scale)));
        button->setMinimumWidth(static_cast<int>(std::lround(130 * scale)));
    }
    page_number_->setFont(style::scaled_font(11, scale));
    titles_->setFont(style::scaled_font(12, scale));
    titles_->setFixedWidth(static_cast<int>(std::lround(190 * scale)));
    fill_pages();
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
    const int picture_px = static_cast<int>(std::lround(96 * scale_));
    for (HelpPageView* view : views_) {
        view->setFont(style::scaled_font(12.5, scale_));
    }
    const auto& pages = help_pages();
    for (std::size_t i = 0; i < pages.size() && i < views_.size(); ++i) {
        views_[i]->setHtml(pages[i].html(picture_px));
    }
}

}  // namespace kv
