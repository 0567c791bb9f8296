/*
 * Fills the statistics window from the game's story and the records kept with it. Refresh rebuilds
 * every part: the game's line and chart, the players' table, then the records. It runs when the
 * owner calls it, when the story reports a change while the window is visible, and after the
 * records are cleared. The constructor labels the players' rows and ShowPlayers fills them by
 * number, so both depend on the order of CountRows.
 */
#include "StatsWin.h"
#include "ui_StatsWin.h"

#include "AppErrorBox.h"
#include "ChartMaker.h"
#include "GameStory.h"
#include "StatsChart.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>

#include <algorithm>
#include <vector>

namespace {

// The rows of the players' table that count something.
struct TCountRow {
    const char* Label;
    // A pointer to a member, so one loop can read a different count of the same player for each
    // row.
    std::int32_t TPlayerStats::*Count;
};
// The position here is the row in the table. A new entry gets its label and cells without other
// changes, and moves the two computed rows down.
constexpr TCountRow CountRows[] = {
    {"Turns", &TPlayerStats::Turns},
    {"Throws", &TPlayerStats::Throws},
    {"Zero throws", &TPlayerStats::ZeroThrows},
    {"Minuses", &TPlayerStats::Minuses},
    {"Losses by three minuses", &TPlayerStats::ThreeMinusLosses},
    {"Losses by being overtaken", &TPlayerStats::OvertakenLosses},
    {"Best turn", &TPlayerStats::BestTurn},
};
constexpr int CountRowCount = static_cast<int>(std::size(CountRows));
// The computed rows follow the counted ones: with seven counts, rows 0 to 6, the mean is row 7 and
// the chance row 8.
constexpr int MeanRow = CountRowCount;
constexpr int ChanceRow = CountRowCount + 1;

// "1 turn", "2 turns".
QString Counted(std::int32_t count, const char* thing) {
    // The plural only adds an "s", so the thing must be a word that allows it. Zero takes the
    // plural too: "0 turns".
    return QStringLiteral("%1 %2%3").arg(count).arg(QLatin1String(thing),
                                                    count == 1 ? QString() : QStringLiteral("s"));
}

// A value of 0 stands for a feat nobody has achieved yet. The holder text goes straight before the
// name and so brings its own space: 31 turns with "won by " ends in "31 turns (won by " and the
// name.
QString Feat(const char* what, const TFeat& feat, const char* unit, const char* holder) {
    if (feat.Value == 0) {
        return QStringLiteral("%1: none yet").arg(QLatin1String(what));
    }
    // All four parts go in with one call: a "%1" inside a player's name is then left as it is,
    // where chained calls could replace it.
    return QStringLiteral("%1: %2 (%3%4)")
        .arg(QLatin1String(what), Counted(feat.Value, unit), QLatin1String(holder),
             QString::fromStdString(feat.Name));
}

// Numbers are set to the right; only the first column of RecordsTable, which holds the names, is
// set to the left.
void SetCell(QTableWidget& table, int row, int column, const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(column == 0 && table.objectName() == QLatin1String("RecordsTable")
                               ? Qt::AlignLeft | Qt::AlignVCenter
                               : Qt::AlignRight | Qt::AlignVCenter);
    // The table takes ownership of the item and deletes the one it replaces, so refilling a cell
    // does not leak. The row and column must already exist.
    table.setItem(row, column, item);
}

} // namespace

TStatsFrm::TStatsFrm(TGameStory& story, TWinChance winChance, TChartMaker& charts, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TStatsFrm>()), story_(story),
      winChance_(std::move(winChance)), charts_(charts) {
    ui->setupUi(this);
    chartView_ = charts_.MakeView(ui->ChartArea);
    ui->ChartArea->layout()->addWidget(chartView_);
    QStringList rows;
    for (const TCountRow& row : CountRows) {
        rows << QLatin1String(row.Label);
    }
    // These two must stay in this order, after the counted rows, to match MeanRow and ChanceRow.
    rows << QStringLiteral("Mean points banked per turn") << QStringLiteral("Chance to win now");
    ui->PlayersTable->setRowCount(static_cast<int>(rows.size()));
    ui->PlayersTable->setVerticalHeaderLabels(rows);
    ui->PlayersTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    connect(ui->CloseBtn, &QPushButton::clicked, this, &QDialog::close);
    connect(ui->ClearRecordsBtn, &QPushButton::clicked, this,
            [this] { RunCommand([this] { ClearRecordsBtnClick(); }); });
    // With this window as the context, the connection ends when the window is destroyed, so the
    // lambda cannot run on a dead window.
    connect(&story_, &TGameStory::Changed, this, [this] {
        // Only an open window follows the game; opening it catches up.
        if (isVisible()) {
            Refresh();
        }
    });
}

