// The move log window: every move of the game in progress in a sentence, oldest first and under
// its turn's heading, with each player's total above, so that a player can read back what the
// computer threw, scored and banked. Modeless; it follows the game.
#pragma once

#include <QDialog>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class QListWidget;
class TMoveLog;
struct TMove;

class TMoveLogFrm : public QDialog {
    Q_OBJECT

public:
    /// Shows `log`, which outlives the window.
    explicit TMoveLogFrm(const TMoveLog& log, QWidget* parent = nullptr);

private:
    void Append(const TMove& move);
    void Clear();

    QLabel* totals_;
    QListWidget* moves_;
    /// Each player's total as the log last told it, in the order the players first moved.
    std::vector<std::pair<std::string, std::int32_t>> playerTotals_;
    std::int32_t lastPlayer_ = 0;
    int turn_ = 0;
};
