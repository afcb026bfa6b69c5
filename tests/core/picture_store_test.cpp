#include "core/picture_store.h"

#include <gtest/gtest.h>

#include <vector>

#include <QDateTime>
#include <QDir>
#include <QFile>

#include "support/world.h"

namespace kv {
namespace {

QString folder_of(const testing::TempFolder& temp) {
    return QString::fromStdString(temp.path().string());
}

// A picture of one colour, as the store keeps it.
QImage filled(QSize size, QColor colour) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

// A small source file to keep copies of; its content only gives it a size and a time.
class PictureStoreTest : public ::testing::Test {
  protected:
    PictureStoreTest() {
        source = folder_of(sources) + QStringLiteral("/wolf.png");
        write_source("first version");
        write_file(program, "first build");
    }

    void write_source(const QByteArray& content) { write_file(source, content); }

    static void write_file(const QString& path, const QByteArray& content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // The one copy file in the store's folder.
    QString only_copy() const {
        const QStringList files = QDir(store.folder()).entryList(QDir::Files);
        EXPECT_EQ(files.size(), 1);
        return files.isEmpty() ? QString() : store.folder() + QLatin1Char('/') + files.first();
    }

    testing::TempFolder sources;
    testing::TempFolder copies;
    // Stands in for the program's own file, which drawn pictures depend on.
    QString program = folder_of(sources) + QStringLiteral("/kestrelvaine");
    PictureStore store{folder_of(copies) + QStringLiteral("/pictures"), program};
    QString source;
};

TEST_F(PictureStoreTest, KeepsACopyPerSizeAndGivesItBack) {
    const QImage wide = filled(QSize(40, 30), Qt::red);
    const QImage small = filled(QSize(8, 8), Qt::blue);
    ASSERT_TRUE(store.save(source, QSize(40, 40), wide));
    ASSERT_TRUE(store.save(source, QSize(8, 8), small));

    EXPECT_EQ(store.load(source, QSize(40, 40)), wide);
    EXPECT_EQ(store.load(source, QSize(8, 8)), small);
    EXPECT_TRUE(store.load(source, QSize(20, 20)).isNull()) << "no copy of that size";
    EXPECT_TRUE(store.load(source + QStringLiteral(".other"), QSize(8, 8)).isNull());
}

TEST_F(PictureStoreTest, ACopyInUseStaysAsItWasWhenItIsReplaced) {
    ASSERT_TRUE(store.save(source, QSize(8, 8), filled(QSize(8, 8), Qt::red)));
    const QImage in_use = store.load(source, QSize(8, 8));
    ASSERT_EQ(in_use, filled(QSize(8, 8), Qt::red));

    ASSERT_TRUE(store.save(source, QSize(8, 8), filled(QSize(8, 8), Qt::blue)));
    EXPECT_EQ(in_use, filled(QSize(8, 8), Qt::red));
    EXPECT_EQ(store.load(source, QSize(8, 8)), filled(QSize(8, 8), Qt::blue));
}

TEST_F(PictureStoreTest, CopiesInUseHoldNoFileOpen) {
    ASSERT_TRUE(store.save(source, QSize(8, 8), filled(QSize(8, 8), Qt::red)));
    const auto open_files = [] { return QDir(QStringLiteral("/proc/self/fd")).count(); };
    const auto before = open_files();
    std::vector<QImage> in_use;
    for (int i = 0; i < 40; ++i) {
        in_use.push_back(store.load(source, QSize(8, 8)));
        ASSERT_FALSE(in_use.back().isNull());
    }
    EXPECT_EQ(open_files(), before);
    EXPECT_EQ(in_use.back(), filled(QSize(8, 8), Qt::red));
}

TEST_F(PictureStoreTest, KeepsADrawnPictureByItsRecipeForTheProgramThatDrewIt) {
    const QString recipe = QStringLiteral("backdrop 16x9@1 glow 0.5,0.4");
    const QImage backdrop = filled(QSize(16, 9), Qt::darkCyan);
    ASSERT_TRUE(store.save_drawn(recipe, QSize(16, 9), backdrop));

    EXPECT_EQ(store.load_drawn(recipe, QSize(16, 9)), backdrop);
    EXPECT_TRUE(store.load_drawn(recipe + QStringLiteral(" "), QSize(16, 9)).isNull());
    EXPECT_TRUE(store.load_drawn(recipe, QSize(16, 10)).isNull());
    EXPECT_TRUE(store.load(recipe, QSize(16, 9)).isNull()) << "not a picture file's copy";

    // A new build of the program draws it afresh.
    write_file(program, "second, longer build");
    EXPECT_TRUE(store.load_drawn(recipe, QSize(16, 9)).isNull());

    const PictureStore without_program(store.folder());
    EXPECT_FALSE(without_program.save_drawn(recipe, QSize(16, 9), backdrop));
    EXPECT_TRUE(without_program.load_drawn(recipe, QSize(16, 9)).isNull());
}

TEST_F(PictureStoreTest, ACopyOfAChangedPictureIsNotUsed) {
    ASSERT_TRUE(store.save(source, QSize(8, 8), filled(QSize(8, 8), Qt::red)));
    ASSERT_FALSE(store.load(source, QSize(8, 8)).isNull());

    // Same size, another time: redrawn since.
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                 QFileDevice::FileModificationTime));
    file.close();
    EXPECT_TRUE(store.load(source, QSize(8, 8)).isNull());

