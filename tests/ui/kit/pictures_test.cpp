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

}  // namespace
}  // namespace kv
