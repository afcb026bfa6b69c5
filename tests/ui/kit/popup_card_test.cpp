// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The popup card every dialog and popup is made of, and the scaler that sizes type and
// spacing with the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "ui/kit/input_layers.h"
#include "ui/kit/popup_card.h"
#include "ui/kit/scaler.h"

namespace kv {
namespace {

struct Size {
    int width;
    int height;
    double points;  // what 10 points at 1280x720 become
};

class ScalerSizes : public ::testing::TestWithParam<Size> {};

TEST_P(ScalerSizes, EveryRegisteredControlFollowsTheWindow) {
    QWidget window;
    window.resize(1280, 720);
    auto* label = new QLabel(QStringLiteral("Gold"), &window);
    auto* column = new QVBoxLayout;
    Scaler scaler(&window);
    scaler.font(label, 10, true);
    scaler.min_height(label, 40);
    scaler.spacing(column, 8);
    int steps = 0;
    scaler.then([&steps] { ++steps; });
    window.resize(GetParam().width, GetParam().height);
    QApplication::sendPostedEvents();
    window.show();
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), GetParam().points);
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(label->minimumHeight(), static_cast<int>(std::lround(40 * GetParam().points / 10)));
    EXPECT_EQ(column->spacing(), static_cast<int>(std::lround(8 * GetParam().points / 10)));
    EXPECT_GE(steps, 2) << "the layout step runs after each change of size";
    delete column;
}

INSTANTIATE_TEST_SUITE_P(Windows, ScalerSizes,
                         ::testing::Values(Size{1280, 720, 10}, Size{2560, 1440, 20},
                                           Size{2560, 720, 10}, Size{800, 500, 7.5}),
                         [](const ::testing::TestParamInfo<Size>& size) {
                             return std::to_string(size.param.width) + "x" +
                                    std::to_string(size.param.height);
                         });

TEST(Scaler, AControlThatIsGoneIsLeftOut) {
    QWidget window;
    window.resize(1280, 720);
    auto* label = new QLabel(&window);
    Scaler scaler(&window);
    scaler.font(label, 10);
    delete label;
    window.resize(2560, 1440);  // nothing to set, and nothing touched
    window.show();
    EXPECT_DOUBLE_EQ(scaler.scale(), 2.0);
}

class PopupCardTest : public ::testing::Test {
  protected:
    PopupCardTest() {
        holder.resize(1280, 720);
        opener = new QPushButton(QStringLiteral("Ask"), &holder);
        popup = new PopupCard(&holder, QStringLiteral("Question"));
        popup->set_title(QStringLiteral("Leave?"));
        popup->set_text(QStringLiteral("Your story is not saved."));
        no = popup->add_button(QStringLiteral("Cancel"), QStringLiteral("Cancel"), "quiet");
        yes = popup->add_button(QStringLiteral("Leave"), QStringLiteral("Leave"), "primary");
        popup->set_keys(no, yes);
        QObject::connect(no, &QPushButton::clicked, [this] {
            ++cancelled;
            popup->hide();
        });
        QObject::connect(yes, &QPushButton::clicked, [this] {
            ++accepted;
            popup->hide();
        });
        holder.show();
        holder.activateWindow();
        active = QTest::qWaitForWindowActive(&holder);
        opener->setFocus();
    }

    QWidget holder;
    QPushButton* opener = nullptr;
    PopupCard* popup = nullptr;
    QPushButton* no = nullptr;
    QPushButton* yes = nullptr;
    int cancelled = 0;
    int accepted = 0;
    bool active = false;
};

TEST_F(PopupCardTest, ItCoversItsHolderWithTheCardInTheMiddleAtEverySize) {
    popup->open();
    for (QSize size : {QSize(1280, 720), QSize(1024, 640), QSize(3840, 2160)}) {
        holder.resize(size);
        EXPECT_EQ(popup->geometry(), holder.rect());
        const QRect card = popup->card()->geometry();
        EXPECT_TRUE(holder.rect().contains(card)) << size.width();
        EXPECT_NEAR(card.center().x(), holder.width() / 2, 1);
        EXPECT_NEAR(card.center().y(), holder.height() / 2, 1);
    }
    EXPECT_TRUE(popup->title()->isVisible());
    EXPECT_EQ(popup->text()->textFormat(), Qt::PlainText);
}

TEST_F(PopupCardTest, EscapeCancelsReturnAcceptsAndTheFocusComesBack) {
    ASSERT_TRUE(active);
    popup->open();
    ASSERT_EQ(layers::top_modal(&holder), popup);
    EXPECT_TRUE(popup->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), opener);
    popup->open();
    yes->setFocus();
    no->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(cancelled, 2) << "Return presses the answer in focus";
    popup->open();
    QApplication::focusWidget()->clearFocus();
    QTest::keyClick(&holder, Qt::Key_Return);
    EXPECT_EQ(accepted, 1) << "and the default one when none has the focus";
}

}  // namespace
}  // namespace kv
