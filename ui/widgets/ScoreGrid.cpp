#include "ui/widgets/ScoreGrid.h"

#include <QTableWidget>

namespace {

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

void SetGridCell(QTableWidget& grid, int column, int row, const QString& text) {
    if (row == 0) {
        grid.setHorizontalHeaderItem(column, new QTableWidgetItem(text));
        return;
    }
    if (row > grid.rowCount()) {
        grid.setRowCount(row);
    }
    if (QTableWidgetItem* item = grid.item(row - 1, column)) {
        item->setText(text);
    } else {
        grid.setItem(row - 1, column, NewCellItem(text));
    }
}

void SetGridHeader(QTableWidget& grid, int column, const QString& shown, const QString& spoken) {
    auto* item = new QTableWidgetItem(shown);
    item->setData(Qt::AccessibleTextRole, spoken);
    grid.setHorizontalHeaderItem(column, item);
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
