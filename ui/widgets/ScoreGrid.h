// The score grid of the main window seen as the game sees it: column c for player c + 1, row 0
// for the players' initials (the grid's fixed header) and row r for a player's r-th ledger entry.
#pragma once

#include <QString>

class QTableWidget;

/// Rows the grid has from the start: the header row and 99 rows of totals. It grows beyond
/// them when a ledger does, so no entry is ever hidden.
inline constexpr int GridDesignRows = 100;
inline constexpr int GridColumns = 4;

/// Empties every cell, the header row included, goes back to the starting number of rows and to
/// the top, and leaves no cell current until the player picks one.
void ClearGrid(QTableWidget& grid);

/// Writes one cell; row 0 is the header row. Adds rows when `row` lies beyond the last one. A
/// screen reader says `spoken` for it where one is given, the cell's text otherwise.
void SetGridCell(QTableWidget& grid, int column, int row, const QString& text,
                 const QString& spoken = {});

/// Writes a column's header as shown and as a screen reader says it (the initials shown, the
/// whole name said).
void SetGridHeader(QTableWidget& grid, int column, const QString& shown, const QString& spoken);

/// Lets the keyboard reach the grid as one stop: Tab passes over it rather than from cell to
/// cell, and when Tab brings the focus to a grid without a current cell, a total of its bottom
/// row (the leftmost there) becomes current (without being selected), so a screen reader reads a
/// total at once, whichever player has one; the arrow keys go on from there.
void MakeGridOneStop(QTableWidget& grid);

/// Scrolls the grid, if need be, so that total row `row` is in view; row 0 or less goes to the
/// top. The player may scroll elsewhere afterwards.
void ShowGridRow(QTableWidget& grid, int row);

/// The text of one cell; row 0 is the header row. Empty for a cell never written.
QString GridCell(const QTableWidget& grid, int column, int row);

/// The number of rows, the header row included.
int GridRowCount(const QTableWidget& grid);
