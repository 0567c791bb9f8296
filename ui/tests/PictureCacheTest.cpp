// The cache of decoded background pictures: what it decodes, what it hands out again and when
// it decodes afresh.
#include "ui/widgets/PictureCache.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class PictureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        Write(file, "first");
    }

    // Stands in for the real decoder: a picture of the asked size, counting each call.
    TPictureCache::TDecoder CountingDecoder() {
        return [this](const QString&, QSize shown) {
            ++decodes;
            QImage picture(shown.isEmpty() ? QSize(7, 5) : shown, QImage::Format_RGB32);
            picture.fill(Qt::darkGreen);
            return picture;
        };
    }

    static void Write(const QString& path, const QByteArray& bytes) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("photo.jpg"));
    int decodes = 0;
};

} // namespace

TEST_F(PictureCacheTest, SameFileAndSizeGiveTheSamePictureWithOneDecode) {
    TPictureCache cache(CountingDecoder());
    const QPixmap first = cache.Picture(file, {491, 147});
    const QPixmap again = cache.Picture(file, {491, 147});
    EXPECT_EQ(decodes, 1);
    EXPECT_EQ(first.size(), QSize(491, 147));
    EXPECT_EQ(again.cacheKey(), first.cacheKey());
}

// The larger area's picture serves a smaller one; a larger area needs a decode of its own.
TEST_F(PictureCacheTest, SmallerAreasAreScaledFromALargerDecode) {
    TPictureCache cache(CountingDecoder());
    struct Step {
        QSize shown;
        int decodesAfter;
    };
    const Step steps[] = {
        {{862, 463}, 1}, {{491, 147}, 1}, {{483, 139}, 1}, {{900, 100}, 2}, {{862, 463}, 2}};
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.shown.width() << "x" << step.shown.height());
        EXPECT_EQ(cache.Picture(file, step.shown).size(), step.shown);
        EXPECT_EQ(decodes, step.decodesAfter);
    }
}

TEST_F(PictureCacheTest, AChangedFileIsDecodedAfresh) {
    TPictureCache cache(CountingDecoder());
    const qint64 before = cache.Picture(file, {100, 50}).cacheKey();
    // Same length, later modification time: only the time tells the change.
    Write(file, "other");
    QFile touched(file);
    ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
    ASSERT_TRUE(touched.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                    QFileDevice::FileModificationTime));
    touched.close();
    EXPECT_NE(cache.Picture(file, {100, 50}).cacheKey(), before);
    EXPECT_EQ(decodes, 2);
}

TEST_F(PictureCacheTest, NamesOfNoRegularFileAreNeverDecoded) {
    TPictureCache cache(CountingDecoder());
    const QString fifo = dir.filePath(QStringLiteral("pipe.jpg"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& name : {dir.filePath(QStringLiteral("missing.jpg")), fifo, dir.path(),
                                QStringLiteral("/dev/zero")}) {
        EXPECT_TRUE(cache.Picture(name, {100, 50}).isNull()) << name.toStdString();
    }
    EXPECT_EQ(decodes, 0);
}
