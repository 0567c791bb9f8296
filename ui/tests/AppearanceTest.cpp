// The backgrounds, the score grid colours, the custom cards and the card back as the main
// window shows them, from the settings file at start-up and from the options dialog.
#include "ui/tests/SettingsShownFixture.h"

#include "settings/windows/BackSWin.h"
#include "ui/mainwindow/Mainwin.h"
#include "ui/widgets/Appearance.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <cstring>

#include <functional>
#include <span>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

const QColor Yellow(0xFF, 0xFF, 0x00), Grey(0x80, 0x80, 0x80), Teal(0x00, 0x80, 0x80),
    Olive(0x80, 0x80, 0x00);

// A picture made for the test: left half one colour, right half another, so a stretched
// showing can be told from a plain fill.
QString MakePicture(const QString& path, const QColor& left, const QColor& right) {
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(left);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = picture.width() / 2; x < picture.width(); ++x) {
            picture.setPixelColor(x, y, right);
        }
    }
    EXPECT_TRUE(picture.save(path));
    return path;
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The header of a BMP file that claims 10000 x 10000 pixels, with no pixels after it.
QByteArray HugeBitmapHeader() {
    QByteArray header(54, '\0');
    const auto put = [&header](int at, quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            header[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
        }
    };
    header[0] = 'B';
    header[1] = 'M';
    put(2, 54 + 10000u * 10000u * 3u, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, 10000, 4);
    put(22, 10000, 4);
    put(26, 1, 2);
    put(28, 24, 2);
    return header;
}

// A photo-sized picture, 7000 x 7000 pixels, left half one colour and right half another. An
// indexed picture keeps the test's own memory small; the file is a true 7000 x 7000 PNG.
QString MakeLargePicture(const QString& path, const QColor& left, const QColor& right) {
    constexpr int side = 7000;
    QImage picture(side, side, QImage::Format_Indexed8);
    picture.setColorTable({left.rgb(), right.rgb()});
    for (int y = 0; y < side; ++y) {
        uchar* line = picture.scanLine(y);
        std::memset(line, 0, side / 2);
        std::memset(line + side / 2, 1, side / 2);
    }
    EXPECT_TRUE(picture.save(path, "PNG"));
    return path;
}

class AppearanceTest : public SettingsShownTest {
protected:
    // Names each file in turn as the card and program background picture: none of them shows,
    // and the design colours stay.
    static void ExpectEachShowsTheDesignColours(std::span<const QString> files,
                                                TSavedOptions saved) {
        for (const QString& file : files) {
            SCOPED_TRACE(file.toStdString());
            EXPECT_TRUE(LoadBackgroundPicture(file).isNull());
            saved.CardBackFile = saved.ProgBackFile = file.toStdString();
            WriteSettings(saved);
            MainFrm->ApplySettings();
            EXPECT_TRUE(Child<QLabel>(MainFrm, "CardBackImg")->pixmap().isNull());
            EXPECT_EQ(ShownColor(*Child<QLabel>(MainFrm, "CardBackImg"), {5, 5}), Grey);
            EXPECT_EQ(ShownColor(*MainFrm->centralWidget(), {5, 5}), Yellow);
        }
    }

    // The background chooser opens from inside the options dialog, whose answer is still
    // running, so it is answered by a timer of its own; its steps end with its OK.
    static void AnswerChooser(std::function<void(QWidget&)> steps) {
        QTimer::singleShot(0, [steps = std::move(steps)] {
            QWidget* chooser = QApplication::activeModalWidget();
            ASSERT_NE(chooser, nullptr);
            ASSERT_EQ(chooser->objectName(), "BackSelectFrm");
            steps(*chooser);
            QTest::mouseClick(chooser->findChild<QPushButton*>("Button3"), Qt::LeftButton);
        });
    }

    // The grid's cell colour well below the header, and the header's colour.
    static QColor GridCellColor() {
        QTableWidget& grid = *Child<QTableWidget>(MainFrm, "ScoreField");
        return ShownColor(grid, {20, grid.horizontalHeader()->height() + 60});
    }
    static QColor GridHeaderColor() {
        QTableWidget& grid = *Child<QTableWidget>(MainFrm, "ScoreField");
        return ShownColor(grid, {20, grid.horizontalHeader()->height() / 2});
    }
};

} // namespace

