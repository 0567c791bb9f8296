// The move log window: every move of the game in progress in a sentence, oldest first, so that a
// player can read back what the computer threw, scored and banked. Modeless; it follows the game.
#pragma once

#include <QDialog>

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

    QListWidget* moves_;
};
