#include "ui/dialogs/StatsWin.h"
#include "ui_StatsWin.h"

#include "platform/AppErrorBox.h"
#include "platform/TextRoom.h"
#include "session/GameStory.h"
#include "ui/dialogs/ReviewPanel.h"
#include "ui/modules/ChartMaker.h"
#include "ui/text/AccessText.h"
#include "ui/text/ReviewText.h"
#include "ui/text/StatsText.h"
#include "ui/widgets/StatsChart.h"

#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>
#include <vector>

namespace {

// The rows of the players' table that count something, in the order of TStatsRow.
constexpr std::int32_t TPlayerStats::*CountRows[] = {
    &TPlayerStats::Turns,    &TPlayerStats::Throws,           &TPlayerStats::ZeroThrows,
    &TPlayerStats::Minuses,  &TPlayerStats::ThreeMinusLosses, &TPlayerStats::OvertakenLosses,
    &TPlayerStats::BestTurn,
};
constexpr int CountRowCount = static_cast<int>(std::size(CountRows));
constexpr int MeanRow = static_cast<int>(TStatsRow::MeanBanked);
constexpr int ChanceRow = static_cast<int>(TStatsRow::ChanceToWin);
static_assert(CountRowCount == MeanRow);

void SetCell(QTableWidget& table, int row, int column, const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(column == 0 && table.objectName() == QLatin1String("RecordsTable")
                               ? Qt::AlignLeft | Qt::AlignVCenter
                               : Qt::AlignRight | Qt::AlignVCenter);
    table.setItem(row, column, item);
}

// Sizes `table` to its contents: every column at least as wide as its widest text, the table
// never narrower than its columns and, with `allRows`, as tall as its shown rows, so no figure
// is cut and no empty rows take the chart's room.
void FitToContents(QTableWidget& table, bool allRows) {
    QHeaderView& columns = *table.horizontalHeader();
    int widest = 0;
    int sum = 0;
    for (int c = 0; c < table.columnCount(); ++c) {
        // The view's public measure of a column's cells.
        const int cells = static_cast<const QAbstractItemView&>(table).sizeHintForColumn(c);
        const int width = std::max(cells, columns.sectionSizeHint(c));
        widest = std::max(widest, width);
        sum += width;
    }
    if (columns.sectionResizeMode(0) == QHeaderView::Stretch) {
        // Stretched columns share the width alike: each needs the widest one's room.
        columns.setMinimumSectionSize(widest);
        sum = widest * table.columnCount();
    }
    const QHeaderView& rowTitles = *table.verticalHeader();
    const int frame = 2 * table.frameWidth();
    table.setMinimumWidth((rowTitles.isHidden() ? 0 : rowTitles.sizeHint().width()) + sum + frame);
    if (allRows) {
        int rows = 0;
        for (int r = 0; r < table.rowCount(); ++r) {
            rows += table.isRowHidden(r) ? 0 : table.rowHeight(r);
        }
        table.setFixedHeight(columns.sizeHint().height() + rows + frame);
    }
}

} // namespace