TEST_F(AppearanceTest, StandardSettingsShowTheDesignColours) {
    Start(TSavedOptions{});
    EXPECT_EQ(LayerColor(*Child<QLabel>(MainFrm, "AppBackImg")), Yellow);
    EXPECT_EQ(ShownColor(*MainFrm->centralWidget(), {5, 5}), Yellow);
    EXPECT_EQ(ShownColor(*Child<QLabel>(MainFrm, "CardBackImg"), {5, 5}), Grey);
    EXPECT_EQ(ShownColor(*Child<QLabel>(MainFrm, "ScoreBackImg"), {5, 5}), Teal);
    EXPECT_EQ(GridCellColor(), Olive);
    EXPECT_EQ(GridHeaderColor(), Olive);
    EXPECT_TRUE(Child<QLabel>(MainFrm, "CardBackImg")->pixmap().isNull());
}

TEST_F(AppearanceTest, SavedColoursAndPicturesShowAtStartUp) {
    TSavedOptions saved;
    saved.StdProgBack = saved.StdCardBack = saved.StdPlScoreBack = saved.StdScoreBack = false;
    saved.ProgBackKind = 1;
    saved.ProgBackColor = 0x0000FF; // red
    saved.CardBackKind = 2;
    saved.CardBackFile = MakePicture(PathOf("felt.png"), Qt::blue, Qt::green).toStdString();
    saved.PlScoreBackKind = 2;
    saved.PlScoreBackFile = MakePicture(PathOf("wood.bmp"), Qt::magenta, Qt::cyan).toStdString();
    saved.ScoreBackColor1 = 0x00FF00; // green cells
    saved.ScoreBackColor2 = 0xFF0000; // blue header
    Start(saved);

    EXPECT_EQ(ShownColor(*MainFrm->centralWidget(), {5, 5}), QColor(Qt::red));
    // The pictures are stretched over their whole area.
    QLabel& cards = *Child<QLabel>(MainFrm, "CardBackImg");
    EXPECT_EQ(ShownColor(cards, {3, 3}), QColor(Qt::blue));
    EXPECT_EQ(ShownColor(cards, {cards.width() - 3, cards.height() - 3}), QColor(Qt::green));
    QLabel& score = *Child<QLabel>(MainFrm, "ScoreBackImg");
    EXPECT_EQ(ShownColor(score, {3, score.height() - 3}), QColor(Qt::magenta));
    EXPECT_EQ(ShownColor(score, {score.width() - 3, 3}), QColor(Qt::cyan));
    EXPECT_EQ(GridCellColor(), QColor(Qt::green));
    EXPECT_EQ(GridHeaderColor(), QColor(Qt::blue));
}

TEST_F(AppearanceTest, StandardBoxWinsOverAChosenBackground) {
    TSavedOptions saved;
    saved.ProgBackKind = 1;
    saved.ProgBackColor = 0x0000FF;
    saved.CardBackKind = 2;
    saved.CardBackFile = MakePicture(PathOf("felt.png"), Qt::blue, Qt::blue).toStdString();
    saved.ScoreBackColor1 = saved.ScoreBackColor2 = 0x00FF00;
    Start(saved);
    EXPECT_EQ(ShownColor(*MainFrm->centralWidget(), {5, 5}), Yellow);
    EXPECT_EQ(ShownColor(*Child<QLabel>(MainFrm, "CardBackImg"), {5, 5}), Grey);
    EXPECT_EQ(GridCellColor(), Olive);
}

