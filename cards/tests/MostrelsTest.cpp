// The access unit: numbering, opening (and refusing) libraries, fetching pictures and the
// error box for a missing picture.
#include "cards/testing/CardLibraryFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <climits>
#include <set>

namespace {

// First part of the box text; the tests append a carriage return and the requested number.
const std::string notFoundText = "The specified resource name cannot be found in the image file";

// Runs a piece of code with another current folder and always goes back.
template <typename Body> void InFolder(const QString& folder, Body body) {
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder));
    // A fatal assertion inside the body returns from the body only, so the old folder is still
    // restored afterwards.
    body();
    QDir::setCurrent(previous);
}

} // namespace

TEST(CardNumbering, SuitAndFaceGiveTheLibraryNumber) {
    struct Case {
        int suit, face, number;
    };
    // The number is 13 * suit + face + 1: the Five of Hearts, suit 2 and face 4, gives 26 + 4 + 1
    // = 31. The cases include both ends of the range and the step from one suit to the next.
    for (const Case& c : {Case{0, 0, 1}, Case{0, 12, 13}, Case{1, 0, 14}, Case{2, 4, 31},
                          Case{3, 0, 40}, Case{3, 12, 52}}) {
        EXPECT_EQ(CardNumber(c.suit, c.face), c.number)
            << SuitNames[c.suit] << " " << FaceNames[c.face];
    }
}

TEST(CardNumbering, EveryCardHasItsOwnNumberFromOneToFiftyTwo) {
    std::set<int> numbers;
    for (int suit = 0; suit < 4; ++suit) {
        for (int face = 0; face < 13; ++face) {
            numbers.insert(CardNumber(suit, face));
        }
    }
    // 52 different whole numbers with lowest 1 and highest 52 leave no gap, so these three checks
    // prove the full range.
    ASSERT_EQ(numbers.size(), 52u);
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 52);
}

TEST(CardNumbering, NameTablesHoldTheWordsInIndexOrder) {
    EXPECT_STREQ(FaceNames[0], "Ace");
    EXPECT_STREQ(FaceNames[4], "Five");
    EXPECT_STREQ(FaceNames[9], "Ten");
    EXPECT_STREQ(FaceNames[12], "King");
    // Comparing the whole table also fixes the number of suits, which single lookups would not.
    const std::vector<std::string> suits(SuitNames.begin(), SuitNames.end());
    EXPECT_EQ(suits, (std::vector<std::string>{"Clubs", "Diamonds", "Hearts", "Spades"}));
}

