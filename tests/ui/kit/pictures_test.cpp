// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/pictures.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

namespace kv {
namespace {

// Captures what is written to standard error while it lives.
class CapturedErrors {
  public:
    CapturedErrors() : old_(std::cerr.rdbuf(text_.rdbuf())) {}
    ~CapturedErrors() { std::cerr.rdbuf(old_); }
    std::string text() const { return text_.str(); }

  private:
    std::ostringstream text_;
    std::streambuf* old_;
};

TEST(Pictures, LoadsAPictureOnceAndKeepsIt) {
    const QPixmap& first = picture(QStringLiteral("Red-Symbol.png"));
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(&picture(QStringLiteral("Red-Symbol.png")), &first);
}

TEST(Pictures, MissingPictureIsEmptyAndWarnsOnce) {
    CapturedErrors errors;
    EXPECT_TRUE(picture(QStringLiteral("no-such-picture.png")).isNull());
    EXPECT_TRUE(picture(QStringLiteral("no-such-picture.png")).isNull());
    EXPECT_TRUE(scaled_picture(QStringLiteral("no-such-picture.png"), QSize(20, 20), 1).isNull());
    const std::string text = errors.text();
    EXPECT_EQ(text.rfind("Missing picture: ", 0), 0u) << text;
    EXPECT_NE(text.find("no-such-picture.png\n"), std::string::npos) << text;
    EXPECT_EQ(text.find('\n'), text.size() - 1) << "one line only: " << text;
}

TEST(Pictures, ScaledPictureIsSharpOnHighDensityScreens) {
    struct Case {
        QSize size;
        qreal ratio;
        QSize pixels;
    };
    // The symbols are square: a wide box keeps the aspect ratio.
    const Case cases[] = {{QSize(20, 20), 1.0, QSize(20, 20)},
                          {QSize(20, 20), 2.0, QSize(40, 40)},
                          {QSize(30, 20), 1.5, QSize(30, 30)}};
    for (const Case& c : cases) {
        const QPixmap pixmap = scaled_picture(QStringLiteral("Blue-Symbol.png"), c.size, c.ratio);
        EXPECT_EQ(pixmap.size(), c.pixels);
        EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), c.ratio);
    }
    EXPECT_TRUE(scaled_picture(QStringLiteral("Blue-Symbol.png"), QSize(0, 10), 1).isNull());
}

TEST(Pictures, AScaledCopyIsMadeOnceForEachDeviceSize) {
    // Repaints of the same view find the copy they had; another size or density is its own.
    const QString name = QStringLiteral("tesk-mage yellow.png");
    const QPixmap first = scaled_picture(name, QSize(52, 52), 1.0);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(scaled_picture(name, QSize(52, 52), 1.0).cacheKey(), first.cacheKey());
    EXPECT_NE(scaled_picture(name, QSize(53, 53), 1.0).cacheKey(), first.cacheKey());
    EXPECT_NE(scaled_picture(name, QSize(52, 52), 2.0).cacheKey(), first.cacheKey());
}

struct StoredSizeCase {
    const char* name;
    QSize pixels;
    const char* stored;
};

class PicturesStoredSize : public testing::TestWithParam<StoredSizeCase> {};

// A picture is drawn from the smallest stored size that covers it, never scaled up.
TEST_P(PicturesStoredSize, TakesTheSmallestThatCovers) {
    const StoredSizeCase& c = GetParam();
    EXPECT_EQ(stored_picture(QString::fromLatin1(c.name), c.pixels), QString::fromLatin1(c.stored));
}

INSTANTIATE_TEST_SUITE_P(
    Portraits, PicturesStoredSize,
    testing::Values(StoredSizeCase{"tesk-mage red.png", QSize(48, 48), "tesk-mage red@64.png"},
                    StoredSizeCase{"tesk-mage red.png", QSize(64, 64), "tesk-mage red@64.png"},
                    StoredSizeCase{"tesk-mage red.png", QSize(65, 40), "tesk-mage red@128.png"},
                    StoredSizeCase{"enemies/tesk-enemy wolf.png", QSize(115, 115),
                                   "enemies/tesk-enemy wolf@128.png"},
                    StoredSizeCase{"enemies/tesk-enemy wolf.png", QSize(230, 230),
                                   "enemies/tesk-enemy wolf.png"},
                    StoredSizeCase{"enemies/tesk-enemy wolf.png", QSize(600, 600),
                                   "enemies/tesk-enemy wolf.png"},
                    // Stored at one size only.
                    StoredSizeCase{"Blue-Symbol.png", QSize(14, 14), "Blue-Symbol.png"},
                    StoredSizeCase{"no-such-picture.png", QSize(14, 14), "no-such-picture.png"}));

TEST(Pictures, AStoredSizeIsDrawnUnscaledWhereItFits) {
    const QPixmap pixmap = scaled_picture(QStringLiteral("tesk-mage blue.png"), QSize(64, 64), 1.0);
    EXPECT_EQ(pixmap.toImage(), picture(QStringLiteral("tesk-mage blue@64.png")).toImage());
}

}  // namespace
}  // namespace kv