// Whatever is wrong with the picture, the design colour shows, with no box and no crash.
TEST_F(AppearanceTest, UnusablePictureFallsBackToTheDesignColour) {
    WriteBytes(PathOf("notes.png"), "these are notes, not a picture\n");
    WriteBytes(PathOf("noise.bmp"), QByteArray(300, '\x5A'));
    WriteBytes(PathOf("huge.bmp"), HugeBitmapHeader());
    WriteBytes(PathOf("empty.jpg"), QByteArray());
    const QString cases[] = {PathOf("missing.png"), PathOf("notes.png"), PathOf("noise.bmp"),
                             PathOf("huge.bmp"),    PathOf("empty.jpg"), QString(),
                             workDir.path()};
    TSavedOptions saved;
    saved.StdCardBack = saved.StdProgBack = false;
    saved.CardBackKind = saved.ProgBackKind = 2;
    Start(saved);
    ExpectEachShowsTheDesignColours(cases, saved);
}

// A name that leads to something other than a regular file shows the design colour at once:
// a FIFO is never waited on, a device never read, a file past the size limit never read.
TEST_F(AppearanceTest, PicturesThatAreNotRegularFilesAreRefusedWithoutWaiting) {
    const QString fifo = PathOf("pipe.png");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString oversized = PathOf("oversized.png");
    WriteBytes(oversized, QByteArray("\x89PNG\r\n\x1a\n", 8));
    ASSERT_TRUE(QFile::resize(oversized, MaxBackgroundFileBytes + 1)); // sparse, no disk used
    const QString cases[] = {fifo, QStringLiteral("/dev/zero"), QStringLiteral("/dev/null"),
                             oversized};
    TSavedOptions saved;
    saved.StdCardBack = saved.StdProgBack = false;
    saved.CardBackKind = saved.ProgBackKind = 2;
    saved.CardBackFile = saved.ProgBackFile = fifo.toStdString();
    Start(saved);
    ExpectEachShowsTheDesignColours(cases, saved);
}

// A large photo is decoded at the size of each layer that shows it, and applying the settings
// again (as after the options dialog) reuses it until the file changes.
TEST_F(AppearanceTest, LargePictureIsDecodedAtTheShownSizeAndKeptUntilTheFileChanges) {
    const QString photo = MakeLargePicture(PathOf("photo.png"), Qt::blue, Qt::green);
    TSavedOptions saved;
    saved.StdProgBack = saved.StdCardBack = saved.StdPlScoreBack = false;
    saved.ProgBackKind = saved.CardBackKind = saved.PlScoreBackKind = 2;
    saved.ProgBackFile = saved.CardBackFile = saved.PlScoreBackFile = photo.toStdString();
    Start(saved);
    QLabel* const layers[] = {Child<QLabel>(MainFrm, "AppBackImg"),
                              Child<QLabel>(MainFrm, "CardBackImg"),
                              Child<QLabel>(MainFrm, "ScoreBackImg")};
    for (QLabel* layer : layers) {
        SCOPED_TRACE(layer->objectName().toStdString());
        EXPECT_EQ(layer->pixmap().size(), layer->size());
        EXPECT_EQ(ShownColor(*layer, {3, layer->height() - 3}), QColor(Qt::blue));
        EXPECT_EQ(ShownColor(*layer, {layer->width() - 3, 3}), QColor(Qt::green));
    }
    const qint64 decoded = Child<QLabel>(MainFrm, "CardBackImg")->pixmap().cacheKey();
    MainFrm->ApplySettings();
    EXPECT_EQ(Child<QLabel>(MainFrm, "CardBackImg")->pixmap().cacheKey(), decoded);

    // The same name now holds another picture, with a later modification time.
    ASSERT_TRUE(QFile::remove(photo));
    MakePicture(photo, Qt::magenta, Qt::cyan);
    QFile changed(photo);
    ASSERT_TRUE(changed.open(QIODevice::ReadWrite));
    ASSERT_TRUE(changed.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                    QFileDevice::FileModificationTime));
    changed.close();
    MainFrm->ApplySettings();
    QLabel& cards = *Child<QLabel>(MainFrm, "CardBackImg");
    EXPECT_NE(cards.pixmap().cacheKey(), decoded);
    EXPECT_EQ(ShownColor(cards, {3, 3}), QColor(Qt::magenta));
    EXPECT_EQ(ShownColor(cards, {cards.width() - 3, cards.height() - 3}), QColor(Qt::cyan));
}

