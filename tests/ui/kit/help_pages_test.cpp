// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/help_pages.h"
#include "ui/kit/help_page_view.h"
#include "ui/kit/how_to_play_popup.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTest>
#include <QTextDocument>

#include "ui/kit/pictures.h"

namespace kv {
namespace {

class HelpPagesTest : public ::testing::Test {
  protected:
    HelpPagesTest() {
        holder.resize(1280, 720);
        popup = new HowToPlayPopup(&holder);
        holder.show();
    }

    void expect_buttons(bool previous, bool next) {
        EXPECT_EQ(popup->previous_button()->isEnabled(), previous);
        EXPECT_EQ(popup->next_button()->isEnabled(), next);
    }

    QWidget holder;
    HowToPlayPopup* popup;
};

TEST_F(HelpPagesTest, StartsHiddenOnTheFirstPage) {
    EXPECT_FALSE(popup->isVisible());
    ASSERT_GE(popup->page_count(), 3);
    EXPECT_EQ(popup->current_page(), 0);
    expect_buttons(false, true);
}

TEST_F(HelpPagesTest, NextAndPreviousStopAtTheEnds) {
    popup->show_popup();
    const int last = popup->page_count() - 1;
    for (int page = 1; page <= last; ++page) {
        QTest::mouseClick(popup->next_button(), Qt::LeftButton);
        EXPECT_EQ(popup->current_page(), page);
        expect_buttons(true, page != last);
    }
    popup->on_next_pressed();
    EXPECT_EQ(popup->current_page(), last);
    expect_buttons(true, false);

    for (int page = last - 1; page >= 0; --page) {
        QTest::mouseClick(popup->previous_button(), Qt::LeftButton);
        EXPECT_EQ(popup->current_page(), page);
        expect_buttons(page != 0, true);
    }
    popup->on_previous_pressed();
    EXPECT_EQ(popup->current_page(), 0);
    expect_buttons(false, true);
}

TEST_F(HelpPagesTest, ClickingAPageTitleTurnsToItAndAppliesTheRule) {
    popup->show_popup();
    QListWidget* titles = popup->page_titles();
    const int last = popup->page_count() - 1;
    const QRect row = titles->visualItemRect(titles->item(last));
    ASSERT_FALSE(row.isEmpty());

    QTest::mouseClick(titles->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(popup->current_page(), last);
    expect_buttons(true, false);

    QTest::mouseClick(titles->viewport(), Qt::LeftButton, {},
                      titles->visualItemRect(titles->item(1)).center());
    EXPECT_EQ(popup->current_page(), 1);
    expect_buttons(true, true);
}

TEST_F(HelpPagesTest, ClosingKeepsThePageForTheNextShowing) {
    popup->show_popup();
    popup->select_page(2);
    QTest::mouseClick(popup->close_button(), Qt::LeftButton);
    EXPECT_FALSE(popup->isVisible());

    popup->show_popup();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->current_page(), 2);
    expect_buttons(true, true);
}

TEST_F(HelpPagesTest, LiesOverTheWholeHolderAboveWhatItShows) {
    auto* later_sibling = new QWidget(&holder);
    later_sibling->setGeometry(holder.rect());
    later_sibling->show();

    popup->show_popup();
    EXPECT_EQ(popup->geometry(), holder.rect());
    EXPECT_EQ(holder.childAt(5, 5), popup)
        << "a click beside the help lands on the popup, not on the screen beneath";

    holder.resize(1024, 640);
    EXPECT_EQ(popup->geometry(), holder.rect());
}

TEST_F(HelpPagesTest, EveryPageHasATitleTextAndPicturesThatLoad) {
    popup->show_popup();  // the pages are made on the first showing
    const QRegularExpression source(QStringLiteral("src=\"(kv:[^\"]+)\""));
    auto* stack = popup->findChild<QStackedWidget*>(QStringLiteral("HowToPlayPages"));
    ASSERT_NE(stack, nullptr);
    ASSERT_EQ(stack->count(), popup->page_count());
    int pictures = 0;
    for (int i = 0; i < stack->count(); ++i) {
        auto* view = qobject_cast<HelpPageView*>(stack->widget(i));
        ASSERT_NE(view, nullptr);
        SCOPED_TRACE(view->accessibleName().toStdString());
        EXPECT_FALSE(popup->page_titles()->item(i)->text().isEmpty());
        EXPECT_GT(view->toPlainText().size(), 200);
        const QString html = view->toHtml();
        for (auto it = source.globalMatch(html); it.hasNext();) {
            const QUrl url(it.next().captured(1));
            const QVariant image = view->document()->resource(QTextDocument::ImageResource, url);
            EXPECT_FALSE(image.value<QPixmap>().isNull()) << url.toString().toStdString();
            ++pictures;
        }
    }
    EXPECT_GT(pictures, 0);
    for (const QString& key : HelpPageView::picture_keys()) {
        EXPECT_FALSE(kv::picture(HelpPageView::picture_file(key)).isNull()) << key.toStdString();
    }
}

}  // namespace
}  // namespace kv