// Defined here, where Ui::TStatsFrm is complete, as the unique_ptr needs the full type to delete
// it.
TStatsFrm::~TStatsFrm() = default;

void TStatsFrm::Refresh() {
    ShowGame();
    ShowPlayers();
    ShowRecords();
}

void TStatsFrm::ShowGame() {
    const TGameStats& stats = story_.Stats();
    if (stats.NumPlayers == 0) {
        // The winner's number is checked before it serves as an index into Players.
        ui->GameLbl->setText(QStringLiteral("No game yet."));
    } else if (IsPlayerNumber(stats.Winner)) {
        ui->GameLbl->setText(QStringLiteral("Game won by %1 in %2.")
                                 .arg(QString::fromStdString(stats.Players[stats.Winner].Name),
                                      Counted(stats.Players[stats.Winner].Turns, "turn")));
    } else {
        ui->GameLbl->setText(
            QStringLiteral("Game in progress: %1 played.").arg(Counted(TotalTurns(stats), "turn")));
    }
    // Drawn in all three cases, so the chart of an earlier game does not stay behind when there is
    // none.
    charts_.Draw(chartView_, GameChartOf(stats));
}

void TStatsFrm::ShowPlayers() {
    const TGameStats& stats = story_.Stats();
    // The columns come first, since the cells and headers set below need them. A game with fewer
    // players drops the surplus columns.
    ui->PlayersTable->setColumnCount(stats.NumPlayers);
    QStringList names;
    // Stays true only if every player has a chance; one missing value hides the whole row.
    bool chances = stats.NumPlayers > 0;
    for (int p = 1; p <= stats.NumPlayers; ++p) {
        const TPlayerStats& player = stats.Players[p];
        names << QString::fromStdString(player.Name);
        for (int row = 0; row < CountRowCount; ++row) {
            SetCell(*ui->PlayersTable, row, p - 1, QString::number(player.*CountRows[row].Count));
        }
        SetCell(*ui->PlayersTable, MeanRow, p - 1,
                QLocale::c().toString(MeanBankedPerTurn(player), 'f', 1));
        // The function may be empty, and it may give no value; both leave the cell blank. A chance
        // of 0.625 shows as "62.5 %".
        const std::optional<double> chance = winChance_ ? winChance_(p) : std::nullopt;
        chances = chances && chance.has_value();
        SetCell(*ui->PlayersTable, ChanceRow, p - 1,
                chance ? QLocale::c().toString(*chance * 100, 'f', 1) + QStringLiteral(" %")
                       : QString());
    }
    ui->PlayersTable->setHorizontalHeaderLabels(names);
    ui->PlayersTable->setRowHidden(ChanceRow, !chances);
    // Must follow setHorizontalHeaderLabels, which creates the header items coloured here to match
    // the chart's lines.
    for (int p = 1; p <= stats.NumPlayers; ++p) {
        ui->PlayersTable->horizontalHeaderItem(p - 1)->setForeground(PlayerColor(p));
    }
}

void TStatsFrm::ShowRecords() {
    TRecordsKeeper& keeper = story_.Records();
    const TRecords& records = keeper.Records();
    // Sorted in a copy, so the records keep their own order.
    std::vector<std::pair<std::string, TNameRecord>> names(records.Names.begin(),
                                                           records.Names.end());
    // Most wins first, then most games played: 3 won of 5 comes before 3 won of 4, and both before
    // 2 won of 9. Full ties keep the order of the records.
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
    ui->FewestTurnsLbl->setText(Feat("Fewest turns to win", records.FewestTurnsToWin, "turn", ""));
    ui->BestTurnLbl->setText(Feat("Best turn", records.BestTurn, "point", ""));
    ui->LongestGameLbl->setText(Feat("Longest game", records.LongestGame, "turn", "won by "));
    ui->RecordsNoteLbl->setText(keeper.NotSavedReason());
    ui->RecordsNoteLbl->setVisible(!keeper.NotSavedReason().isEmpty());
    // Records equal to a fresh TRecords hold nothing to clear.
    ui->ClearRecordsBtn->setEnabled(records != TRecords{});
}

void TStatsFrm::ClearRecordsBtnClick() {
    QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(),
                    QStringLiteral("Clear all records? This cannot be undone."),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::No);
    // Any answer but Yes, closing the box included, leaves the records alone.
    if (box.exec() != QMessageBox::Yes) {
        return;
    }
    story_.Records().Clear();
    Refresh();
}