TEST_F(AppearanceTest, CustomCardsAndTheBackShowInPlay) {
    TSavedOptions saved;
    saved.StdCards = false;
    saved.Cards = {14, 27, 40, 52, 13, 0}; // a Six never chosen stays the standard one
    saved.CardBack = 55;
    saved.CardAnims = false;
    Start(saved);
    StartGame({"Ann", "Bob"});
    EXPECT_EQ(driver.TakeBoxes(), Boxes{Turn("Ann")});
    QLabel* const cards[] = {Child<QLabel>(MainFrm, "Card1"), Child<QLabel>(MainFrm, "Card2"),
                             Child<QLabel>(MainFrm, "Card3"), Child<QLabel>(MainFrm, "Card4"),
                             Child<QLabel>(MainFrm, "Card5")};
    for (QLabel* card : cards) {
        EXPECT_EQ(Shown(*card), Library(55)) << "face down before the first throw";
    }

    deal.Add({1, 2, 4, 5, 6});
    ClickThrow();
    const int expected[] = {14, 27, 52, 13, 6};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(Shown(*cards[k]), Library(expected[k])) << "slot " << k + 1;
    }
}

TEST_F(AppearanceTest, StandardCardsAndAnUnknownBackShowTheStandardPictures) {
    TSavedOptions saved;
    saved.Cards = {14, 27, 40, 52, 13, 26}; // kept, but "Standard Cards" is on
    saved.CardBack = 7;                     // not a back: the starting back shows
    saved.CardAnims = false;
    Start(saved);
    StartGame({"Ann", "Bob"});
    driver.TakeBoxes();
    EXPECT_EQ(Shown(*Child<QLabel>(MainFrm, "Card3")), Library(63));
    deal.Add({6, 5, 4, 2, 1});
    ClickThrow();
    EXPECT_EQ(Shown(*Child<QLabel>(MainFrm, "Card1")), Library(6));
    EXPECT_EQ(Shown(*Child<QLabel>(MainFrm, "Card5")), Library(1));
}

// Colours chosen in the dialog show as soon as it closes. The card background colour is not
// kept in the settings file, so after a restart that background shows its design colour.
TEST_F(AppearanceTest, DialogChoicesShowWhenItClosesAndUnsavedColourAfterRestart) {
    Start(TSavedOptions{});
    BackSelectFrm->ColorDialog1 = [](QWidget*, const QColor&) {
        return std::optional<QColor>(QColor(Qt::darkRed));
    };
    driver.OnOtherDialog([](QWidget& dialog) {
        dialog.findChild<QCheckBox*>("UseStdBackgrounds")->click();
        dialog.findChild<QCheckBox*>("StdCardBack")->click();
        dialog.findChild<QCheckBox*>("StdProgBack")->click();
        AnswerChooser([](QWidget& chooser) {
            QTest::mouseClick(chooser.findChild<QPushButton*>("ColorBtn"), Qt::LeftButton);
        });
        QTest::mouseClick(dialog.findChild<QPushButton*>("CardBackBtn"), Qt::LeftButton);
        AnswerChooser([](QWidget&) {}); // the colour chosen before is still there
        QTest::mouseClick(dialog.findChild<QPushButton*>("ProgBackBtn"), Qt::LeftButton);
        QTest::mouseClick(dialog.findChild<QPushButton*>("OkBtn"), Qt::LeftButton);
        QTest::mouseClick(dialog.findChild<QPushButton*>("CancelBtn"), Qt::LeftButton);
    });
    Child<QAction>(MainFrm, "Environment1")->trigger();
    EXPECT_EQ(ShownColor(*Child<QLabel>(MainFrm, "CardBackImg"), {5, 5}), QColor(Qt::darkRed));
    EXPECT_EQ(ShownColor(*MainFrm->centralWidget(), {5, 5}), QColor(Qt::darkRed));
    EXPECT_EQ(ShownColor(*Child<QLabel>(MainFrm, "ScoreBackImg"), {5, 5}), Teal);

    Restart();
    EXPECT_EQ(ShownColor(*MainFrm->centralWidget(), {5, 5}), QColor(Qt::darkRed));
    EXPECT_EQ(ShownColor(*Child<QLabel>(MainFrm, "CardBackImg"), {5, 5}), Grey);
}