TStatsFrm::TStatsFrm(TGameStory& story, TWinChance winChance, TChartMaker& charts,
                     TReviewSource review, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TStatsFrm>()), story_(story),
      winChance_(std::move(winChance)), charts_(charts), review_(std::move(review)) {
    ui->setupUi(this);
    chartView_ = charts_.MakeView(ui->ChartArea);
    ui->ChartArea->layout()->addWidget(chartView_);
    // Without its module the chart's place holds a note that names itself.
    if (qobject_cast<QLabel*>(chartView_) == nullptr) {
        chartView_->setAccessibleName(ChartName());
    }
    // Each table is one stop of Tab, so that Tab leads on to the review and the buttons; the
    // arrow keys move within it.
    ui->PlayersTable->setTabKeyNavigation(false);
    ui->RecordsTable->setTabKeyNavigation(false);
    ui->PlayersTable->setAccessibleName(PlayersTableName());
    ui->RecordsTable->setAccessibleName(RecordsTableName());
    const QStringList rows = StatsRowLabels();
    ui->PlayersTable->setRowCount(static_cast<int>(rows.size()));
    ui->PlayersTable->setVerticalHeaderLabels(rows);
    ui->PlayersTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Another language's column titles may be wider than the designed columns; in every
    // language a column is never narrower than its contents.
    if (LongerTextsAllowed()) {
        ui->RecordsTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        ui->RecordsTable->horizontalHeader()->setStretchLastSection(false);
    } else {
        for (const int column : {0, 1}) {
            ui->RecordsTable->horizontalHeader()->setSectionResizeMode(
                column, QHeaderView::ResizeToContents);
        }
    }
    connect(ui->CloseBtn, &QPushButton::clicked, this, &QDialog::close);
    connect(ui->ClearRecordsBtn, &QPushButton::clicked, this,
            [this] { RunCommand([this] { ClearRecordsBtnClick(); }); });
    if (review_) {
        // The review part waits behind its button, so the window first looks as it always did.
        reviewBtn_ = new QPushButton(ReviewButtonText(), this);
        reviewBtn_->setObjectName(QStringLiteral("ReviewBtn"));
        reviewBtn_->setCheckable(true);
        reviewBtn_->setAutoDefault(false);
        ui->ButtonRow->insertWidget(1, reviewBtn_);
        // On a short screen the review scrolls within the window rather than pushing the
        // buttons below the screen's edge.
        reviewScroll_ = new QScrollArea(this);
        reviewScroll_->setObjectName(QStringLiteral("ReviewScroll"));
        reviewScroll_->setFrameShape(QFrame::NoFrame);
        reviewScroll_->setWidgetResizable(true);
        reviewScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        reviewPanel_ = new TReviewPanel(charts_, reviewScroll_);
        reviewScroll_->setWidget(reviewPanel_);
        reviewScroll_->hide();
        // The game's chart keeps the room the review leaves, each at least as tall as its
        // labels need.
        ui->Layout->insertWidget(ui->Layout->count() - 1, reviewScroll_);
        ui->Layout->setStretchFactor(ui->ChartArea, 1);
        connect(reviewBtn_, &QPushButton::toggled, this,
                [this](bool on) { RunCommand([this, on] { ReviewBtnToggled(on); }); });
    }
    connect(&story_, &TGameStory::Changed, this, [this] {
        // Only an open window follows the game; opening it catches up.
        if (isVisible()) {
            Refresh();
        }
    });
}

TStatsFrm::~TStatsFrm() = default;

void TStatsFrm::Refresh() {
    ShowGame();
    ShowPlayers();
    ShowRecords();
    FitToContents(*ui->PlayersTable, true);
    FitToContents(*ui->RecordsTable, false);
    if (reviewBtn_ != nullptr && reviewBtn_->isChecked()) {
        reviewPanel_->Show(review_());
    }
}

void TStatsFrm::ShowReview() {
    if (reviewBtn_ != nullptr) {
        reviewBtn_->setChecked(true);
    }
}

void TStatsFrm::ReviewBtnToggled(bool on) {
    if (on) {
        reviewPanel_->Show(review_());
    }
    const int before = reviewScroll_->isVisibleTo(this) ? reviewScroll_->height() : 0;
    reviewScroll_->setVisible(on);
    // The window grows by the review part (as far as the screen allows) and gives the room back
    // when it goes, so the game's chart keeps its size.
    const int change = on ? reviewPanel_->sizeHint().height() : -before;
    // The screen's free height, less the window manager's title bar and borders.
    const QScreen* shown = screen();
    const QRect free = shown != nullptr ? shown->availableGeometry() : frameGeometry();
    const int room = free.height() - (frameGeometry().height() - height());
    resize(width(),
           std::clamp(height() + change, minimumHeight(), std::max(room, minimumHeight())));
    // Grown below the screen's edge, it moves up as far as it must, so that its buttons stay in
    // sight.
    const int over = frameGeometry().bottom() - free.bottom();
    if (over > 0) {
        move(pos().x(), std::max(free.top(), pos().y() - over));
    }
}

void TStatsFrm::resizeEvent(QResizeEvent* event) {
    // Narrow (beside the game on a small screen), the two tables go one above the other, so that
    // each keeps the width its figures need.
    ui->TablesRow->setDirection(width() < StackedBelowWidth ? QBoxLayout::TopToBottom
                                                            : QBoxLayout::LeftToRight);
    QDialog::resizeEvent(event);
}

