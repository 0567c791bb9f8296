// The review of a two-player game through the real windows: the Statistics window's Review button
// opens it after the win, the chart of both players' chances is read back from its own series (the
// turn starts as jorvalen-solve --query gives them), and a costly choice picked in the list is
// marked on the chart where it was made.
#include "tests/support/ModalDriver.h"
#include "ui/tests/MainWindowFixture.h"

#include "ui/app/AppForms.h"
#include "ui/dialogs/StatsWin.h"
#include "ui/mainwindow/Mainwin.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QKeySequence>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

using Points = std::vector<QPointF>;

class ReviewWindowTest : public MainWindowTest {
protected:
    static TStatsFrm* StatsWindow() { return qobject_cast<TStatsFrm*>(TopLevelWindow("StatsFrm")); }

    static Points PointsOf(TStatsFrm& window, const QString& name) {
        QChart& chart = *Child<QChartView>(&window, "ReviewChartView")->chart();
        for (QAbstractSeries* series : chart.series()) {
            auto* line = qobject_cast<QLineSeries*>(series);
            if (line != nullptr && line->name() == name) {
                const QList<QPointF> points = line->points();
                return Points(points.begin(), points.end());
            }
        }
        return {};
    }

    static QStringList SeriesNames(TStatsFrm& window) {
        QStringList names;
        QChart& chart = *Child<QChartView>(&window, "ReviewChartView")->chart();
        for (QAbstractSeries* series : chart.series()) {
            names << series->name();
        }
        return names;
    }

    // Ann banks 300 from five Aces; Bob throws nothing; Ann throws five Aces three times and
    // banks 900, which wins. The review is opened with the Statistics window's own button (F9),
    // as in any game of people, whose final box offers no review.
    void AnnWinsAndReviews() {
        StartGame({"Ann", "Bob"});
        deal.Add({1, 1, 1, 1, 1});
        ClickThrow();
        ClickAdd();
        deal.Add({2, 3, 4, 6, 2});
        ClickThrow();
        deal.Add({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
        for (int k = 0; k < 3; ++k) {
            ClickThrow();
        }
        ClickAdd();
        EXPECT_EQ(driver.TakeBoxes(), (Boxes{Turn("Ann"), Turn("Bob"), ZeroThrow, Turn("Ann"), Win,
                                             GameOver("Ann", {"Ann: 1200", "Bob: 0"})}));
        QApplication::setActiveWindow(MainFrm);
        EXPECT_TRUE(QTest::qWaitForWindowActive(MainFrm));
        QTest::keySequence(MainFrm, QKeySequence(Qt::Key_F9));
        TStatsFrm* window = StatsWindow();
        ASSERT_NE(window, nullptr);
        QTest::mouseClick(Child<QPushButton>(window, "ReviewBtn"), Qt::LeftButton);
    }
};

} // namespace

TEST_F(ReviewWindowTest, TheReviewAfterAWinChartsBothPlayersChances) {
    AnnWinsAndReviews();
    TStatsFrm* window = StatsWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Child<QWidget>(window, "ReviewBox")->isVisible());
    EXPECT_TRUE(Child<QPushButton>(window, "ReviewBtn")->isChecked());
    // Three turn starts and four choices: Ann's bank of 300, her two throws from 300 and 600,
    // and the winning bank of 900.
    const Points ann = PointsOf(*window, "Ann");
    const Points bob = PointsOf(*window, "Bob");
    ASSERT_EQ(ann.size(), 7U);
    ASSERT_EQ(bob.size(), 7U);
    // jorvalen-solve --query: 0 0 0 0 gives 0.509010, 0 300 0 0 (Bob to move) 0.190936, 300 0 0 0
    // (Ann to move again after Bob's zero throw at 0, which counts no minus) 0.827955.
    EXPECT_NEAR(ann[0].y(), 50.9010, 1e-4);
    EXPECT_NEAR(ann[2].y(), 100 - 19.0936, 1e-4);
    EXPECT_NEAR(ann[3].y(), 82.7955, 1e-4);
    // At the throw from 600 a bank would have left Bob to move at 0 against 900: 0.003555.
    EXPECT_NEAR(ann[5].y(), 100 - 0.3555, 1e-4);
    EXPECT_DOUBLE_EQ(ann[6].y(), 100.0) << "the winning bank";
    for (std::size_t k = 0; k < ann.size(); ++k) {
        EXPECT_DOUBLE_EQ(ann[k].x(), static_cast<double>(k));
        EXPECT_NEAR(ann[k].y() + bob[k].y(), 100.0, 1e-9);
    }
    EXPECT_TRUE(Child<QLabel>(window, "FirstAccountLbl")->text().startsWith("Ann gave up "));
    EXPECT_EQ(Child<QLabel>(window, "SecondAccountLbl")->text(),
              "Bob gave up 0.00 % of the chance to win in 0 choices, 0.00 % per choice.");
    EXPECT_FALSE(Child<QLabel>(window, "ReviewNoteLbl")->isVisible());
    QTest::mouseClick(Child<QPushButton>(window, "CloseBtn"), Qt::LeftButton);
}

TEST_F(ReviewWindowTest, ACostlyChoicePickedInTheListIsMarkedWhereItWasMade) {
    AnnWinsAndReviews();
    TStatsFrm* window = StatsWindow();
    ASSERT_NE(window, nullptr);
    QListWidget* list = Child<QListWidget>(window, "CostliestList");
    ASSERT_EQ(list->count(), 1) << "Ann's throw from 600; her other choices were the Expert's";
    QListWidgetItem* item = list->item(0);
    EXPECT_TRUE(item->text().startsWith("Ann, turn 3: 300 against 0, minuses 0 and 0, pot 600, 5 "
                                        "free cards. Chose Throw Cards, the Expert chooses Add "
                                        "Points: "))
        << item->text().toStdString();
    EXPECT_EQ(SeriesNames(*window), (QStringList{"Ann", "Bob"}));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    // The fifth moment of the chart: the turn starts 0 and 3 and the throw from 300 come first.
    EXPECT_EQ(PointsOf(*window, "Turn 3, choice 2"), (Points{{5, 0}, {5, 100}}));
    // The review part goes with its button, and the window gives its room back.
    const int grown = window->height();
    QTest::mouseClick(Child<QPushButton>(window, "ReviewBtn"), Qt::LeftButton);
    EXPECT_FALSE(Child<QWidget>(window, "ReviewBox")->isVisible());
    EXPECT_LT(window->height(), grown);
    QTest::mouseClick(Child<QPushButton>(window, "CloseBtn"), Qt::LeftButton);
}