TEST_F(AppearanceTest, CardPictureNumbersFollowTheChoices) {
    TSavedOptions custom;
    custom.StdCards = false;
    custom.Cards = {52, 0, 53, 1, 255, 26};
    const int expected[] = {52, 2, 3, 1, 5, 26}; // 0, backs and numbers past 52 stay standard
    for (int v = 1; v <= 6; ++v) {
        EXPECT_EQ(CardPictureNumber(v, custom), expected[v - 1]) << "value " << v;
        EXPECT_EQ(CardPictureNumber(v, TSavedOptions{}), v);
    }
    for (const auto& [back, shown] : {std::pair{53, 53}, {70, 70}, {52, 63}, {71, 63}, {0, 63}}) {
        TSavedOptions options;
        options.CardBack = back;
        EXPECT_EQ(CardBackPictureNumber(options), shown) << "back " << back;
    }
}

TEST(ContrastRatioTest, MeasuresAsTheAccessibilityGuidelinesDo) {
    struct Pair {
        QColor a, b;
        double ratio;
    };
    const Pair pairs[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::black, 21.0},
        {Grey, Grey, 1.0},
        {Grey, QColor(0x33, 0x66, 0x99), 1.52}, // "Scoring Status :" on a chosen blue
        {QColor(0x00, 0x00, 0x80), Yellow, 14.9},
    };
    for (const Pair& pair : pairs) {
        EXPECT_NEAR(ContrastRatio(pair.a, pair.b), pair.ratio, 0.05)
            << pair.a.name().toStdString() << " on " << pair.b.name().toStdString();
    }
}

namespace {

// What lies right behind a label's letters as the window shows them. The letters, with their
// smoothed edges, are the pixels that change when the text takes another colour; behind them
// lies every other pixel of the box around the letters.
struct BehindText {
    int LetterPixels = 0;
    std::vector<QColor> Colours;
};

BehindText LookBehind(QLabel& label) {
    const QRect area(label.mapTo(MainFrm, QPoint(0, 0)), label.size());
    const QImage shown = MainFrm->grab(area).toImage();
    const QString design = label.styleSheet();
    label.ensurePolished();
    const QColor text = label.palette().color(label.foregroundRole());
    // Each channel as far from the text's as it goes, so every touched pixel changes.
    const auto far = [](int channel) { return channel < 128 ? 255 : 0; };
    const QColor probe(far(text.red()), far(text.green()), far(text.blue()));
    label.setStyleSheet(design + QStringLiteral(" color: %1;").arg(probe.name()));
    const QImage probed = MainFrm->grab(area).toImage();
    label.setStyleSheet(design);

    BehindText behind;
    QRect letters;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != probed.pixel(x, y)) {
                ++behind.LetterPixels;
                letters |= QRect(x, y, 1, 1);
            }
        }
    }
    for (int y = letters.top(); y <= letters.bottom(); ++y) {
        for (int x = letters.left(); x <= letters.right(); ++x) {
            if (shown.pixel(x, y) == probed.pixel(x, y)) {
                behind.Colours.push_back(shown.pixelColor(x, y));
            }
        }
    }
    return behind;
}

struct LabelsCase {
    const char* Name;
    /// Chooses the backgrounds; pictures go into the given folder.
    std::function<void(TSavedOptions&, const QDir&)> Choose;
    bool DesignLook;
};

class LabelsOnBackgroundsTest : public AppearanceTest,
                                public ::testing::WithParamInterface<LabelsCase> {};

// Pictures as a player might choose them: greens behind the cards, a wood brown behind the
// score, and for the program half light, half dark. None holds a label's own colour.
void ChoosePictures(TSavedOptions& saved, const QDir& dir) {
    saved.StdCardBack = saved.StdPlScoreBack = false;
    saved.CardBackKind = saved.PlScoreBackKind = 2;
    saved.CardBackFile =
        MakePicture(dir.filePath("felt.png"), QColor(0x1E, 0x6B, 0x3A), QColor(0x0B, 0x3A, 0x1C))
            .toStdString();
    saved.PlScoreBackFile =
        MakePicture(dir.filePath("wood.png"), QColor(0xC0, 0x8A, 0x50), QColor(0x6B, 0x44, 0x23))
            .toStdString();
}

} // namespace