QSize TStatsFrm::minimumSizeHint() const {
    const QSize hint = QDialog::minimumSizeHint();
    if (ui->TablesRow->direction() == QBoxLayout::TopToBottom) {
        return hint;
    }
    // Side by side the tables need more width than the window does: below StackedBelowWidth
    // they stand one above the other, each needing only its own width.
    const QMargins margins = layout()->contentsMargins();
    const int stacked =
        std::max(ui->PlayersTable->minimumWidth(), ui->RecordsBox->minimumSizeHint().width()) +
        margins.left() + margins.right();
    return {std::min(hint.width(), std::max(stacked, minimumWidth())), hint.height()};
}

void TStatsFrm::ShowGame() {
    const TGameStats& stats = story_.Stats();
    ui->GameLbl->setText(GameSummaryText(stats));
    const TGameChart chart = GameChartOf(stats);
    charts_.Draw(chartView_, chart);
    // A screen reader reads the lines in words.
    std::vector<TSpokenLine> lines;
    for (const TChartLine& line : chart.Lines) {
        TSpokenLine spoken{line.Name, {}};
        for (const QPointF& point : line.Points) {
            spoken.Totals.push_back(static_cast<std::int32_t>(point.y()));
        }
        lines.push_back(std::move(spoken));
    }
    chartView_->setAccessibleDescription(ChartSummary(lines));
}

void TStatsFrm::ShowPlayers() {
    const TGameStats& stats = story_.Stats();
    ui->PlayersTable->setColumnCount(stats.NumPlayers);
    QStringList names;
    bool chances = stats.NumPlayers > 0;
    for (int p = 1; p <= stats.NumPlayers; ++p) {
        const TPlayerStats& player = stats.Players[p];
        names << QString::fromStdString(player.Name);
        for (int row = 0; row < CountRowCount; ++row) {
            SetCell(*ui->PlayersTable, row, p - 1, QString::number(player.*CountRows[row]));
        }
        SetCell(*ui->PlayersTable, MeanRow, p - 1, MeanBankedText(MeanBankedPerTurn(player)));
        const std::optional<double> chance = winChance_ ? winChance_(p) : std::nullopt;
        chances = chances && chance.has_value();
        SetCell(*ui->PlayersTable, ChanceRow, p - 1, chance ? ChanceText(*chance) : QString());
    }
    ui->PlayersTable->setHorizontalHeaderLabels(names);
    ui->PlayersTable->setRowHidden(ChanceRow, !chances);
    for (int p = 1; p <= stats.NumPlayers; ++p) {
        ui->PlayersTable->horizontalHeaderItem(p - 1)->setForeground(PlayerColor(p));
    }
}

void TStatsFrm::ShowRecords() {
    ui->RecordsBox->setTitle(RecordsHeading(story_.Rules()));
    TRecordsKeeper& keeper = story_.Records();
    const TRecords& records = keeper.Records();
    std::vector<std::pair<std::string, TNameRecord>> names(records.Names.begin(),
                                                           records.Names.end());
    std::stable_sort(names.begin(), names.end(), [](const auto& a, const auto& b) {
        return a.second.Won != b.second.Won ? a.second.Won > b.second.Won
                                            : a.second.Played > b.second.Played;
    });
    ui->RecordsTable->setRowCount(static_cast<int>(names.size()));
    for (int row = 0; row < static_cast<int>(names.size()); ++row) {
        const auto& [name, record] = names[static_cast<std::size_t>(row)];
        SetCell(*ui->RecordsTable, row, 0, QString::fromStdString(name));
        SetCell(*ui->RecordsTable, row, 1, QString::number(record.Played));
        SetCell(*ui->RecordsTable, row, 2, QString::number(record.Won));
    }
    ui->FewestTurnsLbl->setText(FewestTurnsText(records.FewestTurnsToWin));
    ui->BestTurnLbl->setText(BestTurnText(records.BestTurn));
    ui->LongestGameLbl->setText(LongestGameText(records.LongestGame));
    const QString notSaved = RecordsNotSavedText(keeper.NotSaved());
    ui->RecordsNoteLbl->setText(notSaved);
    ui->RecordsNoteLbl->setVisible(!notSaved.isEmpty());
    ui->ClearRecordsBtn->setEnabled(records != TRecords{});
}

void TStatsFrm::ClearRecordsBtnClick() {
    QMessageBox box(QMessageBox::Question, AppCaption(), ClearRecordsQuestion(),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes) {
        return;
    }
    story_.Records().Clear();
    Refresh();
}
