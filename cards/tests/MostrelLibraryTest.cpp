// The library file itself: its C interface and the pictures it carries.
#include "cards/mostrel/MostrelInterface.h"
#include "platform/LibLoader.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Loads the library afresh for each test, since GoogleTest builds a new fixture object every time,
// and calls it through the two function pointers found by name. The pointers are valid only while
// `library` holds the handle.
class MostrelLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        library.reset(LoadSharedLibrary(MOSTREL_LIBRARY_PATH));
        // A fatal failure in SetUp keeps the test body from running, so no test calls through a
        // null pointer.
        ASSERT_NE(library, nullptr);
        version = reinterpret_cast<MostrelVersionFn>(
            SharedLibrarySymbol(library.get(), MOSTREL_VERSION_SYMBOL));
        picture = reinterpret_cast<MostrelPictureFn>(
            SharedLibrarySymbol(library.get(), MOSTREL_PICTURE_SYMBOL));
        ASSERT_NE(version, nullptr);
        ASSERT_NE(picture, nullptr);
    }

    // Gives a null image both when the library refuses the request and when the data does not
    // decode as PNG, so callers check isNull().
    QImage Picture(int number, int scale = 1) const {
        const unsigned char* data = nullptr;
        unsigned long size = 0;
        if (picture(number, scale, &data, &size) == 0) {
            return {};
        }
        return QImage::fromData(data, static_cast<int>(size), "PNG");
    }

    // A void pointer cannot be deleted, so the smart pointer needs this to unload the library
    // instead.
    struct Unloader {
        void operator()(void* handle) const { FreeSharedLibrary(handle); }
    };
    std::unique_ptr<void, Unloader> library;
    MostrelVersionFn version = nullptr;
    MostrelPictureFn picture = nullptr;
};

// Share of the pixels in a box that are clearly red (hearts and diamonds ink).
double RedShare(const QImage& image, const QRect& box) {
    int red = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The red suit ink (200, 16, 46) passes all three limits; the black ink (20, 20, 24)
            // fails on red, and white fails on green and blue.
            red += (c.red() > 150 && c.green() < 90 && c.blue() < 110) ? 1 : 0;
        }
    }
    return double(red) / (box.width() * box.height());
}

} // namespace

TEST_F(MostrelLibraryTest, SpeaksInterfaceVersionOne) {
    EXPECT_EQ(version(), MOSTREL_INTERFACE_VERSION);
    EXPECT_EQ(MOSTREL_INTERFACE_VERSION, 1);
}

TEST_F(MostrelLibraryTest, HoldsEveryPictureAtBothScales) {
    for (int number = 0; number <= MOSTREL_LAST_PICTURE; ++number) {
        for (int scale : {1, 2}) {
            const QImage image = Picture(number, scale);
            ASSERT_FALSE(image.isNull()) << number << "x" << scale;
            EXPECT_EQ(image.size(), QSize(71 * scale, 96 * scale)) << number << "x" << scale;
        }
    }
}

TEST_F(MostrelLibraryTest, RefusesUnknownNumbersAndScalesWithoutTouchingTheOutputs) {
    // Only the address of the marker matters: if the output still points to it, nothing was
    // written there.
    const unsigned char marker = 0;
    // The pairs cover one below and one above the valid numbers 0 to 70, one far outside, and the
    // scales on either side of 1 and 2.
    for (auto [number, scale] : {std::pair{-1, 1}, std::pair{71, 1}, std::pair{1000, 2},
                                 std::pair{1, 0}, std::pair{1, 3}}) {
        const unsigned char* data = &marker;
        unsigned long size = 12345;
        EXPECT_EQ(picture(number, scale, &data, &size), 0) << number << "x" << scale;
        EXPECT_EQ(data, &marker);
        EXPECT_EQ(size, 12345u);
    }
}

TEST_F(MostrelLibraryTest, AllPicturesDifferFromEachOther) {
    std::vector<QImage> images;
    for (int number = 0; number <= MOSTREL_LAST_PICTURE; ++number) {
        images.push_back(Picture(number));
    }
    // Each pair is compared once, 71 * 70 / 2 = 2485 comparisons; a failure names both numbers.
    for (size_t a = 0; a < images.size(); ++a) {
        for (size_t b = a + 1; b < images.size(); ++b) {
            EXPECT_NE(images[a], images[b]) << a << " and " << b;
        }
    }
}

TEST_F(MostrelLibraryTest, CornerIndicesAreRedForHeartsAndDiamondsOnly) {
    const QRect topLeft(1, 2, 12, 24);
    // The half turn of the first box: columns 1 to 12 become 58 to 69, rows 2 to 25 become 70 to
    // 93.
    const QRect bottomRight(71 - 13, 96 - 26, 12, 24);
    for (int suit = 0; suit < 4; ++suit) {
        const bool redSuit = suit == 1 || suit == 2;
        for (int face = 0; face < 13; ++face) {
            const QImage card = Picture(13 * suit + face + 1);
            for (const QRect& corner : {topLeft, bottomRight}) {
                if (redSuit) {
                    EXPECT_GT(RedShare(card, corner), 0.1) << suit << "/" << face;
                } else {
                    // Exactly zero is possible because the box ends at column 12, left of the
                    // court frame at 15, so red in a figure's clothes does not count.
                    EXPECT_EQ(RedShare(card, corner), 0.0) << suit << "/" << face;
                }
            }
        }
    }
}