    ASSERT_TRUE(store.save(source, QSize(8, 8), filled(QSize(8, 8), Qt::red)));
    write_source("a longer second version");
    EXPECT_TRUE(store.load(source, QSize(8, 8)).isNull());

    QFile::remove(source);
    EXPECT_TRUE(store.load(source, QSize(8, 8)).isNull());
    EXPECT_FALSE(store.save(source, QSize(8, 8), filled(QSize(8, 8), Qt::red)));
}

TEST_F(PictureStoreTest, ADamagedCopyIsTreatedAsAbsent) {
    struct Case {
        const char* what;
        std::function<QByteArray(QByteArray)> damage;
    };
    const Case cases[] = {
        {"empty", [](QByteArray) { return QByteArray(); }},
        {"cut short", [](QByteArray bytes) { return bytes.left(bytes.size() / 2); }},
        {"header only", [](QByteArray bytes) { return bytes.left(40); }},
        {"longer", [](QByteArray bytes) { return bytes + QByteArray(16, '\0'); }},
        {"another kind of file", [](QByteArray bytes) { return bytes.replace(0, 4, "PNG!"); }},
        {"another version", [](QByteArray bytes) { return bytes.replace(4, 1, "\x07"); }},
        {"a huge size claimed",
         [](QByteArray bytes) { return bytes.replace(24, 8, QByteArray(8, '\xff')); }},
        {"another picture's name", [](QByteArray bytes) { return bytes.replace(41, 1, "#"); }},
        {"noise", [](QByteArray bytes) { return QByteArray(bytes.size(), '\x5a'); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(store.save(source, QSize(8, 8), filled(QSize(8, 8), Qt::red)));
        const QString path = only_copy();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray damaged = c.damage(file.readAll());
        file.close();
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damaged);
        file.close();

        EXPECT_TRUE(store.load(source, QSize(8, 8)).isNull());
        QFile::remove(path);
    }
}

TEST_F(PictureStoreTest, WithoutAUsableFolderNothingIsKept) {
    const PictureStore nowhere;
    EXPECT_FALSE(nowhere.save(source, QSize(8, 8), filled(QSize(8, 8), Qt::red)));
    EXPECT_TRUE(nowhere.load(source, QSize(8, 8)).isNull());

    // A file where the folder should be.
    const PictureStore blocked(source + QStringLiteral("/pictures"));
    EXPECT_FALSE(blocked.save(source, QSize(8, 8), filled(QSize(8, 8), Qt::red)));
    EXPECT_TRUE(blocked.load(source, QSize(8, 8)).isNull());

    // A copy larger than the size it is kept for is refused.
    EXPECT_FALSE(store.save(source, QSize(8, 8), filled(QSize(9, 8), Qt::red)));
}

TEST_F(PictureStoreTest, KeepsNoMoreThanItsLimitOfEachKind) {
    for (int i = 1; i <= PictureStore::kMostCopies + 5; ++i) {
        ASSERT_TRUE(store.save(source, QSize(i, 1), filled(QSize(i, 1), Qt::red)));
    }
    for (int i = 1; i <= PictureStore::kMostDrawnCopies + 3; ++i) {
        ASSERT_TRUE(store.save_drawn(QStringLiteral("backdrop"), QSize(i, 1),
                                     filled(QSize(i, 1), Qt::red)));
    }
    const QDir folder(store.folder());
    EXPECT_EQ(folder.entryList({QStringLiteral("*.kvpx")}, QDir::Files).size(),
              PictureStore::kMostCopies);
    EXPECT_EQ(folder.entryList({QStringLiteral("*.kvdx")}, QDir::Files).size(),
              PictureStore::kMostDrawnCopies);
    // The newest are the ones kept.
    EXPECT_FALSE(
        store.load_drawn(QStringLiteral("backdrop"), QSize(PictureStore::kMostDrawnCopies + 3, 1))
            .isNull());
}

}  // namespace
}  // namespace kv
