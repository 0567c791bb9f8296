#include "ui/widgets/ScoreGrid.h"

#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QTableWidget>
#include <QTimer>

namespace {

class TGridFocus : public QObject {
public:
    explicit TGridFocus(QTableWidget& grid) : QObject(&grid), grid_(grid) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &grid_ && event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) &&
                !grid_.currentIndex().isValid()) {
                // After the grid itself is reported focused, so that the cell is read last.
                QTimer::singleShot(0, this, [this] { MakeNewestCurrent(); });
            }
        }
        return false;
    }

private:
    void MakeNewestCurrent() {
        if (!grid_.hasFocus() || grid_.currentIndex().isValid()) {
            return;
        }
        // The bottom row holds the newest totals; the first player may have none yet while
        // another has several, so every column is looked at, not the first alone.
        for (int row = grid_.rowCount() - 1; row >= 0; --row) {
            for (int column = 0; column < grid_.columnCount(); ++column) {
                if (grid_.item(row, column) != nullptr) {
                    grid_.selectionModel()->setCurrentIndex(grid_.model()->index(row, column),
                                                            QItemSelectionModel::NoUpdate);
                    return;
                }
            }
        }
    }

    QTableWidget& grid_;
};

// Header row 0 is the widget's horizontal header; total row r is the widget's row r - 1.
QTableWidgetItem* CellItem(const QTableWidget& grid, int column, int row) {
    return row == 0 ? grid.horizontalHeaderItem(column) : grid.item(row - 1, column);
}

QTableWidgetItem* NewCellItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

void ClearGrid(QTableWidget& grid) {
    grid.clearContents();
    grid.setRowCount(GridDesignRows - 1);
    grid.setColumnCount(GridColumns);
    // An empty header item, so Qt does not number the columns on its own.
    for (int c = 0; c < GridColumns; ++c) {
        grid.setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
    }
    // Without a current cell set on purpose, the grid makes its first cell current when it takes
    // the focus, and an empty grid would show it highlighted.
    grid.setCurrentIndex(QModelIndex());
    grid.scrollToTop();
}

void SetGridCell(QTableWidget& grid, int column, int row, const QString& text,
                 const QString& spoken) {
    if (row == 0) {
        grid.setHorizontalHeaderItem(column, new QTableWidgetItem(text));
        return;
    }
    if (row > grid.rowCount()) {
        grid.setRowCount(row);
    }
    QTableWidgetItem* item = grid.item(row - 1, column);
    if (item != nullptr) {
        item->setText(text);
    } else {
        item = NewCellItem(text);
        grid.setItem(row - 1, column, item);
    }
    item->setData(Qt::AccessibleTextRole, spoken.isEmpty() ? QVariant() : QVariant(spoken));
}

void SetGridHeader(QTableWidget& grid, int column, const QString& shown, const QString& spoken) {
    auto* item = new QTableWidgetItem(shown);
    item->setData(Qt::AccessibleTextRole, spoken);
    grid.setHorizontalHeaderItem(column, item);
}

void MakeGridOneStop(QTableWidget& grid) {
    grid.setTabKeyNavigation(false);
    // Installed once, however often the window names its parts.
    constexpr const char* Installed = "jorvalenOneStop";
    if (!grid.property(Installed).toBool()) {
        grid.setProperty(Installed, true);
        grid.installEventFilter(new TGridFocus(grid));
    }
}

void ShowGridRow(QTableWidget& grid, int row) {
    if (row <= 0 || row > grid.rowCount()) {
        grid.scrollToTop();
        return;
    }
    grid.scrollTo(grid.model()->index(row - 1, 0), QAbstractItemView::EnsureVisible);
}

QString GridCell(const QTableWidget& grid, int column, int row) {
    const QTableWidgetItem* item = CellItem(grid, column, row);
    return item ? item->text() : QString();
}

int GridRowCount(const QTableWidget& grid) {
    return grid.rowCount() + 1;
}
