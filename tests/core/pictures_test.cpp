#include "core/pictures.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

#include <QDir>
#include <QPixmapCache>

#include "core/picture_store.h"
#include "frontend/app_paths.h"
#include "support/world.h"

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

// The same pixels, whatever format they are held in.
QImage comparable(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(Pictures, APreparedPictureIsTheOneScaledOnDemand) {
    struct Case {
        const char* name;
        QSize size;
        qreal ratio;
        bool decoding;  // asked for while the picture itself is being decoded
    };
    // Sizes no other test asks for, so neither result can come from the other's cache entry.
    const Case cases[] = {{"tesk-mage red.png", QSize(37, 37), 1.0, false},
                          {"enemies/tesk-enemy kobold.png", QSize(41, 29), 2.0, false},
                          {"enemies/tesk-enemy wolf.png", QSize(33, 47), 1.5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        if (c.decoding) {
            preload_pictures({name});
        }
        prepare_scaled_picture(name, c.size, c.ratio);
        prepare_scaled_picture(name, c.size, c.ratio);  // a second request is no second job
        const QPixmap prepared = scaled_picture(name, c.size, c.ratio);
        ASSERT_FALSE(prepared.isNull());
        EXPECT_DOUBLE_EQ(prepared.devicePixelRatio(), c.ratio);

        const QSize pixels = (QSizeF(c.size) * c.ratio).toSize();
        const QPixmap on_demand = QPixmap::fromImage(
            picture(name).toImage().scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        EXPECT_EQ(comparable(prepared), comparable(on_demand));
    }
}

TEST(Pictures, APreparedMissingPictureIsEmptyAndWarnsOnce) {
    CapturedErrors errors;
    prepare_scaled_picture(QStringLiteral("no-such-prepared.png"), QSize(30, 30), 1.0);
    EXPECT_TRUE(scaled_picture(QStringLiteral("no-such-prepared.png"), QSize(30, 30), 1).isNull());
    EXPECT_TRUE(scaled_picture(QStringLiteral("no-such-prepared.png"), QSize(30, 30), 1).isNull());
    const std::string text = errors.text();
    EXPECT_NE(text.find("no-such-prepared.png\n"), std::string::npos) << text;
    EXPECT_EQ(text.find('\n'), text.size() - 1) << "one line only: " << text;
}

TEST(Pictures, APreparedPictureIsReadFromTheCopyKeptByAnEarlierRun) {
    testing::TempFolder folder;
    const QString copies = QString::fromStdString(folder.path().string());
    keep_scaled_copies_in(copies);
    const QString name = QStringLiteral("enemies/tesk-enemy devil.png");
    const QSize size(23, 23);

    // This run prepares the picture and keeps its copy.
    prepare_scaled_picture(name, size, 1.0);
    const QPixmap made = scaled_picture(name, size, 1.0);
    ASSERT_FALSE(made.isNull());
    ASSERT_EQ(QDir(copies).entryList(QDir::Files).size(), 1);

    // A later run finds a copy there; one that is plainly not the devil shows it is read.
    const QImage marked = [] {
        QImage image(23, 23, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::green);
        return image;
    }();
    ASSERT_TRUE(PictureStore(copies).save(images_folder() + QLatin1Char('/') + name, QSize(23, 23),
                                          marked));
    QPixmapCache::clear();
    prepare_scaled_picture(name, size, 1.0);
    EXPECT_EQ(comparable(scaled_picture(name, size, 1.0)), marked);
    keep_scaled_copies_in({});
    QPixmapCache::clear();
}

TEST(Pictures, APictureTheGameDrawsIsDrawnOnceAndReadFromItsCopyAfterThat) {
    testing::TempFolder folder;
    keep_scaled_copies_in(QString::fromStdString(folder.path().string()));
    int drawings = 0;
    const auto draw = [&drawings] {
        ++drawings;
        QImage image(16, 9, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::darkCyan);
        return image;
    };
    const QString recipe = QStringLiteral("backdrop 16x9@1 glow 0.5,0.4");

    const QImage first = kept_drawing_job(recipe, QSize(16, 9), draw)();
    const QImage later = kept_drawing_job(recipe, QSize(16, 9), draw)();
    EXPECT_EQ(drawings, 1);
    EXPECT_EQ(later, first);
    kept_drawing_job(QStringLiteral("another backdrop"), QSize(16, 9), draw)();
    EXPECT_EQ(drawings, 2);

    // Where nothing is kept, it is drawn each time.
    keep_scaled_copies_in({});
    EXPECT_EQ(kept_drawing_job(recipe, QSize(16, 9), draw)(), first);
    EXPECT_EQ(drawings, 3);
}

}  // namespace
}  // namespace kv