TEST_F(CardLibTest, WithoutALibraryEveryPictureIsEmptyAndNothingIsShown) {
    EXPECT_FALSE(OpenCardLib("NoSuchMostrel.dll"));
    EXPECT_EQ(CardLibHandle, nullptr);
    // The list mixes valid numbers with ones that bring up an error box while a library is open.
    // Here even those must stay silent.
    for (int number : {0, 1, 6, 52, 63, 70, -1, 65536, INT_MIN}) {
        EXPECT_TRUE(LoadCardBitmap(number).isNull()) << number;
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(CardLibTest, EveryPictureOfTheLibraryLaysOutAsACard) {
    ASSERT_TRUE(OpenCardLib(MOSTREL_LIBRARY_PATH));
    EXPECT_NE(CardLibHandle, nullptr);
    for (int number = 0; number <= 70; ++number) {
        const QPixmap picture = LoadCardBitmap(number);
        ASSERT_FALSE(picture.isNull()) << number;
        // The device independent size is 71 x 96 whichever scale was loaded, so the test also
        // holds on a double-size display.
        EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(71, 96)) << number;
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(CardLibTest, AMissingPictureShowsOneBoxPerRequest) {
    ASSERT_TRUE(OpenCardLib(GAPPED_LIBRARY_PATH));
    // The gapped library lacks the first number, the last one and one in between.
    for (int number : {0, 7, 70}) {
        // Emptied each round so that the count and boxes[0] belong to this request alone.
        boxes.clear();
        EXPECT_TRUE(LoadCardBitmap(number).isNull());
        ASSERT_EQ(boxes.size(), 1u) << number;
        EXPECT_EQ(boxes[0].caption, "Mostrel RunTime");
        EXPECT_EQ(boxes[0].icon, SysBoxIcon::Error);
        EXPECT_EQ(boxes[0].text, notFoundText + "\rResource Index: " + std::to_string(number));
    }
    // No failure is remembered: asking again shows the box again.
    boxes.clear();
    EXPECT_TRUE(LoadCardBitmap(7).isNull());
    EXPECT_TRUE(LoadCardBitmap(7).isNull());
    EXPECT_EQ(boxes.size(), 2u);
    // A picture that is present adds no box, so the count stays at two.
    EXPECT_FALSE(LoadCardBitmap(8).isNull());
    EXPECT_EQ(boxes.size(), 2u);
}

TEST_F(CardLibTest, APictureIsDecodedOnceWhileItsLibraryStaysOpen) {
    ASSERT_TRUE(OpenCardLib(MOSTREL_LIBRARY_PATH));
    const QPixmap first = LoadCardBitmap(1);
    ASSERT_FALSE(first.isNull());
    // Copies of a QPixmap share their cache key, while a newly decoded one gets its own. Equal
    // keys therefore show that the second request did not decode again.
    EXPECT_EQ(LoadCardBitmap(1).cacheKey(), first.cacheKey()) << "the same picture, shared";
    EXPECT_NE(LoadCardBitmap(2).cacheKey(), first.cacheKey());
    // Another library, or the same one opened again, gives its own pictures.
    ASSERT_TRUE(OpenCardLib(GAPPED_LIBRARY_PATH));
    const QPixmap gapped = LoadCardBitmap(1);
    ASSERT_FALSE(gapped.isNull());
    EXPECT_NE(gapped.cacheKey(), first.cacheKey());
    ASSERT_TRUE(OpenCardLib(MOSTREL_LIBRARY_PATH));
    // Reopening the library must drop the earlier pictures: the key differs although the next line
    // finds the same pixels. `first` can still be read then, as the pixmap holds its own data.
    EXPECT_NE(LoadCardBitmap(1).cacheKey(), first.cacheKey());
    EXPECT_EQ(LoadCardBitmap(1).toImage(), first.toImage());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(CardLibTest, NumbersOutsideTheIdentifierRangeAreRefusedWithTheBox) {
    ASSERT_TRUE(OpenCardLib(MOSTREL_LIBRARY_PATH));
    // Identifiers run from 0 to 65535, so -1 and 65536 are the nearest values outside; the two int
    // limits catch arithmetic that overflows.
    for (int number : {-1, 65536, INT_MIN, INT_MAX}) {
        boxes.clear();
        EXPECT_TRUE(LoadCardBitmap(number).isNull()) << number;
        ASSERT_EQ(boxes.size(), 1u) << number;
        EXPECT_EQ(boxes[0].text,
                  "The parameter is incorrect\rResource Index: " + std::to_string(number));
    }
    boxes.clear();
    // 65535 is the highest valid identifier. It passes the range check and fails only in the
    // lookup, hence the other message.
    EXPECT_TRUE(LoadCardBitmap(65535).isNull());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, notFoundText + "\rResource Index: 65535");
}

TEST_F(CardLibTest, LibrariesWithoutOurInterfaceAreNotLoadable) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString textFile = folder.filePath(QStringLiteral("NotALibrary.dll"));
    QFile file(textFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("this is not a shared library\n");
    // Closing writes the buffered text to disk before the loader reads the file.
    file.close();
    for (const std::string& path :
         {std::string(WRONG_VERSION_LIBRARY_PATH), std::string(NO_INTERFACE_LIBRARY_PATH),
          textFile.toStdString()}) {
        // A good library is opened again in each round, so that the null handle afterwards proves
        // that a failed open also closes the one before it.
        ASSERT_TRUE(OpenCardLib(MOSTREL_LIBRARY_PATH));
        EXPECT_FALSE(OpenCardLib(path)) << path;
        EXPECT_EQ(CardLibHandle, nullptr) << path;
        EXPECT_TRUE(LoadCardBitmap(1).isNull());
    }
    // A library that fails to load is reported through the return value alone, without a box.
    EXPECT_TRUE(boxes.empty());
}

TEST_F(CardLibTest, ABareNameIsFoundBesideTheProgram) {
    // The fixture is built into the test program's own folder.
    EXPECT_TRUE(OpenCardLib("GappedMostrel.dll"));
    // Fetching a picture shows that the library found by its bare name also works. Number 1 is not
    // among the gaps.
    EXPECT_FALSE(LoadCardBitmap(1).isNull());
}

TEST_F(CardLibTest, ABareNameIsNeverTakenFromTheCurrentFolder) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The copy is a loadable library under a name used only here, so a refusal can come only from
    // where it lies, not from its contents.
    ASSERT_TRUE(QFile::copy(QStringLiteral(GAPPED_LIBRARY_PATH),
                            folder.filePath(QStringLiteral("PlantedMostrel.dll"))));
    // The temporary folder is current only while these checks run, which makes the bare name and
    // the "./" form point at the same file.
    InFolder(folder.path(), [] {
        EXPECT_FALSE(OpenCardLib("PlantedMostrel.dll"));
        EXPECT_EQ(CardLibHandle, nullptr);
        // Naming the folder explicitly is the caller's own choice and does load it.
        EXPECT_TRUE(OpenCardLib("./PlantedMostrel.dll"));
    });
    // Not even the real library, when the program merely runs in its folder.
    InFolder(QFileInfo(QStringLiteral(MOSTREL_LIBRARY_PATH)).absolutePath(),
             [] { EXPECT_FALSE(OpenCardLib("Mostrel.dll")); });
}