// Every label stands out from what lies right behind its letters: on the design backgrounds
// exactly as designed, on chosen ones at a contrast of at least 4.5:1.
TEST_P(LabelsOnBackgroundsTest, EveryLabelReads) {
    const LabelsCase& how = GetParam();
    TSavedOptions saved;
    saved.CardAnims = false;
    how.Choose(saved, QDir(workDir.path()));
    Start(saved);
    StartGame({"Ann", "Bob"});
    deal.Add({1, 2, 3, 4, 6});
    ClickThrow(); // the Ace scores, so its "Scored" shows
    EXPECT_EQ(driver.TakeBoxes(), Boxes{Turn("Ann")});

    struct OnLayer {
        QLabel* Label;
        QColor Design;
    };
    const std::vector<OnLayer> labels = {
        {Child<QLabel>(MainFrm, "Label4"), Yellow},
        {Child<QLabel>(MainFrm, "PlayerName"), Yellow},
        {Child<QLabel>(MainFrm, "Label5"), Yellow},
        {Child<QLabel>(MainFrm, "StatusLbl"), Yellow},
        {Child<QLabel>(MainFrm, "Label6"), Yellow},
        {Child<QLabel>(MainFrm, "Card1Held"), Grey},
        {Child<QLabel>(MainFrm, "Label1"), Teal},
        {Child<QLabel>(MainFrm, "Label2"), Teal},
        {Child<QLabel>(MainFrm, "Label3"), Teal},
        {Child<QLabel>(MainFrm, "ScoreLbl"), Teal},
        {Child<QLabel>(MainFrm, "MinusesCount"), Teal},
        {Child<QLabel>(MainFrm, "ScoreToAdd"), Teal},
    };
    for (const OnLayer& on : labels) {
        SCOPED_TRACE(on.Label->objectName().toStdString());
        ASSERT_TRUE(on.Label->isVisible());
        const BehindText behind = LookBehind(*on.Label);
        const QColor text = on.Label->palette().color(on.Label->foregroundRole());
        ASSERT_GE(behind.LetterPixels, 20) << "the letters show";
        ASSERT_FALSE(behind.Colours.empty());
        for (const QColor& colour : behind.Colours) {
            if (how.DesignLook) {
                // The faintest edge of a letter can round to the same pixel in either colour.
                ASSERT_LT(ContrastRatio(colour, on.Design), 1.05) << colour.name().toStdString();
            } else {
                ASSERT_GE(ContrastRatio(text, colour), LegibleContrast)
                    << text.name().toStdString() << " on " << colour.name().toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Backgrounds, LabelsOnBackgroundsTest,
    ::testing::Values(LabelsCase{"Standard", [](TSavedOptions&, const QDir&) {}, true},
                      LabelsCase{"ChosenColourAndPictures",
                                 [](TSavedOptions& saved, const QDir& dir) {
                                     ChoosePictures(saved, dir);
                                     saved.StdProgBack = false;
                                     saved.ProgBackKind = 1;
                                     saved.ProgBackColor =
                                         0x996633; // #336699, red in the lowest byte
                                 },
                                 false},
                      LabelsCase{"ChosenPicturesEverywhere",
                                 [](TSavedOptions& saved, const QDir& dir) {
                                     ChoosePictures(saved, dir);
                                     saved.StdProgBack = false;
                                     saved.ProgBackKind = 2;
                                     saved.ProgBackFile = MakePicture(dir.filePath("sky.png"),
                                                                      QColor(0xE8, 0xE8, 0xF0),
                                                                      QColor(0x20, 0x20, 0x48))
                                                              .toStdString();
                                 },
                                 false}),
    [](const auto& info) { return std::string(info.param.Name); });
